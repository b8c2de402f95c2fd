#pragma once
// The case tables of the triangle solve: one entry for every combination of given parts that
// fixes a triangle. Internal to the solver; the tests reach the rules through it too.

#include <optional>
#include <span>

#include "trig/triangle_solver.h"

namespace zav {

// What a case works on: both solutions start as the given parts, and a case fills in the rest.
struct TriangleWork {
  TriangleParts solution_1;
  TriangleParts solution_2;
  bool two_solutions = false;
  bool clear_form = false;  // the given side cannot reach: the form is to come back empty
};

// Empty on success, else the message that ends the solve.
using CaseSolve = std::optional<TriangleMessage> (*)(TriangleWork& work);

struct CaseEntry {
  int mask;  // the GivenMask the case is for
  CaseSolve solve;
};

// The entry of a table for a GivenMask; null when it has none.
CaseSolve FindCase(std::span<const CaseEntry> table, int given_mask);

// The case for a GivenMask; null when the given parts cannot fix a triangle.
CaseSolve FindTriangleCase(int given_mask);
// The right-triangle cases, where two given parts and the right angle at C fix the triangle.
CaseSolve FindRightTriangleCase(int given_mask);

// A power of two that brings a length near 1, for squaring sides of any size: 10^200 squared is
// beyond a double, its scaled square is not, and scaling by a power of two changes no digit.
// 1 for a length that is not positive or not finite.
double ScaleForSquares(double longest);

// The root of x² + y² (sign 1) or x² - y² (sign -1), squared after scaling, so that it is found
// wherever it is a double itself; empty when the square is not positive.
std::optional<double> RootOfSquares(double x, double y, int sign);

// An angle from its cosine; a negative cosine gives the obtuse angle.
double AngleFromCosine(double cosine);

// Whether the angles of a solution exceed a half turn by more than rounding can explain.
bool InteriorAnglesOver180(const TriangleParts& solution);

}  // namespace zav
