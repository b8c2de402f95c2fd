#pragma once
// The visible page as a picture, the way the monitor showed it: what the PNG dump, the window
// and the browser all show.

#include <vector>

#include "platform/palette.h"

namespace zav {

class Display;

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top left
  friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

// Graphics modes: the pixel plane at the mode's resolution. Text modes: the cells drawn with the
// 8 x 14 font into the 640 x 350 picture of a colour display. Throws PngError (png_writer.h) when
// the pixel plane does not match the mode.
RgbImage RenderVisiblePage(const Display& display);

}  // namespace zav
