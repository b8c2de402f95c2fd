#include "main/shell.h"

#include <algorithm>
#include <array>

namespace zav {
namespace {

// The adapter probe: the best mode the front end offers. A monochrome adapter has mode 20 where
// a colour one has text mode 0.
int FirstOfferedMode(const FrontEnd& front) {
  const int text_mode = front.MonoAdapter() ? 20 : 0;
  const std::array<int, 9> probe{9, 8, 7, 4, 3, 2, 1, 10, text_mode};
  const std::vector<int> offered = front.OfferedModes();
  for (int mode : probe)
    if (std::find(offered.begin(), offered.end(), mode) != offered.end()) return mode;
  return offered.empty() ? text_mode : offered.front();
}

}  // namespace

// Stands in for the real start-up and main menu until they exist: enters the probed mode and
// keeps taking input, so that scripted runs and the front ends can be exercised end to end.
void RunProgram(App& app) {
  app.display.EnterDisplayMode(FirstOfferedMode(app.front));
  for (;;) {
    app.front.Present(app.display);
    app.front.ReadKey();
    app.front.ReadMouse();
    app.front.WaitForInput(50);
  }
}

}  // namespace zav
