#!/usr/bin/env bash
# Installs what is missing, builds the Windows tree and packs its package folder
# (Zelvar.exe with the files a first start would write beside it), the README and the
# LICENSE into build/Zelvar-<version>.zip, the version being the project's CMake
# version. The archive holds one folder, Zelvar-<version>, that a user unpacks anywhere.
# ZELVAR_WIN_DIR names another Windows build folder, as for build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
win_dir=${ZELVAR_WIN_DIR:-$root/build/win}

"$root/scripts/install-deps.sh" package
"$root/scripts/build.sh" win >/dev/null

name="Zelvar-$(cat "$win_dir/package-version.txt")"
archive="$root/build/$name.zip"

# The archive is made beside its place and then moved there: an old one stays whole
# until the new one is complete.
stage=$(mktemp -d "$root/build/package.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cp -r "$win_dir/package" "$stage/$name"
cp "$root/README.md" "$root/LICENSE" "$stage/$name/"
(cd "$stage" && zip -q -r -X "$name.zip" "$name")
mv "$stage/$name.zip" "$archive"
echo "$archive"
