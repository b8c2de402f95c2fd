// The headless front end, the screen and colour dumps and the PNG picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/display.h"
#include "platform/dump.h"
#include "platform/font.h"
#include "platform/headless.h"
#include "platform/modes.h"
#include "platform/png_reader.h"
#include "platform/png_writer.h"
#include "platform/script.h"

namespace zav {
namespace {

// Drives the scripted front end, the text and colour dumps and the PNG code through a real
// Display, checking results cell by cell or pixel by pixel. Front-end tests parse a script and
// then poll keys and mouse, since the order of polls decides which event is taken. Dump and
// picture tests enter a mode first, because the mode fixes the cell size and resolution behind the
// expected numbers. Screen positions are given as row, column from 1, while pixels count from 0 at
// the top left.
std::vector<int> AllModes() {
  return {AllModeNumbers().begin(), AllModeNumbers().end()};
}

// Call this from inside a running test, since current_test_info() is null elsewhere. The test's
// name in the path keeps files of differently named tests apart.
std::string TempPath(const std::string& name) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  return (std::filesystem::temp_directory_path() /
          (std::string("zav_") + test->name() + "_" + name))
      .string();
}

TEST(HeadlessFrontEnd, OffersAllModesUnlessTold) {
  EXPECT_EQ(HeadlessFrontEnd({}).OfferedModes(), AllModes());
  EXPECT_FALSE(HeadlessFrontEnd({}).MonoAdapter());
  HeadlessFrontEnd mono({}, {{0, 20}, true});
  EXPECT_EQ(mono.OfferedModes(), (std::vector<int>{0, 20}));
  EXPECT_TRUE(mono.MonoAdapter());
}

TEST(HeadlessFrontEnd, ClickIsPressThenReleaseOnLaterPolls) {
  HeadlessFrontEnd front(ParseScript("<click 10 20>x"));
  // Reading keys does not skip over a waiting mouse event, so "x" stays hidden until both halves
  // of the click are taken.
  EXPECT_EQ(front.ReadKey(), "");  // the click is next in line
  EXPECT_EQ(front.ReadMouse(), (MouseSample{1, 10, 20}));
  front.WaitForInput(50);
  EXPECT_EQ(front.ReadMouse(), (MouseSample{0, 10, 20}));
  EXPECT_EQ(front.ReadMouse(), (MouseSample{0, 10, 20}));  // the state holds
  EXPECT_EQ(front.ReadKey(), "x");
  EXPECT_EQ(front.ReadKey(), "");
  // Waiting with no events left throws, so a script that runs out ends the program instead of
  // leaving it waiting.
  EXPECT_THROW(front.WaitForInput(50), InputExhausted);
}

TEST(HeadlessFrontEnd, KeysAndMouseKeepScriptOrder) {
  HeadlessFrontEnd front(ParseScript("a<rclick 3 4><F1>"));
  // The key "a" comes first, so this poll takes nothing and reports the starting state.
  EXPECT_EQ(front.ReadMouse(), (MouseSample{0, 0, 0}));
  EXPECT_EQ(front.ReadKey(), "a");
  EXPECT_EQ(front.ReadMouse(), (MouseSample{2, 3, 4}));
  EXPECT_EQ(front.ReadKey(), "");
  EXPECT_EQ(front.ReadMouse(), (MouseSample{0, 3, 4}));
  // The explicit length keeps the leading NUL, at which a plain literal would end.
  EXPECT_EQ(front.ReadKey(), std::string("\0;", 2));
  EXPECT_EQ(front.EventsLeft(), 0u);
}

TEST(HeadlessFrontEnd, CellClickLandsMidCellOfTheModeShownAtPlayback) {
  Display display(AllModes());
  HeadlessFrontEnd front(ParseScript("<cell 3 5><cell 3 5>"));
  front.SetDisplay(display);
  ASSERT_TRUE(display.EnterDisplayMode(9));  // 8 x 14 cells
  // Row 3, column 5 gives x = 4 * 8 + 4 = 36 and y = 2 * 14 + 7 = 35.
  EXPECT_EQ(front.ReadMouse(), (MouseSample{1, 36, 35}));
  EXPECT_EQ(front.ReadMouse(), (MouseSample{0, 36, 35}));
  ASSERT_TRUE(display.EnterDisplayMode(8));  // 8 x 8 cells
  // The second click was parsed along with the first, yet uses the new cell height: y = 2 * 8 + 4
  // = 20.
  EXPECT_EQ(front.ReadMouse(), (MouseSample{1, 36, 20}));
}

TEST(ScreenDump, RowsInUtf8WithoutTrailingBlanks) {
  Display display(AllModes());
  ASSERT_TRUE(display.EnterDisplayMode(9));
  display.MoveCursor(2, 3);
  display.PrintText("45\xF8   ");
  display.MoveCursor(25, 78);
  display.PrintText("\xC4\xC4\xC4");
  std::string expected = "\n  45°\n" + std::string(23, '\n');
  // Row 25 is the last of the 25 line ends, so its text goes just before the final newline: 77
  // blanks, then columns 78 to 80. Filling the last cell must not scroll the screen.
  expected.insert(expected.size() - 1, std::string(77, ' ') + "───");
  EXPECT_EQ(ScreenDump(display), expected);
}

TEST(ColourDump, ForegroundOfEveryCell) {
  Display display(AllModes());
  ASSERT_TRUE(display.EnterDisplayMode(0));
  display.SetColour(14, 1);
  display.MoveCursor(1, 1);
  display.PrintText("A");
  display.SetColour(2, 0);
  display.MoveCursor(25, 80);
  display.PrintText("B");
  const std::string dump = ColourDump(display);
  // Each row takes 80 cells and a newline, so row r, column c sits at (r - 1) * 81 + (c - 1).
  ASSERT_EQ(dump.size(), 25u * 81u);
  EXPECT_EQ(dump[0], 'E');  // yellow on blue dumps the foreground only
  EXPECT_EQ(dump[24 * 81 + 79], '2');
  for (std::size_t row = 0; row < 25; ++row) EXPECT_EQ(dump[row * 81 + 80], '\n');
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Png, GraphicsModeAtItsResolution) {
  Display display(AllModes());
  ASSERT_TRUE(display.EnterDisplayMode(9));
  display.Plot(10, 20, 4);
  const std::string path = TempPath("mode9.png");
  WritePng(path, display);
  const std::string bytes = FileBytes(path);
  // The signature, chunk length, chunk type and two four-byte sizes make 24 bytes. Stopping here
  // on a short file keeps substr from throwing.
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1A\n");
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\x5E", 8));  // 640 x 350
  const RgbImage image = ReadPng(path);
  EXPECT_EQ(image, RenderVisiblePage(display));
  EXPECT_EQ(image.pixels[20 * 640 + 10], display.ColourOf(4));
  EXPECT_EQ(image.pixels[0], display.ColourOf(0));
  std::filesystem::remove(path);
}

TEST(Png, GraphicsModeOf200Lines) {
  Display display(AllModes());
  ASSERT_TRUE(display.EnterDisplayMode(8));
  const RgbImage image = RenderVisiblePage(display);
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 200);
}

