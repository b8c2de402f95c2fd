// Two sides and an angle not between them: the side opposite the known angle swings about its
// far end and may meet the base line twice, once, or not at all.

#include <cmath>

#include "trig/triangle_solver.h"

namespace zav {

namespace {

// The sine of the angle opposite t. When the swinging side is exactly the height it only
// touches the base, at a right angle; the ten-digit pi puts sin 30 at .50000000002, so that
// side comes out a hair short. A sine within this of 1 is that right angle.
constexpr double kTangencyTolerance = 1e-9;

double SineOppositeT(double k, double w, double t) {
  const double x = t * std::sin(k) / w;
  return std::fabs(x - 1) <= kTangencyTolerance ? 1 : x;
}

}  // namespace

AmbiguousResult SolveAmbiguous(double k, double w, double t) {
  AmbiguousResult result;
  // An angle of 90 degrees or more must face the longest side.
  if (k >= kHalfPi && w <= t) return result;
  const double x = SineOppositeT(k, w, t);
  if (w < t && w < t * std::sin(k) && x != 1) {  // shorter than the height
    result.outcome = AmbiguousOutcome::kNoSolutionClearForm;
    return result;
  }
  if (x > 1) return result;
  const double p = x != 1 ? std::atan(x / std::sqrt(1 - x * x)) : kHalfPi;
  const double q = kPi - (k + p);
  if (q < 0) return result;
  result.p = p;
  result.q = q;
  result.s = w * std::sin(q) / std::sin(k);
  result.outcome = AmbiguousOutcome::kOneSolution;
  // The swinging side meets the base a second time when it is shorter than t and longer than
  // the height. When it is exactly the height (x = 1) it only touches, at a right angle, and
  // the "second" triangle would be the first one again.
  if (p > k && k < kHalfPi && x < 1) {
    result.p2 = kPi - p;
    result.q2 = kPi - (result.p2 + k);
    result.s2 = t * std::sin(result.q2) / std::sin(p);
    result.outcome = AmbiguousOutcome::kTwoSolutions;
  }
  return result;
}

}  // namespace zav
