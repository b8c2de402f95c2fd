#pragma once
// The keys of a browser keyboard as the keyboard services deliver them. The page hands on each
// key press as the browser names it (KeyboardEvent.key: "Enter", "F7", "ArrowUp", or the
// character typed through the user's layout) with the Ctrl and Alt keys held.

#include <string>
#include <string_view>
#include <vector>

namespace zav {

struct BrowserKeyPress {
  std::string_view name;  // KeyboardEvent.key
  bool ctrl = false;
  bool alt = false;  // Ctrl+Alt is AltGr on many layouts: a text character, not a control key
};

// The key texts of a press: one for a named key, a control letter or a character of the PC
// character set; none for a modifier alone, a dead key or a key the program has no use for.
std::vector<std::string> BrowserKeyTexts(const BrowserKeyPress& press);

}  // namespace zav
