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

void InteriorFromOverRolls(DovetailValues& s) {
  s[V::kInterior] = s[V::kOverRolls] - 2 * s[V::kRollerDia];
}

void RollsFromLower(DovetailValues& s) {
  s[V::kOverRolls] = s[V::kLowerCorner] - s[V::kRollerDia] * (Cot(s) - 1);
  InteriorFromOverRolls(s);
}

void FromInterior(DovetailValues& s) {
  s[V::kLowerCorner] = s[V::kInterior] + s[V::kRollerDia] * (Cot(s) + 1);
  s[V::kOverRolls] = s[V::kInterior] + 2 * s[V::kRollerDia];
}

void FromOverRolls(DovetailValues& s) {
  s[V::kLowerCorner] = s[V::kOverRolls] + s[V::kRollerDia] * (Cot(s) - 1);
  InteriorFromOverRolls(s);
}

// (LSC - DOR) / d + 1 is c itself.
void AngleFromOverRolls(DovetailValues& s) {
  s[V::kAngleA] = AngleFromRollSpan(s[V::kLowerCorner] - s[V::kOverRolls], s[V::kRollerDia], 1);
  InteriorFromOverRolls(s);
}

void AngleFromInterior(DovetailValues& s) {
  s[V::kOverRolls] = s[V::kInterior] + 2 * s[V::kRollerDia];
  s[V::kAngleA] =
      AngleFromRollSpan(std::abs(s[V::kLowerCorner] - s[V::kOverRolls]), s[V::kRollerDia], 1);
}

// d, DOR and USC alone do not fix a female dovetail: its rolls lie at the lower corners, so
// that combination is left to "Insufficient data" rather than given the male relation.
constexpr std::array<DoveCase, 11> kFemaleCases = {{
    {kLsc | kUsc | kH, kA, {AngleFromCorners}, AfterCase::kGoOn},
    {kA | kD | kLsc, kH, {RollsFromLower}, AfterCase::kShow},
    {kA | kD | kH | kUsc, 0, {LowerFromUpper, RollsFromLower}, AfterCase::kShow},
    {kA | kD | kH | kLsc, 0, {UpperFromLower, RollsFromLower}, AfterCase::kShow},
    {kA | kD | kId, kH, {FromInterior}, AfterCase::kShow},
    {kA | kD | kDor, kH, {FromOverRolls}, AfterCase::kShow},
    {kA | kD | kId | kH, 0, {FromInterior, UpperFromLower}, AfterCase::kShow},
    {kA | kD | kDor | kH, 0, {FromOverRolls, UpperFromLower}, AfterCase::kShow},
    {kD | kLsc | kDor, kA, {AngleFromOverRolls}, AfterCase::kShow},
    {kD | kLsc | kId, kA, {AngleFromInterior}, AfterCase::kShow},
    {kA | kLsc | kH, 0, {UpperFromLower}, AfterCase::kShow},
}};

}  // namespace

std::span<const DoveCase> FemaleDovetailCases() {
  return kFemaleCases;
}

}  // namespace zav
