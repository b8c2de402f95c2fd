#include "chrd/compound_cases.h"

#include <array>
#include <cmath>

namespace zav {
namespace {

using std::atan;
using std::cos;
using std::sin;
using std::sqrt;
using std::tan;

double Square(double x) {
  return x * x;
}

// Each case assigns the angles it finds, in the order its formulas need them.
constexpr std::array<CompoundCase, 3> kProblem1 = {{
    {kNeedsA | kNeedsB, SizeCondition::kAny,
     [](CompoundAngles& g) { g.c = atan(tan(g.a) * cos(g.b)); }},
    {kNeedsA | kNeedsC, SizeCondition::kAny,
     [](CompoundAngles& g) { g.b = atan(sqrt(Square(tan(g.a)) / Square(tan(g.c)) - 1)); }},
    {kNeedsB | kNeedsC, SizeCondition::kAny,
     [](CompoundAngles& g) { g.a = atan(tan(g.c) / cos(g.b)); }},
}};

constexpr std::array<CompoundCase, 3> kProblem2 = {{
    {kNeedsA | kNeedsB, SizeCondition::kAny,
     [](CompoundAngles& g) { g.c = atan(tan(g.a) / cos(g.b)); }},
    {kNeedsA | kNeedsC, SizeCondition::kAny,
     [](CompoundAngles& g) { g.b = atan(sqrt(Square(tan(g.c)) / Square(tan(g.a)) - 1)); }},
    {kNeedsB | kNeedsC, SizeCondition::kAny,
     [](CompoundAngles& g) { g.a = atan(tan(g.c) * cos(g.b)); }},
}};

constexpr std::array<CompoundCase, 7> kProblem3 = {{
    {kNeedsA | kNeedsB, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.r = atan(tan(g.b) / tan(g.a));
       g.c = atan(tan(g.a) / cos(g.r));
     }},
    {kNeedsA | kNeedsR, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.c = atan(tan(g.a) / cos(g.r));
       g.b = atan(tan(g.a) * tan(g.r));
     }},
    {kNeedsA | kNeedsC, SizeCondition::kAny,
     [](CompoundAngles& g) {
       const double s = sqrt(1 - Square(tan(g.a)) / Square(tan(g.c)));
       g.r = atan(tan(g.c) / tan(g.a) * s);
       g.b = atan(tan(g.a) * tan(g.r));
     }},
    // The slope lies wholly in the view of B.
    {kNeedsB | kNeedsC, SizeCondition::kCSizeOfB,
     [](CompoundAngles& g) {
       g.r = kHalfPi;
       g.a = 0;
     }},
    {kNeedsB | kNeedsC, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.r = atan(sqrt(1 / (Square(tan(g.c)) / Square(tan(g.b)) - 1)));
       g.a = atan(tan(g.b) / tan(g.r));
     }},
    {kNeedsB | kNeedsR, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.a = atan(tan(g.b) / tan(g.r));
       g.c = atan(tan(g.a) / cos(g.r));
     }},
    {kNeedsC | kNeedsR, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.a = atan(tan(g.c) * cos(g.r));
       g.b = atan(tan(g.a) * tan(g.r));
     }},
}};

// An edge square to one of the views shows there at a right angle, leaning the way the edge
// rises.
double RightAngleSigned(double like) {
  return like >= 0 ? kHalfPi : -kHalfPi;
}

constexpr std::array<CompoundCase, 8> kProblem4 = {{
    {kNeedsA | kNeedsB, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.r = atan(tan(g.a) / tan(g.b));
       g.c = atan(tan(g.a) * cos(g.r));
     }},
    {kNeedsA | kNeedsR, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.b = atan(tan(g.a) / tan(g.r));
       g.c = atan(tan(g.a) * cos(g.r));
     }},
    {kNeedsA | kNeedsC, SizeCondition::kCNotSizeOfA,
     [](CompoundAngles& g) {
       g.r = atan(sqrt(Square(tan(g.a)) / Square(tan(g.c)) - 1));
       g.b = atan(tan(g.a) / tan(g.r));
     }},
    {kNeedsB | kNeedsC, SizeCondition::kCNotSizeOfB,
     [](CompoundAngles& g) {
       g.r = atan(sqrt(1 / (Square(tan(g.b)) / Square(tan(g.c)) - 1)));
       g.a = atan(tan(g.b) * tan(g.r));
     }},
    // The edge lies in the view of A.
    {kNeedsA | kNeedsC, SizeCondition::kCSizeOfA,
     [](CompoundAngles& g) {
       g.r = 0;
       g.b = RightAngleSigned(g.a);
     }},
    // The edge lies in the view of B.
    {kNeedsB | kNeedsC, SizeCondition::kCSizeOfB,
     [](CompoundAngles& g) {
       g.r = kHalfPi;
       g.a = RightAngleSigned(g.b);
     }},
    {kNeedsB | kNeedsR, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.c = atan(tan(g.b) * sin(g.r));
       g.a = atan(tan(g.b) * tan(g.r));
     }},
    {kNeedsC | kNeedsR, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.a = atan(tan(g.c) / cos(g.r));
       g.b = atan(tan(g.c) / sin(g.r));
     }},
}};

constexpr std::array<CompoundCase, 8> kProblem5 = {{
    {kNeedsA | kNeedsB, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.r = atan(tan(g.a) / tan(g.b));
       g.c = atan(tan(g.b) / cos(g.r));
     }},
    {kNeedsA | kNeedsR, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.b = atan(tan(g.a) / tan(g.r));
       g.c = atan(tan(g.a) / sin(g.r));
     }},
    {kNeedsA | kNeedsC, SizeCondition::kCNotSizeOfA,
     [](CompoundAngles& g) {
       const double q = tan(g.a) / tan(g.c);
       g.r = atan(q / sqrt(1 - q * q));
       g.b = atan(tan(g.a) / tan(g.r));
     }},
    {kNeedsB | kNeedsC, SizeCondition::kCNotSizeOfB,
     [](CompoundAngles& g) {
       g.r = atan(sqrt(Square(tan(g.c)) / Square(tan(g.b)) - 1));
       g.a = atan(tan(g.b) * tan(g.r));
     }},
    // The slope lies wholly in the view of A. Here the sign of C counts (R is found from its
    // sine): C = -A is the slope turned the other way round, the limit of the case above.
    {kNeedsA | kNeedsC, SizeCondition::kCSizeOfA,
     [](CompoundAngles& g) {
       g.r = g.c == g.a ? kHalfPi : -kHalfPi;
       g.b = 0;
     }},
    // The slope lies wholly in the view of B.
    {kNeedsB | kNeedsC, SizeCondition::kCSizeOfB,
     [](CompoundAngles& g) {
       g.r = 0;
       g.a = 0;
     }},
    {kNeedsB | kNeedsR, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.c = atan(tan(g.b) / cos(g.r));
       g.a = atan(tan(g.b) * tan(g.r));
     }},
    {kNeedsC | kNeedsR, SizeCondition::kAny,
     [](CompoundAngles& g) {
       g.a = atan(tan(g.c) * sin(g.r));
       g.b = atan(tan(g.a) / tan(g.r));
     }},
}};

}  // namespace

std::span<const CompoundCase> CompoundCases(int problem) {
  switch (problem) {
    case 1:
      return kProblem1;
    case 2:
      return kProblem2;
    case 3:
      return kProblem3;
    case 4:
      return kProblem4;
    case 5:
      return kProblem5;
    default:
      return {};
  }
}

}  // namespace zav
