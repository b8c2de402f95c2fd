#pragma once
// The texts the readout listing shares between the screen and the printed pages.

#include <string>
#include <string_view>

#include "equl/bolt_hole_solver.h"

namespace zav {

// "Hole  12" and the coordinates as shown: " ####.#####" and the unit suffix for X, then Y.
std::string HoleNumberText(std::int64_t number);
std::string HoleCoordinatesText(const BoltHoleProblem& problem, HolePoint hole, double unit_factor,
                                std::string_view unit_suffix);

// "Center", "UPPER LEFT" or "OFFSET".
std::string_view CoordinateWord(CoordinateSystem system);

// The distance between holes 1 and 2; 0 with fewer than two holes.
float FirstHoleChord(const BoltHoleProblem& problem);

}  // namespace zav
