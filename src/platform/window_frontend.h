#pragma once
// The front end in a desktop window: the emulated display as the monitor showed it, keys and
// mouse from the window system. The window system's types stay in the window's .cpp files.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/png_writer.h"
#include "platform/window_frame.h"
#include "platform/window_geometry.h"
#include "platform/window_input.h"
#include "platform/open_window.h"

namespace zav {

class WindowVideo;

class WindowFrontEnd : public FrontEnd {
 public:
  // Opens the window; throws WindowUnavailable.
  explicit WindowFrontEnd(WindowSettings settings = {});
  ~WindowFrontEnd() override;
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  std::vector<int> OfferedModes() const override { return modes_; }
  bool MonoAdapter() const override { return mono_; }

  std::string ReadKey() override;
  MouseSample ReadMouse() override;
  void SetPointerVisible(bool visible) override;
  void Present(const Display& display) override;
  void WaitForInput(int timeout_ms) override;

  // The window's picture as it is drawn now, bars included.
  RgbImage ReadBack();
  // How many times a new picture went to the window.
  std::uint64_t Presentations() const { return presentations_; }

 private:
  class Events;

  void PollEvents();
  void ThrowIfEnded() const;
  DevicePoint Device(int x, int y) const;  // window position -> device pixel of the mode shown

  std::vector<int> modes_;
  bool mono_;
  std::unique_ptr<WindowVideo> video_;
  WindowInput input_;
  int buttons_held_ = 0;
  int device_width_ = 640;  // the mode on screen, for placing the pointer in device pixels
  int device_height_ = 350;
  const Display* shown_display_ = nullptr;
  FrameStamp shown_;
  std::uint64_t presentations_ = 0;
};

}  // namespace zav
