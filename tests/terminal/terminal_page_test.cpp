// The terminal front end in a real terminal: this test binary, started again inside a tmux
// pane with ZAV_TERMINAL_PAGE set, shows a known page through TerminalFrontEnd and echoes the
// keys and mouse reports it gets; the tests read the pane back.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/display.h"
#include "platform/terminal_frontend.h"
#include "tmux_session.h"

namespace zav {
namespace {

using testing_support::ShellQuoted;
using testing_support::TmuxSession;

// 45°30' in a double box, a result-coloured word and the function-key line, in PC codes.
// (The 16-colour case is left to the unit tests: Debian ships no 16-colour xterm description
// without extra packages.)
void DrawPage(Display& display) {
  display.SetColour(14, 0);
  display.ClearScreen();
  display.MoveCursor(1, 1);
  display.PrintText("\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  display.MoveCursor(2, 1);
  display.PrintText(
      "\xBA"
      "45\xF8"
      "30'\xF1\xBA");
  display.MoveCursor(3, 1);
  display.PrintText("\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  // After a cell that differs in both colours, so that tmux spells out both for RESULT.
  display.SetColour(7, 0);
  display.MoveCursor(4, 1);
  display.PrintText(".");
  display.SetColour(14, 1);
  display.PrintText("RESULT");
  display.SetColour(7, 0);
  display.MoveCursor(25, 1);
  display.PrintText(
      "F1=Help  F5=Calc  F6=Exit  F7=Print  F8=DMS<>DD  F9=IN<>MM  F10=Menu  R/ESC=Top");
}

std::string Codes(const std::string& key) {
  std::string text;
  for (unsigned char c : key) text += std::to_string(c) + " ";
  return text;
}

// Row 6 lists the keys read, row 7 the last mouse report; "q" ends with status 0, "!" with
// an exception that nothing catches.
int ShowPage() {
  try {
    TerminalFrontEnd front;
    Display display(front.OfferedModes());
    display.EnterDisplayMode(front.MonoAdapter() ? 20 : 0);
    DrawPage(display);
    display.SetCursorVisible(true);
    display.MoveCursor(6, 1);
    MouseSample shown;
    for (;;) {
      front.Present(display);
      const std::string key = front.ReadKey();
      if (key == "q") return 0;
      if (key == "!") throw std::logic_error("a fault nothing catches");
      display.SetColour(7, 0);
      if (!key.empty()) display.PrintText("[" + Codes(key) + "]");
      const MouseSample mouse = front.ReadMouse();
      if (mouse.buttons != shown.buttons || mouse.x != shown.x || mouse.y != shown.y) {
        shown = mouse;
        const int row = display.CursorRow(), column = display.CursorColumn();
        display.MoveCursor(7, 1);
        display.PrintText("mouse " + std::to_string(mouse.buttons) + " " + std::to_string(mouse.x) +
                          " " + std::to_string(mouse.y) + "   ");
        display.MoveCursor(row, column);
      }
      front.WaitForInput(1000);
    }
  } catch (const InputExhausted&) {
    return 3;
  }
}

[[maybe_unused]] const int kPageChild = [] {
  if (std::getenv("ZAV_TERMINAL_PAGE")) std::exit(ShowPage());
  return 0;
}();

// This binary as the pane's program, under a terminal type and further settings.
std::string PageCommand(const std::string& settings) {
  return "env -i TERM=" + settings + " ZAV_TERMINAL_PAGE=1 " +
         ShellQuoted(std::filesystem::read_symlink("/proc/self/exe").string());
}

const char kKeyLine[] =
    "F1=Help  F5=Calc  F6=Exit  F7=Print  F8=DMS<>DD  F9=IN<>MM  F10=Menu  R/ESC=Top";

class Page : public testing::Test {
 protected:
  void SetUp() override {
    if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
};

struct TermCase {
  std::string settings;      // TERM and any further variables
  std::string result_style;  // how RESULT (yellow on blue) reaches the terminal
};

void PrintTo(const TermCase& c, std::ostream* out) {
  *out << c.settings;
}

class PageRendering : public Page, public testing::WithParamInterface<TermCase> {};

TEST_P(PageRendering, DegreeSignBoxesAndKeyLine) {
  TmuxSession tmux(PageCommand(GetParam().settings), 80, 25);
  ASSERT_TRUE(tmux.WaitForText("RESULT")) << GetParam().settings;
  const TmuxSession::Screen screen = tmux.Capture();
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(screen[0], "╔═══════╗");
  EXPECT_EQ(screen[1], "║45°30'±║");
  EXPECT_EQ(screen[2], "╚═══════╝");
  EXPECT_EQ(screen[24], kKeyLine);
  const TmuxSession::Screen styled = tmux.Capture(true);
  EXPECT_NE(styled[3].find(GetParam().result_style + "RESULT"), std::string::npos) << styled[3];
  tmux.Send("q");
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, PageRendering,
    testing::Values(TermCase{"xterm-256color", "\x1B[38;5;227m\x1B[48;5;19m"},
                    TermCase{"xterm-256color COLORTERM=truecolor", "\x1B[38;5;30m\x1B[48;5;17m"},
                    TermCase{"linux", "\x1B[1m\x1B[33m\x1B[44m"},
                    TermCase{"xterm", "\x1B[1m\x1B[33m\x1B[44m"}, TermCase{"vt100", "\x1B[1m"}));

TEST_F(Page, KeysArriveAsTheKeyboardServicesGiveThem) {
  TmuxSession tmux(PageCommand("xterm-256color"), 80, 25);
  ASSERT_TRUE(tmux.WaitForText("RESULT"));
  tmux.Send("a\xC2\xB0\r\x7F\x13");  // a, °, Enter, Backspace, Ctrl+S
  tmux.Send(
      "\x1B[A\x1BOP\x1B[[A\x1B"
      "1\x1B[21~\x1B"
      "0");           // Up, F1 three ways, F10 two ways
  tmux.Send("\x1B");  // Esc alone, after the escape delay
  ASSERT_TRUE(tmux.WaitForText("[27 ]"));
  EXPECT_EQ(tmux.Capture()[5],
            "[97 ][248 ][13 ][8 ][19 ][0 72 ][0 59 ][0 59 ][0 59 ][0 68 ][0 68 ][27 ]");
  tmux.Send("q");
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

TEST_F(Page, ClickIsReportedAtTheEmulatedCellInACentredScreen) {
  TmuxSession tmux(PageCommand("xterm-256color"), 100, 31);
  ASSERT_TRUE(tmux.WaitForText("RESULT"));
  // Centred: text row 1, column 1 is terminal row 4, column 11 (1-based). Row 5, column 4 of
  // the screen is terminal cell (8, 14).
  EXPECT_EQ(tmux.Capture()[3].find("╔"), 10u);
  tmux.Send("\x1B[<0;14;8M");
  ASSERT_TRUE(tmux.WaitForText("mouse 1 28 63"));
  tmux.Send("\x1B[<0;14;8m");
  ASSERT_TRUE(tmux.WaitForText("mouse 0 28 63"));
  tmux.Send("\x1B[<2;1;1M\x1B[<2;1;1m");  // outside the screen: nothing
  tmux.Send("q");
  EXPECT_EQ(tmux.ExitStatus(), 0);
  EXPECT_EQ(tmux.Capture()[9].find("mouse 2"), std::string::npos);
}

TEST_F(Page, SmallTerminalShowsNoticeAndHoldsInputBack) {
  TmuxSession tmux(PageCommand("xterm-256color"), 80, 25);
  ASSERT_TRUE(tmux.WaitForText("RESULT"));
  tmux.Resize(70, 20);
  ASSERT_TRUE(tmux.WaitForText("Terminal 70 x 20 too small"));
  EXPECT_TRUE(tmux.WaitForText("Ctrl+C quits."));  // the whole notice, wrapped to the width
  tmux.Send("xy");
  tmux.Resize(79, 25);
  ASSERT_TRUE(tmux.WaitForText("Terminal 79 x 25 too small"));
  tmux.Resize(80, 25);
  ASSERT_TRUE(tmux.WaitForText("RESULT"));
  tmux.Send("z");
  ASSERT_TRUE(tmux.WaitForText("[122 ]"));
  EXPECT_EQ(tmux.Capture()[5], "[122 ]");  // x and y were typed while it could not be seen
  EXPECT_EQ(tmux.Capture()[1], "║45°30'±║");
  tmux.Resize(40, 10);
  ASSERT_TRUE(tmux.WaitForText("too small"));
  EXPECT_TRUE(tmux.WaitForText("quits."));
  tmux.Send("\x03");  // Ctrl+C gives up waiting
  EXPECT_EQ(tmux.ExitStatus(), 3);
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
}

// Ended from outside, or by a fault, the program still leaves the terminal as it found it.
TEST_F(Page, SignalsAndFaultsRestoreTheTerminal) {
  for (const std::string signal : {"TERM", "HUP", "INT", "fault"}) {
    TmuxSession tmux(PageCommand("xterm-256color"), 80, 25);
    ASSERT_TRUE(tmux.WaitForText("RESULT"));
    EXPECT_EQ(tmux.Format("#{alternate_on}#{mouse_sgr_flag}#{mouse_standard_flag}"), "111");
    if (signal == "fault") {
      tmux.Send("!");
    } else {
      // The pane runs sh, and sh runs this binary.
      const std::string pid = tmux.Format("#{pane_pid}");
      std::system(("kill -s " + signal + " $(pgrep -P " + pid + ")").c_str());
    }
    const int status = tmux.ExitStatus();
    EXPECT_EQ(status, 128 + (signal == "TERM"  ? SIGTERM
                             : signal == "HUP" ? SIGHUP
                             : signal == "INT" ? SIGINT
                                               : SIGABRT))
        << signal;
    EXPECT_EQ(tmux.Format("#{alternate_on}#{mouse_sgr_flag}#{mouse_standard_flag}#{cursor_flag}"),
              "0001")
        << signal;
    EXPECT_EQ(tmux.ModesAfter(), tmux.ModesBefore()) << signal;
  }
}

}  // namespace
}  // namespace zav
