#pragma once
// Plugs the toolkit's commands into the shell's hooks: the main menu, the exit confirmation, the
// mode toggles and the start of a function from its icon.

namespace zav {

struct App;

void InstallToolkitHooks(App& app);

}  // namespace zav
