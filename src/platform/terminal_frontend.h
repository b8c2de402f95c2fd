#pragma once
// The front end for a text terminal (xterm and its kind, the Linux console, a session over
// ssh): the emulated text page drawn through curses, keys and the mouse decoded from the bytes
// the terminal sends.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_layout.h"

namespace zav {

class TerminalScreen;

class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Standard input and output both are a terminal.
bool TerminalAttached();

struct TerminalSettings {
  bool mono = false;       // report a monochrome adapter even where the terminal has colours
  std::vector<int> modes;  // the display modes the user allows; empty: whatever the terminal shows
  bool graphics = true;    // false keeps to the text modes
};

class TerminalFrontEnd : public FrontEnd {
 public:
  // Throws TerminalUnavailable.
  explicit TerminalFrontEnd(TerminalSettings settings = {});
  ~TerminalFrontEnd() override;

  // Text mode, and graphics mode 9 where the terminal can show its pixels; a terminal without
  // colours is a monochrome adapter, whose text mode is 20.
  std::vector<int> OfferedModes() const override { return modes_; }
  bool MonoAdapter() const override { return mono_; }

  std::string ReadKey() override;
  // One report per call, so that a press and its release are seen on separate polls.
  MouseSample ReadMouse() override;
  // The terminal draws its own pointer; reports keep coming either way.
  void SetPointerVisible(bool) override {}

  void Present(const Display& display) override;
  // Throws InputExhausted when the terminal has gone, and when the user quits with Ctrl+C
  // while the terminal is too small for the screen.
  void WaitForInput(int timeout_ms) override;

 private:
  // What a frame shows beyond the cells: presenting again is needed when any of it moved.
  struct FrameKey {
    std::uint64_t revision = 0;
    bool cursor_visible = false;
    int cursor_row = 0;
    int cursor_column = 0;
    friend bool operator==(const FrameKey&, const FrameKey&) = default;
  };

  void Pump(int timeout_ms);
  void ReadBytes();
  void Collect();
  void Enqueue(const TerminalInput& input);
  void EnqueueMouse(const TerminalMouse& mouse);
  void FollowTerminal();
  bool Fits() const { return HoldsScreen(size_); }

  std::unique_ptr<TerminalScreen> screen_;
  TerminalKeyParser parser_;
  std::deque<std::string> keys_;
  std::deque<MouseSample> mice_;
  MouseSample mouse_;         // the last report handed out
  MouseSample queued_mouse_;  // the last report queued
  TerminalSize size_;
  ScreenOrigin origin_;
  bool mono_ = false;
  std::vector<int> modes_;
  const Display* display_ = nullptr;
  std::optional<FrameKey> presented_;
  bool notice_shown_ = false;
};

}  // namespace zav
