#include "platform/terminal_colours.h"

#include <algorithm>
#include <cstdlib>

namespace zav {
namespace {

// The 16 standard colours as a VGA showed them, in ANSI order (red before blue), so that the
// 16 colours of the emulated adapter each find their own terminal colour.
constexpr std::array<Rgb, 16> kStandard{{{0, 0, 0},
                                         {170, 0, 0},
                                         {0, 170, 0},
                                         {170, 85, 0},
                                         {0, 0, 170},
                                         {170, 0, 170},
                                         {0, 170, 170},
                                         {170, 170, 170},
                                         {85, 85, 85},
                                         {255, 85, 85},
                                         {85, 255, 85},
                                         {255, 255, 85},
                                         {85, 85, 255},
                                         {255, 85, 255},
                                         {85, 255, 255},
                                         {255, 255, 255}}};

constexpr std::array<int, 6> kCubeLevels{0, 95, 135, 175, 215, 255};

int Distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

int NearestCubeLevel(int value) {
  int best = 0;
  for (int i = 1; i < 6; ++i)
    if (std::abs(kCubeLevels[static_cast<std::size_t>(i)] - value) <
        std::abs(kCubeLevels[static_cast<std::size_t>(best)] - value))
      best = i;
  return best;
}

int Luma(Rgb c) {
  return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

// Without colours the attribute survives as light-on-dark or dark-on-light, and bright.
CellColours MonoLook(Rgb foreground, Rgb background) {
  const int fore = Luma(foreground), back = Luma(background);
  CellColours look;
  look.blank = fore == back;
  look.reverse = back > fore || (look.blank && back > 0);
  look.bold = (look.reverse ? back : fore) > 200;
  return look;
}

int Packed(Rgb c) {
  return (c.r << 16) | (c.g << 8) | c.b;
}

CellColours ColourLook(int attribute, Rgb foreground, Rgb background, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::kEight: {
      const int fore = NearestOf16(foreground);
      return {fore & 7, NearestOf16(background) & 7, fore >= 8, false, false};
    }
    case ColourDepth::kSixteen:
      return {NearestOf16(foreground), NearestOf16(background), false, false, false};
    case ColourDepth::k256:
      return {NearestOf256(foreground), NearestOf256(background), false, false, false};
    case ColourDepth::kRedefined:
      return {kRedefinedBase + (attribute & 15), kRedefinedBase + (attribute >> 4), false, false,
              false};
    case ColourDepth::kDirect:
      return {Packed(foreground), Packed(background), false, false, false};
    case ColourDepth::kNone:
      break;
  }
  return MonoLook(foreground, background);
}

}  // namespace

ColourDepth ChooseColourDepth(const ColourCapabilities& caps) {
  if (!caps.has_colours || caps.colours < 8) return ColourDepth::kNone;
  if (caps.direct_rgb && caps.colours >= (1 << 24)) return ColourDepth::kDirect;
  const bool says_24_bit = caps.colorterm == "truecolor" || caps.colorterm == "24bit";
  if (says_24_bit && caps.can_change && caps.colours >= 256) return ColourDepth::kRedefined;
  if (caps.colours >= 256) return ColourDepth::k256;
  if (caps.colours >= 16) return ColourDepth::kSixteen;
  return ColourDepth::kEight;
}

AttributeLooks MapAttributes(const std::array<Rgb, 16>& shown, ColourDepth depth) {
  AttributeLooks looks;
  for (int attribute = 0; attribute < 256; ++attribute)
    looks[static_cast<std::size_t>(attribute)] =
        ColourLook(attribute, shown[static_cast<std::size_t>(attribute & 15)],
                   shown[static_cast<std::size_t>(attribute >> 4)], depth);
  return looks;
}

int NearestOf16(Rgb rgb) {
  int best = 0;
  for (int i = 1; i < 16; ++i)
    if (Distance(rgb, kStandard[static_cast<std::size_t>(i)]) <
        Distance(rgb, kStandard[static_cast<std::size_t>(best)]))
      best = i;
  return best;
}

int NearestOf256(Rgb rgb) {
  const int r = NearestCubeLevel(rgb.r), g = NearestCubeLevel(rgb.g), b = NearestCubeLevel(rgb.b);
  auto level = [](int i) {
    return static_cast<std::uint8_t>(kCubeLevels[static_cast<std::size_t>(i)]);
  };
  const Rgb cube{level(r), level(g), level(b)};
  // The grey ramp 232..255 runs 8, 18, ... 238 and catches greys the cube misses.
  const int grey_step = std::min(std::max((rgb.r + rgb.g + rgb.b) / 3 - 3, 0) / 10, 23);
  const auto grey_value = static_cast<std::uint8_t>(8 + 10 * grey_step);
  const Rgb grey{grey_value, grey_value, grey_value};
  if (Distance(rgb, grey) < Distance(rgb, cube)) return 232 + grey_step;
  return 16 + 36 * r + 6 * g + b;
}

}  // namespace zav
