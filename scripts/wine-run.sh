#!/usr/bin/env bash
# Runs one Windows program under Wine with its own display: ctest's emulator for the
# Windows build. The prefix is the build's own; the wineserver and Xvfb live only for
# this one program and are ended, with everything it started, when it returns.
set -uo pipefail
source "$(dirname "$0")/wine-lib.sh"

program=$1; shift
build_dir=${ZELVAR_WIN_BUILD:-$zelvar_root/build/win}
wine_env "$build_dir/wine-prefix"
wine_prefix_ensure || exit 1

xvfb_start || exit 1
trap wine_session_end EXIT
trap 'exit 130' INT TERM

wine "$program" "$@"
