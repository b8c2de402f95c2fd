#include "platform/modes.h"

namespace zav {
namespace {

using CM = ColourModel;

// Cell sizes follow the adapters: 8 x 14 on 350-line displays, 8 x 8 on 200-line ones,
// 8 x 16 on the 400-line display and 9 x 14 on the 720-dot monochrome card.
constexpr std::array<ModeInfo, 10> kModes{{
    {9, 640, 350, 8, 14, 80, 2, true, CM::kEga16, 15, 16},
    {8, 640, 200, 8, 8, 80, 2, true, CM::kCga16, 15, 16},
    {7, 320, 200, 8, 8, 40, 2, true, CM::kCga16, 15, 16},
    {4, 640, 400, 8, 16, 80, 1, true, CM::kTwoColour, 1, 2},
    {3, 720, 348, 9, 14, 80, 2, true, CM::kTwoColour, 1, 2},
    {2, 640, 200, 8, 8, 80, 1, true, CM::kTwoColour, 1, 2},
    {1, 320, 200, 8, 8, 40, 1, true, CM::kTwoColour, 1, 2},
    {10, 640, 350, 8, 14, 80, 2, true, CM::kMonoGraphics, 3, 4},
    {0, 640, 350, 8, 14, 80, 2, false, CM::kEga16, 7, 16},
    {20, 720, 350, 9, 14, 80, 1, false, CM::kMonoText, 7, 16},
}};

constexpr std::array<int, 10> kNumbers{9, 8, 7, 4, 3, 2, 1, 10, 0, 20};

}  // namespace

const ModeInfo* FindMode(int number) {
  for (const ModeInfo& m : kModes)
    if (m.number == number) return &m;
  return nullptr;
}

const std::array<int, 10>& AllModeNumbers() {
  return kNumbers;
}

std::vector<int> PictureModes(bool mono) {
  std::vector<int> modes(kNumbers.begin(), kNumbers.end());
  if (!mono) modes.pop_back();  // 20 is last
  return modes;
}

}  // namespace zav
