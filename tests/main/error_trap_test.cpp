#include "main/error_trap.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/headless_app.h"
#include "main/restart.h"
#include "main/shell_loop.h"
#include "main/wait_key.h"
#include "platform/device_error.h"
#include "platform/keys.h"

namespace zav {
namespace {

using testing_support::HeadlessApp;

TEST(FatalMessage, NamesTheErrorOrGivesItsCode) {
  const std::pair<int, const char*> cases[] = {
      {7, "Fatal condition - OUT OF MEMORY 7"},
      {11, "Fatal condition - DIVIDE BY ZERO"},
      {14, "Fatal condition - OUT OF MEMORY 14"},
      {24, "Fatal condition - DEVICE TIMEOUT"},
      {25, "Fatal condition - DEVICE FAULT"},
      {27, "Fatal condition - OUT OF PAPER"},
      {57, "Fatal condition - DEVICE I/O ERROR"},
      {64, "Fatal condition - BAD FILE NAME"},
      {71, "Fatal condition - DISK NOT READY or PRINTER OFF LINE"},
      {5, "Fatal condition - Error code = "},
      {0, "Fatal condition - Error code = "},
  };
  for (const auto& [number, message] : cases) EXPECT_EQ(FatalMessage(number), message) << number;
}

// A main menu that fails once with the given error, and counts how often it was started.
struct FailingMenu {
  int error;
  int starts = 0;
  void operator()(App& app) {
    if (++starts == 1) {
      app.state.unit_mode = -1;
      RaiseError(error);
    }
    EXPECT_EQ(app.state.unit_mode, 0);  // a fresh start
  }
};

TEST(ErrorTrap, ShowsTheFatalScreenAndRestartsOnAKey) {
  HeadlessApp h("x", {9});
  FailingMenu menu{kDivisionByZeroError};
  h.app.hooks.main_menu = [&menu](App& app) { menu(app); };
  // The fatal screen is what shows when the script's one key has not been typed yet.
  HeadlessApp shown("", {9});
  FailingMenu shown_menu{kDivisionByZeroError};
  shown.app.hooks.main_menu = [&shown_menu](App& app) { shown_menu(app); };
  EXPECT_THROW(RunShell(shown.app), InputExhausted);
  EXPECT_EQ(shown.Row(5), "      Fatal condition - DIVIDE BY ZERO 11");
  EXPECT_EQ(shown.Row(6), "      Press F6 to exit, any other key to RESTART");

  RunShell(h.app);
  EXPECT_EQ(menu.starts, 2);
}

TEST(ErrorTrap, F6AndEnterOnTheFatalScreenEndTheProgram) {
  HeadlessApp h("<F6><Enter>", {9});
  FailingMenu menu{kDivisionByZeroError};
  h.app.hooks.main_menu = [&menu](App& app) { menu(app); };
  bool asked = false;
  h.app.hooks.confirm_exit = [&asked](App& app) {
    asked = true;
    WaitKey(app);
    if (app.state.last_key == kEnter) EndProgram(app);
  };
  RunShell(h.app);
  EXPECT_TRUE(asked);
  EXPECT_EQ(menu.starts, 1);
}

TEST(ErrorTrap, AnErrorWithoutItsOwnTextShowsItsCode) {
  HeadlessApp h("", {0});
  FailingMenu menu{99};
  h.app.hooks.main_menu = [&menu](App& app) { menu(app); };
  EXPECT_THROW(RunShell(h.app), InputExhausted);
  EXPECT_EQ(h.Row(5), "      Fatal condition - Error code =  99");
}

TEST(ErrorTrap, OutOfMemoryIsError7) {
  HeadlessApp h("", {9});
  int starts = 0;
  h.app.hooks.main_menu = [&starts](App&) {
    if (++starts == 1) throw std::bad_alloc();
  };
  EXPECT_THROW(RunShell(h.app), InputExhausted);
  EXPECT_EQ(h.Row(5), "      Fatal condition - OUT OF MEMORY 7 7");
}

TEST(ErrorTrap, AnErrorAfterARestartRequestIsTheRestart) {
  HeadlessApp h("", {9});
  int starts = 0;
  h.app.hooks.main_menu = [&starts](App& app) {
    if (++starts > 1) return;
    app.state.last_key = kRestartKey;
    RaiseError(kDivisionByZeroError);
  };
  RunShell(h.app);
  EXPECT_EQ(starts, 2);
}

TEST(ErrorTrap, OverflowClearsTheTextWindowAndGoesOn) {
  HeadlessApp h("", {9});
  h.Start();
  h.display.SetTextWindow(3, 10);
  h.display.MoveCursor(4, 1);
  h.display.PrintText("partial result");
  h.display.MoveCursor(20, 1);
  h.display.PrintText("kept?");
  ClearAfterOverflow(h.app);
  EXPECT_EQ(h.Row(4), "");
  EXPECT_EQ(h.Row(20), "");  // the window is the whole screen first
  EXPECT_EQ(h.display.CursorRow(), 5);
  EXPECT_EQ(h.display.CursorColumn(), 7);
  EXPECT_EQ(h.app.state.text_window_bottom, 25);
}

TEST(ErrorTrap, AMissingFileIsLeftToTheOpener) {
  HeadlessApp h("", {9});
  h.Start();
  MarkFileNotFound(h.app);
  EXPECT_EQ(h.app.state.entry_error_flag, 255);
}

}  // namespace
}  // namespace zav
