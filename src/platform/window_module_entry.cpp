// The window module's one exported entry point: the program loads the module and opens the
// window through it, so that only the module links the window system's libraries.

#include "platform/window_frontend.h"

extern "C" __attribute__((visibility("default"))) zav::FrontEnd* zav_open_window(
    const zav::WindowSettings* settings, std::string* error) {
  try {
    return new zav::WindowFrontEnd(*settings);
  } catch (const zav::WindowUnavailable& unavailable) {
    *error = unavailable.what();
  } catch (const std::exception& failure) {
    *error = failure.what();
  }
  return nullptr;
}
