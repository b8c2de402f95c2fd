#include "platform/browser_keys.h"

#include <array>

#include "platform/charset.h"
#include "platform/window_keys.h"

namespace zav {
namespace {

struct NamedBrowserKey {
  std::string_view name;
  WindowKey key;
};

// The keypad needs no rows of its own: the browser names its keys by what NumLock makes them.
constexpr std::array<NamedBrowserKey, 24> kNamedKeys{{
    {"Enter", WindowKey::kReturn},   {"Escape", WindowKey::kEscape},
    {"Tab", WindowKey::kTabKey},     {"Backspace", WindowKey::kBackspaceKey},
    {"Insert", WindowKey::kIns},     {"Delete", WindowKey::kDel},
    {"Home", WindowKey::kHome},      {"End", WindowKey::kEnd},
    {"ArrowUp", WindowKey::kUp},     {"ArrowDown", WindowKey::kDown},
    {"ArrowLeft", WindowKey::kLeft}, {"ArrowRight", WindowKey::kRight},
    {"PageUp", WindowKey::kPgUp},    {"PageDown", WindowKey::kPgDn},
    {"F1", WindowKey::kF1},          {"F2", WindowKey::kF2},
    {"F3", WindowKey::kF3},          {"F4", WindowKey::kF4},
    {"F5", WindowKey::kF5},          {"F6", WindowKey::kF6},
    {"F7", WindowKey::kF7},          {"F8", WindowKey::kF8},
    {"F9", WindowKey::kF9},          {"F10", WindowKey::kF10},
}};

std::vector<std::string> OneKey(std::string text) {
  if (text.empty()) return {};
  return {std::move(text)};
}

bool OneCharacter(std::string_view name) {
  return !name.empty() && DecodeUtf8(name).second == name.size();
}

}  // namespace

std::vector<std::string> BrowserKeyTexts(const BrowserKeyPress& press) {
  for (const NamedBrowserKey& named : kNamedKeys)
    if (named.name == press.name) return OneKey(KeyTextOf({.key = named.key}));
  if (!OneCharacter(press.name)) return {};
  const bool control = press.ctrl && !press.alt;
  if (control && press.name.size() == 1) {
    const char letter = static_cast<char>(press.name[0] | 0x20);  // Shift does not matter
    return OneKey(KeyTextOf({.key = WindowKey::kLetter, .letter = letter, .ctrl = true}));
  }
  if (control) return {};
  return TextInputKeys(press.name);
}

}  // namespace zav
