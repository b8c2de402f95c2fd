#!/usr/bin/env bash
# Fuzzes the formula evaluator and the angle reader with libFuzzer for SECONDS (default 60),
# starting from the seed corpus of test formulas in tests/fuzz/corpus. Needs clang; without it
# the run is skipped. A crash, hang or sanitizer report fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
out=build-fuzz
# The fuzz targets link only the pure libraries they read with: no screen, no shell.
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZAV_FUZZ=ON >/dev/null
cmake --build "$out" --target evaluator_fuzz
mkdir -p "$out/corpus"
"$out/tests/fuzz/evaluator_fuzz" -max_total_time="$seconds" -timeout=5 -max_len=700 \
  -artifact_prefix="$out/" "$out/corpus" tests/fuzz/corpus
