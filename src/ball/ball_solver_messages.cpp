#include <array>

#include "ball/ball_solver.h"

namespace zav {

std::string_view BallMessageText(BallMessage message) {
  // The two "180 degrees" texts differ by a word between problems 2 and 3, as the screens
  // have always shown them.
  constexpr std::array<std::string_view, 15> kTexts = {
      "If angle A not present require both SC's and H",
      "Lower SC greater than Upper SC",
      "Require angle A and Length",
      "Require at least three parts",
      "small ball diameter greater then large balls",
      "Length or ball diameter(s) invalid",
      "Calculated angle is 180 degrees or greater",
      "Depth(s) or ball diameter(s) invalid",
      "Calculated angle 180 degrees or greater",
      "Insufficient data",
      "Depth d1 to great",
      "Depth d2 to great",
      "Require angle for solution",
      "Angle must be greater than zero",
      "Height must be greater than zero",
  };
  return kTexts[static_cast<std::size_t>(message)];
}

}  // namespace zav
