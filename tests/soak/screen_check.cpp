#include "screen_check.h"

#include <array>
#include <cctype>
#include <string_view>

#include "platform/display.h"
#include "platform/dump.h"

namespace zav::soak {
namespace {

// The characters the screens are made of: printable ASCII and the few PC characters their
// texts and marks use (the degree sign among them).
bool ScreenCharacter(std::uint8_t code) {
  static constexpr std::array<std::uint8_t, 1> kPcCharacters{248};
  if (code >= 32 && code <= 126) return true;
  for (const std::uint8_t pc : kPcCharacters)
    if (code == pc) return true;
  return false;
}

std::optional<std::string> StrayCharacter(const Page& page) {
  for (int row = 0; row < kTextRows; ++row)
    for (int column = 0; column < kTextColumns; ++column) {
      const std::uint8_t code =
          page.cells[static_cast<std::size_t>(row * kTextColumns + column)].code;
      if (!ScreenCharacter(code))
        return "character code " + std::to_string(code) + " at row " + std::to_string(row + 1) +
               ", column " + std::to_string(column + 1);
    }
  return std::nullopt;
}

// "nan" or "inf" standing as a word of its own, as a number's text spells them ("-nan", "INF)").
// The letters are compared as they stand: the soak types function names in capitals and no
// lower-case "a" or "f", so that no text it typed reads as one of these.
std::optional<std::string> NonFiniteWord(std::string_view dump) {
  static constexpr std::array<std::string_view, 8> kWords{"nan", "NAN", "NaN",      "inf",
                                                          "INF", "Inf", "infinity", "INFINITY"};
  std::string word;
  for (std::size_t at = 0; at <= dump.size(); ++at) {
    const char c = at < dump.size() ? dump[at] : ' ';
    if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
      word += c;
      continue;
    }
    for (const std::string_view non_finite : kWords)
      if (word == non_finite) return "\"" + word + "\" on the screen";
    word.clear();
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ScreenFault(const Display& display) {
  if (auto stray = StrayCharacter(display.VisiblePage())) return stray;
  const std::string dump = ScreenDump(display);
  if (dump.find("Fatal condition") != std::string::npos) return "the fatal-condition screen";
  return NonFiniteWord(dump);
}

}  // namespace zav::soak
