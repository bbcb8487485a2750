#!/usr/bin/env bash
# Fuzzes every reader: ./scripts/fuzz.sh [seconds] [target...]
# Installs what is missing, builds the fuzz programs (clang, libFuzzer, AddressSanitizer
# and UBSan; build/fuzz, or the folder ZELVAR_FUZZ_DIR names) and runs each target, or
# those named, for the given time (60 s by default) from its seed corpus in
# tests/fuzz/corpus/<target>. The inputs a run finds go to <build>/corpus/<target>, kept
# for the next run, so the committed corpus stays small; a crashing input is saved in
# <build>/findings/<target>/. Prints per target the executions and any finding, and
# exits 1 when there is one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${ZELVAR_FUZZ_DIR:-$root/build/fuzz}
seconds=${1:-60}
[ $# -eq 0 ] || shift
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds] [target...]" >&2
  exit 2
fi

seeds=$root/tests/fuzz/corpus
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$seeds"/*/; do targets+=("$(basename "$t")"); done
fi

"$root/scripts/install-deps.sh" fuzz
"$root/scripts/build.sh" fuzz >/dev/null

summary=()
found=0
for target in "${targets[@]}"; do
  program=$dir/tests/fuzz/${target}_fuzz
  if [ ! -x "$program" ] || [ ! -d "$seeds/$target" ]; then
    echo "no fuzz target called $target" >&2
    exit 2
  fi
  work=$dir/corpus/$target
  findings=$dir/findings/$target
  log=$dir/logs/$target.log
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  echo "fuzzing $target for $seconds s"
  # A single input that takes more than 10 s, or 2 GB, is a finding too: a file that
  # stalls or exhausts the program is as much a fault as one that crashes it.
  status=0
  "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "$seeds/$target" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$log" | tail -1)
  if [ "$status" -eq 0 ]; then
    result="no finding"
  else
    found=1
    artifact=$(sed -n 's/.*Test unit written to //p' "$log" | tail -1)
    result="FINDING (exit $status): ${artifact:-see $log}"
  fi
  summary+=("$(printf '%-15s %12s executions  %s' "$target" "${runs:-?}" "$result")")
done

echo
printf '%s\n' "${summary[@]}"
exit $found
