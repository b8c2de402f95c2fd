#include "platform/page_picture.h"

#include <array>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/png_writer.h"

namespace zav {
namespace {

constexpr int kTextPictureWidth = 640;
constexpr int kTextPictureHeight = 350;
constexpr int kTextFontHeight = 14;

std::array<Rgb, 16> AttributeColours(const Display& display) {
  std::array<Rgb, 16> colours;
  for (int attribute = 0; attribute < 16; ++attribute)
    colours[static_cast<std::size_t>(attribute)] = display.ColourOf(attribute);
  return colours;
}

RgbImage RenderPixels(const Display& display) {
  const Page& page = display.VisiblePage();
  RgbImage image{display.Width(), display.Height(), {}};
  if (page.pixels.size() != static_cast<std::size_t>(image.width * image.height))
    throw PngError("the pixel plane does not match the mode's resolution");
  const std::array<Rgb, 16> colours = AttributeColours(display);
  image.pixels.reserve(page.pixels.size());
  for (std::uint8_t attribute : page.pixels) image.pixels.push_back(colours[attribute & 15u]);
  return image;
}

RgbImage RenderCells(const Display& display) {
  const Page& page = display.VisiblePage();
  const std::array<Rgb, 16> colours = AttributeColours(display);
  RgbImage image{kTextPictureWidth, kTextPictureHeight, {}};
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  for (int row = 0; row < kTextRows; ++row)
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = page.cells[static_cast<std::size_t>(row * kTextColumns + column)];
      const std::uint8_t* glyph = GlyphRows(kTextFontHeight, cell.code);
      const Rgb fg = colours[cell.attribute & 15u];
      const Rgb bg = colours[cell.attribute >> 4u];
      for (int dy = 0; dy < kTextFontHeight; ++dy)
        for (int dx = 0; dx < 8; ++dx) {
          const bool dot = (glyph[dy] >> (7 - dx)) & 1;
          const int y = row * kTextFontHeight + dy;
          image.pixels[static_cast<std::size_t>(y * image.width + column * 8 + dx)] = dot ? fg : bg;
        }
    }
  return image;
}

}  // namespace

RgbImage RenderVisiblePage(const Display& display) {
  return display.Graphics() ? RenderPixels(display) : RenderCells(display);
}

}  // namespace zav
