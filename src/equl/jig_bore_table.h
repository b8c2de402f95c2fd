#pragma once
// Jig-bore tables for machines without a readout: for 3 and 5 to 12 holes, the table movements
// A, B, C ... that reach each hole from the centre of the circle or from a neighbouring hole.
// Each movement is the bolt diameter times a multiplier that belongs to the pattern, worked out
// here from where the holes lie on a circle of diameter 1.

#include <optional>
#include <span>
#include <string_view>

namespace zav {

// A point of a pattern: a hole, numbered from 0 clockwise from the top of the sketch, or the
// centre of the circle.
inline constexpr int kCircleCentre = -1;

enum class Axis { kX, kY };

// One dimension line of a sketch: the distance between two points measured along one axis.
struct Dimension {
  int from = kCircleCentre;
  int to = kCircleCentre;
  Axis axis = Axis::kX;
};

struct JigBoreLetter {
  char letter = 'A';
  int row = 0;
  int column = 0;
  Dimension dimension;
};

// One hole pattern: hole 0 lies offset_degrees clockwise from the top.
struct JigBorePattern {
  int hole_count = 0;
  double offset_degrees = 0;
  std::span<const JigBoreLetter> letters;
};

struct JigBoreTable {
  int hole_count = 0;
  std::string_view count_word;  // between "SOLUTION TO" and "EQUALLY SPACED HOLES"
  int print_rows = 0;
  // Eight holes come both ways: on the axes and rotated half a pitch off them.
  std::span<const JigBorePattern> patterns;
};

// The table for N holes; none for a count the tables do not cover.
const JigBoreTable* FindJigBoreTable(float hole_count);

// A count the tables cannot serve at all (0 to 2, 4, above 12) is reported; other counts without
// a table (negative, fractional between 2 and 12) show the bare circle and no message.
bool IsInvalidJigBoreCount(float hole_count);

// The multiplier of one dimension, in double precision from the hole positions.
double Multiplier(const JigBorePattern& pattern, const Dimension& dimension);

}  // namespace zav
