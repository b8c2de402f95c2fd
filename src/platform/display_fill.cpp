// Flood fill up to a border colour, with one colour or with a tile of bit-plane rows (the
// hatching of the compound-angle sketches). Scanline spans on an explicit stack: a whole
// 640 x 350 plane is filled without deep recursion.

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/display.h"

namespace zav {
namespace {

struct Span {
  int x = 0;
  int y = 0;
};

// Colour the tile gives a pixel: one bit per plane, the leftmost pixel in the top bit.
int TileColour(const std::vector<std::uint8_t>& tile, int planes, int tile_rows, int x, int y) {
  const auto row = static_cast<std::size_t>(y % tile_rows) * static_cast<std::size_t>(planes);
  const int shift = 7 - x % 8;
  int colour = 0;
  for (int plane = 0; plane < planes; ++plane)
    colour |= ((tile[row + static_cast<std::size_t>(plane)] >> shift) & 1) << plane;
  return colour;
}

}  // namespace

// x, y in device coordinates. Every painted pixel is marked visited, so a tile that contains
// the border colour, or a fill colour equal to the region's, can never make the fill loop.
void Display::FloodRegion(int x, int y, int border, const std::vector<std::uint8_t>& tile,
                          int tile_rows) {
  auto& pixels = Active().pixels;
  if (pixels.size() < PixelIndex(0, Height())) return;
  std::vector<bool> visited(pixels.size(), false);
  auto open = [&](int px, int py) {
    return InsideClip(px, py) && !visited[PixelIndex(px, py)] &&
           pixels[PixelIndex(px, py)] != border;
  };
  const int planes = BitPlanes();
  // A one-row tile of whole bytes paints one colour: its spans are written at once.
  std::optional<std::uint8_t> solid;
  if (tile_rows == 1 && std::all_of(tile.begin(), tile.end(), [](std::uint8_t b) {
        return b == 0x00 || b == 0xFF;
      }))
    solid = static_cast<std::uint8_t>(TileColour(tile, planes, 1, 0, 0));
  std::vector<Span> seeds{{x, y}};
  while (!seeds.empty()) {
    const Span seed = seeds.back();
    seeds.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x;
    int right = seed.x;
    while (open(left - 1, seed.y)) --left;
    while (open(right + 1, seed.y)) ++right;
    const std::size_t first = PixelIndex(left, seed.y);
    const std::size_t count = static_cast<std::size_t>(right - left + 1);
    std::fill_n(visited.begin() + static_cast<std::ptrdiff_t>(first), count, true);
    if (solid) {
      std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(first), count, *solid);
    } else {
      for (int px = left; px <= right; ++px)
        pixels[PixelIndex(px, seed.y)] =
            static_cast<std::uint8_t>(TileColour(tile, planes, tile_rows, px, seed.y));
    }
    // One seed per run of open pixels above and below the span.
    for (const int row : {seed.y - 1, seed.y + 1}) {
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool now_open = open(px, row);
        if (now_open && !in_run) seeds.push_back({px, row});
        in_run = now_open;
      }
    }
  }
}

void Display::Fill(int x, int y, int fill_colour, int border_colour) {
  if (!Graphics()) return;
  const int mask = Mode().attributes - 1;
  const int fill = ResolveColour(fill_colour) & mask;
  // A one-row tile whose planes are all set or all clear paints a single colour.
  std::vector<std::uint8_t> tile;
  for (int plane = 0; plane < BitPlanes(); ++plane)
    tile.push_back(((fill >> plane) & 1) != 0 ? 0xFF : 0x00);
  ToDevice(x, y);
  FloodRegion(x, y, ResolveColour(border_colour) & mask, tile, 1);
  Touch();
}

void Display::FillPattern(int x, int y, std::string_view tile) {
  if (!Graphics()) return;
  const int tile_rows = static_cast<int>(tile.size()) / BitPlanes();
  if (tile_rows == 0) return;
  std::vector<std::uint8_t> bytes(tile.begin(), tile.end());
  ToDevice(x, y);
  FloodRegion(x, y, ResolveColour(-1) & (Mode().attributes - 1), bytes, tile_rows);
  Touch();
}

}  // namespace zav
