#!/usr/bin/env bash
# Works Zelvar.exe with the demo player for the given minutes (default 60) as its user
# does: hotkeys, track changes, the main window with a language switch, the MiniMode
# panel, the About window, round after round; every 10 s it measures what Zelvar holds:
# private bytes, working set, handles, GDI objects and USER objects (tools/soak). It
# prints each measure's trend: its level in the first minute against the last minute
# (the median of each minute's measures) and its slope after the first minute. It exits
# 1 when a measure grows by more than its margin, when Zelvar ends or when it cannot be
# worked at all, and 2 on bad arguments.
#
# Margins (growth from the first minute's level to the last minute's). The measures are
# taken between rounds with every window of Zelvar's put away, so the counts come back
# to the same level when nothing leaks; a round takes a few seconds, so one object
# leaked per round grows a count by more than 4 within a minute.
#   private bytes 2048 KiB, working set 4096 KiB, handles 4, GDI objects 4, USER objects 4.
#
# Installs what is missing and builds first, unless ZELVAR_SOAK_PREBUILT=1 (the test
# suite's form, which runs it on its own build). ZELVAR_WIN_DIR names another Windows
# build folder, as for build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
win_dir=${ZELVAR_WIN_DIR:-$root/build/win}
minutes=${1:-60}
if ! [[ "$minutes" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [minutes]   (a whole number of minutes, at least 1)" >&2
  exit 2
fi

if [ "${ZELVAR_SOAK_PREBUILT:-0}" != 1 ]; then
  "$root/scripts/install-deps.sh" win
  "$root/scripts/build.sh" win
fi

# Kept for a closer look: "seconds,rounds,private_kib,working_set_kib,handles,gdi,user".
measures=$win_dir/soak-measures.csv
echo "Soak: $minutes minutes of Zelvar with the demo player, a measure every 10 s"
status=0
"$root/scripts/wine-run.sh" "$win_dir/tools/soak/soak.exe" "$minutes" >"$measures" || status=$?
grep '^#' "$measures" | sed 's/^# /soak: /' || true
if [ "$status" -ne 0 ]; then
  echo "FAIL: the soak did not run to its end (status $status)" >&2
  exit 1
fi

awk -F, -v minutes="$minutes" '
  BEGIN {
    split("private KiB,working set KiB,handles,GDI objects,USER objects", name, ",")
    split("2048,4096,4,4,4", margin, ",")
  }
  /^#/ { next }
  {
    n++; t[n] = $1; rounds = $2
    for (i = 1; i <= 5; i++) v[i, n] = $(i + 2)
  }
  function median(i, from, to,   k, m, j, x, s) {
    m = 0
    for (k = 1; k <= n; k++) if (t[k] >= from && t[k] < to) s[++m] = v[i, k]
    for (k = 2; k <= m; k++) { x = s[k]; for (j = k - 1; j >= 1 && s[j] > x; j--) s[j + 1] = s[j]; s[j + 1] = x }
    return m == 0 ? "" : (m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2)
  }
  # Least squares over the measures after the first minute, per minute.
  function slope(i,   k, m, sx, sy, sxx, sxy, x) {
    m = sx = sy = sxx = sxy = 0
    for (k = 1; k <= n; k++) if (t[k] >= 60) { x = t[k] / 60; m++; sx += x; sy += v[i, k]; sxx += x * x; sxy += x * v[i, k] }
    return (m < 2 || m * sxx == sx * sx) ? 0 : (m * sxy - sx * sy) / (m * sxx - sx * sx)
  }
  END {
    last = t[n]
    if (n < 3 || last < 60) { print "FAIL: too few measures (" n ") to judge a trend"; exit 1 }
    printf "%d measures over %d s, %d rounds of user work\n", n, last, rounds
    printf "%-16s %12s %12s %10s %12s %8s\n", "measure", "first minute", "last minute", "growth", "slope/min", "margin"
    failed = 0
    for (i = 1; i <= 5; i++) {
      first = median(i, 0, 60); final = median(i, last - 60 < 60 ? 60 : last - 59, last + 1)
      growth = final - first
      verdict = growth > margin[i] ? "GROWS" : "ok"
      if (growth > margin[i]) failed = 1
      printf "%-16s %12s %12s %10s %12.1f %8s  %s\n", name[i], first, final, growth, slope(i), margin[i], verdict
    }
    exit failed
  }' "$measures" || {
  echo "FAIL: a measure grew past its margin, or the run was too short (measures in $measures)" >&2
  exit 1
}
echo "PASS: nothing grew past its margin (measures in $measures)"
