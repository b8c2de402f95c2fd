#pragma once
// The one module that talks curses: takes the terminal over, draws the emulated page (text, or
// the pictures of a graphics page's cells) in the colours the terminal can show, and gives the
// terminal back. Curses itself compares each
// frame with the last one and writes only the cells that changed.

#include <memory>
#include <string_view>

#include "platform/terminal_colours.h"
#include "platform/terminal_layout.h"

namespace zav {

class Display;

class TerminalScreen {
 public:
  // Takes over standard input and output; throws TerminalUnavailable when they are no
  // terminal that curses knows.
  TerminalScreen();
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  ColourDepth Depth() const;
  // The locale gives braille patterns, which can stand for the pixels of a graphics page.
  bool ShowsBraille() const;
  TerminalSize Size() const;
  // After SIGWINCH: takes the terminal's new size; the next frame is drawn in full.
  void Resize();
  // After the program was stopped and continued: modes, mouse reporting, a full frame.
  void Resume();

  void DrawPage(const Display& display, ScreenOrigin origin);
  void ShowNotice(const std::vector<std::string>& lines);
  // Sends what changed since the last update.
  void Update();

  // Gives the terminal back as it was; also done by the destructor.
  void Close();

 private:
  struct Curses;
  std::unique_ptr<Curses> curses_;
};

}  // namespace zav
