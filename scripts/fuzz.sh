#!/usr/bin/env bash
# Fuzzes every reader with libFuzzer for SECONDS each (default 60): the formula evaluator and the
# angle reader, the formula menu and library files, the key scripts, the speed-and-feed data
# files. Seeds come from the repository (the evaluator's corpus, the screen scripts, the golden
# formula files, the shipped data files), copied into the build folder; what the fuzzer grows
# stays there. Needs clang; without it the run is skipped. A crash, hang or sanitizer report
# fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
out=build-fuzz
targets=(evaluator formula_files key_script speed_feed_data)
# The fuzz targets link only the libraries they read with.
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZAV_FUZZ=ON >/dev/null
cmake --build "$out" -j "${JOBS:-4}" --target "${targets[@]/%/_fuzz}"

# Each seed carries the bytes its target reads first: the setting, then the text.
seed() {  # seed TARGET NAME PREFIX FILE
  printf "$3" >"$out/seeds/$1/$2"
  cat "$4" >>"$out/seeds/$1/$2"
}
rm -rf "$out/seeds"
mkdir -p "${targets[@]/#/$out/seeds/}"
for f in tests/golden/*.formula; do seed formula_files "$(basename "$f")" '\0' "$f"; done
for f in tests/screens/*.keys; do cp "$f" "$out/seeds/key_script/"; done
names=(uhsmarni plaincar castfer titanium superall stainles copper lights tool ipttbl twist)
for n in "${!names[@]}"; do
  seed speed_feed_data "${names[$n]}" "\\x$(printf %02x "$n")\\x07" "data/${names[$n]}.dat"
done

declare -A max_len=([evaluator]=700 [formula_files]=4096 [key_script]=4096 [speed_feed_data]=16384)
for target in "${targets[@]}"; do
  seeds="$out/seeds/$target"
  [ "$target" = evaluator ] && seeds=tests/fuzz/corpus
  mkdir -p "$out/corpus/$target"
  log="$out/$target.log"
  status=0
  "$out/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=5 \
    -max_len="${max_len[$target]}" -rss_limit_mb=2048 -artifact_prefix="$out/$target-" \
    -print_final_stats=1 "$out/corpus/$target" "$seeds" >"$log" 2>&1 || status=$?
  echo "fuzz: $target: $(grep -m1 -E '^stat::number_of_executed_units' "$log" || echo 'no runs')"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz: $target FAILED (status $status); the input is in $out/$target-*"
    exit 1
  fi
done
