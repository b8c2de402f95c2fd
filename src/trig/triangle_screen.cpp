// The triangle screen does entry and display only: the parts go to TriangleSolve as typed and
// what comes back is shown as it is.

#include "trig/triangle_screen.h"

#include <optional>
#include <string>
#include <string_view>

#include "input/main_menu.h"
#include "localsub/form_entry.h"
#include "main/app.h"
#include "main/colour_roles.h"
#include "main/wait_key.h"
#include "platform/numbers.h"
#include "trig/triangle_form.h"
#include "trig/triangle_results.h"
#include "trig/triangle_solver.h"

namespace zav {
namespace {

constexpr int kPrintRows = 16;  // title, form, circles and the second solution; no sketches
constexpr int kSolveRow = 11;
constexpr int kPromptRow = 24;
constexpr const char* kPrompt = "F10 or any key for new solution";
constexpr std::size_t kLastField = kTriangleFields.size() - 1;

// What the screen keeps from one problem to the next while the user stays in it.
struct TriangleSession {
  TriangleParts parts;  // the form's values
  int given_mask = 0;   // the parts given to the last solve that got as far as marking them
  TriangleResult result;
};

// Whether the last key read is one of the letters.
bool KeyIsOneOf(const State& state, std::string_view letters) {
  const std::string& key = state.key_text;
  return key.size() == 1 && letters.find(key[0]) != std::string_view::npos;
}

// r clears the form; otherwise the parts the user typed stay for the next problem and the
// computed ones go.
void KeepGivenParts(const State& state, TriangleSession& session) {
  session.result = TriangleResult{};
  if (KeyIsOneOf(state, "rR")) {
    session.parts = TriangleParts{};
    return;
  }
  for (const TriangleField& field : kTriangleFields) {
    if ((session.given_mask & PartBit(field.part)) == 0) session.parts[field.part] = kNotEntered;
  }
}

void StartProblem(App& app, TriangleSession& session) {
  State& state = app.state;
  KeepGivenParts(state, session);
  state.form_phase = 1;  // clicks on the sketch strip choose no problem here
  state.unit_factor = 1;
  state.print_rows = kPrintRows;
  state.solution_shown = 0;
  DrawTriangleForm(app);
}

// One field, its letters bright on the sketches while it is typed.
void EnterField(App& app, TriangleSession& session, const TriangleField& field) {
  State& state = app.state;
  MarkTriangleLetters(app, field.part, true);
  state.current_layout.clear();
  state.current_value = session.parts[field.part];
  app.display.MoveCursor(field.row, kTriangleValueColumn);
  double value = 0;
  if (IsAnglePart(field.part)) {
    EnterAngle(app);
    value = state.current_value;
  } else {
    EnterNumber(app);
    value = LeadingNumber(state.result_text);
  }
  MarkTriangleLetters(app, field.part, false);
  if (state.last_key != kEscapeKey) session.parts[field.part] = value;
}

// The field on a clicked form row; row 8, between the angles and the sides, counts as side a.
std::optional<std::size_t> FieldOnRow(int row) {
  if (row == 8) row = 9;
  for (std::size_t i = 0; i < kTriangleFields.size(); ++i) {
    if (kTriangleFields[i].row == row) return i;
  }
  return std::nullopt;
}

enum class EntryEnd { kSolve, kTop };

EntryEnd EnterParts(App& app, TriangleSession& session) {
  std::size_t field = 0;
  for (;;) {
    EnterField(app, session, kTriangleFields[field]);
    const State& state = app.state;
    if (state.last_key == kEscapeKey) return EntryEnd::kTop;
    const int exit = state.editor_exit;
    if (exit == 0 && field == kLastField) return EntryEnd::kSolve;
    if (exit == 0 || exit == 2) {
      field = field == kLastField ? 0 : field + 1;
    } else if (exit == 1) {
      field = field == 0 ? kLastField : field - 1;
    } else if (const auto clicked = FieldOnRow(exit)) {
      field = *clicked;
    } else {
      // A click beside the form starts the problem over on the screen as it stands.
      StartProblem(app, session);
      field = 0;
    }
  }
}

void ShowOutcome(App& app, const TriangleResult& result) {
  if (result.Solved())
    ShowTriangleSolution(app, result);
  else
    ShowTriangleFailure(app, *result.failure);
}

void Solve(App& app, TriangleSession& session) {
  NormalColour(app);
  app.display.MoveCursor(kSolveRow, 1);
  session.result = TriangleSolve(session.parts);
  session.parts = session.result.parts;
  if (session.result.marks_recorded) session.given_mask = session.result.given_mask;
  ShowOutcome(app, session.result);
}

// False when the user leaves for the main menu. A mode switch shows the outcome again in the
// new angle mode or unit and waits again.
bool PromptForNextProblem(App& app, const TriangleSession& session) {
  State& state = app.state;
  for (;;) {
    NormalColour(app);
    app.display.MoveCursor(kPromptRow, 1);
    app.display.PrintText(kPrompt);
    WaitKey(app);
    if (KeyIsOneOf(state, "qQ")) {
      state.screen_code = "M";
      return false;
    }
    if (state.last_key != kModeChangedKey) return true;
    ShowOutcome(app, session.result);
  }
}

}  // namespace

void TriangleScreen(App& app) {
  TriangleSession session;
  for (;;) {
    StartProblem(app, session);
    // Esc (the Top command) leaves the form for a fresh one at once.
    if (EnterParts(app, session) == EntryEnd::kSolve) {
      Solve(app, session);
      if (!PromptForNextProblem(app, session)) return;
    }
    EnterFunction(app);
  }
}

FunctionScreen TriangleFunctionScreen() {
  return {.code = "A", .run = TriangleScreen, .print_rows = kPrintRows};
}

}  // namespace zav
