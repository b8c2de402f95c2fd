#pragma once
// Checks a window's picture against the display's own picture under the window's scaling rule:
// the 4:3 rectangle centred in the window, nearest pixel, black bars around it.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "platform/window_geometry.h"

namespace zav {

struct PictureCheck {
  int misplaced = 0;  // window pixels showing what no source pixel near their centre shows
  std::string first;  // where the first one is, for the failure message
};

namespace picture_check {

constexpr double kBoundary = 0.02;  // of a source pixel

// The source indices a window offset may show: the one under its centre, and where that centre
// is within kBoundary of the next pixel, that one too.
inline std::vector<int> Candidates(int offset, int picture, int source) {
  std::vector<int> indices{SourceIndex(offset, picture, source)};
  const double centre = (offset + 0.5) * source / picture;
  for (double at : {centre - kBoundary, centre + kBoundary}) {
    const int index = std::clamp(static_cast<int>(std::floor(at)), 0, source - 1);
    if (std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
  }
  return indices;
}

inline const Rgb& At(const RgbImage& image, int x, int y) {
  return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

inline bool Matches(const RgbImage& window, const RgbImage& source, PictureRect rect, int x,
                    int y) {
  const bool inside =
      x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
  if (!inside) return At(window, x, y) == Rgb{};
  for (int sy : Candidates(y - rect.y, rect.height, source.height))
    for (int sx : Candidates(x - rect.x, rect.width, source.width))
      if (At(window, x, y) == At(source, sx, sy)) return true;
  return false;
}

}  // namespace picture_check

// Renderers differ in how they round a window pixel whose centre falls on the boundary between
// two source pixels; either neighbour is accepted there.
inline PictureCheck CheckScaledPicture(const RgbImage& window, const RgbImage& source) {
  const PictureRect rect = FitPicture({window.width, window.height});
  PictureCheck check;
  for (int y = 0; y < window.height; ++y)
    for (int x = 0; x < window.width; ++x) {
      if (picture_check::Matches(window, source, rect, x, y)) continue;
      if (check.misplaced++ == 0)
        check.first = "window pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return check;
}

}  // namespace zav
