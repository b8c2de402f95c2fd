#include "input/function_key_line.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/headless_app.h"

namespace zav {
namespace {

using testing_support::HeadlessApp;

const std::string kKeyLine =
    "F1=Help  F5=Calc  F6=Exit  F7=Print  F8=DMS<>DD  F9=IN<>MM  F10=Menu  R/ESC=Top";

struct WordsCase {
  const char* screen;
  std::string row2;
  std::string row3;
};

class ModeWords : public testing::TestWithParam<WordsCase> {};

TEST_P(ModeWords, FollowTheScreen) {
  HeadlessApp h("", {9});
  h.Start();
  h.app.state.screen_code = GetParam().screen;
  DrawFunctionKeyLine(h.app);
  EXPECT_EQ(h.Row(2), GetParam().row2);
  EXPECT_EQ(h.Row(3), GetParam().row3);
  EXPECT_EQ(h.Row(25), kKeyLine);
}

INSTANTIATE_TEST_SUITE_P(Screens, ModeWords,
                         testing::Values(WordsCase{"M", "", ""},
                                         WordsCase{"A", "  DEG.MIN.SEC", "    INCHES"},
                                         WordsCase{"E", "    INCHES", ""},
                                         WordsCase{"SP", "    INCHES", ""}));

TEST(DrawFunctionKeyLine, KeepsTheLayoutTheCursorAndDrawsTheSeparator) {
  HeadlessApp h("", {8});
  h.Start();
  h.app.state.current_layout = "mine";
  h.display.MoveCursor(7, 30);
  DrawFunctionKeyLine(h.app);
  EXPECT_EQ(h.app.state.current_layout, "mine");
  EXPECT_EQ(h.display.CursorRow(), 7);
  EXPECT_EQ(h.display.CursorColumn(), 30);
  EXPECT_EQ(h.display.PointAt(0, 192), 7);  // floor(336 x 0.5719), in the sketch colour
  EXPECT_EQ(h.display.PointAt(639, 192), 7);
  EXPECT_EQ(h.display.Foreground(), 15);  // normal colour
  EXPECT_EQ(h.app.state.unit_suffix, " in.");
  EXPECT_EQ(h.app.state.area_suffix, " sq/in.");
}

TEST(DrawFunctionKeyLine, TextModesSeparateWithUnderscoresOnlyInColour) {
  HeadlessApp text("", {0});
  text.Start();
  DrawFunctionKeyLine(text.app);
  EXPECT_EQ(text.Row(24), std::string(80, '_'));
  HeadlessApp mono("", {0, 20}, true);
  mono.Start();
  DrawFunctionKeyLine(mono.app);
  EXPECT_EQ(mono.Row(24), "");
  EXPECT_EQ(mono.Row(25), kKeyLine);
}

TEST(ToggleAngleMode, SwitchesTheWordAndOnTheMenuShowsNone) {
  HeadlessApp h("", {9});
  h.Start();
  ToggleAngleMode(h.app);
  EXPECT_EQ(h.app.state.angle_mode, -1);
  EXPECT_EQ(h.Row(2), "");
  h.app.state.screen_code = "C";
  ToggleAngleMode(h.app);
  EXPECT_EQ(h.app.state.angle_mode, 0);
  EXPECT_EQ(h.Row(2), "  DEG.MIN.SEC");
  ToggleAngleMode(h.app);
  EXPECT_EQ(h.Row(2), "  DEG.DECIMAL");
  EXPECT_EQ(h.app.state.pending_event, 0);
}

TEST(ToggleUnitMode, MultipliesAShownSolutionAndPostsTheRedisplay) {
  HeadlessApp h("", {9});
  h.Start();
  State& s = h.app.state;
  s.screen_code = "A";
  s.solution_shown = 1;
  s.solution_unit_mode = 0;  // solved in inches
  ToggleUnitMode(h.app);
  EXPECT_EQ(s.unit_mode, -1);
  EXPECT_EQ(s.unit_factor, 25.4);
  EXPECT_EQ(s.pending_event, 1);
  EXPECT_EQ(s.unit_suffix, " mm ");
  EXPECT_EQ(s.area_suffix, " sq/mm ");
  EXPECT_EQ(h.Row(3), "  MILLIMETERS");
  s.pending_event = 0;
  ToggleUnitMode(h.app);
  EXPECT_EQ(s.unit_factor, 1.0);
  EXPECT_EQ(s.pending_event, 1);

  s.solution_unit_mode = -1;  // solved in millimetres, now shown in inches
  ToggleUnitMode(h.app);
  EXPECT_EQ(s.unit_factor, 1.0);
  ToggleUnitMode(h.app);
  EXPECT_EQ(s.unit_factor, 0.03937007859349251);
}

TEST(ToggleUnitMode, WithoutASolutionOnlySwitchesTheMode) {
  HeadlessApp h("", {9});
  h.Start();
  ToggleUnitMode(h.app);
  EXPECT_EQ(h.app.state.unit_mode, -1);
  EXPECT_EQ(h.app.state.unit_factor, 1.0);
  EXPECT_EQ(h.app.state.pending_event, 0);
}

}  // namespace
}  // namespace zav
