// Whatever a machinist hammers on the keyboard, the program answers and never falls over:
// seeded random key sequences over every screen reachable from the main menu, in colour,
// two-colour and text modes. A crash, a sanitizer report or a hang fails the run; F6 is left
// out so that a run ends only when its keys do.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "run_program.h"

namespace zav {
namespace {

using testing_support::RunPlace;
using testing_support::RunZavtrig;
using testing_support::TempDir;

const std::vector<std::string>& KeyAlphabet() {
  static const std::vector<std::string> keys{
      "<Enter>", "<Enter>", "<Enter>",  "<Enter>", "<Esc>", "<Up>",   "<Down>",  "<Left>",
      "<Right>", "<Home>",  "<End>",    "<Ins>",   "<Del>", "<Bksp>", "<Tab>",   "<PgUp>",
      "<PgDn>",  "<F1>",    "<F2>",     "<F3>",    "<F4>",  "<F5>",   "<F7>",    "<F8>",
      "<F9>",    "<F10>",   "<Ctrl-Y>", "1",       "2",     "3",      "4",       "5",
      "0",       ".",       "-",        "+",       "*",     "/",      "^",       "\\",
      "(",       ")",       "[",        "]",       "$",     "=",      "\"",      "x",
      "q",       "r",       "y",        "n",       "s",     "i",      "<Space>", "<cell 7 20>"};
  return keys;
}

std::string RandomScript(unsigned seed) {
  std::mt19937 random(seed);
  const auto& keys = KeyAlphabet();
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  std::uniform_int_distribution<int> length(20, 250);
  std::string script;
  for (int n = length(random); n > 0; --n) script += keys[pick(random)];
  return script;
}

class RandomKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(RandomKeys, ProgramAnswersEveryKeyAndEndsCleanly) {
  for (unsigned seed = 0; seed < 25; ++seed) {
    TempDir dir;
    const std::string script = RandomScript(seed);
    const auto run =
        RunZavtrig({"--script", "-", "--modes", GetParam()}, script,
                   RunPlace{dir.Path(), {"ZAVTRIG_PRINTER=" + (dir / "sheet.txt").string()}});
    ASSERT_EQ(run.status, 0) << "seed " << seed << ": " << run.err << "\nkeys: " << script;
    EXPECT_EQ(run.err, "") << "seed " << seed << "\nkeys: " << script;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 25) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomKeys, ::testing::Values("9", "8", "3", "0"),
                         [](const ::testing::TestParamInfo<const char*>& mode) {
                           return std::string("Mode") + mode.param;
                         });

}  // namespace
}  // namespace zav
