#include "trig/triangle_cases.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zav {
namespace {

// The side opposite an angle, or the angle opposite a side.
Part Opposite(Part part) {
  return static_cast<Part>((static_cast<int>(part) + 3) % kPartCount);
}

// The angle that is neither of two others.
Part ThirdAngle(Part first, Part second) {
  return static_cast<Part>(3 - static_cast<int>(first) - static_cast<int>(second));
}

std::optional<TriangleMessage> SolveThreeSides(TriangleWork& work) {
  TriangleParts& s = work.solution_1;
  // The angles do not depend on the size; scaled, no sum or square of huge sides overflows.
  const double scale = ScaleForSquares(std::max({s.side_a, s.side_b, s.side_c}));
  const double a = s.side_a * scale, b = s.side_b * scale, c = s.side_c * scale;
  if (c >= a && c >= b && a + b <= c) return TriangleMessage::kSideCTooLong;
  if (b >= a && b >= c && a + c <= b) return TriangleMessage::kSideBTooLong;
  if (a >= c && a >= b && b + c <= a) return TriangleMessage::kSideATooLong;
  // A triangle flat to the last digit can pass the tests above; rounding then puts a cosine at
  // or past 1 or -1. The ones past -1 come out as no number at all and are refused with every
  // other solution that is not a real triangle.
  const double cos_a = (b * b + c * c - a * a) / (2 * b * c);
  if (cos_a >= 1) return TriangleMessage::kNotATriangle;
  s.angle_a = AngleFromCosine(cos_a);
  const double cos_b = (a * a + c * c - b * b) / (2 * a * c);
  if (cos_b >= 1) return TriangleMessage::kNotATriangle;
  s.angle_b = AngleFromCosine(cos_b);
  s.angle_c = kPi - (s.angle_a + s.angle_b);
  if (s.angle_c < 0) return TriangleMessage::kNotATriangle;
  return std::nullopt;
}

// Two sides u, v and the angle between them: the angle opposite u from the height of the far
// corner of u over the rest of the base v.
template <Part between, Part u, Part v>
std::optional<TriangleMessage> SolveIncludedAngle(TriangleWork& work) {
  TriangleParts& s = work.solution_1;
  const double angle = s[between];
  const double denominator = s[v] - s[u] * std::cos(angle);
  double found = denominator == 0 ? kHalfPi : std::atan(s[u] * std::sin(angle) / denominator);
  if (found < 0) found += kPi;
  s[Opposite(u)] = found;
  s[Opposite(between)] = s[u] * std::sin(angle) / std::sin(found);
  s[Opposite(v)] = kPi - (found + angle);
  return std::nullopt;
}

// Two angles and a side: the third angle closes the half turn, and the law of sines gives the
// sides, the third one always through side a.
template <Part given_side>
std::optional<TriangleMessage> SolveTwoAngles(TriangleWork& work) {
  TriangleParts& s = work.solution_1;
  for (Part angle : {Part::kAngleA, Part::kAngleB, Part::kAngleC}) {
    if (s.Given(angle)) continue;
    const Part other = angle == Part::kAngleA ? Part::kAngleB : Part::kAngleA;
    s[angle] = kPi - (s[other] + s[ThirdAngle(angle, other)]);
  }
  const Part given_angle = Opposite(given_side);
  if (given_side != Part::kSideA) {
    s.side_a = s[given_side] * std::sin(s.angle_a) / std::sin(s[given_angle]);
  }
  for (Part side : {Part::kSideB, Part::kSideC}) {
    if (side != given_side) s[side] = s.side_a * std::sin(s[Opposite(side)]) / std::sin(s.angle_a);
  }
  return std::nullopt;
}

void FillAmbiguous(TriangleParts& s, Part p, Part q, double p_value, double q_value,
                   double s_value) {
  s[p] = p_value;
  s[q] = q_value;
  s[Opposite(q)] = s_value;
}

// Two sides and an angle not between them: known angle k, the other given side t.
template <Part k, Part t>
std::optional<TriangleMessage> SolveSideSideAngle(TriangleWork& work) {
  TriangleParts& s = work.solution_1;
  const AmbiguousResult found = SolveAmbiguous(s[k], s[Opposite(k)], s[t]);
  switch (found.outcome) {
    case AmbiguousOutcome::kNoSolutionClearForm:
      work.clear_form = true;
      return TriangleMessage::kNotATriangle;
    case AmbiguousOutcome::kNoSolution:
      return TriangleMessage::kNotATriangle;
    case AmbiguousOutcome::kTwoSolutions:
      work.two_solutions = true;
      FillAmbiguous(work.solution_2, Opposite(t), ThirdAngle(k, Opposite(t)), found.p2, found.q2,
                    found.s2);
      break;
    case AmbiguousOutcome::kOneSolution:
      break;
  }
  FillAmbiguous(s, Opposite(t), ThirdAngle(k, Opposite(t)), found.p, found.q, found.s);
  return std::nullopt;
}

constexpr std::array<CaseEntry, 19> kCases = {{
    {7, SolveThreeSides},
    // Two sides and the angle between them.
    {35, SolveIncludedAngle<Part::kAngleC, Part::kSideA, Part::kSideB>},
    {21, SolveIncludedAngle<Part::kAngleB, Part::kSideA, Part::kSideC>},
    {14, SolveIncludedAngle<Part::kAngleA, Part::kSideB, Part::kSideC>},
    // Two angles and one side.
    {25, SolveTwoAngles<Part::kSideA>},
    {41, SolveTwoAngles<Part::kSideA>},
    {49, SolveTwoAngles<Part::kSideA>},
    {26, SolveTwoAngles<Part::kSideB>},
    {42, SolveTwoAngles<Part::kSideB>},
    {50, SolveTwoAngles<Part::kSideB>},
    {28, SolveTwoAngles<Part::kSideC>},
    {44, SolveTwoAngles<Part::kSideC>},
    {52, SolveTwoAngles<Part::kSideC>},
    // Two sides and an angle not between them: the known angle, then the side not facing it.
    {11, SolveSideSideAngle<Part::kAngleA, Part::kSideB>},
    {19, SolveSideSideAngle<Part::kAngleB, Part::kSideA>},
    {13, SolveSideSideAngle<Part::kAngleA, Part::kSideC>},
    {37, SolveSideSideAngle<Part::kAngleC, Part::kSideA>},
    {22, SolveSideSideAngle<Part::kAngleB, Part::kSideC>},
    {38, SolveSideSideAngle<Part::kAngleC, Part::kSideB>},
}};

}  // namespace

