#pragma once
// Reads back the PNG files WritePng makes (8-bit RGB, rows unfiltered), so that screen tests
// compare pictures pixel for pixel rather than compressed bytes.

#include <string>

#include "platform/png_writer.h"

namespace zav {

// Throws PngError for a file that cannot be read or is not such a PNG.
RgbImage ReadPng(const std::string& path);

}  // namespace zav
