#pragma once
// The visible page's picture as a PNG file.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/page_picture.h"

namespace zav {

class Display;

inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 8-bit RGB PNG; throws PngError when the file cannot be written.
void WritePng(const std::string& path, const RgbImage& image);
void WritePng(const std::string& path, const Display& display);

}  // namespace zav
