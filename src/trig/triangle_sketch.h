#pragma once
// The solved triangle drawn to shape in the upper right of the screen, so that the machinist
// sees at a glance whether the numbers describe the part on the drawing.

#include "trig/triangle_solver.h"

namespace zav {

struct App;
struct State;

// The same scale for both solutions, so that two triangles from one set of data compare.
struct SketchScale {
  double pixels_per_unit = 0;  // the longest side of solution 1 comes out 90 pixels long
  double aspect = 0;           // vertical squeeze of the display's pixels
};

SketchScale SketchScaleFor(const State& state, const TriangleParts& solution_1);

struct SketchPoint {
  int x = 0, y = 0;
  friend bool operator==(const SketchPoint&, const SketchPoint&) = default;
};

// Device pixels of the corners: C at the origin, A along b to the right, B above.
struct SketchCorners {
  SketchPoint a, b, c;
  friend bool operator==(const SketchCorners&, const SketchCorners&) = default;
};

SketchCorners SolvedSketchCorners(const TriangleParts& solution, const SketchScale& scale,
                                  SketchPoint origin);

// Draws a solution in the current colour with C at DesignGrid (origin_x, 125). Graphics only.
void DrawSolvedTriangle(App& app, const TriangleParts& solution, const SketchScale& scale,
                        int origin_x);

}  // namespace zav
