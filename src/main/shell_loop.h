#pragma once
// The start-up loop: start-up runs, and runs again after every Restart and every fatal error,
// until the exit is confirmed.

namespace zav {

struct App;

// Returns when the program ends (or when start-up returns, as it does without a main menu).
void RunShell(App& app);

}  // namespace zav
