#include "main/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../support/headless_app.h"
#include "main/colour_roles.h"
#include "main/design_grid.h"
#include "main/restart.h"
#include "main/shell_loop.h"

namespace zav {
namespace {

using testing_support::HeadlessApp;

TEST(ProbeDisplayMode, TriesTheModesFromBestToWorst) {
  std::vector<int> tried;
  const int mode = ProbeDisplayMode([&tried](int candidate) {
    tried.push_back(candidate);
    return false;
  });
  EXPECT_EQ(tried, (std::vector<int>{9, 8, 7, 4, 3, 2, 1, 10, 0}));
  EXPECT_EQ(mode, 0);  // even a failed text mode is text mode
}

struct ProbeCase {
  std::vector<int> offered;
  bool mono;
  int mode;
  int kind;
  double scale_x;
  double scale_y;
  int max_x;
  int max_y;
};

class StartupMode : public testing::TestWithParam<ProbeCase> {};

TEST_P(StartupMode, TakesTheBestOfferedModeAndItsSetup) {
  const ProbeCase& c = GetParam();
  HeadlessApp h("", c.offered, c.mono);
  h.Start();
  const State& s = h.app.state;
  EXPECT_EQ(s.display_mode, c.mode);
  EXPECT_EQ(h.display.Mode().number, c.mode);
  EXPECT_EQ(static_cast<int>(s.display_kind), c.kind);
  EXPECT_EQ(s.scale_x, c.scale_x);
  EXPECT_EQ(s.scale_y, c.scale_y);
  EXPECT_EQ(s.screen_max_x, c.max_x);
  EXPECT_EQ(s.screen_max_y, c.max_y);
  EXPECT_EQ(s.screen_code, "M");
}

INSTANTIATE_TEST_SUITE_P(
    Offers, StartupMode,
    testing::Values(ProbeCase{{9, 8, 0}, false, 9, 1, 1.0, 1.0, 639, 349},
                    ProbeCase{{8, 3}, false, 8, 1, 1.0, 0.5719, 639, 199},
                    ProbeCase{{7, 0}, false, 7, 1, 1.0, 0.5714285969734192, 639, 199},
                    ProbeCase{{4, 3}, false, 4, 1, 1.0, 1.1428571939468384, 639, 399},
                    ProbeCase{{3}, false, 3, 2, 1.125, 0.9942857027053833, 719, 348},
                    ProbeCase{{2, 1}, false, 2, 2, 1.0, 0.5714285969734192, 639, 199},
                    ProbeCase{{1, 10}, false, 1, 2, 1.0, 0.5714285969734192, 639, 199},
                    ProbeCase{{10, 0}, false, 10, 2, 1.0, 1.0, 639, 349},
                    ProbeCase{{0}, false, 0, 0, 1.0, 1.0, 639, 349},
                    ProbeCase{{0, 20}, true, 20, 0, 1.0, 1.0, 639, 349}));

TEST(Startup, SwitchesTheFortyColumnModesToEighty) {
  for (int mode : {7, 1}) {
    HeadlessApp h("", {mode});
    h.Start();
    EXPECT_EQ(h.display.Width(), 640) << mode;
  }
}

TEST(Startup, SetsThePaletteAndTheTextColours) {
  HeadlessApp ega("", {9});
  ega.Start();
  EXPECT_EQ(ega.display.ColourOf(0), EgaRgb(1));
  EXPECT_EQ(ega.display.ColourOf(2), EgaRgb(62));
  EXPECT_EQ(ega.display.ColourOf(3), EgaRgb(63));

  HeadlessApp text("", {0});
  text.Start();
  EXPECT_EQ(text.display.Foreground(), 14);
  EXPECT_EQ(text.display.Background(), 0);

  HeadlessApp mono("", {0, 20}, true);
  mono.Start();
  EXPECT_EQ(mono.display.Foreground(), 2);

  HeadlessApp two_colour("", {4});
  two_colour.Start();
  EXPECT_EQ(two_colour.display.ColourOf(1), EgaRgb(CgaToEga(15)));
}

TEST(Startup, NotesAMissingSecondPage) {
  HeadlessApp two_pages("", {9});
  two_pages.Start();
  EXPECT_FALSE(two_pages.app.state.second_page_missing);
  HeadlessApp one_page("", {4});
  one_page.Start();
  EXPECT_TRUE(one_page.app.state.second_page_missing);
}

TEST(DesignGrid, LandsOnTheLastDevicePixels) {
  HeadlessApp cga("", {8});
  cga.Start();
  EXPECT_EQ(DeviceY(cga.app.state, 349), 199);
  HeadlessApp hercules("", {3});
  hercules.Start();
  EXPECT_EQ(DeviceX(hercules.app.state, 639), 718);
  EXPECT_EQ(DeviceY(hercules.app.state, 349), 347);
}

struct RoleCase {
  int mode;
  int solution_shown;
  int normal, sketch, result, accent;
};

class ColourRoles : public testing::TestWithParam<RoleCase> {};

TEST_P(ColourRoles, FollowTheDisplayMode) {
  const RoleCase& c = GetParam();
  HeadlessApp h("", {c.mode == 20 ? 0 : c.mode, 20}, c.mode == 20);
  h.Start();
  h.app.state.solution_shown = c.solution_shown;
  const auto colour_after = [&h](void (*role)(App&)) {
    role(h.app);
    return h.display.Foreground();
  };
  EXPECT_EQ(colour_after(NormalColour), c.normal);
  EXPECT_EQ(colour_after(SketchColour), c.sketch);
  EXPECT_EQ(colour_after(ResultColour), c.result);
  EXPECT_EQ(colour_after(AccentColour), c.accent);
}

INSTANTIATE_TEST_SUITE_P(Modes, ColourRoles,
                         testing::Values(RoleCase{0, 0, 15, 7, 14, 1}, RoleCase{8, 0, 15, 7, 14, 0},
                                         RoleCase{9, 0, 3, 1, 2, 0}, RoleCase{7, 0, 3, 1, 2, 0},
                                         RoleCase{10, 0, 3, 1, 3, 0}, RoleCase{10, 1, 1, 1, 3, 0},
                                         RoleCase{20, 0, 11, 11, 2, 2}));

TEST(ColourRoles, LeaveTheTwoColourDisplaysAlone) {
  HeadlessApp h("", {4});
  h.Start();
  h.display.SetColour(0);
  NormalColour(h.app);
  SketchColour(h.app);
  AccentColour(h.app);
  EXPECT_EQ(h.display.Foreground(), 0);
}

TEST(RunShell, ARestartStartsAfreshInInchesAndDegrees) {
  HeadlessApp h("", {9});
  int menus = 0;
  h.app.hooks.main_menu = [&menus](App& app) {
    ++menus;
    if (menus == 1) {
      EXPECT_EQ(app.state.unit_mode, 0);
      app.state.unit_mode = -1;
      app.state.angle_mode = -1;
      app.state.unit_factor = 25.4;
      app.state.queued_key = "x";
      Restart(app);
    }
    EXPECT_EQ(app.state.unit_mode, 0);
    EXPECT_EQ(app.state.angle_mode, 0);
    EXPECT_EQ(app.state.unit_factor, 1.0);
    EXPECT_EQ(app.state.queued_key, "");
    EXPECT_TRUE(app.hooks.main_menu);  // the hooks are not part of the state
  };
  RunShell(h.app);
  EXPECT_EQ(menus, 2);
}

TEST(RunShell, EndsOnProgramEnd) {
  HeadlessApp h("", {9});
  int menus = 0;
  h.app.hooks.main_menu = [&menus](App& app) {
    ++menus;
    EndProgram(app);
  };
  RunShell(h.app);
  EXPECT_EQ(menus, 1);
}

}  // namespace
}  // namespace zav
