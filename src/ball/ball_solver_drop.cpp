// Problem 4: how far a ball sinks into a taper when the wall is opened up by .001 inch.

#include <cmath>

#include "ball/ball_solver.h"

namespace zav {

BallDropResult BallDropSolve(BallDropParts parts) {
  BallDropResult result;
  result.parts = parts;
  if (!parts.Known(BallDropPart::kAngle)) {
    result.failure = BallMessage::kRequireAngle;
    return result;
  }
  result.shown = true;
  const double half_angle = parts.Value(BallDropPart::kAngle) / 2;
  if (half_angle == 0) {
    result.failure = BallMessage::kAngleNotPositive;
    return result;
  }
  // Taking .001 off the wall square to the axis moves the flank .001 sideways; the ball
  // follows it down the slope by .001/tan. Taken square to the surface, by .001/sin.
  result.drop_to_axis = 1 / (1000 * std::tan(half_angle));
  result.drop_to_surface = 0.001 / std::sin(half_angle);
  return result;
}

}  // namespace zav
