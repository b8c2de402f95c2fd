#pragma once
// Start-up: find the best display mode the machine shows, adapt all drawing to it, reset the
// modes, install the traps and run the main menu.

#include <array>
#include <functional>

namespace zav {

struct App;

// What start-up sets for a display mode.
struct ModeSetup {
  int mode;
  int kind;  // DisplayKind: 0 text only, 1 colour graphics, 2 two-colour graphics
  double scale_x;
  double scale_y;
  std::array<int, 4> palette;  // attributes 0..3; -1 leaves the adapter's palette
  int foreground;              // -1 leaves the colour
  bool eighty_columns;         // the 40-column modes are switched to 640 device columns
  int max_x;
  int max_y;
};

// The setup of a probed mode (0 for any mode not in the table).
const ModeSetup& SetupFor(int mode);

// The probe over the modes from best to worst: 9, 8, 7, 4, 3, 2, 1, 10, 0. try_mode enters a
// mode and says whether it worked; when even text mode fails the result is text mode anyway.
int ProbeDisplayMode(const std::function<bool(int)>& try_mode);

// The whole start-up sequence; returns only when the main menu hook does (or is not set).
void Startup(App& app);

}  // namespace zav
