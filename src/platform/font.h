#pragma once
// Bitmap fonts of the display, 8 dots wide, 8, 14 or 16 rows high, indexed by PC character code.
// The glyphs are converted at build time from a packaged console font.

#include <cstdint>

namespace zav {

// The rows of a glyph (bit 7 = leftmost dot). height is 8, 14 or 16; any other height gets the
// nearest smaller font.
const std::uint8_t* GlyphRows(int height, std::uint8_t code);

}  // namespace zav
