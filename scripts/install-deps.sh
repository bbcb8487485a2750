#!/usr/bin/env bash
# Installs, from Debian's archive only, what one or both builds and their tests need,
# or (package) the Windows build and the archiver of scripts/package.sh, or (fuzz) the
# fuzz build of scripts/fuzz.sh:
#   ./scripts/install-deps.sh [native|win|all|package|fuzz]
# Quiet and quick when everything is already there, so every script can call it first.
set -euo pipefail
which=${1:-all}

native_packages=(
  cmake make g++ pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev libjpeg-dev imagemagick
)
# GoogleTest's sources come from the googletest package; libjpeg-turbo's from its source
# package (dpkg-dev unpacks it).
win_packages=(
  cmake make googletest imagemagick
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 xvfb xdotool x11-utils
  dpkg-dev fakeroot
)
package_packages=(zip)
# The fuzz programs: clang with libFuzzer and the sanitizers' runtimes of the same
# version (libclang-rt-dev follows Debian's default clang); libjpeg-turbo is compiled
# from its source package with them.
fuzz_packages=(cmake make g++ clang libclang-rt-dev dpkg-dev)

case $which in
  native) packages=("${native_packages[@]}") ;;
  win) packages=("${win_packages[@]}") ;;
  fuzz) packages=("${fuzz_packages[@]}") ;;
  all) packages=("${native_packages[@]}" "${win_packages[@]}") ;;
  package) packages=("${win_packages[@]}" "${package_packages[@]}") ;;
  *) echo "usage: $0 [native|win|all|package|fuzz]" >&2; exit 2 ;;
esac

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_=""
[ "$(id -u)" -eq 0 ] || sudo_="sudo"

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ "$which" != native ] || exit 0

# The Windows and fuzz builds of libjpeg-turbo come from Debian's source package, so
# the archive's source index has to be known to apt.
src_list=/etc/apt/sources.list.d/zelvar-deb-src.sources
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  if [ ! -f "$src_list" ]; then
    echo "Adding Debian source index ($src_list)"
    $sudo_ tee "$src_list" >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${codename} ${codename}-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  fi
  $sudo_ apt-get update -qq
fi
