// How the 16 attribute colours land on terminals of each colour depth.

#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include "platform/modes.h"

namespace zav {
namespace {

struct DepthCase {
  ColourCapabilities caps;
  ColourDepth expected;
};

class Depth : public testing::TestWithParam<DepthCase> {};

TEST_P(Depth, FollowsTheTerminal) {
  EXPECT_EQ(ChooseColourDepth(GetParam().caps), GetParam().expected);
}

// The colour count alone does not decide: 88 colours fall back to sixteen, and "truecolor" gives
// kRedefined at 256 colours when the third value is true, but stays at k256 when it is false and
// at kEight with 8 colours.
INSTANTIATE_TEST_SUITE_P(
    Cases, Depth,
    testing::Values(DepthCase{{false, 0, false, false, ""}, ColourDepth::kNone},
                    DepthCase{{true, 2, false, false, ""}, ColourDepth::kNone},
                    DepthCase{{true, 8, false, false, "truecolor"}, ColourDepth::kEight},
                    DepthCase{{true, 16, false, false, ""}, ColourDepth::kSixteen},
                    DepthCase{{true, 88, true, false, "truecolor"}, ColourDepth::kSixteen},
                    DepthCase{{true, 256, true, false, ""}, ColourDepth::k256},
                    DepthCase{{true, 256, false, false, "truecolor"}, ColourDepth::k256},
                    DepthCase{{true, 256, true, false, "truecolor"}, ColourDepth::kRedefined},
                    DepthCase{{true, 256, true, false, "24bit"}, ColourDepth::kRedefined},
                    DepthCase{{true, 1 << 24, false, true, ""}, ColourDepth::kDirect}));

// The colours of the text modes, attribute by attribute.
std::array<Rgb, 16> TextColours() {
  std::array<Rgb, 16> colours;
  // An attribute number is first turned into an EGA colour number, and that into RGB.
  for (int i = 0; i < 16; ++i) colours[static_cast<std::size_t>(i)] = EgaRgb(CgaToEga(i));
  return colours;
}

TEST(Nearest, EachAdapterColourFindsItsOwnStandardColour) {
  // CGA order (blue before red) -> ANSI order (red before blue).
  constexpr std::array<int, 16> kAnsi{0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // The two orders swap bits 0 and 2 and keep bit 3: blue 1 becomes 4, cyan 3 becomes 6, and
  // bright blue 9 becomes 12.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(NearestOf16(TextColours()[static_cast<std::size_t>(i)]),
              kAnsi[static_cast<std::size_t>(i)])
        << i;
}

TEST(Nearest, Of256TakesCubeOrGreyRamp) {
  // Black is expected at 16, the cube's first entry, and not at 0. A cube index is 16 + 36r + 6g +
  // b with levels 0 to 5, so (175, 95, 0) is 16 + 36*3 + 6*1 = 130. The grey ramp starts at 232
  // with grey 8 and rises by 10, so 240 is grey 88.
  EXPECT_EQ(NearestOf256({0, 0, 0}), 16);
  EXPECT_EQ(NearestOf256({255, 255, 255}), 231);
  EXPECT_EQ(NearestOf256({170, 0, 0}), 124);      // (175, 0, 0)
  EXPECT_EQ(NearestOf256({170, 85, 0}), 130);     // brown: (175, 95, 0)
  EXPECT_EQ(NearestOf256({85, 85, 255}), 63);     // (95, 95, 255)
  EXPECT_EQ(NearestOf256({85, 85, 85}), 240);     // grey 88 beats the cube's 95
  EXPECT_EQ(NearestOf256({170, 170, 170}), 248);  // grey 168
}

TEST(Attributes, BrightForegroundIsBoldOnEightColours) {
  const AttributeLooks looks = MapAttributes(TextColours(), ColourDepth::kEight);
  // The low nibble is the foreground and the high nibble the background. In 0x1F, foreground 15
  // becomes colour 7 plus bold, and background 1 becomes ANSI 4. In 0xE1, background 14 loses its
  // brightness and becomes 3.
  EXPECT_EQ(looks[0x1F], (CellColours{7, 4, true, false, false}));  // bright white on blue
  EXPECT_EQ(looks[0x0E], (CellColours{3, 0, true, false, false}));  // yellow on black
  EXPECT_EQ(looks[0x07], (CellColours{7, 0, false, false, false}));
  EXPECT_EQ(looks[0xE1], (CellColours{4, 3, false, false, false}));  // no bright backgrounds
}

TEST(Attributes, SixteenAnd256KeepForegroundAndBackground) {
  // Foreground 14 is ANSI 11 here, so brightness needs no bold.
  EXPECT_EQ(MapAttributes(TextColours(), ColourDepth::kSixteen)[0x1E],
            (CellColours{11, 4, false, false, false}));
  EXPECT_EQ(MapAttributes(TextColours(), ColourDepth::k256)[0x4F],
            (CellColours{231, 124, false, false, false}));
}

TEST(Attributes, TrueColourUsesTheExactColours) {
  // Redefined entries are numbered by attribute colour, base + 14 on base + 1, while direct colour
  // packs the RGB value itself as 0xRRGGBB.
  EXPECT_EQ(MapAttributes(TextColours(), ColourDepth::kRedefined)[0x1E],
            (CellColours{kRedefinedBase + 14, kRedefinedBase + 1, false, false, false}));
  EXPECT_EQ(MapAttributes(TextColours(), ColourDepth::kDirect)[0x1E],
            (CellColours{0xFFFF55, 0x0000AA, false, false, false}));
}

TEST(Attributes, WithoutColoursBrightnessAndInverseRemain) {
  const ModeInfo& mono = *FindMode(20);
  std::array<Rgb, 16> colours;
  for (int i = 0; i < 16; ++i) colours[static_cast<std::size_t>(i)] = AttributeRgb(mono, {}, i, 15);
  const AttributeLooks looks = MapAttributes(colours, ColourDepth::kNone);
  // Both colours stay at -1, and the three flags carry the look: bold for the bright foreground of
  // 0x0B, inverse for 0x70, and the last flag where foreground and background are equal, as in
  // 0x00 and 0x77.
  EXPECT_EQ(looks[0x07], (CellColours{-1, -1, false, false, false}));
  EXPECT_EQ(looks[0x0B], (CellColours{-1, -1, true, false, false}));
  EXPECT_EQ(looks[0x70], (CellColours{-1, -1, false, true, false}));
  EXPECT_EQ(looks[0x00], (CellColours{-1, -1, false, false, true}));
  EXPECT_EQ(looks[0x77], (CellColours{-1, -1, false, true, true}));
}

}  // namespace
}  // namespace zav
