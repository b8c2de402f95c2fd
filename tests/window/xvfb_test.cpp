// The program in a real window on a private X server: started with no arguments it opens the
// window, shows the main menu as its PNG dump has it, follows a resize, and takes clicks made
// with xdotool at the places the headless runs click.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/png_reader.h"
#include "platform/window_geometry.h"
#include "window_picture.h"
#include "x_session.h"

namespace zav {
namespace {

using namespace std::chrono_literals;

constexpr int kDeviceWidth = 640;  // mode 9, which the probe picks in a window
constexpr int kDeviceHeight = 350;

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("zav_xvfb_" + name)).string();
}

// The picture of a headless run of the same clicks, which the window must show too.
RgbImage HeadlessPicture(const std::string& script) {
  const std::string keys = TempPath("run.keys"), png = TempPath("run.png");
  std::ofstream(keys) << script;
  RunCapture({ZAV_BINARY, "--script", keys, "--png", png}, DisplayEnvironment(""));
  RgbImage picture = ReadPng(png);
  std::filesystem::remove(keys);
  std::filesystem::remove(png);
  return picture;
}

// The window pixel that shows a device pixel: the inverse of the window's scaling.
int WindowOffset(int device, int picture_extent, int device_extent) {
  const int offset = static_cast<int>((2LL * device + 1) * picture_extent / (2LL * device_extent));
  EXPECT_EQ(SourceIndex(offset, picture_extent, device_extent), device);
  return offset;
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed: the real-window test is skipped";
    for (const char* tool : {"xdotool", "xwd"})
      ASSERT_TRUE(OnPath(tool)) << tool << " is missing (scripts/install-deps.sh installs it)";
    x_.emplace();
    env_ = DisplayEnvironment(x_->Display());
    program_.emplace(std::vector<std::string>{ZAV_BINARY}, env_, false);
    window_ = X({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^ZAV Trig$"});
    window_ = window_.substr(0, window_.find('\n'));
    ASSERT_FALSE(window_.empty()) << "no window appeared";
  }

  std::string X(std::vector<std::string> command) {
    command.insert(command.begin(), {"timeout", "10"});
    return RunCapture(command, env_);
  }

  RgbImage Screenshot() { return ParseXwd(X({"xwd", "-silent", "-id", window_})); }

  // Waits until the window shows the picture; returns the check of the last screenshot.
  PictureCheck AwaitPicture(const RgbImage& expected, RgbImage* shot = nullptr) {
    PictureCheck check;
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms)) {
      const RgbImage image = Screenshot();
      check = CheckScaledPicture(image, expected);
      if (shot) *shot = image;
      if (check.misplaced == 0) break;
    }
    return check;
  }

  WindowSize Size() {
    std::istringstream words(X({"xdotool", "getwindowgeometry", "--shell", window_}));
    WindowSize size;
    for (std::string line; words >> line;) {
      if (line.rfind("WIDTH=", 0) == 0) size.width = std::stoi(line.substr(6));
      if (line.rfind("HEIGHT=", 0) == 0) size.height = std::stoi(line.substr(7));
    }
    return size;
  }

  void Click(int device_x, int device_y) {
    const PictureRect picture = FitPicture(Size());
    const int x = picture.x + WindowOffset(device_x, picture.width, kDeviceWidth);
    const int y = picture.y + WindowOffset(device_y, picture.height, kDeviceHeight);
    X({"xdotool", "mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click",
       "1"});
  }

  double CpuSeconds() {
    std::ifstream stat("/proc/" + std::to_string(program_->Pid()) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index)
      if (index >= 14) ticks += std::stol(field);  // utime and stime
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  std::optional<VirtualX> x_;
  std::vector<std::string> env_;
  std::optional<ChildProcess> program_;
  std::string window_;
};

TEST_F(RealWindow, ShowsTheMainMenuFollowsResizesAndTakesClicks) {
  EXPECT_EQ(Size(), (WindowSize{1280, 960}));  // twice 640 x 480 on a 1920 x 1080 screen
  RgbImage shot;
  const PictureCheck menu = AwaitPicture(HeadlessPicture(""), &shot);
  ASSERT_EQ(menu.misplaced, 0) << menu.first;

  // Blue background, the icon boxes grey inside, the selected Triangle white.
  const PictureRect picture = FitPicture({shot.width, shot.height});
  const auto at = [&](int x, int y) {
    return picture_check::At(shot, picture.x + WindowOffset(x, picture.width, kDeviceWidth),
                             picture.y + WindowOffset(y, picture.height, kDeviceHeight));
  };
  const Rgb blue{0, 0, 170}, grey{170, 170, 170}, white{255, 255, 255};
  EXPECT_EQ(at(20, 60), blue);
  EXPECT_EQ(at(600, 300), blue);
  const int boxes[8][2] = {{294, 132}, {208, 132}, {122, 132}, {466, 132},
                           {380, 132}, {380, 192}, {294, 192}, {208, 192}};
  for (const auto& box : boxes) {
    const Rgb inside = box[0] == 294 && box[1] == 132 ? white : grey;
    EXPECT_EQ(at(box[0], box[1]), inside) << box[0] << "," << box[1];
    EXPECT_EQ(at(box[0] + 50, box[1] + 50), inside) << box[0] << "," << box[1];
    EXPECT_EQ(at(box[0] - 1, box[1] - 1), blue) << box[0] << "," << box[1];
    EXPECT_EQ(at(box[0] + 51, box[1] + 51), blue) << box[0] << "," << box[1];
  }

  // Idle, the program sleeps in the event wait.
  const double cpu_before = CpuSeconds();
  std::this_thread::sleep_for(2s);
  EXPECT_LT(CpuSeconds() - cpu_before, 0.06) << "more than 3% CPU while idle";

  X({"xdotool", "windowsize", window_, "1600", "900"});
  const PictureCheck resized = AwaitPicture(HeadlessPicture(""), &shot);
  EXPECT_EQ(shot.width, 1600);
  EXPECT_EQ(resized.misplaced, 0) << resized.first;

  // The Triangle icon, then F6=Exit on the key line, then the EXIT box of the confirmation.
  Click(319, 157);
  const PictureCheck triangle = AwaitPicture(HeadlessPicture("<click 319 157>"));
  EXPECT_EQ(triangle.misplaced, 0) << triangle.first;
  Click(21 * 8 + 4, 24 * 14 + 7);
  const PictureCheck confirm = AwaitPicture(HeadlessPicture("<click 319 157><cell 25 22>"));
  EXPECT_EQ(confirm.misplaced, 0) << confirm.first;
  Click(319, 200);
  EXPECT_EQ(program_->WaitExit(10s), std::optional<int>(0)) << "the EXIT box did not end it";
}

}  // namespace
}  // namespace zav
