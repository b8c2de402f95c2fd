#pragma once
// The keys of a window keyboard as the keyboard services deliver them. Printable characters
// come from the window system's text input, already through the user's keyboard layout; the
// keys here are the ones that have no text: editing and movement keys, function keys and
// control letters.

#include <string>
#include <string_view>
#include <vector>

namespace zav {

enum class WindowKey {
  kOther,
  kReturn,
  kEscape,
  kTabKey,
  kBackspaceKey,
  kIns,
  kDel,
  kHome,
  kEnd,
  kUp,
  kDown,
  kLeft,
  kRight,
  kPgUp,
  kPgDn,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kLetter,  // A..Z; only Ctrl+letter gives a key here, the letter itself comes as text
  // The keypad: movement keys while NumLock is off, text (from text input) while it is on.
  kPad0,
  kPad1,
  kPad2,
  kPad3,
  kPad4,
  kPad5,
  kPad6,
  kPad7,
  kPad8,
  kPad9,
  kPadPoint,
  kPadEnter,
};

struct WindowKeyPress {
  WindowKey key = WindowKey::kOther;
  char letter = 0;  // 'a'..'z' for kLetter
  bool ctrl = false;
  bool alt = false;  // Ctrl+Alt is AltGr on many layouts: a text character, not a control key
  bool num_lock = false;
};

// The key text of a key press; "" when the press gives no key of its own.
std::string KeyTextOf(const WindowKeyPress& press);

// The key texts typed as text input (UTF-8): one per character the PC character set has.
std::vector<std::string> TextInputKeys(std::string_view utf8);

}  // namespace zav
