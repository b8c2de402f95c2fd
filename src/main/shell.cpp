// The program: the shell's start-up loop with the toolkit, and the functions as they are built,
// plugged into its hooks.

#include "main/shell.h"

#include "ball/ball_screen.h"
#include "chrd/chords_screen.h"
#include "dove/dovetail_screen.h"
#include "equl/bolt_hole_screen.h"
#include "input/toolkit_hooks.h"
#include "localsub/calculator_hooks.h"
#include "localsub/help_screens.h"
#include "main/shell_loop.h"
#include "sine/sine_screen.h"
#include "spfd/speed_feed_screen.h"
#include "trig/triangle_screen.h"

namespace zav {

// Every function of the main menu that has a screen, one line each.
void RegisterFunctionScreens(App& app) {
  RegisterFunctionScreen(app, TriangleFunctionScreen());
  RegisterFunctionScreen(app, SineFunctionScreen());
  RegisterFunctionScreen(app, DovetailFunctionScreen());
  RegisterFunctionScreen(app, ChordsFunctionScreen());
  RegisterFunctionScreen(app, BoltHoleFunctionScreen());
  RegisterFunctionScreen(app, BallFunctionScreen());
  RegisterFunctionScreen(app, SpeedFeedFunctionScreen());
}

void RunProgram(App& app) {
  InstallToolkitHooks(app);
  InstallCalculatorHooks(app);
  InstallHelpHook(app);
  RegisterFunctionScreens(app);
  RunShell(app);
}

}  // namespace zav
