// The male dovetail: a slide whose rolls lie outside it, against the flanks in the upper sharp
// corners. Over the rolls it measures USC + d * (c + 1), where c = cot(A/2): each roll adds
// its radius beyond its centre and its centre lies d/2 * c out from the corner.

#include <array>
#include <cmath>

#include "dove/dovetail_cases.h"

namespace zav {
namespace {

using V = DoveValue;

constexpr unsigned kA = DoveBit(V::kAngleA), kD = DoveBit(V::kRollerDia),
                   kUsc = DoveBit(V::kUpperCorner), kH = DoveBit(V::kHeight),
                   kLsc = DoveBit(V::kLowerCorner), kDor = DoveBit(V::kOverRolls);

double OverCorners(const DovetailValues& s) {
  return s[V::kRollerDia] * (HalfAngleCot(s[V::kAngleA]) + 1);
}

void LowerFromUpperIfHeight(DovetailValues& s) {
  if (s.Known(V::kHeight)) LowerFromUpper(s);
}

void OverUpperCorners(DovetailValues& s) {
  s[V::kOverRolls] = OverCorners(s) + s[V::kUpperCorner];
}

void OverLowerCorners(DovetailValues& s) {
  s[V::kOverRolls] = OverCorners(s) - FlankRun(s[V::kAngleA], s[V::kHeight]) + s[V::kLowerCorner];
}

void UpperFromOverRolls(DovetailValues& s) {
  s[V::kUpperCorner] = s[V::kOverRolls] - OverCorners(s);
}

// (DOR - USC) / d - 1 is c itself.
void AngleFromUpperCorners(DovetailValues& s) {
  s[V::kAngleA] = AngleFromRollSpan(s[V::kOverRolls] - s[V::kUpperCorner], s[V::kRollerDia], -1);
}

// The flank passes through the lower sharp corner and touches the roll. Seen from the roll's
// centre the corner lies at (u, v) and the flank leans off that line by asin(d/2 / r). The
// quadrant-true arc tangent matters: on an ordinary 60 degree dovetail the corner stands right
// above the roll's centre (u = 0), and past it (u < 0) for steeper angles. A corner inside the
// roll (w > 1) leaves the angle not a number.
void AngleFromLowerCorners(DovetailValues& s) {
  const double d = s[V::kRollerDia];
  const double u = (s[V::kLowerCorner] - (s[V::kOverRolls] - d)) / 2;
  const double v = s[V::kHeight] - d / 2;
  const double w = d / (2 * std::hypot(u, v));
  s[V::kAngleA] = std::atan2(v, u) - std::asin(w);
}

void HeightFromCorners(DovetailValues& s) {
  s[V::kHeight] = (s[V::kLowerCorner] - s[V::kUpperCorner]) * std::tan(s[V::kAngleA]) / 2;
}

void RollerFromOverRolls(DovetailValues& s) {
  s[V::kRollerDia] = (s[V::kOverRolls] - s[V::kUpperCorner]) / (HalfAngleCot(s[V::kAngleA]) + 1);
}

constexpr std::array<DoveCase, 10> kMaleCases = {{
    {kA | kD | kUsc, 0, {OverUpperCorners, LowerFromUpperIfHeight}, AfterCase::kShow},
    {kA | kD | kLsc | kH, 0, {OverLowerCorners, UpperFromLower}, AfterCase::kShow},
    {kA | kD | kDor, kH, {UpperFromOverRolls}, AfterCase::kShow},
    {kA | kD | kDor | kH, 0, {UpperFromOverRolls, LowerFromUpper}, AfterCase::kShow},
    {kD | kDor | kUsc, kA, {AngleFromUpperCorners, LowerFromUpperIfHeight}, AfterCase::kShow},
    {kD | kDor | kLsc | kH, kA, {AngleFromLowerCorners, UpperFromOverRolls}, AfterCase::kShow},
    {kA | kUsc | kLsc, 0, {HeightFromCorners}, AfterCase::kGoOn},
    {kA | kUsc | kDor, 0, {RollerFromOverRolls}, AfterCase::kShow},
    {kA | kUsc | kH, 0, {LowerFromUpper}, AfterCase::kShow},
    {kUsc | kH | kLsc, kA, {AngleFromCorners}, AfterCase::kStartAgain},
}};

}  // namespace

std::span<const DoveCase> MaleDovetailCases() {
  return kMaleCases;
}

}  // namespace zav
