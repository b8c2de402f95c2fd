#include "platform/png_writer.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/display.h"

namespace zav {
namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body = type + data;
  out += body;
  const auto* bytes = reinterpret_cast<const Bytef*>(body.data());
  PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(body.size()))));
}

// Filter type 0 on every row: the pictures are flat colour and compress well without prediction.
std::string CompressedRows(const RgbImage& image) {
  std::string raw;
  raw.reserve(static_cast<std::size_t>(image.height * (1 + 3 * image.width)));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back('\0');
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      raw.push_back(static_cast<char>(p.r));
      raw.push_back(static_cast<char>(p.g));
      raw.push_back(static_cast<char>(p.b));
    }
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw PngError("cannot compress the picture");
  packed.resize(size);
  return packed;
}

std::string EncodePng(const RgbImage& image) {
  std::string out(kPngSignature);
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.width));
  PutBigEndian(header, static_cast<std::uint32_t>(image.height));
  header += std::string{8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, filter set 0, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", CompressedRows(image));
  PutChunk(out, "IEND", "");
  return out;
}

}  // namespace

void WritePng(const std::string& path, const RgbImage& image) {
  const std::string bytes = EncodePng(image);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw PngError("cannot write " + path + ": " + std::strerror(errno));
}

void WritePng(const std::string& path, const Display& display) {
  WritePng(path, RenderVisiblePage(display));
}

}  // namespace zav
