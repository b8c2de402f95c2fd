#pragma once
// How the 16 attribute colours reach a terminal: with its own 24-bit colours where it has
// them, else the nearest of the colours it does have. Pure: the curses module applies it.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/palette.h"

namespace zav {

enum class ColourDepth {
  kNone,       // no colours: bold and reverse video only
  kEight,      // 8 colours; the bright foregrounds are bold (the Linux console)
  kSixteen,    // the 16 standard colours
  k256,        // the xterm 6x6x6 cube and grey ramp
  kRedefined,  // colours 16..31 redefined to the exact attribute colours
  kDirect,     // colour numbers are 24-bit RGB values
};

// What the terminal description and the environment say about colour.
struct ColourCapabilities {
  bool has_colours = false;
  int colours = 0;             // colour numbers the terminal takes
  bool can_change = false;     // it can redefine a colour number
  bool direct_rgb = false;     // its colour numbers are RGB values
  std::string_view colorterm;  // $COLORTERM
};

ColourDepth ChooseColourDepth(const ColourCapabilities& caps);

// The first colour number redefined in kRedefined: 16 + attribute colour.
inline constexpr int kRedefinedBase = 16;

// The terminal colours and video attributes that show one attribute byte.
struct CellColours {
  int foreground = -1;  // terminal colour number; -1 without colours
  int background = -1;
  bool bold = false;
  bool reverse = false;
  bool blank = false;  // the character cannot be told from its background
  friend bool operator==(const CellColours&, const CellColours&) = default;
};

// The attribute byte (foreground low nibble, background high nibble) -> its terminal look.
using AttributeLooks = std::array<CellColours, 256>;

// shown: the colour each of the 16 attributes has on the emulated monitor.
AttributeLooks MapAttributes(const std::array<Rgb, 16>& shown, ColourDepth depth);

int NearestOf16(Rgb rgb);   // ANSI numbering: 0 black, 1 red, ... 7 white, 8..15 bright
int NearestOf256(Rgb rgb);  // 16..255 only: 0..15 follow the user's colour scheme

}  // namespace zav
