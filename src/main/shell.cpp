// The program: the shell's start-up loop with the toolkit, and the functions as they are built,
// plugged into its hooks.

#include "main/shell.h"

#include "input/toolkit_hooks.h"
#include "localsub/calculator_hooks.h"
#include "main/shell_loop.h"
#include "trig/triangle_screen.h"

namespace zav {

void RunProgram(App& app) {
  InstallToolkitHooks(app);
  InstallCalculatorHooks(app);
  app.hooks.function_screens["A"] = TriangleScreen;
  RunShell(app);
}

}  // namespace zav
