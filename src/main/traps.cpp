#include "main/traps.h"

#include <cstddef>

#include "main/app.h"
#include "main/pointer.h"
#include "main/restart.h"
#include "main/wait_key.h"
#include "platform/keys.h"

namespace zav {
namespace {

constexpr int kEscTrap = 10;  // index of Esc after F1..F10 in the running and pending flags
constexpr std::size_t kEscAlone = 0;

std::size_t Index(int trap) {
  return static_cast<std::size_t>(trap);
}

// Which trap a key belongs to, -1 for none. The front ends report no lock keys, so every Esc is
// the Esc alone.
int TrapOf(const State& state, const std::string& key) {
  if (key.size() == 1 && key[0] == kEsc) return state.traps.esc[kEscAlone] ? kEscTrap : -1;
  const int scan = ScanOf(key);
  if (scan < kScanF1 || scan > kScanF10) return -1;
  const int trap = scan - kScanF1;
  return state.traps.function_key[Index(trap)] ? trap : -1;
}

void WithPointerHidden(App& app, const Action& action) {
  HidePointer(app);
  RunHook(action, app);
  ShowPointer(app);
}

void FormulaCommand(App& app, const Action& command) {
  if (OnCalculatorScreen(app.state)) RunHook(command, app);
  MarkCommandDone(app);
}

void ModeKey(App& app, const Action& toggle, const Action& library_command) {
  if (app.state.traps.library_keys) {
    RunHook(library_command, app);
    MarkCommandDone(app);
  } else {
    WithPointerHidden(app, toggle);
  }
}

// Esc leaves whatever overlay or window a screen was in the middle of: it gives the whole screen
// back to drawing, re-arms the keys an overlay may have switched off, and tells the waiting
// screen through the escape event and a queued Esc.
void EscapeTrap(App& app) {
  State& state = app.state;
  if (Graphics(state)) app.display.ResetDrawWindow();
  for (int n : {10, 9, 8, 7, 6}) SetFunctionKeyTrap(app, n, true);
  state.traps.esc[kEscAlone] = true;
  state.queued_key = std::string(1, kEsc);
  PostEvent(app, kEscapeEvent);
}

void RunTrapAction(App& app, int trap) {
  ShellHooks& hooks = app.hooks;
  switch (trap) {
    case 0:
      RunHelpCommand(app);
      break;
    case 1:
      FormulaCommand(app, hooks.formula_new);
      break;
    case 2:
      FormulaCommand(app, hooks.formula_select);
      break;
    case 3:
      FormulaCommand(app, hooks.formula_edit);
      break;
    case 4:
      WithPointerHidden(app, hooks.calculator_popup);
      break;
    case 5:
      RunHook(hooks.confirm_exit, app);
      break;
    case 6:
      WithPointerHidden(app, hooks.print_screen);
      break;
    case 7:
      ModeKey(app, hooks.toggle_angle_mode, hooks.library_f8);
      break;
    case 8:
      ModeKey(app, hooks.toggle_unit_mode, hooks.library_f9);
      break;
    case 9:
      Restart(app);
    default:
      EscapeTrap(app);
      break;
  }
}

// A handler's own key is held back until it has finished, so traps never nest for one key.
void RunTrap(App& app, int trap) {
  auto& running = app.state.traps.running;
  running[Index(trap)] = true;
  struct Done {
    std::array<bool, 11>& flags;
    std::size_t at;
    ~Done() { flags[at] = false; }
  } done{running, Index(trap)};
  RunTrapAction(app, trap);
}

}  // namespace

void InstallTraps(App& app) {
  TrapSwitches& traps = app.state.traps;
  traps.function_key.fill(true);
  traps.esc.fill(true);
  traps.library_keys = false;
}

void SetFunctionKeyTrap(App& app, int n, bool on) {
  app.state.traps.function_key[Index(n - 1)] = on;
}

void SetEscTraps(App& app, bool on) {
  app.state.traps.esc.fill(on);
}

void BindCalculatorKeys(App& app) {
  SetEscTraps(app, false);
  app.state.traps.library_keys = true;
}

void BindModeKeys(App& app) {
  app.state.traps.library_keys = false;
  SetEscTraps(app, true);
}

bool TrapKey(App& app, const std::string& key) {
  const int trap = TrapOf(app.state, key);
  if (trap < 0) return false;
  if (app.state.traps.running[Index(trap)])
    app.state.traps.pending[Index(trap)] = true;
  else
    RunTrap(app, trap);
  return true;
}

void RunPendingTraps(App& app) {
  TrapSwitches& traps = app.state.traps;
  for (int trap = 0; trap <= kEscTrap; ++trap) {
    if (!traps.pending[Index(trap)] || traps.running[Index(trap)]) continue;
    traps.pending[Index(trap)] = false;
    const bool on = trap == kEscTrap ? traps.esc[kEscAlone] : traps.function_key[Index(trap)];
    if (on) RunTrap(app, trap);
  }
}

void RunFunctionKeyCommand(App& app, int n) {
  RunTrapAction(app, n - 1);
}

void MarkCommandDone(App& app) {
  // The Esc queued after "Menu library empty" keeps its mark, so the calculator stays open.
  if (app.state.last_key != kLibraryEmptyKey) app.state.last_key = kEnter;
}

void RunHelpCommand(App& app) {
  SetFunctionKeyTrap(app, 1, false);
  RunHook(app.hooks.help, app);
  SetFunctionKeyTrap(app, 1, true);
}

}  // namespace zav
