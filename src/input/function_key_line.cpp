#include "input/function_key_line.h"

#include <string>

#include "input/layout_strings.h"
#include "main/app.h"
#include "main/colour_roles.h"
#include "main/design_grid.h"
#include "main/wait_key.h"

namespace zav {
namespace {

// 1/25.4 as the single-precision value the conversions were always made with.
constexpr double kInchesPerMillimetre = 0.03937007859349251;
constexpr double kMillimetresPerInch = 25.4;

const char* AngleWord(int angle_mode) {
  return angle_mode == 0 ? " DEG.MIN.SEC" : " DEG.DECIMAL";
}
const char* UnitWord(int unit_mode) {
  return unit_mode == 0 ? "   INCHES   " : " MILLIMETERS";
}

void DrawSeparator(App& app) {
  const State& state = app.state;
  if (Graphics(state)) {
    const int y = DeviceY(state, 336);
    app.display.Line(DeviceX(state, 0), y, DeviceX(state, 639), y);
  } else if (state.display_mode == 0) {
    app.display.PrintAt(24, 1, std::string(80, '_'));
  }
}

// Screens without angles show only the unit; the main menu shows neither.
void DrawModeWords(App& app) {
  const State& state = app.state;
  if (state.screen_code == "M") return;
  const FunctionScreen* screen = CurrentFunctionScreen(app);
  if (screen && screen->mode_words == ModeWords::kUnitOnly) {
    app.display.PrintAt(2, 2, UnitWord(state.unit_mode));
    return;
  }
  app.display.PrintAt(2, 2, AngleWord(state.angle_mode));
  app.display.PrintAt(3, 2, UnitWord(state.unit_mode));
}

}  // namespace

void DrawFunctionKeyLine(App& app) {
  State& state = app.state;
  const std::string layout = state.current_layout;
  const int row = app.display.CursorRow();
  const int column = app.display.CursorColumn();

  SketchColour(app);
  state.current_layout = kFunctionKeyLine;
  DrawTextList(app);
  DrawSeparator(app);
  state.unit_suffix = state.unit_mode == 0 ? " in." : " mm ";
  state.area_suffix = state.unit_mode == 0 ? " sq/in." : " sq/mm ";
  SketchColour(app);
  DrawModeWords(app);

  app.display.MoveCursor(row, column);
  NormalColour(app);
  state.current_layout = layout;
  if (state.solution_shown != 0) PostEvent(app, kModeChangedEvent);
}

void ToggleAngleMode(App& app) {
  app.state.angle_mode = ~app.state.angle_mode;
  DrawFunctionKeyLine(app);
}

// Stored lengths keep the unit they were typed in; only a shown solution is multiplied, by the
// factor from its own unit to the one now chosen.
void ToggleUnitMode(App& app) {
  State& state = app.state;
  const int old_mode = state.unit_mode;
  state.unit_mode = ~old_mode;
  if (state.solution_shown != 0)
    state.unit_factor = old_mode == -1 ? kInchesPerMillimetre : kMillimetresPerInch;
  if (state.solution_unit_mode == state.unit_mode) state.unit_factor = 1.0;
  DrawFunctionKeyLine(app);
}

}  // namespace zav
