// The real program in the window on SDL's offscreen driver: the main menu as the display's own
// PNG dump has it, and the window's close box ending the program through the exit confirmation.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "main/app.h"
#include "main/shell.h"
#include "offscreen.h"
#include "platform/display.h"
#include "platform/dump.h"
#include "platform/png_reader.h"
#include "platform/png_writer.h"
#include "platform/window_frontend.h"
#include "window_picture.h"

namespace zav {
namespace {

// Passes everything to the window and lets a test step in each time the program goes idle.
class WatchedWindow : public FrontEnd {
 public:
  explicit WatchedWindow(WindowFrontEnd& window) : window_(window) {}

  std::vector<int> OfferedModes() const override { return window_.OfferedModes(); }
  std::string ReadKey() override { return window_.ReadKey(); }
  MouseSample ReadMouse() override { return window_.ReadMouse(); }
  void SetPointerVisible(bool visible) override { window_.SetPointerVisible(visible); }
  void Present(const Display& display) override { window_.Present(display); }
  void WaitForInput(int timeout_ms) override {
    ++waits_;
    OnIdle(waits_);
    window_.WaitForInput(timeout_ms);
  }

 protected:
  virtual void OnIdle(int waits) = 0;
  WindowFrontEnd& window_;

 private:
  int waits_ = 0;
};

class OffscreenProgram : public ::testing::Test, private OffscreenDriver {
 protected:
  WindowFrontEnd window_{{{}, false, {1000, 700}}};
};

// Takes the window's picture the first time the program waits, and ends the run there.
class FirstPicture : public WatchedWindow {
 public:
  using WatchedWindow::WatchedWindow;
  std::optional<RgbImage> picture;

 protected:
  void OnIdle(int) override {
    picture = window_.ReadBack();
    throw InputExhausted{};
  }
};

TEST_F(OffscreenProgram, MainMenuLooksAsItsPngDumpAtFourByThree) {
  FirstPicture front(window_);
  Display display(front.OfferedModes());
  App app(display, front);
  EXPECT_THROW(RunProgram(app), InputExhausted);
  ASSERT_TRUE(front.picture);
  ASSERT_NE(ScreenDump(display).find("Select FUNCTION below, then press ENTER"), std::string::npos)
      << ScreenDump(display);
  EXPECT_EQ(display.Mode().number, 9);  // the probe's first choice: every mode is offered

  const std::string path =
      (std::filesystem::temp_directory_path() / "zav_window_main_menu.png").string();
  WritePng(path, display);
  const RgbImage dump = ReadPng(path);
  std::filesystem::remove(path);
  const PictureCheck check = CheckScaledPicture(*front.picture, dump);
  EXPECT_EQ(check.misplaced, 0) << check.first;
}

// Closes the window once the menu waits; a program still running a few seconds later is
// ended by a second close, which fails the test.
class ClosedOnce : public WatchedWindow {
 public:
  using WatchedWindow::WatchedWindow;

 protected:
  void OnIdle(int waits) override {
    if (waits == 1 || waits == kGiveUpWaits) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }

 private:
  static constexpr int kGiveUpWaits = 100;
};

TEST_F(OffscreenProgram, ClosingTheWindowEndsTheProgramThroughTheExitConfirmation) {
  ClosedOnce front(window_);
  Display display(front.OfferedModes());
  App app(display, front);
  EXPECT_NO_THROW(RunProgram(app));
}

}  // namespace
}  // namespace zav
