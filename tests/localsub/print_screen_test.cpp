// The print dialog on the headless front end: the printer question for each status byte, the
// wait for a printer that comes on line, and the job number as JobId and as header text.

#include "localsub/print_screen.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../support/headless_app.h"
#include "platform/printer.h"

namespace zav {
namespace {

using testing_support::HeadlessApp;

constexpr int kDialogRow = 16;
constexpr std::uint8_t kBusy = kPrinterSelectedBit;  // selected, but the busy line is up

// Row 16 after the question was answered: the question from column 22, the answer at its column.
std::string AnsweredRow(const std::string& question, int answer_column, const std::string& answer) {
  std::string row = std::string(21, ' ') + question;
  row.resize(static_cast<std::size_t>(answer_column - 1), ' ');
  return row + answer;
}

// A printer that reports the statuses in turn and then stays with the last one.
struct StatusSequence {
  std::vector<std::uint8_t> statuses;
  std::size_t asked = 0;
  std::uint8_t operator()() {
    const std::uint8_t status = statuses[std::min(asked, statuses.size() - 1)];
    ++asked;
    return status;
  }
};

TEST(PrinterQuestion, EachStatusAsksItsQuestionAndAnythingButNCancels) {
  struct Case {
    std::uint8_t status;
    const char* question;
    int answer_column;
    const char* answer;
  };
  const Case cases[] = {
      {kPrinterOutOfPaper, "Printer OUT-OF-PAPER, CANCEL Y/N = ", 57, "y"},
      {kPrinterOffLine, "Printer BUSY/OFF-LINE, CANCEL Y/N = ", 61, "Y"},
      {kBusy, "Printer BUSY/OFF-LINE, CANCEL Y/N = ", 61, "no"},
      {kPrinterMalfunction, "Printer MALFUNCTION, CANCEL Y/N = ", 58, "x"},
  };
  for (const Case& c : cases) {
    HeadlessApp h(std::string(c.answer) + "<Enter>");
    h.Start();
    StatusSequence printer{{c.status}};
    EXPECT_FALSE(AskPrinterReady(h.app, std::ref(printer))) << c.question;
    EXPECT_EQ(h.Row(kDialogRow), AnsweredRow(c.question, c.answer_column, c.answer));
  }
}

TEST(PrinterQuestion, EnterOnTheEmptyAnswerCancels) {
  HeadlessApp h("<Enter>");
  h.Start();
  StatusSequence printer{{kPrinterOffLine}};
  EXPECT_FALSE(AskPrinterReady(h.app, std::ref(printer)));
}

TEST(PrinterQuestion, AReadyPrinterIsNotAsked) {
  HeadlessApp h;
  h.Start();
  StatusSequence printer{{kPrinterReady}};
  EXPECT_TRUE(AskPrinterReady(h.app, std::ref(printer)));
  EXPECT_EQ(h.Row(kDialogRow), "");
  EXPECT_EQ(printer.asked, 1u);
}

// The key after the answer is typed during the wait and dropped; it lets the headless front end
// go on polling until the printer is ready.
TEST(PrinterQuestion, NWaitsUntilThePrinterIsReady) {
  HeadlessApp h("n<Enter>x");
  h.Start();
  StatusSequence printer{{kPrinterOffLine, kPrinterOffLine, kPrinterReady}};
  EXPECT_TRUE(AskPrinterReady(h.app, std::ref(printer)));
  EXPECT_EQ(printer.asked, 3u);
  EXPECT_TRUE(h.Row(kDialogRow).starts_with(std::string(21, ' ') + "Waiting for PRINTER     "));
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sheet goes to a file of its own; the clock is fixed so the header is known.
class PrintScreenJob : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove(sheet_);
    setenv("ZAVTRIG_PRINTER", sheet_.c_str(), 1);
    setenv("ZAVTRIG_CLOCK", "1993-01-31 13:05:09", 1);
  }
  void TearDown() override {
    unsetenv("ZAVTRIG_PRINTER");
    unsetenv("ZAVTRIG_CLOCK");
    std::filesystem::remove(sheet_);
  }
  std::string FirstLine() const {
    const std::string sheet = ReadWhole(sheet_);
    return sheet.substr(0, sheet.find("\r\n"));
  }

  const std::filesystem::path sheet_ =
      std::filesystem::temp_directory_path() / ("zav_sheet_" + std::to_string(getpid()));
};

TEST_F(PrintScreenJob, JobNumberRoundedHalfEvenTheHeaderShowsTheTextTyped) {
  struct Case {
    const char* typed;
    int job_id;
    const char* header_end;
  };
  const std::string header = "01-31-1993    13:05:09" + std::string(20, ' ');
  const Case cases[] = {
      {"2.5", 2, "JOB ID = 2.5"}, {"3.5", 4, "JOB ID = 3.5"},
      {"-7", -7, "JOB ID = -7"},  {"", 32000, ""},
      {"32000", 32000, ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(sheet_);
    HeadlessApp h(std::string(c.typed) + "<Enter>");
    h.Start();
    PrintScreen(h.app);
    EXPECT_EQ(h.app.state.job_id, c.job_id) << c.typed;
    EXPECT_EQ(FirstLine(), header + c.header_end) << c.typed;
  }
}

// Beyond 16 bits the number overflows: the text rows are cleared, JobId keeps its last value and
// the sheet still goes out under the text typed.
TEST_F(PrintScreenJob, AJobNumberBeyondSixteenBitsOverflows) {
  HeadlessApp h("40000<Enter>");
  h.Start();
  h.app.state.job_id = 12;
  h.display.MoveCursor(3, 1);
  h.display.PrintText("kept until the overflow");
  PrintScreen(h.app);
  EXPECT_EQ(h.app.state.job_id, 12);
  EXPECT_EQ(h.Row(3), "");
  EXPECT_TRUE(FirstLine().ends_with("JOB ID = 40000"));
}

TEST_F(PrintScreenJob, EscInTheJobFieldPrintsNothingAndLeavesNoEscForTheScreen) {
  HeadlessApp h("12<Esc>");
  h.Start();
  PrintScreen(h.app);
  EXPECT_FALSE(std::filesystem::exists(sheet_));
  EXPECT_EQ(h.app.state.last_key, 0);
  EXPECT_EQ(h.app.state.queued_key, "");
}

// The bolt-hole listing prints its own pages: F7 only posts the solution-print event.
TEST_F(PrintScreenJob, OnTheBoltHoleListingTheFunctionPrints) {
  HeadlessApp h("55<Enter>");
  h.Start();
  h.app.state.screen_code = "E";
  h.app.state.listing_flag = 1;
  PrintScreen(h.app);
  EXPECT_FALSE(std::filesystem::exists(sheet_));
  EXPECT_EQ(h.app.state.pending_event, kSolutionPrintEvent);
  EXPECT_EQ(h.app.state.job_id, 55);
}

}  // namespace
}  // namespace zav
