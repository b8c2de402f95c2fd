#include "platform/window_frontend.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/display.h"
#include "platform/modes.h"
#include "platform/window_keys.h"
#include "platform/window_video.h"

namespace zav {
namespace {

// The keys without text, by the code SDL gives them; the keypad keys have codes of their own
// whatever NumLock says, which KeyTextOf then decides on.
struct KeyRow {
  SDL_Keycode sdl;
  WindowKey key;
};

constexpr std::array<KeyRow, 38> kKeyRows{{
    {SDLK_RETURN, WindowKey::kReturn},
    {SDLK_ESCAPE, WindowKey::kEscape},
    {SDLK_TAB, WindowKey::kTabKey},
    {SDLK_BACKSPACE, WindowKey::kBackspaceKey},
    {SDLK_INSERT, WindowKey::kIns},
    {SDLK_DELETE, WindowKey::kDel},
    {SDLK_HOME, WindowKey::kHome},
    {SDLK_END, WindowKey::kEnd},
    {SDLK_UP, WindowKey::kUp},
    {SDLK_DOWN, WindowKey::kDown},
    {SDLK_LEFT, WindowKey::kLeft},
    {SDLK_RIGHT, WindowKey::kRight},
    {SDLK_PAGEUP, WindowKey::kPgUp},
    {SDLK_PAGEDOWN, WindowKey::kPgDn},
    {SDLK_F1, WindowKey::kF1},
    {SDLK_F2, WindowKey::kF2},
    {SDLK_F3, WindowKey::kF3},
    {SDLK_F4, WindowKey::kF4},
    {SDLK_F5, WindowKey::kF5},
    {SDLK_F6, WindowKey::kF6},
    {SDLK_F7, WindowKey::kF7},
    {SDLK_F8, WindowKey::kF8},
    {SDLK_F9, WindowKey::kF9},
    {SDLK_F10, WindowKey::kF10},
    {SDLK_KP_0, WindowKey::kPad0},
    {SDLK_KP_1, WindowKey::kPad1},
    {SDLK_KP_2, WindowKey::kPad2},
    {SDLK_KP_3, WindowKey::kPad3},
    {SDLK_KP_4, WindowKey::kPad4},
    {SDLK_KP_5, WindowKey::kPad5},
    {SDLK_KP_6, WindowKey::kPad6},
    {SDLK_KP_7, WindowKey::kPad7},
    {SDLK_KP_8, WindowKey::kPad8},
    {SDLK_KP_9, WindowKey::kPad9},
    {SDLK_KP_PERIOD, WindowKey::kPadPoint},
    {SDLK_KP_ENTER, WindowKey::kPadEnter},
    {SDLK_RETURN2, WindowKey::kReturn},
    {SDLK_KP_TAB, WindowKey::kTabKey},
}};

WindowKeyPress PressOf(const SDL_Keysym& keysym) {
  WindowKeyPress press;
  press.ctrl = (keysym.mod & KMOD_CTRL) != 0;
  press.alt = (keysym.mod & (KMOD_ALT | KMOD_MODE)) != 0;
  press.num_lock = (keysym.mod & KMOD_NUM) != 0;
  if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
    press.key = WindowKey::kLetter;
    press.letter = static_cast<char>('a' + (keysym.sym - SDLK_a));
    return press;
  }
  for (const KeyRow& row : kKeyRows)
    if (row.sdl == keysym.sym) press.key = row.key;
  return press;
}

int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

// Turns window events into keys, button changes and pointer positions in device pixels.
class WindowFrontEnd::Events {
 public:
  static void Handle(WindowFrontEnd& front, const SDL_Event& event) {
    switch (event.type) {
      case SDL_KEYDOWN:
        front.input_.PushKey(KeyTextOf(PressOf(event.key.keysym)));
        break;
      case SDL_TEXTINPUT:
        for (std::string& key : TextInputKeys(event.text.text))
          front.input_.PushKey(std::move(key));
        break;
      case SDL_MOUSEMOTION: {
        const DevicePoint at = front.Device(event.motion.x, event.motion.y);
        front.input_.MovePointer(at.x, at.y);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        Button(front, event.button);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          front.video_->Redraw();
        break;
      case SDL_QUIT:
        front.input_.Close();
        break;
    }
  }

 private:
  static void Button(WindowFrontEnd& front, const SDL_MouseButtonEvent& button) {
    const int bit = ButtonBit(button.button);
    if (!bit) return;
    if (button.state == SDL_PRESSED)
      front.buttons_held_ |= bit;
    else
      front.buttons_held_ &= ~bit;
    const DevicePoint at = front.Device(button.x, button.y);
    front.input_.MovePointer(at.x, at.y);
    front.input_.PushButtons(front.buttons_held_, at.x, at.y);
  }
};

WindowFrontEnd::WindowFrontEnd(WindowSettings settings)
    : modes_(settings.modes.empty() ? PictureModes(settings.mono) : std::move(settings.modes)),
      mono_(settings.mono),
      video_(std::make_unique<WindowVideo>(settings.size)) {}

WindowFrontEnd::~WindowFrontEnd() = default;

DevicePoint WindowFrontEnd::Device(int x, int y) const {
  return WindowToDevice(video_->PictureInWindow(), device_width_, device_height_, x, y);
}

void WindowFrontEnd::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Events::Handle(*this, event);
}

void WindowFrontEnd::ThrowIfEnded() const {
  if (input_.Ended()) throw InputExhausted{};
}

std::string WindowFrontEnd::ReadKey() {
  PollEvents();
  ThrowIfEnded();
  return input_.PopKey();
}

MouseSample WindowFrontEnd::ReadMouse() {
  PollEvents();
  ThrowIfEnded();
  return input_.PopMouse();
}

void WindowFrontEnd::SetPointerVisible(bool visible) {
  video_->SetPointerVisible(visible);
}

void WindowFrontEnd::Present(const Display& display) {
  const FrameStamp stamp = StampOf(display);
  if (presentations_ > 0 && shown_display_ == &display && stamp == shown_) return;
  MakeWindowFrame(display, video_->Frame());
  video_->Show();
  device_width_ = display.Width();
  device_height_ = display.Height();
  shown_display_ = &display;
  shown_ = stamp;
  ++presentations_;
}

void WindowFrontEnd::WaitForInput(int timeout_ms) {
  PollEvents();
  ThrowIfEnded();
  if (input_.Waiting()) return;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout_ms)) Events::Handle(*this, event);
  PollEvents();
  ThrowIfEnded();
}

RgbImage WindowFrontEnd::ReadBack() {
  return video_->ReadBack();
}

}  // namespace zav
