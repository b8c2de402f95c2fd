#include "main/pointer.h"

#include "main/app.h"

namespace zav {

void ShowPointer(App& app) {
  if (app.state.pointer_shown) return;
  app.state.pointer_shown = true;
  app.front.SetPointerVisible(true);
}

void HidePointer(App& app) {
  if (!app.state.pointer_shown) return;
  app.state.pointer_shown = false;
  app.front.SetPointerVisible(false);
}

}  // namespace zav