CaseSolve FindCase(std::span<const CaseEntry> table, int given_mask) {
  for (const CaseEntry& entry : table) {
    if (entry.mask == given_mask) return entry.solve;
  }
  return nullptr;
}

CaseSolve FindTriangleCase(int given_mask) {
  const CaseSolve general = FindCase(kCases, given_mask);
  return general != nullptr ? general : FindRightTriangleCase(given_mask);
}

double ScaleForSquares(double longest) {
  if (!std::isfinite(longest) || longest <= 0) return 1;
  int exponent = 0;
  std::frexp(longest, &exponent);
  return std::ldexp(1.0, -exponent);
}

std::optional<double> RootOfSquares(double x, double y, int sign) {
  const double scale = ScaleForSquares(std::max(std::fabs(x), std::fabs(y)));
  const double xs = x * scale, ys = y * scale;
  const double square = xs * xs + sign * (ys * ys);
  if (!(square > 0)) return std::nullopt;
  return std::sqrt(square) / scale;
}

double AngleFromCosine(double cosine) {
  if (cosine == 0) return kHalfPi;
  const double angle = std::atan(std::sqrt(1 - cosine * cosine) / cosine);
  return cosine < 0 ? angle + kPi : angle;
}

bool InteriorAnglesOver180(const TriangleParts& solution) {
  return solution.angle_a + solution.angle_b + solution.angle_c - kPi >= 1e-8;
}

}  // namespace zav
