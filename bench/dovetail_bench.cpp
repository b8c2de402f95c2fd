// One dovetail or cone solve runs per Enter on the last field; each must stay under a
// microsecond so that whole tables of slides can be checked through the same code.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <utility>

#include "dove/dovetail_solver.h"

namespace zav {
namespace {

const double kSixtyDegrees = 60 * kPi / 180;

DovetailValues Given(std::initializer_list<std::pair<DoveValue, double>> values) {
  DovetailValues given;
  for (const auto& [v, value] : values) given[v] = value;
  return given;
}

void Male(benchmark::State& state, DovetailValues given) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(given);
    DovetailResult result = MaleDovetailSolve(given);
    benchmark::DoNotOptimize(result);
  }
}

void Female(benchmark::State& state, DovetailValues given) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(given);
    DovetailResult result = FemaleDovetailSolve(given);
    benchmark::DoNotOptimize(result);
  }
}

using V = DoveValue;

BENCHMARK_CAPTURE(Male, FirstCase,
                  Given({{V::kAngleA, kSixtyDegrees}, {V::kRollerDia, 0.5}, {V::kUpperCorner, 2}}));
// The angle from the lower corners, the costliest formulas.
BENCHMARK_CAPTURE(Male, AngleFromLowerCorners,
                  Given({{V::kRollerDia, 0.5},
                         {V::kOverRolls, 3.70711},
                         {V::kLowerCorner, 3.5},
                         {V::kHeight, 0.75}}));
// The angle from the corners, then the whole list once more: the longest path.
BENCHMARK_CAPTURE(Male, AngleThenListAgain,
                  Given({{V::kUpperCorner, 2},
                         {V::kHeight, 0.75},
                         {V::kLowerCorner, 2.8660254},
                         {V::kOverRolls, 3.3660254}}));
BENCHMARK_CAPTURE(Male, InsufficientData, Given({{V::kRollerDia, 0.5}}));
BENCHMARK_CAPTURE(Female, AngleFromInterior,
                  Given({{V::kRollerDia, 0.5}, {V::kLowerCorner, 3}, {V::kInterior, 1.63397}}));
BENCHMARK_CAPTURE(Female, LastCase,
                  Given({{V::kAngleA, kSixtyDegrees}, {V::kLowerCorner, 3}, {V::kHeight, 0.75}}));

void Cone(benchmark::State& state) {
  ConeValues given;
  given.angle_a = kSixtyDegrees;
  given.roller_dia = 0.5;
  given.upper_corner = 1;
  given.lower_corner = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(given);
    ConeResult result = ConeSolve(given);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(Cone);

}  // namespace
}  // namespace zav

BENCHMARK_MAIN();
