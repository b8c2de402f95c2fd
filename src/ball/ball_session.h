#pragma once
// What the ball-check screen keeps while the user stays in the function: the parts of each of
// the four problems, so that coming back to a problem shows what was typed for it.

#include <span>

#include "ball/ball_solver.h"

namespace zav {

struct BallSession {
  TaperBallsParts taper_balls;
  TopToTopParts top_to_top;
  SharpCornersParts sharp_corners;
  BallDropParts ball_drop;

  // Problem 1 to 4, in the order of the problem's enum.
  std::span<BallPart> PartsOf(int problem);
};

}  // namespace zav
