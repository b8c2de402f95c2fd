#pragma once
// What the window delivered and the program has not read yet. Window events arrive in bursts
// between polls; the program reads one key per ReadKey and one button change per ReadMouse, so a
// quick click still shows as a press on one poll and a release on a later one.

#include <cstddef>
#include <deque>
#include <string>

#include "platform/frontend.h"

namespace zav {

class WindowInput {
 public:
  void PushKey(std::string key);
  // buttons: the state after the change (1 left, 2 right, 4 middle); x, y in device pixels.
  void PushButtons(int buttons, int x, int y);
  void MovePointer(int x, int y);
  // The window's close box. The first close asks the program to end the way the user would,
  // F6 then Enter on the exit confirmation; a program that does not end is ended by the next.
  void Close();

  std::string PopKey();
  MouseSample PopMouse();
  bool Waiting() const { return !keys_.empty() || !buttons_.empty(); }
  bool Ended() const { return closes_ > 1; }

 private:
  std::deque<std::string> keys_;
  std::deque<MouseSample> buttons_;
  MouseSample now_;  // buttons held and the pointer position, once the queue is read
  int closes_ = 0;
};

}  // namespace zav
