#include "localsub/calculator_hooks.h"

#include "localsub/calculator_popup.h"
#include "localsub/calculator_screen.h"
#include "localsub/library_commands.h"
#include "localsub/print_screen.h"
#include "main/app.h"

namespace zav {

void InstallCalculatorHooks(App& app) {
  ShellHooks& hooks = app.hooks;
  // The calculator's key line and trace take the whole screen: its rows below the form are
  // rows of its own, and there are no angle words.
  RegisterFunctionScreen(app, {.code = "F", .run = RunCalculator, .strip_rows_are_form_rows = true});
  hooks.formula_new = [](App& a) { FormulaKeyCommand(a, AddFormula); };
  hooks.formula_select = [](App& a) { FormulaKeyCommand(a, GetFormula); };
  hooks.formula_edit = [](App& a) { FormulaKeyCommand(a, EditFormula); };
  hooks.library_f8 = [](App& a) { AddLibrary(a); };
  hooks.library_f9 = [](App& a) { DeleteLibrary(a); };
  hooks.calculator_popup = CalculatorPopup;
  hooks.print_screen = PrintScreen;
}

}  // namespace zav
