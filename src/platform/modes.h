#pragma once
// The display modes the screens were written for: the probe tries them in a fixed order and the
// whole program adapts its drawing to the one it gets.

#include <array>
#include <vector>

namespace zav {

// How an attribute number becomes a colour on the glass.
enum class ColourModel {
  kEga16,         // 16 attributes, each mapped by the palette to one of 64 EGA colours
  kCga16,         // 16 attributes; palette values are the 16 CGA colour numbers
  kTwoColour,     // attribute 0 dark, anything else the foreground colour
  kMonoGraphics,  // 640 x 350 monochrome: 0 black, 1 normal, 2 blinking, 3 intense
  kMonoText,      // monochrome text: 0 black, 1..7 normal, 8..15 intense
};

struct ModeInfo {
  int number;
  int width;  // device pixels (text modes: the 640 x 350 picture a window shows)
  int height;
  int cell_width;    // one text cell in device pixels
  int cell_height;   // also the bitmap font used for text in this mode
  int text_columns;  // before SetTextColumns(80); modes 7 and 1 start with 40
  int pages;         // display pages the adapter has in this mode (1 or 2 used)
  bool graphics;
  ColourModel colours;
  int default_foreground;
  int attributes;  // number of pixel attributes (16, 4 or 2); text modes 16
};

// Modes 9, 8, 7, 4, 3, 2, 1, 10, 0 and 20 (monochrome text); nullptr for any other number.
const ModeInfo* FindMode(int number);

// Every mode in the order the start-up probe tries them, then 20.
const std::array<int, 10>& AllModeNumbers();

// The modes a front end that draws the picture itself (the window, the browser) offers: every
// graphics mode and text mode 0, and monochrome text 20 only on a monochrome adapter.
std::vector<int> PictureModes(bool mono);

}  // namespace zav
