#!/usr/bin/env bash
# Builds the benchmarks optimised and without sanitizers (build/bench, or the folder
# ZELVAR_BENCH_DIR names, as for build.sh), runs them and judges each speed goal as a
# ratio against a baseline timed in the same run. Exits 1 when a goal is missed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${ZELVAR_BENCH_DIR:-$root/build/bench}

"$root/scripts/install-deps.sh" native
"$root/scripts/build.sh" bench >/dev/null

# Repetitions run interleaved, and the fastest CPU time of each benchmark counts: the
# figure that other work on a shared machine disturbs least.
run() { # program
  "$dir/bench/$1" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null
}

missed=0
check() { # results, goal, measured benchmark, baseline benchmark, limit
  awk -F, -v goal="$2" -v measured="\"$3_min\"" -v baseline="\"$4_min\"" -v limit="$5" '
    $1 == measured { m = $4; unit = $5 }
    $1 == baseline { b = $4 }
    END {
      if (m == "" || b == "") { printf "%s: no result\n", goal; exit 1 }
      ratio = m / b
      printf "%s: %.0f %s against %.0f %s, ratio %.2f, %s %.2f\n", goal, m, unit, b, unit,
             ratio, (ratio <= limit ? "within" : "OVER"), limit
      exit ratio > limit
    }' <<<"$1" || missed=1
}

player=$(run player_bench)
check "$player" "last entry of a 100,000-entry playlist / counting its lines with memchr" \
  BM_FindLastPlaylistEntry BM_CountLinesWithMemchr 1.5

exit $missed
