// The real program in a terminal: started in a tmux pane with no graphical display, driven
// with the bytes a terminal sends, read back from tmux's screen; and on a pseudo-terminal of
// the test's own, where what it writes is counted and timed.

#include <gtest/gtest.h>

#include <iostream>

#include "pty_program.h"
#include "tmux_session.h"

namespace zav {
namespace {

using testing_support::PtyProgram;
using testing_support::ShellQuoted;
using testing_support::TmuxSession;

const std::string kKeyLine =
    "F1=Help  F5=Calc  F6=Exit  F7=Print  F8=DMS<>DD  F9=IN<>MM  F10=Menu  R/ESC=Top";
const std::string kPrompt = "Select FUNCTION below, then press ENTER";
const std::string kRow16 = "           Calculator";
const std::string kRow16Exit = "           EXITulator";  // "EXIT" over the menu item

// zavtrig with no arguments and no display: it must choose the terminal by itself.
std::string Zavtrig(const std::string& term) {
  return "env -i TERM=" + term + " " + ShellQuoted(ZAV_BINARY);
}

class Session : public testing::Test {
 protected:
  void SetUp() override {
    if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }

  static bool Row(TmuxSession& tmux, std::size_t index, const std::string& text) {
    return tmux.WaitFor([&](const TmuxSession::Screen& screen) {
      return screen.size() > index && screen[index] == text;
    });
  }

