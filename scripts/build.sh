#!/usr/bin/env bash
# Configures and builds one or both builds: ./scripts/build.sh [native|win|all]
#   native: Linux, AddressSanitizer and UBSan, the portable code and its tests (build/native)
#   win:    x86_64 Windows with mingw-w64: Zelvar.exe, the demo player, the Wine suites (build/win)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-all}
jobs=${ZELVAR_JOBS:-$(nproc)}

configure() { # dir, cmake args...
  local dir=$1; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$dir" -G "Unix Makefiles" "$@" >/dev/null
  fi
}

if [ "$which" = native ] || [ "$which" = all ]; then
  configure "$root/build/native" -DCMAKE_BUILD_TYPE=Debug -DZELVAR_SANITIZE=ON -DZELVAR_BENCH=ON
  cmake --build "$root/build/native" -j"$jobs"
fi

if [ "$which" = win ] || [ "$which" = all ]; then
  jpeg_prefix=$("$root/scripts/build-libjpeg.sh")
  configure "$root/build/win" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DZELVAR_DEPS_PREFIX="$jpeg_prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh"
  cmake --build "$root/build/win" -j"$jobs"
fi
