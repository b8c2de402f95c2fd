#include "equl/hole_listing_text.h"

#include "platform/numbers.h"

namespace zav {
namespace {

constexpr const char* kCoordinatePicture = " ####.#####";

}  // namespace

std::string HoleNumberText(std::int64_t number) {
  return FormatPicture("Hole ###", static_cast<double>(number));
}

std::string HoleCoordinatesText(const BoltHoleProblem& problem, HolePoint hole, double unit_factor,
                                std::string_view unit_suffix) {
  std::string text = FormatPicture(kCoordinatePicture, ShownX(problem, hole, unit_factor));
  text += unit_suffix;
  text += FormatPicture(kCoordinatePicture, ShownY(problem, hole, unit_factor));
  text += unit_suffix;
  return text;
}

std::string_view CoordinateWord(CoordinateSystem system) {
  switch (system) {
    case CoordinateSystem::kDroUpperLeft:
      return "UPPER LEFT";
    case CoordinateSystem::kDroOffset:
      return "OFFSET";
    default:
      return "Center";
  }
}

float FirstHoleChord(const BoltHoleProblem& problem) {
  HoleSequence holes(problem);
  if (!holes.HasNext()) return 0;
  const HolePoint first = holes.Next();
  if (!holes.HasNext()) return 0;
  return HoleChord(first, holes.Next());
}

}  // namespace zav
