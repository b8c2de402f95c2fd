#include "equl/bolt_hole_sketch.h"

#include <array>
#include <cmath>
#include <string_view>

#include "input/layout_strings.h"
#include "main/app.h"
#include "main/colour_roles.h"
#include "main/design_grid.h"

namespace zav {
namespace {

// The circle of the sketch: centre (516, 44) of the DesignGrid, radius 54, drawn at aspect .75.
constexpr std::string_view kWholeCircle = "1516044054000360.75";
constexpr std::string_view kTypeACircle = "1516044054100080.75";  // open at the top
constexpr std::string_view kTypeAHole = "1516008009000360.75";
constexpr std::string_view kTypeBCircleAndHole = "2516044054149129.75476020009000360.75";
constexpr std::string_view kAxes = "2476044556044516016516070";
constexpr std::string_view kCentreMark = "1516044005000360.75";
constexpr std::string_view kCentreLabel = "1036603Ref";
// The tangents along the left and the top of the circle, meeting at the upper-left datum.
constexpr std::string_view kCornerTangents = "2461003461084461003580003";
constexpr std::string_view kCornerLabels = "2017201X065801Y";

constexpr int kCentreX = 516;
constexpr int kCentreY = 44;
constexpr int kRadius = 54;
// The vertical radius of the marker's path: 54 x 0.739, with 0.739 held in single precision.
constexpr double kMarkerPathY = -39.90600121021271;
constexpr int kMarkerRadius = 7;  // device pixels, the same on every display
constexpr int kMarkerColour = 14;
constexpr float kMarkerAspect = 0.79f;

bool TextOnly(const App& app) {
  return !Graphics(app.state);
}

// The displays on which the other type's first hole has to be wiped by hand: on the others the
// accent colour is the background and drawing the other sketch in it erases it.
bool WipesOtherHole(const App& app) {
  const int mode = app.state.display_mode;
  return (mode >= 1 && mode <= 3) || mode == 10;
}

void Draw(App& app, std::string_view layout, void (*draw)(App&)) {
  app.state.current_layout = layout;
  draw(app);
}

void PrintLine(App& app, int row, int column, std::string_view text) {
  app.display.MoveCursor(row, column);
  app.display.PrintText(text, true);
}

void ClearGridRect(App& app, int x1, int y1, int x2, int y2) {
  const State& state = app.state;
  app.display.SetDrawWindow(DeviceX(state, x1), DeviceY(state, y1), DeviceX(state, x2),
                            DeviceY(state, y2));
  app.display.ClearDrawWindow();
  app.display.ResetDrawWindow();
}

// The signs of the axes on the centred sketch; reversed Y puts +Y at the top, as N/C reads it.
void AxisSigns(App& app, const BoltHoleProblem& problem) {
  const bool reversed = problem.y_sign == -1;
  app.display.PrintAt(2, 63, reversed ? "+Y" : "-Y");
  app.display.PrintAt(5, 63, reversed ? "-Y" : "+Y");
  app.display.PrintAt(4, 60, "-x");
  app.display.PrintAt(4, 68, "+x");
}

void AxesPart(App& app, const BoltHoleProblem& problem) {
  if (TextOnly(app)) return;
  if (problem.HasOffsets())
    DrawOffsetMark(app, problem);
  else if (problem.CornerShift() == 0)
    AxisSigns(app, problem);
  Draw(app, kAxes, DrawLineList);
}

// Where the coordinates are measured from: the centre, or the upper-left corner.
void ReferencePart(App& app, const BoltHoleProblem& problem) {
  if (TextOnly(app)) return;
  if (problem.CornerShift() == 0) {
    Draw(app, kCentreMark, DrawCircleList);
    Draw(app, kCentreLabel, DrawTextList);
    return;
  }
  Draw(app, kCornerTangents, DrawLineList);
  if (problem.y_sign == -1) app.display.PrintAt(6, 57, "-");
  Draw(app, kCornerLabels, DrawTextList);
}

struct OffsetCross {
  bool x_positive;
  bool y_positive;
  std::string_view cross;
  int y_row, y_column;
  int x_row, x_column;
};

// The datum lies at (-XOffset, -YOffset) from the centre, Y downward: positive offsets put it
// above and to the left of the circle.
constexpr std::array<OffsetCross, 4> kOffsetCrosses = {{
    {true, true, "2455006463006458003458011", 2, 57, 1, 59},
    {false, true, "2571006589006581003581011", 2, 72, 1, 70},
    {false, false, "2574091584091581083581093", 6, 72, 7, 70},
    {true, false, "2455091463091458083458093", 6, 57, 7, 59},
}};

}  // namespace

void DrawTypeASketch(App& app, const BoltHoleProblem& problem) {
  if (WipesOtherHole(app)) ClearGridRect(app, 460, 7, 485, 30);
  PrintLine(app, 3, 74, "Circle");
  PrintLine(app, 4, 74, "Type A");
  if (TextOnly(app)) return;
  AxesPart(app, problem);
  ReferencePart(app, problem);
  Draw(app, kTypeACircle, DrawCircleList);
  app.display.PrintAt(1, 65, "1");
  Draw(app, kTypeAHole, DrawCircleList);
  SketchColour(app);
}

void DrawTypeBSketch(App& app, const BoltHoleProblem& problem) {
  if (WipesOtherHole(app)) ClearGridRect(app, 500, 0, 530, 15);
  PrintLine(app, 2, 60, "1");
  PrintLine(app, 3, 74, "Circle");
  PrintLine(app, 4, 74, "Type B");
  if (TextOnly(app)) return;
  AxesPart(app, problem);
  ReferencePart(app, problem);
  Draw(app, kTypeBCircleAndHole, DrawCircleList);
  SketchColour(app);
}

void DrawByAngleSketch(App& app, const BoltHoleProblem& problem) {
  if (app.state.display_mode > 3) {
    AccentColour(app);
    DrawTypeBSketch(app, problem);
  }
  if (WipesOtherHole(app)) ClearGridRect(app, 400, 0, 639, 100);
  NormalColour(app);
  Draw(app, kWholeCircle, DrawCircleList);
  AxesPart(app, problem);
  ReferencePart(app, problem);
}

void DrawOffsetMark(App& app, const BoltHoleProblem& problem) {
  if (TextOnly(app) || problem.x_offset == 0 || problem.y_offset == 0) return;
  for (const OffsetCross& mark : kOffsetCrosses) {
    if (mark.x_positive != (problem.x_offset > 0) || mark.y_positive != (problem.y_offset > 0))
      continue;
    Draw(app, mark.cross, DrawLineList);
    app.display.PrintAt(mark.y_row, mark.y_column, mark.y_positive ? "+Y" : "-Y");
    app.display.PrintAt(mark.x_row, mark.x_column, mark.x_positive ? "+X" : "-X");
  }
}

void DrawFirstHoleMarker(App& app, double first_hole_angle) {
  const State& state = app.state;
  if (TextOnly(app)) return;
  const double px = std::floor(std::cos(first_hole_angle) * kRadius) + kCentreX;
  const double py = std::floor(std::sin(first_hole_angle) * kMarkerPathY) + kCentreY;
  app.display.Arc(DeviceX(state, px), DeviceY(state, py), kMarkerRadius, kMarkerColour, 0, 0,
                  state.scale_y * static_cast<double>(kMarkerAspect));
}

}  // namespace zav
