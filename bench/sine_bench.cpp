// Each sine-bar and sine-plate solve runs once per Enter on the last field, and again on every
// unit or angle switch of the rotated plate: it must stay far below a microsecond.

#include <benchmark/benchmark.h>

#include "sine/sine_solver.h"

namespace zav {
namespace {

const double kThirty = 30 * kPi / 180;
const double kTwenty = 20 * kPi / 180;

template <typename Record, typename Solver>
void Solve(benchmark::State& state, Record record, Solver solve) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(record);
    auto solution = solve(record, false);
    benchmark::DoNotOptimize(solution);
  }
}

SingleSineBar SingleFromHeight() {
  SingleSineBar bar;
  bar.parts[SinglePart::kHeight] = 2.5;
  return bar;
}

DoubleSineBar DoubleFromAngleAndTaper() {
  DoubleSineBar bars;
  bars.parts[DoublePart::kAngleA] = kThirty;
  bars.parts[DoublePart::kTaperB] = 0.75;
  return bars;
}

CompoundPlate CompoundFromDimensions() {
  CompoundPlate plate;
  plate.parts[CompoundPart::kDimensionX] = 2.38435;
  plate.parts[CompoundPart::kDimensionY] = 1.71010;
  return plate;
}

// The last case of the table: the longest search and four steps.
RotatedPlate RotatedFromDimensions() {
  RotatedPlate plate;
  plate.parts[RotatedPart::kDimensionA] = 4.22967;
  plate.parts[RotatedPart::kDimensionB] = 2.81861;
  return plate;
}

RotatedPlate RotatedFromAngles() {
  RotatedPlate plate;
  plate.parts[RotatedPart::kAngleX] = kTwenty;
  plate.parts[RotatedPart::kAngleY] = kThirty;
  return plate;
}

BENCHMARK_CAPTURE(Solve, SingleSineBar, SingleFromHeight(), SolveSingleSineBar);
BENCHMARK_CAPTURE(Solve, DoubleSineBar, DoubleFromAngleAndTaper(), SolveDoubleSineBar);
BENCHMARK_CAPTURE(Solve, CompoundPlate, CompoundFromDimensions(), SolveCompoundPlate);
BENCHMARK_CAPTURE(Solve, RotatedPlateFromAngles, RotatedFromAngles(), SolveRotatedPlate);
BENCHMARK_CAPTURE(Solve, RotatedPlateFromDimensions, RotatedFromDimensions(), SolveRotatedPlate);

}  // namespace
}  // namespace zav

BENCHMARK_MAIN();
