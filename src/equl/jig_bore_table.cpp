#include "equl/jig_bore_table.h"

#include <array>
#include <cmath>

#include "platform/shop_constants.h"

namespace zav {
namespace {

constexpr int kC = kCircleCentre;
constexpr Axis kX = Axis::kX;
constexpr Axis kY = Axis::kY;

// Letters stand on consecutive rows from row 5, at column 9; the off-axis eight at column 40.
constexpr int kFirstRow = 5;
constexpr int kColumn = 9;
constexpr int kSecondColumn = 40;

constexpr JigBoreLetter At(char letter, int index, Dimension dimension, int column = kColumn) {
  return {letter, kFirstRow + index, column, dimension};
}

// The dimension lines of every sketch stand on its right half, which the left half mirrors: from
// the centre to a hole, and from hole to hole around the circle.
constexpr std::array kThree = {At('A', 0, {kC, 1, kY}), At('B', 1, {kC, 1, kX}),
                               At('C', 2, {1, 2, kX})};
constexpr std::array kFive = {At('A', 0, {1, 2, kX}), At('B', 1, {1, 2, kY}),
                              At('C', 2, {kC, 2, kY}), At('D', 3, {kC, 2, kX})};
constexpr std::array kSix = {At('A', 0, {kC, 1, kX}), At('B', 1, {kC, 1, kY}),
                             At('C', 2, {1, 2, kY})};
constexpr std::array kSeven = {At('A', 0, {2, 3, kX}),  At('B', 1, {2, 3, kY}),
                               At('C', 2, {kC, 3, kY}), At('D', 3, {kC, 3, kX}),
                               At('E', 4, {kC, 1, kY}), At('F', 5, {kC, 1, kX})};
constexpr std::array kEightOnAxis = {At('A', 0, {kC, 1, kX}), At('B', 1, {0, 1, kY})};
constexpr std::array kEightOffAxis = {
    At('A', 0, {0, 1, kX}, kSecondColumn), At('B', 1, {0, 1, kY}, kSecondColumn),
    At('C', 2, {kC, 0, kY}, kSecondColumn), At('D', 3, {kC, 0, kX}, kSecondColumn)};
constexpr std::array kNine = {At('A', 0, {kC, 4, kY}), At('B', 1, {kC, 4, kX}),
                              At('C', 2, {3, 4, kX}),  At('D', 3, {3, 4, kY}),
                              At('E', 4, {kC, 1, kY}), At('F', 5, {kC, 1, kX}),
                              At('G', 6, {1, 2, kX}),  At('H', 7, {1, 2, kY})};
constexpr std::array kTen = {At('A', 0, {kC, 1, kX}), At('B', 1, {0, 1, kY}),
                             At('C', 2, {1, 2, kX}), At('D', 3, {1, 2, kY}),
                             At('E', 4, {kC, 2, kY})};
// Eleven skips I and J, which a shop print would not use.
constexpr std::array kEleven = {At('A', 0, {kC, 5, kY}), At('B', 1, {kC, 5, kX}),
                                At('C', 2, {4, 5, kX}),  At('D', 3, {4, 5, kY}),
                                At('E', 4, {3, 4, kX}),  At('F', 5, {3, 4, kY}),
                                At('G', 6, {kC, 1, kY}), At('H', 7, {kC, 1, kX}),
                                At('K', 8, {1, 2, kX}),  At('L', 9, {1, 2, kY})};
// Twelve sits half a pitch off the axes: hole 0 is 15 degrees right of the top, hole 11 as far
// left, and E spans the two.
constexpr std::array kTwelve = {At('A', 0, {0, 1, kX}), At('B', 1, {0, 1, kY}),
                                At('C', 2, {kC, 0, kY}), At('D', 3, {kC, 0, kX}),
                                At('E', 4, {11, 0, kX})};

constexpr std::array kPatternsThree = {JigBorePattern{3, 0, kThree}};
constexpr std::array kPatternsFive = {JigBorePattern{5, 0, kFive}};
constexpr std::array kPatternsSix = {JigBorePattern{6, 0, kSix}};
constexpr std::array kPatternsSeven = {JigBorePattern{7, 0, kSeven}};
constexpr std::array kPatternsEight = {JigBorePattern{8, 0, kEightOnAxis},
                                       JigBorePattern{8, 22.5, kEightOffAxis}};
constexpr std::array kPatternsNine = {JigBorePattern{9, 0, kNine}};
constexpr std::array kPatternsTen = {JigBorePattern{10, 0, kTen}};
constexpr std::array kPatternsEleven = {JigBorePattern{11, 0, kEleven}};
constexpr std::array kPatternsTwelve = {JigBorePattern{12, 15, kTwelve}};

constexpr std::array kTables = {JigBoreTable{3, " THREE ", 8, kPatternsThree},
                                JigBoreTable{5, " FIVE ", 8, kPatternsFive},
                                JigBoreTable{6, " SIX ", 8, kPatternsSix},
                                JigBoreTable{7, " SEVEN ", 10, kPatternsSeven},
                                JigBoreTable{8, " EIGHT ", 8, kPatternsEight},
                                JigBoreTable{9, " NINE ", 12, kPatternsNine},
                                JigBoreTable{10, " TEN ", 10, kPatternsTen},
                                JigBoreTable{11, " ELEVEN ", 14, kPatternsEleven},
                                JigBoreTable{12, " TWELVE ", 10, kPatternsTwelve}};

struct UnitPoint {
  double x = 0;
  double y = 0;
};

UnitPoint PointOf(const JigBorePattern& pattern, int point) {
  if (point == kCircleCentre) return {};
  const double degrees = pattern.offset_degrees + 360.0 * point / pattern.hole_count;
  const double angle = degrees * kRadiansPerDegree;
  return {0.5 * std::sin(angle), 0.5 * std::cos(angle)};
}

}  // namespace

const JigBoreTable* FindJigBoreTable(float hole_count) {
  for (const JigBoreTable& table : kTables) {
    if (static_cast<float>(table.hole_count) == hole_count) return &table;
  }
  return nullptr;
}

bool IsInvalidJigBoreCount(float hole_count) {
  return (hole_count >= 0 && hole_count <= 2) || hole_count == 4 || hole_count > 12;
}

double Multiplier(const JigBorePattern& pattern, const Dimension& dimension) {
  const UnitPoint from = PointOf(pattern, dimension.from);
  const UnitPoint to = PointOf(pattern, dimension.to);
  return std::abs(dimension.axis == Axis::kX ? to.x - from.x : to.y - from.y);
}

}  // namespace zav
