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
mkdir -p "$out/corpus"
# The pure core only: no screen, no shell.
clang++ -std=c++20 -g -O1 -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  tests/fuzz/evaluator_fuzz.cpp src/localsub/angle_reading.cpp src/localsub/evaluator.cpp \
  src/localsub/evaluator_errors.cpp src/localsub/evaluator_host.cpp src/localsub/evaluator_reduce.cpp \
  src/localsub/evaluator_steps.cpp src/localsub/evaluator_tokens.cpp src/platform/numbers.cpp \
  -o "$out/evaluator_fuzz"
"$out/evaluator_fuzz" -max_total_time="$seconds" -timeout=5 -max_len=700 \
  -artifact_prefix="$out/" "$out/corpus" tests/fuzz/corpus
