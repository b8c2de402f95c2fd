#pragma once
// The PC character set of the display: code 0..255 <-> Unicode, and UTF-8 for dumps and terminals.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zav {

// The glyph the display shows for a character code (248 is the degree sign, 179..218 the box
// drawing set, 1..31 the pictographs; 0 shows as a blank).
char32_t CodeToUnicode(std::uint8_t code);

// The character code for a Unicode character, if the PC set has it.
std::optional<std::uint8_t> UnicodeToCode(char32_t ch);

void AppendUtf8(std::string& out, char32_t ch);

// Decodes one UTF-8 character at the front of text; returns it and how many bytes it took.
// An invalid sequence yields U+FFFD and one byte.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text);

// A string of character codes as UTF-8.
std::string CodesToUtf8(std::string_view codes);

}  // namespace zav
