#pragma once
// Where the 80 x 25 screen sits in a terminal of any size, and what a click on a terminal cell
// means to the emulated mouse.

#include <optional>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/terminal_keys.h"

namespace zav {

struct TerminalSize {
  int rows = 0;
  int columns = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// The terminal cell that shows text row 1, column 1.
struct ScreenOrigin {
  int row = 0;
  int column = 0;
  friend bool operator==(const ScreenOrigin&, const ScreenOrigin&) = default;
};

bool HoldsScreen(TerminalSize size);
// Centred; a terminal exactly 80 x 25 has the screen at (0, 0).
ScreenOrigin CentreScreen(TerminalSize size);
// The notice shown instead of the screen while the terminal is too small for it, its words
// wrapped into lines that fit the terminal's width.
std::vector<std::string> TooSmallNotice(TerminalSize size);

// The device pixel in the middle of the emulated cell under a terminal cell, as the mouse
// driver reports a click there; nullopt for a cell outside the screen.
std::optional<MouseSample> MouseOnScreen(const TerminalMouse& mouse, ScreenOrigin origin,
                                         int cell_width, int cell_height);

}  // namespace zav
