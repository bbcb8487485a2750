#!/usr/bin/env bash
# Measures Zelvar against baselines measured in the same run and prints one table: each
# figure, its baseline's, their ratio and the goal for the ratio. Exits 1 when a goal is
# missed.
#   - The playlist entry lookup against counting the same bytes' lines with memchr:
#     Google Benchmark, in an optimised native build without sanitizers (build/bench, or
#     the folder ZELVAR_BENCH_DIR names, as for build.sh).
#   - Zelvar.exe against the floor program under Wine (bench/against_floor.sh): idle CPU,
#     peak memory, start-up to the tray icon, hotkey to player; in the Windows build
#     (build/win, or ZELVAR_WIN_DIR).
# Usage: ./scripts/bench.sh [pairs]   (pairs of Wine runs, 5 unless told; about 80 s each)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench_dir=${ZELVAR_BENCH_DIR:-$root/build/bench}
pairs=${1:-5}

"$root/scripts/install-deps.sh" all
"$root/scripts/build.sh" bench >/dev/null
"$root/scripts/build.sh" win >/dev/null

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT

# Repetitions run interleaved, and the fastest CPU time of each benchmark counts: the
# figure that other work on a shared machine disturbs least.
run() { # program
  "$bench_dir/bench/$1" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null
}

# Adds a row: the figure, the measured time, the baseline's, the unit, the ratio, the goal.
speed_row() { # results, figure, measured benchmark, baseline benchmark, goal
  awk -F, -v figure="$2" -v measured="\"$3_min\"" -v baseline="\"$4_min\"" -v goal="$5" '
    $1 == measured { m = $4; unit = $5 }
    $1 == baseline { b = $4 }
    END {
      if (m == "" || b == "") { printf "%s: no result\n", figure > "/dev/stderr"; exit 1 }
      if (unit == "ns") { m /= 1000; b /= 1000; unit = "µs" }
      printf "%s\t%s\t%s\t%s\t%s\t%s\n", figure, m, b, unit, m / b, goal
    }' <<<"$1" >>"$rows"
}

echo "lookup benchmark" >&2
player=$(run player_bench)
speed_row "$player" "last entry of a 100,000-entry playlist (baseline: memchr over its lines)" \
  BM_FindLastPlaylistEntry BM_CountLinesWithMemchr 1.5

echo "Zelvar against the floor program under Wine, $pairs pairs" >&2
floor_rows=$(mktemp)
trap 'rm -f "$rows" "$floor_rows"' EXIT
"$root/bench/against_floor.sh" "$floor_rows" "$pairs"
cat "$floor_rows" >>"$rows"

awk -F'\t' '
  function shown(value) { return sprintf(value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value) }
  BEGIN {
    print "| figure | Zelvar | floor or baseline | ratio | goal |"
    print "|---|---:|---:|---:|---|"
  }
  {
    within = $5 <= $6
    missed += !within
    printf "| %s | %s %s | %s %s | %.2f | ≤ %.1f%s |\n", $1, shown($2), $4, shown($3), $4, $5, $6,
           within ? "" : " **missed**"
  }
  END { exit missed > 0 }' "$rows"
