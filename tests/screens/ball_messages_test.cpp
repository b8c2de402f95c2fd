// Every message of the ball checks through the real program on a text display: the failure
// line on its row, the form kept above it and the prompt below. Zero angles and heights, which
// would divide by zero, end here too rather than on the fatal-condition screen.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace zav {
namespace {

using testing_support::RunZavtrig;

struct MessageCase {
  const char* problem_keys;  // from the ball-check menu to the problem's form
  const char* form_keys;
  int row;
  const char* message;
  int prompt_row;
};

constexpr const char* kP1 = "<Enter>";
constexpr const char* kP2 = "<Down><Enter>";
constexpr const char* kP3 = "<Down><Down><Enter>";
constexpr const char* kP4 = "<Down><Down><Down><Enter>";

const MessageCase kCases[] = {
    {kP1, "<Enter>1<Enter>.5<Enter><Enter>", 10, "If angle A not present require both SC's and H",
     12},
    {kP1, "60<Enter>.5<Enter>1<Enter><Enter>", 10, "Lower SC greater than Upper SC", 12},
    {kP1, "<Enter>1<Enter>.5<Enter>0<Enter>", 10, "Height must be greater than zero", 12},
    {kP1, "0<Enter>1<Enter>.5<Enter><Enter>", 10, "Angle must be greater than zero", 12},
    {kP2, "<Enter>1<Enter>.5<Enter><Enter>", 12, "Require angle A and Length", 15},
    {kP2, "60<Enter>1<Enter><Enter><Enter>", 12, "Require at least three parts", 15},
    {kP2, "60<Enter>.5<Enter>1<Enter><Enter>", 12, "small ball diameter greater then large balls",
     15},
    {kP2, "<Enter>1<Enter>.5<Enter>.25<Enter>", 12, "Length or ball diameter(s) invalid", 15},
    {kP2, "<Enter>1<Enter>.5<Enter>.3<Enter>", 12, "Calculated angle is 180 degrees or greater",
     15},
    {kP2, "0<Enter>1<Enter>.5<Enter><Enter>", 12, "Angle must be greater than zero", 15},
    {kP3, "<Enter>1<Enter>.5<Enter>.1<Enter>0<Enter><Enter><Enter>", 13,
     "Depth(s) or ball diameter(s) invalid", 16},
    // The tops exactly half the balls' difference apart.
    {kP3, "<Enter>1<Enter>.5<Enter>.25<Enter>0<Enter><Enter><Enter>", 13,
     "Depth(s) or ball diameter(s) invalid", 16},
    {kP3, "<Enter>1<Enter>.5<Enter>.5<Enter>0<Enter><Enter><Enter>", 13,
     "Calculated angle 180 degrees or greater", 16},
    {kP3, "<Enter>1<Enter>.5<Enter>.1<Enter><Enter><Enter><Enter>", 13, "Insufficient data", 16},
    {kP3, "60<Enter>1<Enter><Enter>.8<Enter><Enter><Enter><Enter>", 12, "Depth d1 to great", 15},
    {kP3, "60<Enter><Enter>.5<Enter><Enter>.4<Enter><Enter><Enter>", 13, "Depth d2 to great", 16},
    {kP3, "0<Enter>1<Enter><Enter>.1<Enter><Enter><Enter><Enter>", 13,
     "Angle must be greater than zero", 16},
    {kP4, "<Enter>", 8, "Require angle for solution", 11},
    {kP4, "0<Enter>", 8, "Angle must be greater than zero", 11},
};

std::vector<std::string> DumpRows(const std::string& dump) {
  std::vector<std::string> rows;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

TEST(BallMessages, ShowBelowTheFormWithThePromptAfter) {
  for (const MessageCase& each : kCases) {
    SCOPED_TRACE(std::string(each.problem_keys) + each.form_keys);
    const std::string keys =
        std::string("<Down><Down><Enter>") + each.problem_keys + each.form_keys;
    const auto run = RunZavtrig({"--modes", "0", "--script", "-"}, keys);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = DumpRows(run.out);
    ASSERT_EQ(rows.size(), 25u) << run.out;
    // Problem 3's legend runs on to row 12, to the right of the message.
    const std::string line = std::string("      NO SOLUTION POSSILBLE - ") + each.message;
    const std::string& shown = rows[each.row - 1];
    EXPECT_TRUE(shown.starts_with(line) &&
                (shown.size() == line.size() || shown[line.size()] == ' '))
        << run.out;
    EXPECT_EQ(rows[each.prompt_row - 1], "    F10 or any key for next solution") << run.out;
    EXPECT_NE(run.out.find("Angle A"), std::string::npos) << run.out;  // the form is still there
  }
}

}  // namespace
}  // namespace zav
