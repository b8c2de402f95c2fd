// Converts packaged PSF console fonts into the display's bitmap fonts: for every PC character
// code, the glyph the console font has for that code's Unicode character. Run at build time.
//
//   psf2cpp OUTPUT.cpp FONT8.psf.gz FONT14.psf.gz FONT16.psf.gz

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/charset.h"

namespace {

struct PsfFont {
  int height = 0;
  std::vector<std::uint8_t> glyphs;  // height bytes per glyph
  std::map<char32_t, int> glyph_of;  // Unicode -> glyph index
};

std::vector<std::uint8_t> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> data;
  std::uint8_t chunk[65536];
  int n;
  while ((n = gzread(file, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + n);
  gzclose(file);
  return data;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d.at(at) | d.at(at + 1) << 8 | d.at(at + 2) << 16 |
         static_cast<std::uint32_t>(d.at(at + 3)) << 24;
}

PsfFont ParsePsf1(const std::vector<std::uint8_t>& d) {
  PsfFont font;
  int mode = d.at(2);
  font.height = d.at(3);
  int count = (mode & 1) ? 512 : 256;
  std::size_t at = 4;
  font.glyphs.assign(
      d.begin() + static_cast<long>(at),
      d.begin() + static_cast<long>(at + static_cast<std::size_t>(count * font.height)));
  at += static_cast<std::size_t>(count * font.height);
  if (!(mode & 2)) return font;
  for (int glyph = 0; glyph < count && at + 1 < d.size(); ++glyph) {
    bool in_sequence = false;
    for (;;) {
      std::uint16_t u = static_cast<std::uint16_t>(d.at(at) | d.at(at + 1) << 8);
      at += 2;
      if (u == 0xFFFF) break;
      if (u == 0xFFFE) in_sequence = true;
      if (!in_sequence) font.glyph_of.emplace(u, glyph);
    }
  }
  return font;
}

PsfFont ParsePsf2(const std::vector<std::uint8_t>& d) {
  PsfFont font;
  std::uint32_t header = Le32(d, 8), flags = Le32(d, 12), count = Le32(d, 16),
                bytes_per_glyph = Le32(d, 20), width = Le32(d, 28);
  font.height = static_cast<int>(Le32(d, 24));
  if (width != 8) throw std::runtime_error("only 8-dot fonts are supported");
  font.glyphs.assign(d.begin() + header, d.begin() + header + count * bytes_per_glyph);
  std::size_t at = header + count * bytes_per_glyph;
  if (!(flags & 1)) return font;
  for (std::uint32_t glyph = 0; glyph < count && at < d.size(); ++glyph) {
    bool in_sequence = false;
    while (at < d.size() && d[at] != 0xFF) {
      if (d[at] == 0xFE) {
        in_sequence = true;
        ++at;
        continue;
      }
      auto [ch, length] = zav::DecodeUtf8(
          std::string_view(reinterpret_cast<const char*>(d.data() + at), d.size() - at));
      if (!in_sequence) font.glyph_of.emplace(ch, static_cast<int>(glyph));
      at += length;
    }
    ++at;
  }
  return font;
}

PsfFont LoadFont(const std::string& path) {
  std::vector<std::uint8_t> d = ReadGzip(path);
  if (d.size() > 4 && d[0] == 0x36 && d[1] == 0x04) return ParsePsf1(d);
  if (d.size() > 32 && Le32(d, 0) == 0x864AB572u) return ParsePsf2(d);
  throw std::runtime_error(path + " is not a PSF font");
}

// Look-alikes for PC characters the console fonts list only under a neighbouring code point:
// the pointers 16 and 17 get the glyphs the fonts give the solid triangles (their arrows).
char32_t LookAlike(char32_t ch) {
  switch (ch) {
    case 0x25BA:
      return 0x25B6;
    case 0x25C4:
      return 0x25C0;
    default:
      return ch;
  }
}

// A font's glyph for a character; a glyph without a dot counts as missing for anything but a
// blank (the 14-row font maps the pilcrow to an empty glyph).
const std::uint8_t* FindGlyph(const PsfFont& font, char32_t ch) {
  auto it = font.glyph_of.find(ch);
  if (it == font.glyph_of.end()) it = font.glyph_of.find(LookAlike(ch));
  if (it == font.glyph_of.end()) return nullptr;
  const std::uint8_t* rows =
      font.glyphs.data() + static_cast<std::size_t>(it->second * font.height);
  const bool blank_char = ch == U' ' || ch == 0xA0;
  if (!blank_char && std::all_of(rows, rows + font.height, [](std::uint8_t r) { return r == 0; }))
    return nullptr;
  return rows;
}

// Nearest-row resampling, for a glyph one font has and another of a different height lacks.
std::vector<std::uint8_t> Resample(const std::uint8_t* rows, int from_height, int to_height) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(to_height));
  for (int r = 0; r < to_height; ++r)
    out[static_cast<std::size_t>(r)] = rows[(2 * r + 1) * from_height / (2 * to_height)];
  return out;
}

// The glyph for a code in fonts[which]: that font's glyph for the code's Unicode character, else
// the glyph of another height stretched to fit (the packaged fonts differ in coverage: the
// 16-row font lacks the block elements, the smaller ones the mathematical signs); code 0 and
// characters no font has stay blank.
std::vector<std::uint8_t> PcGlyph(const std::vector<PsfFont>& fonts, std::size_t which, int code) {
  const int height = fonts[which].height;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(height), 0);
  if (code == 0) return rows;
  const char32_t ch = zav::CodeToUnicode(static_cast<std::uint8_t>(code));
  if (const std::uint8_t* own = FindGlyph(fonts[which], ch)) return {own, own + height};
  // Prefer the taller fonts: shrinking loses less of a glyph than stretching invents.
  for (std::size_t other = fonts.size(); other-- > 0;)
    if (const std::uint8_t* found = FindGlyph(fonts[other], ch))
      return Resample(found, fonts[other].height, height);
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: psf2cpp OUTPUT.cpp FONT8 FONT14 FONT16\n");
    return 2;
  }
  try {
    std::string out =
        "// Generated at build time from packaged console fonts. Do not edit.\n"
        "#include \"platform/font.h\"\n\nnamespace zav {\nnamespace {\n";
    const int heights[3] = {8, 14, 16};
    std::vector<PsfFont> fonts;
    for (int i = 0; i < 3; ++i) {
      fonts.push_back(LoadFont(argv[i + 2]));
      if (fonts.back().height != heights[i])
        throw std::runtime_error(std::string(argv[i + 2]) + ": wrong height");
    }
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      out += "const std::uint8_t kFont" + std::to_string(heights[i]) + "[] = {\n";
      for (int code = 0; code < 256; ++code) {
        for (std::uint8_t row : PcGlyph(fonts, i, code)) out += std::to_string(row) + ",";
        out += "\n";
      }
      out += "};\n";
    }
    out +=
        "}  // namespace\n\n"
        "const std::uint8_t* GlyphRows(int height, std::uint8_t code) {\n"
        "  if (height >= 16) return kFont16 + code * 16;\n"
        "  if (height >= 14) return kFont14 + code * 14;\n"
        "  return kFont8 + code * 8;\n"
        "}\n\n}  // namespace zav\n";
    std::ofstream file(argv[1], std::ios::binary);
    file << out;
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "psf2cpp: %s\n", e.what());
    return 1;
  }
  return 0;
}
