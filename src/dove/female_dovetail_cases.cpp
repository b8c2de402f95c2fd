// The female dovetail: a groove whose rolls lie inside it, on its floor, in the lower sharp
// corners. With c = cot(A/2), the rolls' centres stand d/2 * c in from the corners, so between
// the rolls it measures LSC - d * (c + 1) (ID) and over their far sides LSC - d * (c - 1) (DOR).

#include <array>
#include <cmath>

#include "dove/dovetail_cases.h"

namespace zav {
namespace {

using V = DoveValue;

constexpr unsigned kA = DoveBit(V::kAngleA), kD = DoveBit(V::kRollerDia),
                   kUsc = DoveBit(V::kUpperCorner), kH = DoveBit(V::kHeight),
                   kLsc = DoveBit(V::kLowerCorner), kDor = DoveBit(V::kOverRolls),
                   kId = DoveBit(V::kInterior);

double Cot(const DovetailValues& s) {
  return HalfAngleCot(s[V::kAngleA]);
}

void SetRollsFromLower(DovetailValues& s) {
  s[V::kOverRolls] = s[V::kLowerCorner] - s[V::kRollerDia] * (Cot(s) - 1);
  s[V::kInterior] = s[V::kOverRolls] - 2 * s[V::kRollerDia];
}

void SetFromInterior(DovetailValues& s) {
  s[V::kLowerCorner] = s[V::kInterior] + s[V::kRollerDia] * (Cot(s) + 1);
  s[V::kOverRolls] = s[V::kInterior] + 2 * s[V::kRollerDia];
}

void SetFromOverRolls(DovetailValues& s) {
  s[V::kLowerCorner] = s[V::kOverRolls] + s[V::kRollerDia] * (Cot(s) - 1);
  s[V::kInterior] = s[V::kOverRolls] - 2 * s[V::kRollerDia];
}

bool RollsFromLower(DovetailValues& s) {
  SetRollsFromLower(s);
  return true;
}

bool RollsFromUpper(DovetailValues& s) {
  SetLowerFromUpper(s);
  SetRollsFromLower(s);
  return true;
}

bool RollsAndUpperFromLower(DovetailValues& s) {
  SetUpperFromLower(s);
  SetRollsFromLower(s);
  return true;
}

bool FromInterior(DovetailValues& s) {
  SetFromInterior(s);
  return true;
}

bool FromOverRolls(DovetailValues& s) {
  SetFromOverRolls(s);
  return true;
}

bool UpperFromInterior(DovetailValues& s) {
  SetFromInterior(s);
  SetUpperFromLower(s);
  return true;
}

bool UpperFromOverRolls(DovetailValues& s) {
  SetFromOverRolls(s);
  SetUpperFromLower(s);
  return true;
}

// (LSC - DOR) / d + 1 is c itself.
bool AngleFromOverRolls(DovetailValues& s) {
  const double d = s[V::kRollerDia];
  if (d == 0) return false;
  s[V::kAngleA] = 2 * std::atan(1 / ((s[V::kLowerCorner] - s[V::kOverRolls]) / d + 1));
  s[V::kInterior] = s[V::kOverRolls] - 2 * d;
  return true;
}

bool AngleFromInterior(DovetailValues& s) {
  const double d = s[V::kRollerDia];
  if (d == 0) return false;
  s[V::kOverRolls] = s[V::kInterior] + 2 * d;
  s[V::kAngleA] = 2 * std::atan(1 / (std::abs(s[V::kLowerCorner] - s[V::kOverRolls]) / d + 1));
  return true;
}

bool UpperFromLower(DovetailValues& s) {
  SetUpperFromLower(s);
  return true;
}

// d, DOR and USC alone do not fix a female dovetail: its rolls lie at the lower corners, so
// that combination is left to "Insufficient data" rather than given the male relation.
constexpr std::array<DoveCase, 11> kFemaleCases = {{
    {kLsc | kUsc | kH, kA, AngleFromCorners, AfterCase::kGoOn},
    {kA | kD | kLsc, kH, RollsFromLower, AfterCase::kShow},
    {kA | kD | kH | kUsc, 0, RollsFromUpper, AfterCase::kShow},
    {kA | kD | kH | kLsc, 0, RollsAndUpperFromLower, AfterCase::kShow},
    {kA | kD | kId, kH, FromInterior, AfterCase::kShow},
    {kA | kD | kDor, kH, FromOverRolls, AfterCase::kShow},
    {kA | kD | kId | kH, 0, UpperFromInterior, AfterCase::kShow},
    {kA | kD | kDor | kH, 0, UpperFromOverRolls, AfterCase::kShow},
    {kD | kLsc | kDor, kA, AngleFromOverRolls, AfterCase::kShow},
    {kD | kLsc | kId, kA, AngleFromInterior, AfterCase::kShow},
    {kA | kLsc | kH, 0, UpperFromLower, AfterCase::kShow},
}};

}  // namespace

std::span<const DoveCase> FemaleDovetailCases() {
  return kFemaleCases;
}

}  // namespace zav
