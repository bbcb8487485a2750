#!/usr/bin/env bash
# Zelvar.exe against the floor program (bench/floor_win.cpp) under Wine, on a private
# Xvfb display and Wine prefix, with the demo player running and playing. Each program
# is started in turn, Zelvar then the floor, for as many pairs as asked, so that
# whatever else the machine does meanwhile falls on both alike; each figure's ratio is
# the median of the pairs' ratios. Per run:
#   start-up   from the making of its process to its icon in the tray (bench_probe start),
#              the fastest of 3 starts;
#   idle CPU   its process's CPU time over 30 s with the player playing and nothing
#              else happening, from the host's /proc, as a share of one core;
#   hotkey     from a hotkey injected into the system's input to its command in the
#              player's log, the median of 20 presses;
#   memory     its process's peak resident memory (VmHWM) once it has also, for Zelvar,
#              shown and put away the main window, switched the language, shown and put
#              away the MiniMode panel and opened and closed the About window.
# Zelvar starts from a copy of the package folder (no message at start) with a second
# language file beside English.lng.
#
# Usage: bench/against_floor.sh <results file> [pairs]   (5 pairs unless told)
# Writes one line per figure to the results file, tab-separated: the figure, Zelvar's
# median, the floor's median, the unit, the ratio and the goal; tells its progress and
# every run's figures on stderr. Needs the Windows build (scripts/build.sh win).
set -euo pipefail
source "$(dirname "$0")/../scripts/wine-lib.sh"

results=$1
pairs=${2:-5}
win_dir=${ZELVAR_WIN_DIR:-$zelvar_root/build/win}
probe=$win_dir/bench/bench_probe.exe
floor=$win_dir/bench-floor/Floor.exe
starts=3
settle_seconds=4
idle_seconds=30
presses=20
second_language=Second

say() { echo "$*" >&2; }

work=
finish() {
  wine_session_end
  [ -z "$work" ] || rm -rf "$work"
}
wine_session_begin
trap finish EXIT

for file in "$probe" "$floor" "$win_dir/package/Zelvar.exe" "$win_dir/player/Winamp.exe"; do
  [ -f "$file" ] || { say "missing $file: build the Windows tree first (scripts/build.sh win)"; exit 1; }
done

# One run at a time in the prefix: a second would share its wineserver, hotkeys and tray.
exec {prefix_lock}>"$win_dir/wine-prefix-bench.inuse"
if ! flock -n "$prefix_lock"; then
  say "waiting for another run of the benchmark to end"
  wine_session_run flock "$prefix_lock"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-bench.XXXXXX")
xvfb_start
wine_env "$win_dir/wine-prefix-bench"
wine_prefix_ensure

cp -r "$win_dir/player" "$work/player"
wine_register_player "$work/player"
player_log=$(wine_path "$work/player.log")
# The player lives until the session ends; nothing of it may hold the script's output.
wine "$work/player/Winamp.exe" /log "$player_log" >/dev/null 2>&1 &

# A program the probe starts inherits its output: into files, never into a pipe that
# the script would wait on until that program ends.
probe() { # command arguments...: its output without Windows line ends
  if ! wine "$probe" "$@" >"$work/probe.out" 2>"$work/probe.err"; then
    cat "$work/probe.err" >&2
    return 1
  fi
  tr -d '\r' <"$work/probe.out"
}

# The host process of the Windows program started with this token in its environment.
host_process() { # token, program file name
  local dir
  for dir in /proc/[0-9]*; do
    [ "$(cat "$dir/comm" 2>/dev/null)" = "${2:0:15}" ] || continue
    if grep -qz "^ZELVAR_BENCH_RUN=$1\$" "$dir/environ" 2>/dev/null; then
      echo "${dir#/proc/}"
      return 0
    fi
  done
  say "no host process of $2"
  return 1
}

# Nanoseconds on a processor, all its threads together.
cpu_nanoseconds() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

run=0
# Starts one program from a fresh copy, measures it, ends it. Appends "<name> <start-up ms>
# <idle CPU %> <hotkey ms> <peak MB>" to the runs file, or only starts and ends it when
# told it is a warm-up.
measure() { # name, warm-up or measured
  local name=$1 folder program token pid host
  run=$((run + 1))
  folder=$work/run-$run
  if [ "$name" = Zelvar ]; then
    cp -r "$win_dir/package" "$folder"
    # A second language: the English texts in capitals.
    LC_ALL=C sed '/^[^#/!][^=]*=/s/=\(.*\)/=\U\1/' "$folder/Lng/English.lng" >"$folder/Lng/$second_language.lng"
    program=$folder/Zelvar.exe
  else
    mkdir "$folder"
    cp "$floor" "$folder/"
    program=$folder/Floor.exe
  fi
  token=run-$run-$$
  probe play >/dev/null
  # Started a few times, the last start kept running; the fastest start counts, the one
  # that other work on the machine disturbed least.
  local start started time startup=
  for ((start = 1; start <= starts; start++)); do
    started=$(ZELVAR_BENCH_RUN=$token probe start "$(wine_path "$program")")
    read -r pid time <<<"$started"
    startup=$(awk -v a="$time" -v b="${startup:-$time}" 'BEGIN { print (a < b ? a : b) }')
    [ "$start" -eq "$starts" ] || probe end "$pid" >/dev/null
  done
  host=$(host_process "$token" "$(basename "$program")")
  if [ "$2" = measured ]; then
    sleep "$settle_seconds"
    local cpu_before cpu_after time_before time_after idle hotkey peak
    cpu_before=$(cpu_nanoseconds "$host")
    time_before=$(date +%s%N)
    sleep "$idle_seconds"
    cpu_after=$(cpu_nanoseconds "$host")
    time_after=$(date +%s%N)
    idle=$(awk -v c=$((cpu_after - cpu_before)) -v t=$((time_after - time_before)) 'BEGIN { printf "%.3f", 100 * c / t }')
    hotkey=$(probe hotkeys "$player_log" "$presses" | median)
    [ "$name" != Zelvar ] || probe cycle "$pid" "$second_language" >/dev/null
    peak=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' /proc/"$host"/status)
    say "  $name: start-up $startup ms, idle CPU $idle %, hotkey $hotkey ms, peak $peak MB"
    echo "$name $startup $idle $hotkey $peak" >>"$work/runs"
  fi
  probe end "$pid" >/dev/null
  rm -rf "$folder"
}

say "warming up: each program once, not counted"
measure Zelvar warm-up
measure floor warm-up
for ((pair = 1; pair <= pairs; pair++)); do
  say "pair $pair of $pairs"
  measure Zelvar measured
  measure floor measured
done

# Zelvar's runs and the floor's alternate in the runs file; each figure's ratio is the
# median of the pairs' ratios.
figure() { # column, figure, unit, goal
  awk -v column="$1" 'NR % 2 == 1 { z = $column } NR % 2 == 0 { print z, $column, z / $column }' "$work/runs" >"$work/pairs"
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$2" "$(cut -d' ' -f1 "$work/pairs" | median)" \
    "$(cut -d' ' -f2 "$work/pairs" | median)" "$3" "$(cut -d' ' -f3 "$work/pairs" | median)" "$4"
}
{
  figure 3 "idle CPU over ${idle_seconds} s, the player playing" "% of a core" 1.2
  figure 5 "peak memory after a round of the windows" "MB" 1.2
  figure 2 "start-up to the tray icon" "ms" 1.5
  figure 4 "hotkey to player, median of ${presses}" "ms" 1.2
} >"$results"
