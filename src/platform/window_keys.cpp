#include "platform/window_keys.h"

#include <array>

#include "platform/charset.h"
#include "platform/keys.h"

namespace zav {
namespace {

using WK = WindowKey;

struct NamedKey {
  WindowKey key;
  std::string text;
};

const std::array<NamedKey, 24>& NamedKeys() {
  static const std::array<NamedKey, 24> keys{{
      {WK::kReturn, std::string(1, kEnter)},
      {WK::kEscape, std::string(1, kEsc)},
      {WK::kTabKey, std::string(1, kTab)},
      {WK::kBackspaceKey, std::string(1, kBackspace)},
      {WK::kIns, ExtendedKey(kScanIns)},
      {WK::kDel, ExtendedKey(kScanDel)},
      {WK::kHome, ExtendedKey(kScanHome)},
      {WK::kEnd, ExtendedKey(kScanEnd)},
      {WK::kUp, ExtendedKey(kScanUp)},
      {WK::kDown, ExtendedKey(kScanDown)},
      {WK::kLeft, ExtendedKey(kScanLeft)},
      {WK::kRight, ExtendedKey(kScanRight)},
      {WK::kPgUp, ExtendedKey(kScanPgUp)},
      {WK::kPgDn, ExtendedKey(kScanPgDn)},
      {WK::kF1, FunctionKey(1)},
      {WK::kF2, FunctionKey(2)},
      {WK::kF3, FunctionKey(3)},
      {WK::kF4, FunctionKey(4)},
      {WK::kF5, FunctionKey(5)},
      {WK::kF6, FunctionKey(6)},
      {WK::kF7, FunctionKey(7)},
      {WK::kF8, FunctionKey(8)},
      {WK::kF9, FunctionKey(9)},
      {WK::kF10, FunctionKey(10)},
  }};
  return keys;
}

// With NumLock off the keypad is the second set of movement keys of the PC keyboard.
WindowKey PadMovement(WindowKey key) {
  static constexpr std::array<WindowKey, 11> movement{WK::kIns,  WK::kEnd,   WK::kDown,  WK::kPgDn,
                                                      WK::kLeft, WK::kOther, WK::kRight, WK::kHome,
                                                      WK::kUp,   WK::kPgUp,  WK::kDel};
  return movement[static_cast<std::size_t>(static_cast<int>(key) - static_cast<int>(WK::kPad0))];
}

}  // namespace

std::string KeyTextOf(const WindowKeyPress& press) {
  WindowKey key = press.key;
  if (key == WK::kLetter) {
    if (!press.ctrl || press.alt || press.letter < 'a' || press.letter > 'z') return "";
    return std::string(1, static_cast<char>(press.letter - 'a' + 1));
  }
  if (key == WK::kPadEnter) key = WK::kReturn;
  if (key >= WK::kPad0 && key <= WK::kPadPoint) {
    if (press.num_lock) return "";
    key = PadMovement(key);
  }
  for (const NamedKey& named : NamedKeys())
    if (named.key == key) return named.text;
  return "";
}

std::vector<std::string> TextInputKeys(std::string_view utf8) {
  std::vector<std::string> keys;
  while (!utf8.empty()) {
    const auto [ch, length] = DecodeUtf8(utf8);
    utf8.remove_prefix(length);
    if (const std::optional<std::uint8_t> code = UnicodeToCode(ch); code && *code >= 32)
      keys.emplace_back(1, static_cast<char>(*code));
  }
  return keys;
}

}  // namespace zav
