#!/usr/bin/env bash
# Configures and builds one or both builds: ./scripts/build.sh [native|win|all]
#   native: Linux, AddressSanitizer and UBSan, the portable code and its tests (build/native)
#   win:    x86_64 Windows with mingw-w64: Zelvar.exe, the demo player, the Wine suites (build/win)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-all}
jobs=${ZELVAR_JOBS:-$(nproc)}
# Other build folders (say, for a second checkout's work in the same tree) by name.
native_dir=${ZELVAR_NATIVE_DIR:-$root/build/native}
win_dir=${ZELVAR_WIN_DIR:-$root/build/win}

configure() { # dir, cmake args...
  local dir=$1; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$dir" -G "Unix Makefiles" "$@" >/dev/null
  fi
}

if [ "$which" = native ] || [ "$which" = all ]; then
  configure "$native_dir" -DCMAKE_BUILD_TYPE=Debug -DZELVAR_SANITIZE=ON -DZELVAR_BENCH=ON
  cmake --build "$native_dir" -j"$jobs"
fi

if [ "$which" = win ] || [ "$which" = all ]; then
  jpeg_prefix=$("$root/scripts/build-libjpeg.sh")
  configure "$win_dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DZELVAR_DEPS_PREFIX="$jpeg_prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh"
  cmake --build "$win_dir" -j"$jobs"
fi
