#!/usr/bin/env bash
# Runs one Windows program under Wine with its own display: ctest's emulator for the
# Windows build. The program gets a Wine prefix no other running program uses (one of a
# small pool beside the build, each made once with wineboot), hence its own wineserver;
# that wineserver, everything started in it and the Xvfb are ended when it returns.
set -uo pipefail
source "$(dirname "$0")/wine-lib.sh"

program=$1; shift
build_dir=$(cd "$(dirname "$program")" && while [ "$PWD" != / ] && [ ! -f CMakeCache.txt ]; do cd ..; done; pwd)
[ -f "$build_dir/CMakeCache.txt" ] || build_dir=$zelvar_root/build/win

# Hotkeys, atoms and the tray belong to a wineserver: programs run side by side (two
# ctest runs at once) must not share one.
slot_lock=
for slot in 0 1 2 3 4 5 6 7; do
  exec {slot_lock}>"$build_dir/wine-prefix-$slot.inuse"
  if flock -n "$slot_lock"; then break; fi
  exec {slot_lock}>&-
  slot_lock=
done
[ -n "$slot_lock" ] || { echo "every Wine prefix of $build_dir is in use" >&2; exit 1; }

wine_env "$build_dir/wine-prefix-$slot"
wine_prefix_ensure || exit 1

xvfb_start || exit 1
trap wine_session_end EXIT
trap 'exit 130' INT TERM

wine "$program" "$@"
