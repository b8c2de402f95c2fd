#include "platform/browser_frontend.h"

#include <emscripten.h>

#include <array>

#include "platform/browser_keys.h"
#include "platform/display.h"
#include "platform/dump.h"
#include "platform/modes.h"
#include "platform/window_geometry.h"

// The page's side of these calls is ZavPage in web/page.js.

// The next input the page holds: 0 none, 1 a key (its name in name, Ctrl and Alt in numbers 0
// and 1), 2 a change of the buttons held, 3 a move (buttons, x, y, and the canvas's width and
// height on the page in numbers 0 to 4).
EM_JS(int, zav_page_take_event, (char* name, int name_size, int* numbers),
      { return ZavPage.takeEvent(name, name_size, numbers); });

// Sleeps until the page has input or timeout_ms passed; the program's stack is put aside
// meanwhile, so the page runs.
EM_JS(void, zav_page_wait, (int timeout_ms),
      { return Asyncify.handleSleep(function(wakeUp) { ZavPage.sleep(timeout_ms, wakeUp); }); });

// The picture, and the screen's text for screen readers and for copying a result.
EM_JS(void, zav_page_show_frame,
      (const std::uint8_t* rgba, int width, int height, const char* text),
      { ZavPage.showFrame(rgba, width, height, UTF8ToString(text)); });

EM_JS(void, zav_page_pointer, (int visible), { ZavPage.showPointer(visible); });

EM_JS(void, zav_page_ended, (const char* reason), { ZavPage.ended(UTF8ToString(reason)); });

namespace zav {
namespace {

enum PageEvent { kNoEvent = 0, kKeyEvent = 1, kButtonEvent = 2, kMoveEvent = 3 };

void PutRgba(const WindowFrame& frame, std::vector<std::uint8_t>& rgba) {
  rgba.resize(frame.pixels.size() * 4);
  std::uint8_t* out = rgba.data();
  for (std::uint32_t pixel : frame.pixels) {
    *out++ = static_cast<std::uint8_t>(pixel >> 16);
    *out++ = static_cast<std::uint8_t>(pixel >> 8);
    *out++ = static_cast<std::uint8_t>(pixel);
    *out++ = 0xFF;
  }
}

}  // namespace

BrowserFrontEnd::BrowserFrontEnd() : modes_(PictureModes(false)) {}

void BrowserFrontEnd::TakePageEvents() {
  std::array<char, 32> name{};
  std::array<int, 5> numbers{};
  for (;;) {
    const int kind =
        zav_page_take_event(name.data(), static_cast<int>(name.size()), numbers.data());
    if (kind == kNoEvent) return;
    if (kind == kKeyEvent) {
      for (std::string& key : BrowserKeyTexts({name.data(), numbers[0] != 0, numbers[1] != 0}))
        input_.PushKey(std::move(key));
      continue;
    }
    const PictureRect canvas{0, 0, numbers[3], numbers[4]};
    const DevicePoint at =
        WindowToDevice(canvas, device_width_, device_height_, numbers[1], numbers[2]);
    input_.MovePointer(at.x, at.y);
    if (kind == kButtonEvent) input_.PushButtons(numbers[0], at.x, at.y);
  }
}

std::string BrowserFrontEnd::ReadKey() {
  TakePageEvents();
  return input_.PopKey();
}

MouseSample BrowserFrontEnd::ReadMouse() {
  TakePageEvents();
  return input_.PopMouse();
}

void BrowserFrontEnd::SetPointerVisible(bool visible) {
  zav_page_pointer(visible ? 1 : 0);
}

void BrowserFrontEnd::Present(const Display& display) {
  const FrameStamp stamp = StampOf(display);
  if (shown_display_ == &display && stamp == shown_) return;
  MakeWindowFrame(display, frame_);
  PutRgba(frame_, rgba_);
  zav_page_show_frame(rgba_.data(), frame_.width, frame_.height, ScreenDump(display).c_str());
  device_width_ = display.Width();
  device_height_ = display.Height();
  shown_display_ = &display;
  shown_ = stamp;
}

void BrowserFrontEnd::WaitForInput(int timeout_ms) {
  TakePageEvents();
  if (input_.Waiting()) return;
  zav_page_wait(timeout_ms);
  TakePageEvents();
}

void BrowserFrontEnd::ShowEnd(const std::string& reason) {
  zav_page_ended(reason.c_str());
}

}  // namespace zav
