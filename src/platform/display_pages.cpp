// The adapter's display pages: the page drawn on and the page shown can differ, so a help
// screen can be built on page 1 while page 0 keeps the function's screen.

#include "platform/display.h"

namespace zav {

bool Display::CopyPage(int from, int to) {
  const int pages = Mode().pages;
  if (from < 0 || to < 0 || from >= pages || to >= pages) return false;
  pages_[static_cast<std::size_t>(to)] = pages_[static_cast<std::size_t>(from)];
  Touch();
  return true;
}

bool Display::ShowPages(int active, int visible) {
  const int pages = Mode().pages;
  if (active < 0 || visible < 0 || active >= pages || visible >= pages) return false;
  active_ = active;
  visible_ = visible;
  Touch();
  return true;
}

}  // namespace zav
