#pragma once
// The case lists of the dovetail solves: each case names the values it needs known and the
// ones it needs empty, and computes what that combination fixes. Internal to the solver.

#include <span>

#include "dove/dovetail_solver.h"

namespace zav {

// What the solve does after a case has computed its values.
enum class AfterCase {
  kShow,        // the solution is complete
  kGoOn,        // test the cases after this one
  kStartAgain,  // test the whole list again from its first case
};

// A case's formulas; false when they are undefined for the values at hand.
using CaseFormulas = bool (*)(DovetailValues& values);

struct DoveCase {
  unsigned known;  // DoveBit of every value the case needs
  unsigned empty;  // DoveBit of every value that must still be empty
  CaseFormulas formulas;
  AfterCase after;
};

constexpr unsigned DoveBit(DoveValue v) {
  return 1u << static_cast<int>(v);
}

std::span<const DoveCase> MaleDovetailCases();
std::span<const DoveCase> FemaleDovetailCases();

// Runs a case list over the given values: the first case that applies computes; the solved
// flags mark every value that was empty at the start.
DovetailResult RunDovetailCases(const DovetailValues& given, std::span<const DoveCase> cases);

// The geometry both dovetails share. A roll of diameter d in a corner of angle A touches both
// faces with its centre d/2 * cot(A/2) from the corner, measured along the base.
double HalfAngleCot(double angle);        // c = 1 / tan(A/2)
double FlankRun(double angle, double h);  // how much the width grows over the height H

// The two sharp corners lie H apart along a flank at angle A.
void SetLowerFromUpper(DovetailValues& values);
void SetUpperFromLower(DovetailValues& values);
// The case that finds A from both corners and H, the same on both dovetails.
bool AngleFromCorners(DovetailValues& values);

}  // namespace zav
