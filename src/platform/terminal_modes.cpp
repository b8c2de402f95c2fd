#include "platform/terminal_modes.h"

#include <algorithm>

namespace zav {
namespace {

// Braille dots need a colour apiece for the drawing and the background that can tell the
// sixteen attributes apart: the 16 standard colours are the user's scheme and rarely the
// adapter's.
bool ShowsPixels(const TerminalAbilities& abilities) {
  const bool enough_colours = abilities.depth == ColourDepth::k256 ||
                              abilities.depth == ColourDepth::kRedefined ||
                              abilities.depth == ColourDepth::kDirect;
  return enough_colours && !abilities.mono && abilities.braille && abilities.graphics_wanted;
}

}  // namespace

std::vector<int> TerminalModes(const TerminalAbilities& abilities) {
  std::vector<int> text{0};
  if (abilities.mono) text.push_back(20);
  std::vector<int> all = text;
  if (ShowsPixels(abilities)) all.insert(all.begin(), 9);
  if (abilities.requested.empty()) return all;
  std::vector<int> offered;
  for (int mode : all)
    if (std::find(abilities.requested.begin(), abilities.requested.end(), mode) !=
        abilities.requested.end())
      offered.push_back(mode);
  return offered.empty() ? text : offered;
}

}  // namespace zav
