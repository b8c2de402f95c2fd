#include "savput/screen_save.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/headless_app.h"

namespace zav {
namespace {

using testing_support::HeadlessApp;

void Scribble(Display& display, int first_row, int last_row, char fill, int colour) {
  display.SetColour(colour);
  for (int row = first_row; row <= last_row; ++row) {
    display.MoveCursor(row, 1);
    display.PrintText(std::string(79, fill));
  }
  display.Line(0, 0, display.Width() - 1, display.Height() - 1, colour);
}

TEST(SketchStripSave, PutsTheStripBackAndLeavesTheRowsAbove) {
  HeadlessApp h("", {9});
  h.Start();
  Scribble(h.display, 1, 24, 's', 1);
  const Page before = h.display.VisiblePage();
  SketchStripSave(h.app, 0);
  Scribble(h.display, 1, 24, 'm', 3);  // a problem menu over everything
  SketchStripSave(h.app, 1);
  EXPECT_EQ(h.Row(10), std::string(79, 'm'));
  EXPECT_EQ(h.Row(14), std::string(79, 's'));
  EXPECT_EQ(h.Row(24), std::string(79, 's'));
  EXPECT_EQ(h.display.AttributeAt(20, 5), before.cells[19 * 80 + 4].attribute);
  for (int y = 175; y <= 344; ++y)
    ASSERT_EQ(h.display.PointAt(y, y), before.pixels[static_cast<std::size_t>(y * 640 + y)]) << y;
  EXPECT_FALSE(h.app.state.saved_sketch_strip.has_value());
}

TEST(SketchStripSave, DoesNothingOnATextDisplay) {
  HeadlessApp h("", {0});
  h.Start();
  Scribble(h.display, 14, 24, 's', 7);
  SketchStripSave(h.app, 0);
  Scribble(h.display, 14, 24, 'm', 7);
  SketchStripSave(h.app, 1);
  EXPECT_EQ(h.Row(20), std::string(79, 'm'));
}

class WholeScreen : public testing::TestWithParam<int> {};

TEST_P(WholeScreen, ComesBackUnchanged) {
  HeadlessApp h("", {GetParam(), 20}, GetParam() == 20);
  h.Start();
  Scribble(h.display, 1, 25, 'x', 1);
  h.display.MoveCursor(25, 80);
  h.display.PrintText("z");
  const Page before = h.display.VisiblePage();
  SaveScreen(h.app);
  EXPECT_EQ(h.Row(1), "");
  Scribble(h.display, 1, 24, 'h', 2);
  RestoreScreen(h.app);
  EXPECT_EQ(h.display.VisiblePage().cells, before.cells);
  EXPECT_EQ(h.display.VisiblePage().pixels, before.pixels);
}

// 640 x 350 in sixteen colours does not fit the 64 KB the other areas are held to.
INSTANTIATE_TEST_SUITE_P(Modes, WholeScreen, testing::Values(9, 8, 4, 3, 10, 0, 20));

TEST(SaveArea, ThePrintDialogFitsItsBufferOnEveryGraphicsDisplay) {
  for (int mode : {9, 8, 7, 4, 3, 2, 1, 10}) {
    HeadlessApp h("", {mode});
    h.Start();
    EXPECT_NO_THROW(SaveArea(h.app, ScreenArea::kPrintDialog)) << mode;
    EXPECT_NO_THROW(SaveArea(h.app, ScreenArea::kCalculatorPopup)) << mode;
  }
}

}  // namespace
}  // namespace zav
