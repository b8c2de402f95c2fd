#pragma once
// The case tables of the compound-angle solve, one per problem. Internal to the solver.

#include <span>

#include "chrd/compound_solver.h"

namespace zav {

// Which angles a case needs, as a mask of these bits.
inline constexpr int kNeedsA = 1, kNeedsB = 2, kNeedsC = 4, kNeedsR = 8;

// Whether C has the size of A or of B. At equal size the general formulas take the square root
// of zero and divide by it, or by the tangent of the zero angle it gives; the sign of C drops out
// of them, so C = -A is the same limiting case as C = A.
enum class SizeCondition { kAny, kCSizeOfA, kCNotSizeOfA, kCSizeOfB, kCNotSizeOfB };

struct CompoundCase {
  int needs;
  SizeCondition condition;
  void (*solve)(CompoundAngles& angles);
};

// The cases of a problem 1 to 5 in the order they are tried.
std::span<const CompoundCase> CompoundCases(int problem);

}  // namespace zav
