#pragma once
// The visible page as the window shows it: a plain picture of packed pixels that the window
// only has to copy to the screen, and the stamp that tells whether it must be made again.

#include <cstdint>
#include <vector>

#include "platform/palette.h"

namespace zav {

class Display;

struct WindowFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row from the top left
};

// What a viewer could see change: the display's revision, and in text modes the cursor, which
// moves without touching the page. Mode and size make a stamp from another display differ.
struct FrameStamp {
  std::uint64_t revision = 0;
  int mode = -1;
  int width = 0;
  int cursor_row = 0;  // 0 while no cursor shows
  int cursor_column = 0;
  friend bool operator==(const FrameStamp&, const FrameStamp&) = default;
};

FrameStamp StampOf(const Display& display);

// The same picture as the PNG dump; text modes also show the cursor as the adapter's underline.
// Reuses the frame's storage: a full repaint on every key must not cost an allocation.
void MakeWindowFrame(const Display& display, WindowFrame& frame);

// Scales the frame into a window's pixels (pitch in pixels): the 4:3 picture centred, nearest
// source pixel by SourceIndex, black bars. For renderers that draw on the CPU.
void ScaleFrame(const WindowFrame& frame, std::uint32_t* target, int target_width,
                int target_height, int target_pitch);

inline std::uint32_t PackArgb(Rgb colour) {
  return 0xFF000000u | static_cast<std::uint32_t>(colour.r) << 16 |
         static_cast<std::uint32_t>(colour.g) << 8 | colour.b;
}

}  // namespace zav
