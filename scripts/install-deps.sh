#!/usr/bin/env bash
# Installs, from Debian's archive only, everything the two builds and the tests need.
# Quiet and quick when everything is already there, so every script can call it first.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  googletest libgtest-dev libgmock-dev libbenchmark-dev libjpeg-dev
  wine wine64 xvfb xdotool x11-utils imagemagick
  dpkg-dev fakeroot
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_=""
[ "$(id -u)" -eq 0 ] || sudo_="sudo"

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The Windows build of libjpeg-turbo comes from Debian's source package, so the
# archive's source index has to be known to apt.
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