  // Enter on the EXIT box: the program ends, and the terminal is as it was before.
  static void ExitAndExpectRestored(TmuxSession& tmux) {
    tmux.Send("\r");
    EXPECT_EQ(tmux.ExitStatus(), 0);
    EXPECT_EQ(tmux.Format("#{alternate_on}#{mouse_sgr_flag}#{mouse_standard_flag}#{cursor_flag}"),
              "0001");
    EXPECT_EQ(tmux.ModesAfter(), tmux.ModesBefore());
  }
};

TEST_F(Session, MainMenuSelectionModeKeysAndExitConfirmation) {
  TmuxSession tmux(Zavtrig("xterm-256color"), 80, 25);
  ASSERT_TRUE(tmux.WaitForText(kPrompt));
  TmuxSession::Screen screen = tmux.Capture();
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(screen[1], std::string(35, ' ') + "ZAV Trig");
  EXPECT_EQ(screen[9], "         >>Triangle");
  EXPECT_EQ(screen[23], std::string(80, '_'));
  EXPECT_EQ(screen[24], kKeyLine);

  tmux.Send("\x1B[B");  // Down
  ASSERT_TRUE(Row(tmux, 10, "         >>Bolt Holes"));
  EXPECT_EQ(tmux.Capture()[9], "           Triangle");
  tmux.Send("\x1BOA");  // Up, as terminals in application cursor mode send it
  ASSERT_TRUE(Row(tmux, 9, "         >>Triangle"));

  // F8 and F9 switch the modes; the main menu shows no mode words, and must stay as it was.
  tmux.Send("\x1B[19~\x1B[20~\x1B[B");
  ASSERT_TRUE(Row(tmux, 10, "         >>Bolt Holes"));
  screen = tmux.Capture();
  EXPECT_EQ(screen[2], std::string(33, ' ') + "Version 2.03");
  EXPECT_EQ(screen[24], kKeyLine);

  tmux.Send("\x1B[17~");  // F6
  ASSERT_TRUE(Row(tmux, 15, kRow16Exit));
  tmux.Send("x");  // any other key goes back
  ASSERT_TRUE(Row(tmux, 15, kRow16));
  tmux.Send(
      "\x1B"
      "6");  // Alt+6 is F6 where the terminal keeps the F-keys
  ASSERT_TRUE(Row(tmux, 15, kRow16Exit));
  ExitAndExpectRestored(tmux);
}

TEST_F(Session, MouseOnTheKeyLineAndTheExitBox) {
  TmuxSession tmux(Zavtrig("xterm-256color"), 80, 25);
  ASSERT_TRUE(tmux.WaitForText(kPrompt));
  tmux.Send("\x1B[<0;20;25M\x1B[<0;20;25m");  // F6=Exit on the key line
  ASSERT_TRUE(Row(tmux, 15, kRow16Exit));
  // The box that confirms is the graphic one, pixels (294,187)-(344,212), also in text mode:
  // a click on the word EXIT is outside it and goes back.
  tmux.Send("\x1B[<0;13;16M\x1B[<0;13;16m");
  ASSERT_TRUE(Row(tmux, 15, kRow16));
  tmux.Send("\x1B[<0;20;25M\x1B[<0;20;25m");
  ASSERT_TRUE(Row(tmux, 15, kRow16Exit));
  tmux.Send("\x1B[<0;40;15M\x1B[<0;40;15m");  // pixel (316, 203)
  EXPECT_EQ(tmux.ExitStatus(), 0);
  EXPECT_EQ(tmux.Format("#{alternate_on}#{mouse_sgr_flag}#{mouse_standard_flag}"), "000");
}

TEST_F(Session, LinuxConsoleKeysAndRendering) {
  TmuxSession tmux(Zavtrig("linux"), 80, 25);
  ASSERT_TRUE(tmux.WaitForText(kPrompt));
  EXPECT_EQ(tmux.Capture()[24], kKeyLine);
  EXPECT_EQ(tmux.Capture()[23], std::string(80, '_'));
  tmux.Send("\x1B[B\x1B[B");
  ASSERT_TRUE(Row(tmux, 11, "         >>Ball Checks"));
  tmux.Send("\x1B[17~");
  ASSERT_TRUE(Row(tmux, 15, kRow16Exit));
  ExitAndExpectRestored(tmux);
}

// No colours: a monochrome adapter, whose text mode 20 has no separator above the key line.
TEST_F(Session, TerminalWithoutColoursGetsMonochromeText) {
  TmuxSession tmux(Zavtrig("vt100"), 80, 25);
  ASSERT_TRUE(tmux.WaitForText(kPrompt));
  EXPECT_EQ(tmux.Capture()[24], kKeyLine);
  EXPECT_EQ(tmux.Capture()[23], "");
  tmux.Send("\x1B[17~");
  ASSERT_TRUE(Row(tmux, 15, kRow16Exit));
  ExitAndExpectRestored(tmux);
}

TEST_F(Session, ResizeBelowTheScreenAndBack) {
  TmuxSession tmux(Zavtrig("xterm-256color"), 80, 25);
  ASSERT_TRUE(tmux.WaitForText(kPrompt));
  tmux.Resize(72, 20);
  ASSERT_TRUE(tmux.WaitForText("Terminal 72 x 20 too small"));
  tmux.Send("\x1B[B");  // not delivered while the screen cannot be seen
  tmux.Resize(100, 31);
  // Centred: three rows down, ten columns in.
  ASSERT_TRUE(Row(tmux, 3 + 9, std::string(10, ' ') + "         >>Triangle"));
  EXPECT_EQ(tmux.Capture()[3 + 24], std::string(10, ' ') + kKeyLine);
  tmux.Resize(80, 25);
  ASSERT_TRUE(Row(tmux, 24, kKeyLine));
  tmux.Send("\x1B[B");
  ASSERT_TRUE(Row(tmux, 10, "         >>Bolt Holes"));
  tmux.Send("\x1B[17~");
  ASSERT_TRUE(Row(tmux, 15, kRow16Exit));
  ExitAndExpectRestored(tmux);
}

// What reaches the terminal: start-up to the first full frame, and the bytes of one selection
// move, which curses keeps to the cells that changed.
TEST(Speed, FirstFrameAndBytesPerSelectionMove) {
  PtyProgram program({ZAV_BINARY}, {"TERM=xterm-256color"}, 25, 80);
  ASSERT_TRUE(program.Started());
  const std::string first = program.ReadUntil("R/ESC=Top", 5000);
  const auto first_frame_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  PtyProgram::Clock::now() - program.StartTime())
                                  .count();
  ASSERT_NE(first.find("R/ESC=Top"), std::string::npos);
  program.ReadUntilQuiet(200);

  std::size_t most = 0, total = 0;
  constexpr int kMoves = 8;
  for (int i = 0; i < kMoves; ++i) {
    program.Write(i < kMoves / 2 ? "\x1B[B" : "\x1B[A");
    const std::size_t bytes = program.ReadUntilQuiet(150).size();
    EXPECT_GT(bytes, 0u) << "move " << i;
    most = std::max(most, bytes);
    total += bytes;
  }
  std::cout << "first frame after " << first_frame_ms << " ms, " << first.size()
            << " bytes; selection move: " << total / kMoves << " bytes on average, " << most
            << " at most\n";
  RecordProperty("first_frame_ms", static_cast<int>(first_frame_ms));
  RecordProperty("selection_move_bytes", static_cast<int>(most));
  EXPECT_LT(most, 200u);
  EXPECT_LT(first_frame_ms, 1000) << "start-up is far beyond its 50 ms target";

  program.Write("\x1B[17~");
  program.ReadUntil("EXIT", 2000);
  program.Write("\r");
  EXPECT_EQ(program.Wait(5000), 0);
}

}  // namespace
}  // namespace zav
