// The display modes a terminal offers to the start-up probe.

#include "platform/terminal_modes.h"

#include <gtest/gtest.h>

namespace zav {
namespace {

struct ModesCase {
  const char* what;
  TerminalAbilities abilities;
  std::vector<int> expected;
};

void PrintTo(const ModesCase& c, std::ostream* out) {
  *out << c.what;
}

class Offered : public testing::TestWithParam<ModesCase> {};

TEST_P(Offered, FollowsTheTerminalAndTheUser) {
  EXPECT_EQ(TerminalModes(GetParam().abilities), GetParam().expected);
}

using D = ColourDepth;

INSTANTIATE_TEST_SUITE_P(
    Cases, Offered,
    testing::Values(
        ModesCase{"256 colours", {D::k256, false, true, true, {}}, {9, 0}},
        ModesCase{"redefined colours", {D::kRedefined, false, true, true, {}}, {9, 0}},
        ModesCase{"24-bit colours", {D::kDirect, false, true, true, {}}, {9, 0}},
        ModesCase{"16 colours are the user's scheme", {D::kSixteen, false, true, true, {}}, {0}},
        ModesCase{"the Linux console", {D::kEight, false, true, true, {}}, {0}},
        ModesCase{"no colours", {D::kNone, true, true, true, {}}, {0, 20}},
        ModesCase{"--mono on a colour terminal", {D::k256, true, true, true, {}}, {0, 20}},
        ModesCase{"no braille in the locale", {D::kDirect, false, false, true, {}}, {0}},
        ModesCase{"switched off", {D::k256, false, true, false, {}}, {0}},
        ModesCase{"--modes 0", {D::k256, false, true, true, {0}}, {0}},
        ModesCase{"--modes 9", {D::k256, false, true, true, {9}}, {9}},
        ModesCase{"--modes 0,9 in probe order", {D::k256, false, true, true, {0, 9}}, {9, 0}},
        ModesCase{"--modes 9 where it cannot show", {D::kEight, false, true, true, {9}}, {0}},
        ModesCase{"--modes 8, which no terminal shows", {D::k256, false, true, true, {8}}, {0}},
        ModesCase{"--modes 20 on a mono terminal", {D::kNone, true, true, true, {20}}, {20}}));

}  // namespace
}  // namespace zav
