#pragma once
// The ball-check screen as data: the menu, and for each of the four problems its form, fields,
// legend, print rows and sketch. The screen code reads these tables and holds no layout of its
// own.

#include <array>
#include <span>
#include <string_view>

namespace zav {

inline constexpr int kBallProblemCount = 4;

// The menu that chooses a problem, and the title above it.
inline constexpr std::string_view kBallTitle = "1022520BALL CHECK FUNCTIONS";
inline constexpr std::array<std::string_view, kBallProblemCount + 1> kBallMenu = {
    "Select Ball Problem", "Smallest & Largest Balls", "Length TOP to TOP", "Upper & Lower SC",
    "Ball Drop Rate"};
// The line over the function-key line, drawn again each time the menu comes back.
inline constexpr std::string_view kBallSeparator = "1000336639336";
// The legend box's corner of the screen, cleared when the menu comes back.
inline constexpr std::string_view kBallLegendBox = "474000639171";

// One field of a form: the index of its part in the problem's enum, where it is typed, and the
// sketch labels lit while it is.
struct BallField {
  int part;
  int row;
  int column;
  bool angle;
  std::string_view labels;
};

// One step of a sketch: a layout string for its kind, or a fill at a DesignGrid point in the
// sketch colour.
enum class SketchStepKind { kText, kLines, kCircles, kFill };
struct SketchStep {
  SketchStepKind kind;
  std::string_view layout;
  int x = 0;
  int y = 0;
};

struct BallProblemLayout {
  int print_rows;
  // Problems 3 and 4 clear the other sketches in the accent colour.
  bool accent_clear;
  std::span<const std::string_view> cleared;  // WindowBoxes of the other problems' sketches
  std::span<const std::string_view> legend;   // from row 1, column 61
  std::string_view legend_frame;
  int blanked_columns;  // of row 5 from column 5, before the form text; 0 for none
  std::string_view form;
  std::span<const BallField> fields;
  std::span<const SketchStep> sketch;
};

inline constexpr int kLegendColumn = 61;
inline constexpr int kLegendWidth = 19;  // to column 79, past the longest legend line
// The rows a problem's prompt answer clears start here; the legend's rows above it stay.
inline constexpr int kLegendClearedFromRow = 4;

// Problem 1 to 4.
const BallProblemLayout& BallLayoutOf(int problem);

}  // namespace zav
