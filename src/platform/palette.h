#pragma once
// Attribute -> EGA 64-colour value -> RGB, as the adapters produced them.

#include <array>
#include <cstdint>

#include "platform/modes.h"

namespace zav {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// EGA colour value 0..63 (bits: r g b R G B, lower case = one third, capitals = two thirds).
Rgb EgaRgb(int ega_value);

// The 16 CGA/text colour numbers as EGA values (6 = brown is 20, not 6).
int CgaToEga(int cga_colour);

// The palette an adapter loads when the mode is entered: attribute -> EGA value.
std::array<std::uint8_t, 16> DefaultPalette(const ModeInfo& mode);

// RGB of an attribute under a palette in a mode, the way the monitor showed it.
Rgb AttributeRgb(const ModeInfo& mode, const std::array<std::uint8_t, 16>& palette, int attribute,
                 int two_colour_foreground);

}  // namespace zav
