#!/usr/bin/env bash
# Start-up of the whole process, headless: `zavtrig --script /dev/null` against `bc -q
# /dev/null`, run alternately in PAIRS pairs (default 20) so that both see the same machine;
# prints both medians and their ratio. Usage: bench-startup.sh [BINARY] [PAIRS]
set -euo pipefail
binary=${1:-build/zavtrig}
pairs=${2:-20}
command -v bc >/dev/null || { echo "bench-startup: bc not found, skipped"; exit 0; }

now_ns() { date +%s%N; }
time_ns() {
  local start end
  start=$(now_ns)
  "$@" >/dev/null 2>&1 </dev/null
  end=$(now_ns)
  echo $((end - start))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ours=() theirs=()
for ((i = 0; i < pairs; i++)); do
  ours+=("$(time_ns "$binary" --script /dev/null)")
  theirs+=("$(time_ns bc -q /dev/null)")
done
ours_ms=$(printf '%s\n' "${ours[@]}" | median | awk '{ printf "%.2f", $1 / 1e6 }')
theirs_ms=$(printf '%s\n' "${theirs[@]}" | median | awk '{ printf "%.2f", $1 / 1e6 }')
ratio=$(awk -v a="$ours_ms" -v b="$theirs_ms" 'BEGIN { printf "%.2f", a / b }')
echo "start-up: zavtrig ${ours_ms} ms, bc ${theirs_ms} ms, ratio ${ratio} (median of ${pairs} pairs)"