TEST(Png, TextModeDrawsCellsWithTheTallFont) {
  Display display(AllModes());
  ASSERT_TRUE(display.EnterDisplayMode(0));
  display.SetColour(14, 1);
  display.MoveCursor(2, 3);
  display.PrintText("A");
  const RgbImage image = RenderVisiblePage(display);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 350);
  const std::uint8_t* glyph = GlyphRows(14, 'A');
  int dots = 0;
  for (int dy = 0; dy < 14; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      const bool dot = (glyph[dy] >> (7 - dx)) & 1;
      dots += dot;
      // Row 2, column 3 starts at y = 14, x = 16. The top bit of a glyph row is its leftmost dot,
      // hence the shift by 7 - dx.
      EXPECT_EQ(image.pixels[static_cast<std::size_t>((14 + dy) * 640 + 16 + dx)],
                display.ColourOf(dot ? 14 : 1));
    }
  // Without this a blank glyph would pass, as the loop would then expect background throughout.
  EXPECT_GT(dots, 10);
}

TEST(Png, UnwritablePathIsAnError) {
  Display display(AllModes());
  ASSERT_TRUE(display.EnterDisplayMode(9));
  try {
    WritePng("/nonexistent-dir/screen.png", display);
    FAIL() << "no error";
  } catch (const PngError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent-dir/screen.png"), std::string::npos);
  }
}

TEST(Png, ReadingRejectsOtherFiles) {
  const std::string path = TempPath("not.png");
  // The temporary stream closes at the end of this statement, so the text is on file before
  // ReadPng opens it.
  std::ofstream(path) << "plain text";
  EXPECT_THROW(ReadPng(path), PngError);
  EXPECT_THROW(ReadPng(TempPath("missing.png")), PngError);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace zav
