// Where the 4:3 picture sits in the window and which device pixel lies under the pointer.

#include "platform/window_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zav {
namespace {

TEST(FitPicture, LargestCentredFourByThree) {
  struct Case {
    WindowSize window;
    PictureRect picture;
  };
  const Case cases[] = {
      {{1280, 960}, {0, 0, 1280, 960}},      // exactly 4:3
      {{1920, 1080}, {240, 0, 1440, 1080}},  // wide: bars left and right
      {{800, 1000}, {0, 200, 800, 600}},     // tall: bars above and below
      {{1001, 700}, {34, 0, 933, 700}},      // 933.33 rounds down, the odd pixel goes right
      {{1000, 701}, {32, 0, 935, 701}},      // 934.67 rounds up
      {{321, 240}, {0, 0, 320, 240}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitPicture(c.window), c.picture) << c.window.width << "x" << c.window.height;
}

TEST(DefaultWindowSize, TwiceVgaWhereItFitsElseTheLargestThatDoes) {
  EXPECT_EQ(DefaultWindowSize({1920, 1080}), (WindowSize{1280, 960}));
  EXPECT_EQ(DefaultWindowSize({2560, 1400}), (WindowSize{1280, 960}));
  // 1366 x 768 laptop: 720 rows are left under the title bar.
  EXPECT_EQ(DefaultWindowSize({1366, 768}), (WindowSize{960, 720}));
  EXPECT_EQ(DefaultWindowSize({1280, 1024}), (WindowSize{1264, 948}));
}

// Nearest-pixel scaling gives every source pixel a run of window pixels, runs differing by at
// most one, in order: no pixel is lost or doubled out of place.
TEST(SourceIndex, EverySourcePixelGetsAnEvenRun) {
  struct Case {
    int picture;
    int source;
  };
  for (const Case c : {Case{960, 350}, Case{960, 200}, Case{1280, 640}, Case{933, 720},
                       Case{700, 348}, Case{240, 350}}) {
    std::vector<int> runs(static_cast<std::size_t>(c.source), 0);
    int previous = 0;
    for (int offset = 0; offset < c.picture; ++offset) {
      const int index = SourceIndex(offset, c.picture, c.source);
      ASSERT_GE(index, previous);
      ASSERT_LE(index, previous + (c.picture < c.source ? 2 : 1));
      previous = index;
      ++runs[static_cast<std::size_t>(index)];
    }
    if (c.picture < c.source) continue;  // shrinking drops pixels by nature
    const auto [shortest, longest] = std::minmax_element(runs.begin(), runs.end());
    EXPECT_GE(*shortest, c.picture / c.source) << c.picture << " " << c.source;
    EXPECT_LE(*longest - *shortest, 1) << c.picture << " " << c.source;
  }
}

TEST(WindowToDevice, PointerLandsOnThePixelShownUnderIt) {
  // 640 x 200 in a wide window: picture 1280 x 960 at x 320.
  const PictureRect picture = FitPicture({1920, 960});
  ASSERT_EQ(picture, (PictureRect{320, 0, 1280, 960}));
  EXPECT_EQ(WindowToDevice(picture, 640, 200, 320, 0), (DevicePoint{0, 0}));
  EXPECT_EQ(WindowToDevice(picture, 640, 200, 1599, 959), (DevicePoint{639, 199}));
  EXPECT_EQ(WindowToDevice(picture, 640, 200, 321, 4), (DevicePoint{0, 0}));
  EXPECT_EQ(WindowToDevice(picture, 640, 200, 322, 5), (DevicePoint{1, 1}));  // 4.8 rows a pixel
  EXPECT_EQ(WindowToDevice(picture, 640, 350, 960, 480), (DevicePoint{320, 175}));
  // On the bars and outside the window the nearest edge pixel.
  EXPECT_EQ(WindowToDevice(picture, 640, 350, 10, 500), (DevicePoint{0, 182}));
  EXPECT_EQ(WindowToDevice(picture, 640, 350, 1900, -5), (DevicePoint{639, 0}));
  EXPECT_EQ(WindowToDevice(picture, 720, 348, 1599, 959), (DevicePoint{719, 347}));
}

}  // namespace
}  // namespace zav
