#!/usr/bin/env bash
# Builds a static libjpeg-turbo from Debian's source package, once, into a cache folder
# shared by every checkout on this machine, and prints its install prefix:
#   ./scripts/build-libjpeg.sh [win|fuzz]
#   win:  for x86_64 Windows (mingw-w64)
#   fuzz: for Linux with clang, with libFuzzer's coverage and AddressSanitizer, so that
#         the fuzzer sees into the decoder and a fault inside it is reported where it is
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kind=${1:-win}

case $kind in
  win)
    suffix=mingw64
    flags=(-DCMAKE_TOOLCHAIN_FILE="$here/../cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release)
    ;;
  fuzz)
    suffix=fuzz
    # No UBSan: what it would find in the library is not Zelvar's to mend, while a read
    # or write out of bounds is a fault a hostile picture could reach.
    flags=(-DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=Debug
           "-DCMAKE_C_FLAGS=-O1 -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer")
    ;;
  *) echo "usage: $0 [win|fuzz]" >&2; exit 2 ;;
esac

cache=${ZELVAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelvar}
version=$(apt-cache showsrc libjpeg-turbo 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1)
[ -n "$version" ] || { echo "libjpeg-turbo source package not found in apt's source index" >&2; exit 1; }
prefix="$cache/libjpeg-turbo-${version#*:}-$suffix"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d)
chmod 755 "$work"  # apt fetches sources as its own user
trap 'rm -rf "$work"' EXIT
(
  cd "$work"
  apt-get source -qq --download-only "libjpeg-turbo=$version" >/dev/null 2>&1
  dpkg-source -x --skip-patches ./*.dsc src >/dev/null 2>&1
  # Debian's own patches target its packaging, not the library; the upstream sources build as they are.
  cmake -S src -B build -G "Unix Makefiles" "${flags[@]}" -DCMAKE_INSTALL_PREFIX="$prefix.tmp" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DWITH_JAVA=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF >/dev/null
  cmake --build build -j"$(nproc)" >/dev/null
  cmake --install build >/dev/null
) >&2
rm -rf "$prefix"
mv "$prefix.tmp" "$prefix"
touch "$prefix/.complete"
echo "$prefix"
