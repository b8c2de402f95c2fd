// Runs of the whole program that compare one run with another rather than with a golden file:
// an overlay that must leave the screen exactly as it was, and the display mode the start-up
// probe settles on for what the adapter offers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/png_reader.h"
#include "run_program.h"

namespace zav {
namespace {

namespace fs = std::filesystem;
using testing_support::RunResult;
using testing_support::RunZavtrig;
using testing_support::TempFile;

struct Shown {
  std::string dump;  // text rows and colours
  RgbImage picture;
};

Shown RunWith(const std::string& modes, const std::string& keys) {
  const fs::path script = TempFile("run.keys");
  const fs::path picture = TempFile("run.png");
  std::ofstream(script) << keys;
  const RunResult run = RunZavtrig(
      {"--modes", modes, "--colours", "--script", script.string(), "--png", picture.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  Shown shown{run.out, ReadPng(picture.string())};
  fs::remove(script);
  fs::remove(picture);
  return shown;
}

class DeclinedExit : public testing::TestWithParam<const char*> {};

TEST_P(DeclinedExit, LeavesTheMenuExactlyAsItWas) {
  const Shown before = RunWith(GetParam(), "");
  const Shown after = RunWith(GetParam(), "<F6>x");
  const Shown waiting = RunWith(GetParam(), "<F6>");
  EXPECT_EQ(after.dump, before.dump);
  EXPECT_TRUE(after.picture.pixels == before.picture.pixels);
  EXPECT_FALSE(waiting.picture.pixels == before.picture.pixels);  // the box was there
}

INSTANTIATE_TEST_SUITE_P(Modes, DeclinedExit, testing::Values("9", "8", "3", "10", "0"));

struct ProbeCase {
  const char* modes;
  int width;
  int height;
};

class ProbedMode : public testing::TestWithParam<ProbeCase> {};

// The picture of a run has the size of the mode the probe chose.
TEST_P(ProbedMode, IsTheBestModeOffered) {
  const Shown shown = RunWith(GetParam().modes, "");
  EXPECT_EQ(shown.picture.width, GetParam().width);
  EXPECT_EQ(shown.picture.height, GetParam().height);
  EXPECT_NE(shown.dump.find("Select FUNCTION below, then press ENTER"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Offers, ProbedMode,
                         testing::Values(ProbeCase{"8,3", 640, 200}, ProbeCase{"3", 720, 348},
                                         ProbeCase{"3,4", 640, 400}, ProbeCase{"1,10", 640, 200},
                                         ProbeCase{"10,0", 640, 350}));

TEST(ProbedMode, TextOnlyShowsTheList) {
  const Shown shown = RunWith("0", "");
  EXPECT_NE(shown.dump.find(">>Triangle"), std::string::npos);
}

}  // namespace
}  // namespace zav
