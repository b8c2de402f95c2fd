#include "localsub/calculator_popup.h"

#include <string>

#include "localsub/calculator_screen.h"
#include "localsub/interrupted_entry.h"
#include "main/app.h"
#include "main/colour_roles.h"
#include "main/traps.h"
#include "savput/screen_save.h"

namespace zav {
namespace {

// On a text display the pop-up covers cells: the rows of the graphics rectangle are kept.
constexpr int kTextAreaTop = 14;

void PrintAtField(App& app, const InterruptedEntry& entry, const std::string& text) {
  app.display.MoveCursor(entry.Row(), entry.Column());
  app.display.PrintText(text);
}

void SavePopupArea(App& app) {
  if (Graphics(app.state))
    SaveArea(app, ScreenArea::kCalculatorPopup);
  else
    SaveTextArea(app, ScreenArea::kCalculatorPopup, kTextAreaTop, kTextRows, 1, kTextColumns);
}

}  // namespace

void CalculatorPopup(App& app) {
  State& state = app.state;
  if (OnCalculatorScreen(state)) return;
  BindCalculatorKeys(app);
  InterruptedEntry entry(state);
  state.editor_buffer.clear();
  state.result_text.clear();
  state.entry_text.clear();
  const std::string screen_code = state.screen_code;
  const bool on_menu = screen_code == "M";
  // The text being edited stays in view above the pop-up.
  if (!on_menu) PrintAtField(app, entry, entry.Buffer() + " ");
  state.screen_code = "pop";
  SavePopupArea(app);
  RunCalculator(app);
  app.display.ResetTextWindow();
  state.screen_code = screen_code;
  RestoreArea(app, ScreenArea::kCalculatorPopup);
  entry.GiveBack();
  if (on_menu) {
    SketchColour(app);
  } else if (state.solution_shown == 0) {
    NormalColour(app);
    PrintAtField(app, entry, entry.Buffer());
    app.display.MoveCursor(entry.Row(), entry.Column());
  }
  state.queued_key.clear();
  BindModeKeys(app);
}

}  // namespace zav
