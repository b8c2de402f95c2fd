#include "platform/screenshot.h"

#include "platform/window_geometry.h"

namespace zav {

RgbImage FourByThree(const RgbImage& device) {
  RgbImage picture;
  picture.width = device.width;
  picture.height = device.width * 3 / 4;
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) *
                         static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    const auto row =
        device.pixels.begin() +
        static_cast<std::ptrdiff_t>(SourceIndex(y, picture.height, device.height)) * device.width;
    picture.pixels.insert(picture.pixels.end(), row, row + device.width);
  }
  return picture;
}

}  // namespace zav
