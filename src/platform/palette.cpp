#include "platform/palette.h"

namespace zav {
namespace {

constexpr std::array<std::uint8_t, 16> kCgaToEga{0,  1,  2,  3,  4,  5,  20, 7,
                                                 56, 57, 58, 59, 60, 61, 62, 63};

std::uint8_t Gun(int ega_value, int high_bit, int low_bit) {
  int level = ((ega_value >> high_bit) & 1) * 2 + ((ega_value >> low_bit) & 1);
  return static_cast<std::uint8_t>(level * 0x55);
}

}  // namespace

Rgb EgaRgb(int ega_value) {
  ega_value &= 63;
  return {Gun(ega_value, 2, 5), Gun(ega_value, 1, 4), Gun(ega_value, 0, 3)};
}

int CgaToEga(int cga_colour) {
  return kCgaToEga[static_cast<std::size_t>(cga_colour & 15)];
}

std::array<std::uint8_t, 16> DefaultPalette(const ModeInfo&) {
  return kCgaToEga;
}

Rgb AttributeRgb(const ModeInfo& mode, const std::array<std::uint8_t, 16>& palette, int attribute,
                 int two_colour_foreground) {
  attribute &= 15;
  switch (mode.colours) {
    case ColourModel::kEga16:
    case ColourModel::kCga16:
      return EgaRgb(palette[static_cast<std::size_t>(attribute)]);
    case ColourModel::kTwoColour:
      return attribute == 0 ? Rgb{} : EgaRgb(CgaToEga(two_colour_foreground));
    case ColourModel::kMonoGraphics:
      return attribute == 0 ? Rgb{} : attribute == 3 ? Rgb{255, 255, 255} : Rgb{170, 170, 170};
    case ColourModel::kMonoText:
      return attribute == 0 ? Rgb{} : attribute >= 8 ? Rgb{255, 255, 255} : Rgb{170, 170, 170};
  }
  return {};
}

}  // namespace zav
