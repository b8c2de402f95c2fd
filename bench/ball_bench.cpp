// Each ball solve runs once per Enter on a form's last field; like the triangle solve it must
// stay far below a microsecond.

#include <benchmark/benchmark.h>

#include "ball/ball_solver.h"

namespace zav {
namespace {

const double kSixtyDegrees = 60 * kPi / 180;

template <typename Parts, typename Result>
void Solve(benchmark::State& state, Result (*solve)(Parts), Parts parts) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(parts);
    Result result = solve(parts);
    benchmark::DoNotOptimize(result);
  }
}

TaperBallsParts CornersAndHeight() {
  TaperBallsParts parts;
  parts[TaperBallsPart::kUpperSc].value = 1;
  parts[TaperBallsPart::kLowerSc].value = 0.5;
  parts[TaperBallsPart::kHeight].value = 0.4330127;
  return parts;
}

TopToTopParts BallsAndLength() {
  TopToTopParts parts;
  parts[TopToTopPart::kLargeBall].value = 1;
  parts[TopToTopPart::kSmallBall].value = 0.5;
  parts[TopToTopPart::kLength].value = 0.75;
  return parts;
}

SharpCornersParts BallsAndDepths() {
  SharpCornersParts parts;
  parts[SharpCornersPart::kLargeBall].value = 1;
  parts[SharpCornersPart::kSmallBall].value = 0.5;
  parts[SharpCornersPart::kDepthD1].value = 0.75;
  parts[SharpCornersPart::kDepthD2].value = 0;
  parts[SharpCornersPart::kHeight].value = 0.5;
  return parts;
}

BallDropParts Angle() {
  BallDropParts parts;
  parts[BallDropPart::kAngle].value = kSixtyDegrees;
  return parts;
}

BENCHMARK_CAPTURE(Solve, SmallestLargestBalls, &TaperBallsSolve, CornersAndHeight());
BENCHMARK_CAPTURE(Solve, LengthTopToTop, &TopToTopSolve, BallsAndLength());
BENCHMARK_CAPTURE(Solve, UpperLowerSc, &SharpCornersSolve, BallsAndDepths());
BENCHMARK_CAPTURE(Solve, BallDropRate, &BallDropSolve, Angle());

}  // namespace
}  // namespace zav

BENCHMARK_MAIN();
