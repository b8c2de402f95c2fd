// The frame the window copies to the screen: the dump's picture, plus the text cursor.

#include "platform/window_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/png_writer.h"

namespace zav {
namespace {

// Every call starts from a new WindowFrame, so nothing from an earlier picture can stay in the
// result.
WindowFrame Frame(const Display& display) {
  WindowFrame frame;
  MakeWindowFrame(display, frame);
  return frame;
}

// Keeps the image's row order and packs with PackArgb, so a whole frame compares with a rendered
// page in one vector comparison.
std::vector<std::uint32_t> Packed(const RgbImage& image) {
  std::vector<std::uint32_t> pixels;
  for (const Rgb& p : image.pixels) pixels.push_back(PackArgb(p));
  return pixels;
}

// The sizes are asserted before the pixels, since two pictures of different shape could hold
// equally many pixels. The line ends at Height() - 1 because the modes differ in height.
TEST(WindowFrame, GraphicsModesShowThePixelPlaneThroughThePalette) {
  for (int mode : {9, 8, 4}) {
    SCOPED_TRACE(mode);
    Display display({mode});
    ASSERT_TRUE(display.EnterDisplayMode(mode));
    display.SetPalette(0, 1);
    display.Box(10, 10, 100, 60, 1, true);
    display.Line(0, 0, 639, display.Height() - 1, 2);
    display.SetColour(3);
    display.PrintText("\xF8 OK");
    const WindowFrame frame = Frame(display);
    const RgbImage picture = RenderVisiblePage(display);
    ASSERT_EQ(frame.width, display.Width());
    ASSERT_EQ(frame.height, display.Height());
    EXPECT_EQ(frame.pixels, Packed(picture));
  }
}

// An EGA value holds two bits a colour, the low three worth AA and the high three 55. 62 is binary
// 111110: red and green get AA + 55 = FF, blue only 55, hence FFFF55.
TEST(WindowFrame, PaletteColoursPackAsArgb) {
  Display display({9});
  ASSERT_TRUE(display.EnterDisplayMode(9));
  display.SetPalette(0, 1);   // EGA value 1: dark blue
  display.SetPalette(2, 62);  // 62: yellow
  display.Plot(5, 5, 2);
  const WindowFrame frame = Frame(display);
  EXPECT_EQ(frame.pixels[0], 0xFF0000AAu);
  EXPECT_EQ(frame.pixels[5 * 640 + 5], 0xFFFFFF55u);
}

TEST(WindowFrame, TextModeShowsTheCursorUnderlineOnlyWhileItIsOn) {
  Display display({0});
  ASSERT_TRUE(display.EnterDisplayMode(0));
  display.SetColour(14, 1);
  display.MoveCursor(3, 5);
  display.PrintText("AB");
  const RgbImage picture = RenderVisiblePage(display);
  ASSERT_EQ(picture.width, 640);
  EXPECT_EQ(Frame(display).pixels, Packed(picture));  // cursor off

  // The underline takes the colour of the character under it.
  display.MoveCursor(3, 6);
  display.SetCursorVisible(true);
  const WindowFrame frame = Frame(display);
  std::vector<std::uint32_t> expected = Packed(picture);
  const std::uint32_t cursor = PackArgb(display.ColourOf(14));
  for (int y : {2 * 14 + 11, 2 * 14 + 12})
    std::fill_n(expected.begin() + y * 640 + 5 * 8, 8, cursor);
  EXPECT_EQ(frame.pixels, expected);
}

TEST(FrameStamp, ChangesWithThePageAndWithTheTextCursor) {
  Display display({0});
  ASSERT_TRUE(display.EnterDisplayMode(0));
  const FrameStamp start = StampOf(display);
  EXPECT_EQ(StampOf(display), start);
  display.SetCursorVisible(true);
  const FrameStamp shown = StampOf(display);
  EXPECT_NE(shown, start);
  display.MoveCursor(10, 20);
  EXPECT_NE(StampOf(display), shown);
  const FrameStamp moved = StampOf(display);
  display.PrintText("x");
  // Compares the revision alone, so that a change in the cursor's part of the stamp cannot stand
  // in for the page change.
  EXPECT_NE(StampOf(display).revision, moved.revision);
}

}  // namespace
}  // namespace zav

namespace zav {
namespace {

// The pitch counts pixels and is wider than the 10 visible ones. The last two columns of each row
// lie outside the target and must keep their '?'. Each source pixel becomes 2 columns by 3 rows.
TEST(ScaleFrame, NearestPixelsInTheCentredPictureWithBlackBars) {
  // A, B, C... as pixel values; 4 x 2 into 10 x 6 is an 8 x 6 picture at x 1.
  WindowFrame frame{4, 2, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}};
  constexpr int kPitch = 12;
  std::vector<std::uint32_t> target(kPitch * 6, '?');
  ScaleFrame(frame, target.data(), 10, 6, kPitch);
  std::vector<std::string> rows;
  for (int y = 0; y < 6; ++y) {
    std::string row;
    for (int x = 0; x < kPitch; ++x) {
      const std::uint32_t p = target[static_cast<std::size_t>(y * kPitch + x)];
      row += p == 0xFF000000u ? '.' : static_cast<char>(p);
    }
    rows.push_back(row);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{".AABBCCDD.??", ".AABBCCDD.??", ".AABBCCDD.??",
                                            ".EEFFGGHH.??", ".EEFFGGHH.??", ".EEFFGGHH.??"}));
}

}  // namespace
}  // namespace zav
