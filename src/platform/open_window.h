#pragma once
// The window front end is a module of its own, loaded only when a window is opened, so that the
// terminal and headless runs never map the window system's libraries. The program sees only
// this: what to ask of the window and the call that loads and opens it.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/window_geometry.h"

namespace zav {

struct WindowSettings {
  std::vector<int> modes;  // empty: every graphics mode of the adapter table and text mode 0
  bool mono = false;
  WindowSize size;  // 0 x 0: the default size for the screen
};

// Why the window cannot be opened, in words for the user.
class WindowUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether a window system is there to open a window on.
bool GraphicalDisplayAvailable();

// The module's file name, and the one entry point it exports.
inline constexpr const char* kWindowModuleName = "zavtrig-window.so";
inline constexpr const char* kWindowModuleEntry = "zav_open_window";
// Opens the window, or says why not in *error and gives null.
using OpenWindowEntry = FrontEnd* (*)(const WindowSettings* settings, std::string* error);

// Loads the module (beside the executable, then in the installed module directory) and opens
// the window; throws WindowUnavailable with the reason in one line.
std::unique_ptr<FrontEnd> OpenWindowModule(const WindowSettings& settings);

}  // namespace zav
