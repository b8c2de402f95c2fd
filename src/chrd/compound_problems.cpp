// The compound-angle screen: the five sketches side by side while the problem menu is up, then
// the chosen problem's sketch beside its form of three or four angles, the solve and the result.

#include <string>
#include <vector>

#include "chrd/chords_drawing.h"
#include "chrd/chords_flow.h"
#include "chrd/compound_layout.h"
#include "chrd/compound_solver.h"
#include "input/layout_strings.h"
#include "input/main_menu.h"
#include "input/value_display.h"
#include "localsub/problem_cycle.h"
#include "localsub/solver_form.h"
#include "main/app.h"
#include "main/colour_roles.h"
#include "savput/screen_save.h"

namespace zav {
namespace {

constexpr int kPrintRows = 9;  // title and form
constexpr ListLayout kMenuLayout{.count = kCompoundProblemCount,
                                 .title_row = 5,
                                 .column = 10,
                                 .column_step = 43,
                                 .bottom_row = 14};
constexpr int kFirstFieldRow = 5;
constexpr int kFailureRow = 10, kFailureColumn = 7;
constexpr const char* kFailurePrefix = "NO SOLUTION POSSILBE - ";  // this screen's own spelling
constexpr PromptLine kPrompt{11, 7, kChordsPrompt};
// Everything below the mode words down to the separator, sketch strip included.
constexpr std::string_view kBelowModeWords = "000050639334";
// The help has one page for all five problems.
constexpr int kHelpPage = 2;

const CompoundProblemLayout& LayoutOf(int problem) {
  return kCompoundProblemLayouts[static_cast<std::size_t>(problem - 1)];
}

std::vector<std::string> MenuItems(const State& state) {
  const bool graphics = Graphics(state);
  std::vector<std::string> items = {
      std::string(graphics ? kCompoundMenuTitle : kCompoundTextMenuTitle)};
  for (int problem = 1; problem <= kCompoundProblemCount; ++problem)
    items.push_back(std::string(graphics ? kCompoundMenuEntry : kCompoundTextMenuEntry) +
                    std::to_string(problem));
  return items;
}

std::vector<SolverField> FormFields(int problem) {
  std::vector<SolverField> fields;
  for (int i = 0; i < CompoundAnglesOfProblem(problem); ++i)
    fields.push_back({kFirstFieldRow + i, kCompoundValueColumn, FieldKind::kAngle,
                      std::string(LayoutOf(problem).field_labels[static_cast<std::size_t>(i)])});
  return fields;
}

void DrawScreenStart(App& app) {
  app.state.print_rows = kPrintRows;
  NormalColour(app);
  app.display.PrintAt(kCompoundTitleRow, kCompoundTitleColumn, kCompoundTitle);
  SketchColour(app);
  if (Graphics(app.state)) {
    for (std::span<const SketchItem> sketch : kCompoundSketches)
      DrawSketch(app, sketch, kCompoundFillTile);
  } else {
    ClearTextRows(app, 5, 12);
  }
}

int ChooseCompoundProblem(App& app) {
  app.state.solution_shown = 0;
  SketchStripSave(app, 0);
  const int problem = ChooseProblem(app, MenuItems(app.state), kMenuLayout);
  app.state.current_problem = kHelpPage;
  return problem;
}

// Every start of the problem, also the one a click beside the form asks for: the other
// problems' sketches go, and problems 3 to 5 get their fourth angle.
void StartProblem(App& app, int problem) {
  for (std::string_view window : LayoutOf(problem).erased_windows)
    if (!window.empty()) EraseWindowBox(app, window);
  if (CompoundAnglesOfProblem(problem) == kCompoundAngleCount) {
    NormalColour(app);
    app.state.current_layout = std::string(kCompoundAngleRText);
    DrawTextList(app);
  }
}

CompoundAngles AnglesOf(const FormValues& form) {
  CompoundAngles angles;
  for (std::size_t i = 0; i < form.values.size(); ++i)
    angles[static_cast<CompoundAngle>(i)] = form.values[i];
  return angles;
}

void ShowSolution(App& app, const FormValues& form) {
  for (std::size_t i = 0; i < form.values.size(); ++i) {
    if (form.computed[i])
      ResultColour(app);
    else
      NormalColour(app);
    ShowAngleAt(app, kFirstFieldRow + static_cast<int>(i), kCompoundValueColumn, form.values[i],
                form.MarkOf(i));
  }
  NormalColour(app);
}

// True when a solution is shown.
bool Solve(App& app, int problem, FormValues& form) {
  const CompoundResult result = CompoundSolve(problem, AnglesOf(form));
  if (!result.Solved()) {
    ShowFailureLine(app, kFailureRow, kFailureColumn, CompoundMessageText(*result.failure),
                    kFailurePrefix);
    return false;
  }
  for (std::size_t i = 0; i < form.values.size(); ++i) {
    form.values[i] = result.angles[static_cast<CompoundAngle>(i)];
    form.computed[i] = result.solved[i];
  }
  BeginSolution(app);
  ShowSolution(app, form);
  return true;
}

}  // namespace

ChordsNext RunCompoundAngles(App& app) {
  DrawScreenStart(app);
  for (;;) {
    const int problem = ChooseCompoundProblem(app);
    const std::vector<SolverField> fields = FormFields(problem);
    FormValues form(fields.size());
    BeginProblem(app, kPrintRows);
    NormalColour(app);
    app.state.current_layout = std::string(kCompoundFormText);
    DrawTextList(app);
    FormEnd end = FormEnd::kRestart;
    while (end == FormEnd::kRestart) {
      StartProblem(app, problem);
      end = EnterForm(app, fields, form.values);
    }
    if (end == FormEnd::kTop) {
      EnterFunction(app);
      return ChordsNext::kChordsMenu;
    }
    const bool solved = Solve(app, problem, form);
    const NextStep next = PromptForNext(app, kPrompt, RestartVariant::kRWhatIf, [&](App& a) {
      if (solved) ShowSolution(a, form);
    });
    if (next == NextStep::kSameProblem) {  // r: the problem menu over the five sketches again
      if (Graphics(app.state)) {
        EraseWindowBox(app, kBelowModeWords);
        SketchStripSave(app, 1);
      } else {
        ClearTextRows(app, 4, 16);
      }
      continue;
    }
    ClearTextRows(app, 4, 16);
    if (next == NextStep::kMainMenu) return ChordsNext::kMainMenu;
    EnterFunction(app);
    return ChordsNext::kChordsMenu;
  }
}

}  // namespace zav
