// Screen rectangles saved into a caller's buffer and put back, the way overlays (help, the
// calculator pop-up, the EXIT box) give the screen back unchanged. An image is a piece of the
// screen, so its corners are device coordinates whatever drawing window is set.

#include <algorithm>
#include <utility>

#include "platform/device_error.h"
#include "platform/display.h"

namespace zav {

int Display::BitPlanes() const {
  switch (Mode().attributes) {
    case 16:
      return 4;
    case 4:
      return 2;
    default:
      return 1;
  }
}

std::size_t Display::ImageBytes(int width, int height) const {
  // Four bytes of width and height, then each row as one run of bytes per bit plane.
  const auto row_bytes = static_cast<std::size_t>((std::max(width, 0) + 7) / 8);
  return 4 + static_cast<std::size_t>(BitPlanes()) * static_cast<std::size_t>(std::max(height, 0)) *
                 row_bytes;
}

void Display::SaveImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer) const {
  if (!Graphics()) return;
  ClipToScreen(x1, y1, x2, y2);
  const int width = std::max(x2 - x1 + 1, 0);
  const int height = std::max(y2 - y1 + 1, 0);
  if (ImageBytes(width, height) > buffer.capacity_bytes)
    throw DeviceError(5, "Illegal function call");
  const auto& pixels = Active().pixels;
  buffer.width = width;
  buffer.height = height;
  buffer.pixels.clear();
  buffer.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = y1; y < y1 + height; ++y) {
    const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(PixelIndex(x1, y));
    buffer.pixels.insert(buffer.pixels.end(), row, row + width);
  }
}

void Display::PutImage(int x, int y, const ImageBuffer& buffer) {
  if (!Graphics()) return;
  auto& pixels = Active().pixels;
  const auto width = static_cast<std::size_t>(std::max(buffer.width, 0));
  if (buffer.pixels.size() < width * static_cast<std::size_t>(std::max(buffer.height, 0))) return;
  const int mask = Mode().attributes - 1;
  std::size_t source = 0;
  for (int py = y; py < y + buffer.height; ++py) {
    for (int px = x; px < x + buffer.width; ++px, ++source) {
      if (px >= 0 && px < Width() && py >= 0 && py < Height())
        pixels[PixelIndex(px, py)] = static_cast<std::uint8_t>(buffer.pixels[source] & mask);
    }
  }
  Touch();
}

}  // namespace zav
