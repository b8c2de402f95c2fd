#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "equl/jig_bore_table.h"

namespace zav {
namespace {

// The expected multipliers are worked out by hand from the angle of each hole above or below the
// horizontal through the centre (a hole t degrees clockwise from the top stands 90 - t degrees
// above it), on a circle of diameter 1, with the sine and cosine of those elevations.
constexpr double R = 0.5;
double Sin(double degrees) {
  return std::sin(degrees * std::numbers::pi / 180);
}
double Cos(double degrees) {
  return std::cos(degrees * std::numbers::pi / 180);
}

struct LetterCase {
  int hole_count;
  int pattern;  // 1 for the off-axis eight
  char letter;
  double geometry;
  double shop_table;  // the five-decimal figure of the old printed tables
};

const double k7 = 90.0 / 7;       // hole 2 of seven, below the horizontal
const double k7low = 450.0 / 7;   // hole 3
const double k7high = 270.0 / 7;  // hole 1
const double k11 = 360.0 / 11;    // the pitch of eleven
const std::vector<LetterCase> kCases = {
    {3, 0, 'A', R* Sin(30), 0.25},
    {3, 0, 'B', R* Cos(30), 0.43301},
    {3, 0, 'C', 2 * R* Cos(30), 0.86602},
    {5, 0, 'A', R*(Cos(18) - Cos(54)), 0.18164},
    {5, 0, 'B', R*(Sin(18) + Sin(54)), 0.59902},  // misprinted
    {5, 0, 'C', R* Sin(54), 0.40451},
    {5, 0, 'D', R* Cos(54), 0.29389},
    {6, 0, 'A', R* Cos(30), 0.43301},
    {6, 0, 'B', R* Sin(30), 0.25},
    {6, 0, 'C', 2 * R* Sin(30), 0.5},
    {7, 0, 'A', R*(Cos(k7) - Cos(k7low)), 0.27052},
    {7, 0, 'B', R*(Sin(k7low) - Sin(k7)), 0.33922},
    {7, 0, 'C', R* Sin(k7low), 0.45049},
    {7, 0, 'D', R* Cos(k7low), 0.21694},
    {7, 0, 'E', R* Sin(k7high), 0.31175},
    {7, 0, 'F', R* Cos(k7high), 0.39092},
    {8, 0, 'A', R* Cos(45), 0.35355},
    {8, 0, 'B', R*(1 - Sin(45)), 0.14645},
    {8, 1, 'A', R*(Cos(22.5) - Cos(67.5)), 0.27059},
    {8, 1, 'B', R*(Sin(67.5) - Sin(22.5)), 0.27059},
    {8, 1, 'C', R* Sin(67.5), 0.46194},
    {8, 1, 'D', R* Cos(67.5), 0.19134},
    {9, 0, 'A', R* Sin(70), 0.46933},  // misprinted
    {9, 0, 'B', R* Cos(70), 0.17101},
    {9, 0, 'C', R*(Cos(30) - Cos(70)), 0.26201},
    {9, 0, 'D', R*(Sin(70) - Sin(30)), 0.21985},
    {9, 0, 'E', R* Sin(50), 0.38302},
    {9, 0, 'F', R* Cos(50), 0.32139},
    {9, 0, 'G', R*(Cos(10) - Cos(50)), 0.17101},
    {9, 0, 'H', R*(Sin(50) - Sin(10)), 0.29620},
    {10, 0, 'A', R* Cos(54), 0.29389},
    {10, 0, 'B', R*(1 - Sin(54)), 0.09549},
    {10, 0, 'C', R*(Cos(18) - Cos(54)), 0.18164},
    {10, 0, 'D', R*(Sin(54) - Sin(18)), 0.25},
    {10, 0, 'E', R* Sin(18), 0.15451},
    {11, 0, 'A', R* Sin(5 * k11 - 90), 0.47975},
    {11, 0, 'B', R* Cos(5 * k11 - 90), 0.14037},  // misprinted
    {11, 0, 'C', R*(Cos(4 * k11 - 90) - Cos(5 * k11 - 90)), 0.23700},
    {11, 0, 'D', R*(Sin(5 * k11 - 90) - Sin(4 * k11 - 90)), 0.15231},
    {11, 0, 'E', R*(Cos(3 * k11 - 90) - Cos(4 * k11 - 90)), 0.11704},
    {11, 0, 'F', R*(Sin(4 * k11 - 90) - Sin(3 * k11 - 90)), 0.25627},
    {11, 0, 'G', R* Sin(90 - k11), 0.42063},
    {11, 0, 'H', R* Cos(90 - k11), 0.27032},
    {11, 0, 'K', R*(Cos(90 - 2 * k11) - Cos(90 - k11)), 0.18449},
    {11, 0, 'L', R*(Sin(90 - k11) - Sin(90 - 2 * k11)), 0.21291},
    {12, 0, 'A', R*(Cos(45) - Cos(75)), 0.22415},
    {12, 0, 'B', R*(Sin(75) - Sin(45)), 0.12941},
    {12, 0, 'C', R* Sin(75), 0.48296},
    {12, 0, 'D', R* Cos(75), 0.12944},  // misprinted
    {12, 0, 'E', 2 * R* Cos(75), 0.25882},
};

// The old tables were cut off rather than rounded, and four figures are plainly wrong.
bool Misprinted(const LetterCase& c) {
  return (c.hole_count == 5 && c.letter == 'B') || (c.hole_count == 9 && c.letter == 'A') ||
         (c.hole_count == 11 && c.letter == 'B') || (c.hole_count == 12 && c.letter == 'D');
}

const JigBoreLetter* FindLetter(const JigBorePattern& pattern, char letter) {
  for (const JigBoreLetter& entry : pattern.letters) {
    if (entry.letter == letter) return &entry;
  }
  return nullptr;
}

TEST(JigBoreTable, EveryMultiplierFollowsFromTheHolePositions) {
  for (const LetterCase& c : kCases) {
    const std::string where = std::to_string(c.hole_count) + " holes, " + c.letter;
    const JigBoreTable* table = FindJigBoreTable(static_cast<float>(c.hole_count));
    ASSERT_NE(table, nullptr) << where;
    const JigBorePattern& pattern = table->patterns[c.pattern];
    const JigBoreLetter* entry = FindLetter(pattern, c.letter);
    ASSERT_NE(entry, nullptr) << where;
    const double multiplier = Multiplier(pattern, entry->dimension);
    EXPECT_NEAR(multiplier, c.geometry, 1e-9) << where;
    const double misprint = std::abs(c.shop_table - multiplier);
    if (Misprinted(c))
      EXPECT_GT(misprint, 2e-5) << where;
    else
      EXPECT_LT(misprint, 1e-5) << where;
  }
}

TEST(JigBoreTable, EveryLetterOfTheTablesIsChecked) {
  int letters = 0;
  for (int n = 0; n <= 13; ++n) {
    if (const JigBoreTable* table = FindJigBoreTable(static_cast<float>(n))) {
      for (const JigBorePattern& pattern : table->patterns) {
        letters += static_cast<int>(pattern.letters.size());
        EXPECT_EQ(pattern.hole_count, n);
      }
    }
  }
  EXPECT_EQ(letters, static_cast<int>(kCases.size()));
}

// The worked figures a machinist checks: 3 holes on a 4 in circle, 12 holes on a 10 in circle.
TEST(JigBoreTable, DiameterTimesMultiplier) {
  const JigBorePattern& three = FindJigBoreTable(3)->patterns[0];
  EXPECT_NEAR(4 * Multiplier(three, FindLetter(three, 'B')->dimension), 1.73205, 5e-6);
  EXPECT_NEAR(4 * Multiplier(three, FindLetter(three, 'C')->dimension), 3.46410, 5e-6);
  const JigBorePattern& twelve = FindJigBoreTable(12)->patterns[0];
  EXPECT_NEAR(10 * Multiplier(twelve, FindLetter(twelve, 'B')->dimension), 1.29410, 5e-6);
  EXPECT_NEAR(10 * Multiplier(twelve, FindLetter(twelve, 'D')->dimension), 1.29410, 5e-6);
}

TEST(JigBoreTable, LettersStandOnConsecutiveRowsFromRow5) {
  for (float n : {3.0f, 7.0f, 8.0f, 11.0f}) {
    for (const JigBorePattern& pattern : FindJigBoreTable(n)->patterns) {
      int row = 5;
      for (const JigBoreLetter& entry : pattern.letters) EXPECT_EQ(entry.row, row++) << n;
    }
  }
  EXPECT_EQ(FindJigBoreTable(8)->patterns[0].letters[0].column, 9);
  EXPECT_EQ(FindJigBoreTable(8)->patterns[1].letters[0].column, 40);
}

TEST(JigBoreTable, CountsWithoutATable) {
  struct Count {
    float n;
    bool has_table;
    bool invalid;
  };
  const Count kCounts[] = {{3, true, false},   {4, false, true},    {5, true, false},
                           {12, true, false},  {13, false, true},   {0, false, true},
                           {2, false, true},   {1.5f, false, true}, {3.5f, false, false},
                           {-1, false, false}, {1e9f, false, true}, {2.5f, false, false}};
  for (const Count& c : kCounts) {
    EXPECT_EQ(FindJigBoreTable(c.n) != nullptr, c.has_table) << c.n;
    EXPECT_EQ(IsInvalidJigBoreCount(c.n), c.invalid) << c.n;
  }
}

}  // namespace
}  // namespace zav
