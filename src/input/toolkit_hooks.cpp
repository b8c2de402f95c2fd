#include "input/toolkit_hooks.h"

#include "input/function_key_line.h"
#include "input/main_menu.h"
#include "main/app.h"

namespace zav {

void InstallToolkitHooks(App& app) {
  ShellHooks& hooks = app.hooks;
  hooks.main_menu = MainMenu;
  hooks.start_function = StartFunction;
  hooks.confirm_exit = ConfirmExit;
  hooks.toggle_angle_mode = ToggleAngleMode;
  hooks.toggle_unit_mode = ToggleUnitMode;
}

}  // namespace zav
