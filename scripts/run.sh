#!/usr/bin/env bash
# Installs what is missing, builds, registers the demo player as the installed player in
# a Wine prefix of its own and starts Zelvar.exe together with the demo player.
# With a DISPLAY it runs there until Zelvar ends; without one it runs on a private Xvfb,
# saves a screenshot as build/run-screenshot.png and ends what it started.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine-lib.sh"

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" win

wine_env "$root/build/run-prefix"
wine_prefix_ensure

# Zelvar keeps its files beside its program: give it a folder of its own.
app_dir="$root/build/run"
mkdir -p "$app_dir"
cp "$root/build/win/bin/Zelvar.exe" "$app_dir/"

headless=0
if [ -z "${DISPLAY:-}" ]; then
  headless=1
  xvfb_start
fi
trap wine_session_end EXIT

# On a private display there is no desktop: Wine draws one, with a taskbar and a tray.
launch=(wine)
[ "$headless" -eq 0 ] || launch=(wine explorer /desktop=Zelvar,1280x800)

wine_register_player "$root/build/win/player"
"${launch[@]}" "$root/build/win/player/Winamp.exe" >/dev/null 2>&1 &
(cd "$app_dir" && exec "${launch[@]}" ./Zelvar.exe) >/dev/null 2>&1 &
zelvar_pid=$!

if [ "$headless" -eq 0 ]; then
  echo "Zelvar runs on $DISPLAY; end it from its tray menu (Exit)."
  wait "$zelvar_pid" || true
  exit 0
fi

# Give both programs time to show their windows and the tray icon.
for _ in $(seq 1 40); do
  xwininfo -root -tree 2>/dev/null | grep -q 'Wine desktop' && break
  sleep 0.5
done
sleep 6
shot="$root/build/run-screenshot.png"
import -window root "$shot"
echo "Screenshot: $shot"
