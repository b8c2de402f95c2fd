#pragma once
// The visible page as a picture, the way the monitor showed it, and that picture as a PNG file.

#include <stdexcept>
#include <string>
#include <string_view>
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

inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Graphics modes: the pixel plane at the mode's resolution. Text modes: the cells drawn with the
// 8 x 14 font into the 640 x 350 picture of a colour display.
RgbImage RenderVisiblePage(const Display& display);

// 8-bit RGB PNG; throws PngError when the file cannot be written.
void WritePng(const std::string& path, const RgbImage& image);
void WritePng(const std::string& path, const Display& display);

}  // namespace zav
