# Shared by the scripts that start Windows programs: a private Wine prefix, a private
# Xvfb display and the demo player registered as the installed player.
# Source it; it defines functions and sets nothing until they are called.
# wine_session_begin comes first: from then on whatever the other functions start (the
# display, the prefix's wineserver and every program in it) ends with the script, on
# every way out: its end, a failure, a signal.

zelvar_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

wine_session_begin() {
  wine_session_prefix=
  wine_session_job=
  xvfb_pid=
  trap wine_session_end EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

# Ends the command wine_session_run waits for with whatever it started, the prefix's
# wineserver with every Wine process in it, then the display.
wine_session_end() {
  if [ -n "${wine_session_job:-}" ]; then
    kill -TERM -- "-$wine_session_job" 2>/dev/null || true
    wait "$wine_session_job" 2>/dev/null || true
    wine_session_job=
  fi
  if [ -n "${wine_session_prefix:-}" ]; then
    WINEPREFIX=$wine_session_prefix wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=$wine_session_prefix wineserver -w >/dev/null 2>&1 || true
  fi
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}

# Runs a command and answers its status. It runs in the background, in a process group
# of its own, while the script waits: a signal is handled at once rather than once the
# command ends, and ends the command with everything it started.
wine_session_run() { # command...
  set -m
  "$@" &
  wine_session_job=$!
  set +m
  local status=0
  wait "$wine_session_job" || status=$?
  wine_session_job=
  return "$status"
}

wine_env() { # prefix folder
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  export WINEARCH=win64
  # No Mono or Gecko installers: nothing of ours needs them, and their prompts would hang.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  wine_session_prefix=$1
}

# Makes the prefix once; concurrent callers wait for the first.
wine_prefix_ensure() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  wine_session_run wine_prefix_make 9>"$WINEPREFIX.lock"
}

wine_prefix_make() {
  flock 9
  [ ! -f "$WINEPREFIX/.zelvar-ready-2" ] || return 0
  rm -rf "$WINEPREFIX"
  if ! wineboot -i >/dev/null 2>&1; then
    echo "wineboot failed to make $WINEPREFIX" >&2
    return 1
  fi
  # Without a window manager Wine waits 2 s for one whenever a captioned window
  # hides or closes; unmanaged windows don't wait.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot did not make $WINEPREFIX" >&2; return 1; }
  touch "$WINEPREFIX/.zelvar-ready-2"
}

# Starts a private Xvfb on a free display; sets DISPLAY and xvfb_pid. Fails when Xvfb
# ends or names no display within 20 s.
xvfb_start() {
  # An Xvfb that dies at once (seen now and then on a loaded machine, when several start
  # together) is started again; what it said goes to stderr when every try failed.
  local try
  for try in 1 2 3; do
    xvfb_try_start && return 0
  done
  echo "Xvfb did not start:" >&2
  cat "$xvfb_errors" >&2
  rm -f "$xvfb_errors"
  xvfb_errors=
  return 1
}

xvfb_try_start() {
  local fifo fd number=
  fifo=$(mktemp -u)
  mkfifo "$fifo" || return 1
  xvfb_errors=${xvfb_errors:-$(mktemp)}
  Xvfb -displayfd 7 -noreset -nolisten tcp -screen 0 1280x800x24 7>"$fifo" >/dev/null 2>"$xvfb_errors" &
  xvfb_pid=$!
  # Opened for writing too, so that the open never waits for Xvfb to open its end.
  exec {fd}<>"$fifo"
  local tries
  for ((tries = 0; tries < 200; tries++)); do
    read -r -t 0.1 -u "$fd" number && break
    number=
    kill -0 "$xvfb_pid" 2>/dev/null || break
  done
  exec {fd}<&-
  rm -f "$fifo"
  if [ -z "$number" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    return 1
  fi
  rm -f "$xvfb_errors"
  xvfb_errors=
  export DISPLAY=":$number"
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
