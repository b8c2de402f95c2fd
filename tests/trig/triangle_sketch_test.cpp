#include "trig/triangle_sketch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "main/state.h"

namespace zav {
namespace {

double Deg(double degrees) {
  return degrees * kPi / 180;
}

TriangleParts Solution(double a, double b, double c, double angle_a, double angle_b) {
  return {Deg(angle_a), Deg(angle_b), Deg(180 - angle_a - angle_b), a, b, c};
}

struct SketchCase {
  const char* name;
  TriangleParts solution;
  int display_mode;
  double aspect;
};

class SolvedSketch : public testing::TestWithParam<SketchCase> {};

// Corner B is found here from side a and angle C, the screen finds it from side c and angle A:
// both must put it on the same pixel, and the longest side must span 90 pixels.
TEST_P(SolvedSketch, PutsTheCornersWhereTheSidesLead) {
  const SketchCase& c = GetParam();
  State state;
  state.display_mode = c.display_mode;
  const SketchScale scale = SketchScaleFor(state, c.solution);
  EXPECT_DOUBLE_EQ(scale.aspect, c.aspect);
  const TriangleParts& t = c.solution;
  EXPECT_DOUBLE_EQ(scale.pixels_per_unit * std::max({t.side_a, t.side_b, t.side_c}), 90);

  const SketchPoint origin{450, 71};
  const SketchCorners corners = SolvedSketchCorners(t, scale, origin);
  const double s = scale.pixels_per_unit;
  EXPECT_EQ(corners.c, origin);
  EXPECT_NEAR(corners.a.x, origin.x + s * t.side_b, 0.5);
  EXPECT_EQ(corners.a.y, origin.y);
  EXPECT_NEAR(corners.b.x, origin.x + s * t.side_a * std::cos(t.angle_c), 0.5);
  EXPECT_NEAR(corners.b.y, origin.y - s * t.side_a * std::sin(t.angle_c) * c.aspect, 0.5);
}

const TriangleParts kRight345 = Solution(3, 4, 5, 36.86989765, 53.13010235);
// A = 30 degrees, a = 6, b = 10: the first triangle is obtuse at C, so B lies left of C.
const TriangleParts kObtuseAtC = Solution(6, 10, 11.97687913, 30, 56.44269024);

INSTANTIATE_TEST_SUITE_P(Shapes, SolvedSketch,
                         testing::Values(SketchCase{"right_ega", kRight345, 9, 0.73},
                                         SketchCase{"right_cga", kRight345, 8, 0.4},
                                         SketchCase{"obtuse_hercules", kObtuseAtC, 3, 0.73},
                                         SketchCase{"obtuse_mono_ega", kObtuseAtC, 10, 0.73},
                                         SketchCase{"obtuse_640x400", kObtuseAtC, 4, 0.4}),
                         [](const testing::TestParamInfo<SketchCase>& shape) {
                           return shape.param.name;
                         });

TEST(SolvedSketch, RoundsTheThreeFourFiveCornersToThesePixels) {
  State state;
  state.display_mode = 9;
  const SketchCorners corners =
      SolvedSketchCorners(kRight345, SketchScaleFor(state, kRight345), {450, 125});
  // 18 pixels per inch: b is 72 pixels long, a rises 3 x 18 x 0.73 = 39.42 pixels.
  EXPECT_EQ(corners.a, (SketchPoint{522, 125}));
  EXPECT_EQ(corners.b, (SketchPoint{450, 86}));
}

}  // namespace
}  // namespace zav
