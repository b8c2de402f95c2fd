#pragma once
// The application context every routine of the shell and the screens takes explicitly.

#include "platform/display.h"
#include "platform/frontend.h"

namespace zav {

struct App {
  Display& display;
  FrontEnd& front;
};

}  // namespace zav
