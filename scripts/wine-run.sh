#!/usr/bin/env bash
# Runs one Windows program under Wine with its own display: ctest's emulator for the
# Windows build. The program gets a Wine prefix no other running program uses (one of a
# small pool beside the build, each made once with wineboot), hence its own wineserver,
# registry and temporary folder; that wineserver, everything started in it and the Xvfb
# are ended when it returns. Such a desktop is there to be changed: the program is told
# so by ZELVAR_DISPOSABLE_DESKTOP=1, without which the Windows suites run no case.
set -uo pipefail
source "$(dirname "$0")/wine-lib.sh"

program=$1; shift
build_dir=$(cd "$(dirname "$program")" && while [ "$PWD" != / ] && [ ! -f CMakeCache.txt ]; do cd ..; done; pwd)
[ -f "$build_dir/CMakeCache.txt" ] || build_dir=$zelvar_root/build/win

wine_session_begin

# Hotkeys, atoms, the tray and the registry belong to a wineserver: programs run side by
# side (ctest -j, or two ctest runs at once) must not share one. When every prefix of
# the pool is taken, the program waits for one.
slots=8
slot_lock=
for ((slot = 0; slot < slots; slot++)); do
  exec {slot_lock}>"$build_dir/wine-prefix-$slot.inuse"
  flock -n "$slot_lock" && break
  exec {slot_lock}>&-
  slot_lock=
done
if [ -z "$slot_lock" ]; then
  slot=$(($$ % slots))
  exec {slot_lock}>"$build_dir/wine-prefix-$slot.inuse"
  wine_session_run flock "$slot_lock" || exit 1
fi

xvfb_start || exit 1
wine_env "$build_dir/wine-prefix-$slot"
wine_prefix_ensure || exit 1

export ZELVAR_DISPOSABLE_DESKTOP=1
wine_session_run wine "$program" "$@"
