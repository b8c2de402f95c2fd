#pragma once
// SDL's offscreen video driver for the tests that open windows: a base class, so that the
// driver is chosen before a fixture's window member is opened.

#include <cstdlib>

namespace zav {

struct OffscreenDriver {
  OffscreenDriver() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

}  // namespace zav
