// The circles a triangle fits in and around, and its area: the circumscribed diameter is the
// bolt circle through the three corners, the inscribed diameter the largest pin or bore that
// fits between the three sides.

#include <cmath>
#include <limits>

#include "trig/triangle_cases.h"

namespace zav {

TriangleCircleValues TriangleCircles(const TriangleParts& solution) {
  const TriangleParts& s = solution;
  const double half_b = s.side_b / 2;
  const double centre_offset =
      s.side_c * std::cos(s.angle_b) / (2 * std::sin(s.angle_a + s.angle_b));
  const double circumscribed_radius =
      RootOfSquares(half_b, centre_offset, 1).value_or(std::numeric_limits<double>::quiet_NaN());
  const double half_b_angle = s.angle_b / 2;
  const double half_c_angle = s.angle_c / 2;
  const double inscribed_radius = s.side_a * std::sin(half_b_angle) * std::sin(half_c_angle) /
                                  std::sin(kPi - (half_b_angle + half_c_angle));
  return {2 * circumscribed_radius, 2 * inscribed_radius,
          std::sin(s.angle_a) * s.side_b * s.side_c / 2};
}

}  // namespace zav
