#pragma once
// Which display modes a terminal offers to the start-up probe: text always, and the 640 x 350
// graphics mode where the terminal can show its pixels as braille dots in their colours.

#include <vector>

#include "platform/terminal_colours.h"

namespace zav {

struct TerminalAbilities {
  ColourDepth depth = ColourDepth::kNone;
  bool mono = false;            // a monochrome adapter: asked for, or a terminal without colours
  bool braille = false;         // a UTF-8 locale in which the braille patterns take one column
  bool graphics_wanted = true;  // not switched off by the user
  std::vector<int> requested;   // the modes the command line allows; empty: any
};

// In probe order. Never empty: where nothing requested can be shown, the text modes.
std::vector<int> TerminalModes(const TerminalAbilities& abilities);

}  // namespace zav
