#include "platform/png_reader.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace zav {
namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

struct PngParts {
  int width = 0;
  int height = 0;
  std::string packed;  // the IDAT chunks joined
};

PngParts SplitChunks(const std::string& bytes) {
  if (!std::string_view(bytes).starts_with(kPngSignature)) throw PngError("not a PNG file");
  PngParts parts;
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = BigEndian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    const std::string data = bytes.substr(at + 8, length);
    if (type == "IHDR") {
      if (data.size() != 13 || data.substr(8, 5) != std::string{8, 2, 0, 0, 0})
        throw PngError("only 8-bit RGB PNG files without interlace are read");
      parts.width = static_cast<int>(BigEndian(data, 0));
      parts.height = static_cast<int>(BigEndian(data, 4));
    } else if (type == "IDAT") {
      parts.packed += data;
    }
    at += 12 + length;
  }
  if (parts.width <= 0 || parts.height <= 0) throw PngError("PNG file without a header");
  return parts;
}

// The writer stores every row unfiltered; a row with a prediction filter came from elsewhere.
void CheckUnfiltered(const std::string& raw, int width, int height) {
  const std::size_t stride = static_cast<std::size_t>(width) * 3 + 1;
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
    if (raw[y * stride] != 0) throw PngError("only PNG rows without a filter are read");
}

}  // namespace

RgbImage ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PngError("cannot read " + path);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const PngParts parts = SplitChunks(bytes);
  const std::size_t stride = static_cast<std::size_t>(parts.width) * 3;
  uLongf size = static_cast<uLongf>((stride + 1) * static_cast<std::size_t>(parts.height));
  std::string raw(size, '\0');
  if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                 reinterpret_cast<const Bytef*>(parts.packed.data()),
                 static_cast<uLong>(parts.packed.size())) != Z_OK ||
      size != raw.size())
    throw PngError("damaged picture data in " + path);
  CheckUnfiltered(raw, parts.width, parts.height);
  RgbImage image{parts.width, parts.height, {}};
  for (std::size_t y = 0; y < static_cast<std::size_t>(parts.height); ++y)
    for (std::size_t x = 0; x < stride; x += 3) {
      const auto* p = reinterpret_cast<const unsigned char*>(&raw[y * (stride + 1) + 1 + x]);
      image.pixels.push_back({p[0], p[1], p[2]});
    }
  return image;
}

}  // namespace zav
