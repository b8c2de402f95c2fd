#include "localsub/error_dialog.h"

#include <string>

#include "input/edit_field.h"
#include "localsub/formula_correction.h"
#include "main/app.h"
#include "main/colour_roles.h"
#include "savput/screen_save.h"

namespace zav {
namespace {

constexpr int kBoxTop = 20;
constexpr int kBoxBottom = 24;
constexpr int kBoxColumn = 5;
constexpr int kFrameColour = 14;

// The frame is drawn in device pixels: on the 350-line display it runs round rows 20 to 24.
void DrawBox(App& app, std::string_view message) {
  Display& display = app.display;
  display.MoveCursor(kBoxTop, kBoxColumn);
  display.PrintText("Please EDIT");
  if (Graphics(app.state)) display.Box(0, 266, 639, 334, kFrameColour, false);
  display.MoveCursor(kBoxTop + 1, kBoxColumn);
  display.PrintText("Data input error, " + std::string(message));
}

// The correction is edited where the box says; afterwards the entry that opened the box goes on
// at its own field, where an angle entry also reports its errors.
struct FieldKept {
  explicit FieldKept(State& kept) : state(kept), row(kept.field_row), column(kept.field_column) {}
  ~FieldKept() {
    state.field_row = row;
    state.field_column = column;
  }
  FieldKept(const FieldKept&) = delete;
  FieldKept& operator=(const FieldKept&) = delete;
  State& state;
  int row;
  int column;
};

}  // namespace

std::optional<std::string> ErrorDialog(App& app, std::string_view message, std::string_view formula,
                                       CursorPosition shown_at) {
  State& state = app.state;
  Display& display = app.display;
  const bool graphics = Graphics(state);
  const FieldKept field(state);
  // A text display keeps the box's rows as cells, so that they come back there as well.
  if (graphics)
    SaveArea(app, ScreenArea::kErrorDialog);
  else
    SaveTextArea(app, ScreenArea::kErrorDialog, kBoxTop, kBoxBottom, 1, kTextColumns);
  state.retry_flag = 1;
  const int window_top = state.text_window_top, window_bottom = state.text_window_bottom;
  state.text_window_top = kBoxTop;
  state.text_window_bottom = kBoxBottom;
  display.SetTextWindow(kBoxTop, kBoxBottom);
  display.ClearTextWindow();
  DrawBox(app, message);
  state.field_row = state.text_window_top + 3;
  state.field_column = kBoxColumn;
  state.result_text = std::string(formula);
  EditFormulaCorrection(app);
  const bool escaped = state.last_key == kEscapeKey;
  display.ClearTextWindow();
  state.text_window_top = window_top;
  state.text_window_bottom = window_bottom;
  if (state.screen_code == "pop")
    display.SetTextWindow(window_top, window_bottom);
  else
    display.ResetTextWindow();
  NormalColour(app);
  state.result_text = state.entry_text;
  RestoreArea(app, ScreenArea::kErrorDialog);
  display.MoveCursor(shown_at.row, shown_at.column);
  PrintThrough(app, state.result_text, kTextColumns);
  if (escaped) return std::nullopt;
  state.retry_flag = 0;  // the evaluation starts again on the correction
  return state.result_text;
}

}  // namespace zav
