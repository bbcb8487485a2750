#!/usr/bin/env bash
# Configures and builds one build: ./scripts/build.sh [native|win|bench|fuzz|all]
#   native: Linux, AddressSanitizer and UBSan, the portable code and its tests (build/native)
#   win:    x86_64 Windows with mingw-w64: Zelvar.exe, the demo player, the Wine suites (build/win)
#   bench:  Linux, optimised and without sanitizers, the benchmarks alone (build/bench)
#   fuzz:   Linux with clang, libFuzzer, AddressSanitizer and UBSan, the fuzz programs
#           alone (build/fuzz)
#   all:    native and win
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-all}
jobs=${ZELVAR_JOBS:-$(nproc)}
# Other build folders (say, for a second checkout's work in the same tree) by name.
native_dir=${ZELVAR_NATIVE_DIR:-$root/build/native}
win_dir=${ZELVAR_WIN_DIR:-$root/build/win}
bench_dir=${ZELVAR_BENCH_DIR:-$root/build/bench}
fuzz_dir=${ZELVAR_FUZZ_DIR:-$root/build/fuzz}

# CMake keeps a folder's first configuration in its cache and would ignore a changed
# option or toolchain file; so the arguments (with the toolchain file's contents) of the
# last configuration are kept beside the cache, and any change configures afresh.
configure() { # dir, cmake args...
  local dir=$1; shift
  local stamp=$dir/zelvar-configure.txt wanted arg
  wanted=$(
    printf '%s\n' "$@"
    for arg in "$@"; do
      case $arg in -DCMAKE_TOOLCHAIN_FILE=*) sha256sum "${arg#*=}" ;; esac
    done
  )
  if [ -f "$dir/CMakeCache.txt" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$wanted" ]; then
    return
  fi
  local fresh=()
  [ ! -f "$dir/CMakeCache.txt" ] || fresh=(--fresh)
  rm -f "$stamp"
  cmake "${fresh[@]}" -S "$root" -B "$dir" -G "Unix Makefiles" "$@" >/dev/null
  printf '%s\n' "$wanted" >"$stamp"
}

build_native() {
  configure "$native_dir" -DCMAKE_BUILD_TYPE=Debug -DZELVAR_SANITIZE=ON -DZELVAR_BENCH=OFF
  cmake --build "$native_dir" -j"$jobs"
}

build_win() {
  local jpeg_prefix
  jpeg_prefix=$("$root/scripts/build-libjpeg.sh" win)
  configure "$win_dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DZELVAR_DEPS_PREFIX="$jpeg_prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh"
  cmake --build "$win_dir" -j"$jobs"
}

build_bench() {
  configure "$bench_dir" -DCMAKE_BUILD_TYPE=Release -DZELVAR_SANITIZE=OFF -DZELVAR_BENCH=ON \
    -DZELVAR_TESTS=OFF
  cmake --build "$bench_dir" -j"$jobs"
}

build_fuzz() {
  local jpeg_prefix
  jpeg_prefix=$("$root/scripts/build-libjpeg.sh" fuzz)
  configure "$fuzz_dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_PREFIX_PATH="$jpeg_prefix" -DZELVAR_FUZZ=ON -DZELVAR_TESTS=OFF -DZELVAR_BENCH=OFF
  cmake --build "$fuzz_dir" -j"$jobs"
}

case $which in
  native) build_native ;;
  win) build_win ;;
  bench) build_bench ;;
  fuzz) build_fuzz ;;
  all) build_native; build_win ;;
  *) echo "usage: $0 [native|win|bench|fuzz|all]" >&2; exit 2 ;;
esac
