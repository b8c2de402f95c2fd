#include "platform/window_geometry.h"

#include <algorithm>

namespace zav {
namespace {

constexpr WindowSize kPreferredWindow{1280, 960};
// Room the window manager's title bar and borders take around the window.
constexpr WindowSize kFrameAllowance{16, 48};

}  // namespace

PictureRect FitPicture(WindowSize window) {
  const int width = std::min(window.width, (window.height * 4 + 1) / 3);
  const int height = std::min(window.height, (window.width * 3 + 2) / 4);
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

WindowSize DefaultWindowSize(WindowSize usable) {
  const WindowSize room{usable.width - kFrameAllowance.width,
                        usable.height - kFrameAllowance.height};
  if (room.width >= kPreferredWindow.width && room.height >= kPreferredWindow.height)
    return kPreferredWindow;
  const PictureRect fit = FitPicture(room);
  return {std::max(fit.width, 1), std::max(fit.height, 1)};
}

int SourceIndex(int offset, int picture_extent, int source_extent) {
  if (picture_extent <= 0) return 0;
  const long long centre = 2LL * offset + 1;
  const long long index = centre * source_extent / (2LL * picture_extent);
  return static_cast<int>(std::clamp<long long>(index, 0, source_extent - 1));
}

DevicePoint WindowToDevice(PictureRect picture, int device_width, int device_height, int x, int y) {
  const int column = std::clamp(x - picture.x, 0, std::max(picture.width - 1, 0));
  const int row = std::clamp(y - picture.y, 0, std::max(picture.height - 1, 0));
  return {SourceIndex(column, picture.width, device_width),
          SourceIndex(row, picture.height, device_height)};
}

}  // namespace zav
