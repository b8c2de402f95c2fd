#pragma once
// The front end in a web page: the emulated display on the page's canvas, keys, clicks and taps
// from the page. The program's waits become the page's: while WaitForInput sleeps, the browser
// runs the page and hands it the user's input (the build suspends the program's stack for it).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/window_frame.h"
#include "platform/window_input.h"

namespace zav {

class BrowserFrontEnd : public FrontEnd {
 public:
  BrowserFrontEnd();

  std::vector<int> OfferedModes() const override { return modes_; }

  std::string ReadKey() override;
  MouseSample ReadMouse() override;
  void SetPointerVisible(bool visible) override;
  void Present(const Display& display) override;
  void WaitForInput(int timeout_ms) override;

  // Tells the page that the program has ended, and why when it was a fault.
  static void ShowEnd(const std::string& reason);

 private:
  void TakePageEvents();

  std::vector<int> modes_;
  WindowInput input_;
  WindowFrame frame_;
  std::vector<std::uint8_t> rgba_;  // the frame as the canvas takes it: R, G, B, A bytes
  int device_width_ = 640;          // the mode on screen, for placing the pointer in device pixels
  int device_height_ = 350;
  const Display* shown_display_ = nullptr;
  FrameStamp shown_;
};

}  // namespace zav
