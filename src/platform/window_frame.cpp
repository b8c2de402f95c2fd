#include "platform/window_frame.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/png_writer.h"

namespace zav {
namespace {

// The text picture's cells are 8 x 14; the adapter's cursor covers scan lines 11 and 12.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 14;
constexpr int kCursorFirstLine = 11;
constexpr int kCursorLines = 2;

void DrawCursor(const Display& display, const FrameStamp& stamp, WindowFrame& frame) {
  const int row = stamp.cursor_row - 1;
  const int column = stamp.cursor_column - 1;
  const std::uint8_t attribute = display.AttributeAt(stamp.cursor_row, stamp.cursor_column);
  const std::uint32_t colour = PackArgb(display.ColourOf(attribute & 15));
  for (int line = 0; line < kCursorLines; ++line) {
    const int y = row * kCellHeight + kCursorFirstLine + line;
    auto start = frame.pixels.begin() + y * frame.width + column * kCellWidth;
    std::fill(start, start + kCellWidth, colour);
  }
}

}  // namespace

FrameStamp StampOf(const Display& display) {
  FrameStamp stamp{display.Revision(), display.Mode().number, display.Width(), 0, 0};
  // The cursor belongs to the page being written; it shows only when that page is on screen.
  const bool own_page = display.ActivePage() == display.VisiblePageNumber();
  if (!display.Graphics() && display.CursorVisible() && own_page) {
    stamp.cursor_row = std::clamp(display.CursorRow(), 1, kTextRows);
    stamp.cursor_column = std::clamp(display.CursorColumn(), 1, kTextColumns);
  }
  return stamp;
}

WindowFrame MakeWindowFrame(const Display& display) {
  const RgbImage picture = RenderVisiblePage(display);
  WindowFrame frame{picture.width, picture.height, {}};
  frame.pixels.resize(picture.pixels.size());
  std::transform(picture.pixels.begin(), picture.pixels.end(), frame.pixels.begin(), PackArgb);
  const FrameStamp stamp = StampOf(display);
  const bool cells_fit = frame.width >= kTextColumns * kCellWidth &&
                         frame.height >= kTextRows * kCellHeight;
  if (stamp.cursor_row > 0 && cells_fit) DrawCursor(display, stamp, frame);
  return frame;
}

}  // namespace zav
