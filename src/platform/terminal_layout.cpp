#include "platform/terminal_layout.h"

#include <algorithm>
#include <sstream>

#include "platform/display.h"

namespace zav {

bool HoldsScreen(TerminalSize size) {
  return size.rows >= kTextRows && size.columns >= kTextColumns;
}

ScreenOrigin CentreScreen(TerminalSize size) {
  return {std::max(size.rows - kTextRows, 0) / 2, std::max(size.columns - kTextColumns, 0) / 2};
}

std::vector<std::string> TooSmallNotice(TerminalSize size) {
  const std::string text = "Terminal " + std::to_string(size.columns) + " x " +
                           std::to_string(size.rows) +
                           " too small: ZAV Trig needs 80 x 25. Enlarge it, or Ctrl+C quits.";
  const auto width = static_cast<std::size_t>(std::max(size.columns, 1));
  std::vector<std::string> lines;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= width)
      lines.back() += " " + word;
    else
      lines.push_back(word.substr(0, width));
  }
  return lines;
}

std::optional<MouseSample> MouseOnScreen(const TerminalMouse& mouse, ScreenOrigin origin,
                                         int cell_width, int cell_height) {
  const int column = mouse.column - origin.column;
  const int row = mouse.row - origin.row;
  if (column < 0 || column >= kTextColumns || row < 0 || row >= kTextRows) return std::nullopt;
  return MouseSample{mouse.buttons, column * cell_width + cell_width / 2,
                     row * cell_height + cell_height / 2};
}

}  // namespace zav
