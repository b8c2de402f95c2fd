#include "platform/window_input.h"

#include <utility>

#include "platform/keys.h"

namespace zav {

void WindowInput::PushKey(std::string key) {
  if (!key.empty()) keys_.push_back(std::move(key));
}

void WindowInput::PushButtons(int buttons, int x, int y) {
  buttons_.push_back({buttons, x, y});
}

void WindowInput::MovePointer(int x, int y) {
  now_.x = x;
  now_.y = y;
}

void WindowInput::Close() {
  if (++closes_ > 1) return;
  PushKey(FunctionKey(6));
  PushKey(std::string(1, kEnter));
}

std::string WindowInput::PopKey() {
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

MouseSample WindowInput::PopMouse() {
  if (buttons_.empty()) return now_;
  const MouseSample change = buttons_.front();
  buttons_.pop_front();
  now_.buttons = change.buttons;
  return change;
}

}  // namespace zav
