// The exit confirmation: a small EXIT box over whatever screen is up; Enter on it (or a click
// inside it) ends the program, anything else puts the screen back exactly as it was.

#include <string>

#include "input/layout_strings.h"
#include "input/main_menu.h"
#include "main/app.h"
#include "main/colour_roles.h"
#include "main/design_grid.h"
#include "main/pointer.h"
#include "main/restart.h"
#include "main/wait_key.h"
#include "platform/keys.h"
#include "savput/screen_save.h"

namespace zav {
namespace {

constexpr const char* kExitBox = "1294187344212BF";
// The letters E X I T, drawn one pixel per unit from inside the box's top-left corner.
constexpr const char* kExitLettering =
    "s4 c1 n r6 d4 n r4 d4 r6 b r5 n e8 r1 e8 b d8 n h8 l1 n h8 b r8 n u8 r1 n u8 b r8 u8 n l4 r4 ";
constexpr int kTextRow = 16;
constexpr int kTextColumn = 12;

void DrawExitBox(App& app) {
  const State& state = app.state;
  if (!Graphics(state)) {
    app.display.MoveCursor(kTextRow, kTextColumn);
    app.display.PrintText("EXIT");
    SketchColour(app);
    return;
  }
  if (state.display_kind == DisplayKind::kTwoColourGraphics) {
    app.display.Box(DeviceX(state, 294), DeviceY(state, 187), DeviceX(state, 344),
                    DeviceY(state, 212));
  } else {
    app.state.current_layout = kExitBox;
    DrawLineList(app);
    AccentColour(app);
  }
  app.display.SetGraphicsPosition(DeviceX(state, 301), DeviceY(state, 193));
  app.display.Turtle(kExitLettering);
}

void SaveUnderBox(App& app) {
  if (!Graphics(app.state))
    SaveTextArea(app, ScreenArea::kExitBox, kTextRow, kTextRow, kTextColumn, kTextColumn + 7);
  else
    SaveArea(app, ScreenArea::kExitBox);
}

}  // namespace

void ConfirmExit(App& app) {
  State& state = app.state;
  HidePointer(app);
  const int row = app.display.CursorRow(), column = app.display.CursorColumn();
  SaveUnderBox(app);
  NormalColour(app);
  state.icon_selected = true;
  DrawExitBox(app);

  const std::string screen_code = state.screen_code;
  state.screen_code = "X";
  WaitKey(app);
  if (state.last_key == kEnter) {
    app.display.ClearScreen();
    EndProgram(app);
  }
  state.screen_code = screen_code;
  // The EXIT box used the selected style; left set, the menu's next icon move would redraw the
  // icon being left as still selected.
  state.icon_selected = false;
  RestoreArea(app, ScreenArea::kExitBox);
  ShowPointer(app);
  if (state.screen_code == "M")
    SketchColour(app);
  else
    NormalColour(app);
  app.display.MoveCursor(row, column);
}

}  // namespace zav
