# Shared by the scripts that start Windows programs: a private Wine prefix, a private
# Xvfb display and the demo player registered as the installed player.
# Source it; it defines functions and sets nothing until they are called.

zelvar_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

wine_env() { # prefix folder
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  export WINEARCH=win64
  # No Mono or Gecko installers: nothing of ours needs them, and their prompts would hang.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# Makes the prefix once; concurrent callers wait for the first.
wine_prefix_ensure() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.zelvar-ready-2" ]; then
      rm -rf "$WINEPREFIX"
      wineboot -i >/dev/null 2>&1 || true
      # Without a window manager Wine waits 2 s for one whenever a captioned window
      # hides or closes; unmanaged windows don't wait.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
      wineserver -w
      [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot did not create $WINEPREFIX" >&2; exit 1; }
      touch "$WINEPREFIX/.zelvar-ready-2"
    fi
  ) 9>"$WINEPREFIX.lock"
}

# Starts a private Xvfb on a free display; sets DISPLAY and xvfb_pid.
xvfb_start() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 7 -noreset -nolisten tcp -screen 0 1280x800x24 7>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number
  if ! read -r -t 20 number <"$fifo"; then
    rm -f "$fifo"
    echo "Xvfb did not start" >&2
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
}

# Ends the prefix's wineserver with every Wine process in it, then the display.
wine_session_end() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}

# The Windows path Wine gives a Unix path (drive Z: maps the root).
wine_path() {
  printf 'Z:%s' "$(realpath -m "$1" | tr / '\\')"
}

# Registers the demo player in a folder (Unix path) as the installed player of the
# current prefix: its uninstall entry names the uninstaller stand-in there, quoted, in
# the 32-bit registry view, where the real player's 32-bit installer puts it.
wine_register_player() { # player folder
  local uninstaller
  uninstaller="$(wine_path "$1")\\UninstWA.exe"
  wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Winamp' \
    /v UninstallString /d "\"$uninstaller\"" /f /reg:32 >/dev/null
}
