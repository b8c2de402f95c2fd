#include "main/restart.h"

#include "main/app.h"
#include "main/pointer.h"

namespace zav {

void Restart(App& app) {
  HidePointer(app);
  throw RestartRequested{};
}

void RequestRestart(App& app) {
  app.state.last_key = kRestartKey;
  Restart(app);
}

void EndProgram(App& app) {
  HidePointer(app);
  throw ProgramEnd{};
}

}  // namespace zav
