#include "trig/triangle_form.h"

#include <string>

#include "input/layout_strings.h"
#include "main/app.h"
#include "main/colour_roles.h"

namespace zav {
namespace {

constexpr const char* kFormText =
    "7022518TRIANGLES FUNCTION050711 Angle A = 060711 Angle B = 070711 Angle C = "
    "090711 side  a = 100711 side  b = 110711 side  c = ";
constexpr const char* kHintText =
    "2180330Right triangles need two parts190330Non right triangles need three";
constexpr const char* kSeparator = "1000336639336";

// The large sketch: a right triangle with C at the right angle, B above it and A to the right.
constexpr const char* kLargeLabels = "6203701a205301c244801b235701A184001B234001C";
constexpr const char* kLargeArcs = "3300227040270324.75490322055147180.75300322030000090.75";
constexpr const char* kLargeSides = "3300227300322300322490322300227490322";
// The base b runs along the top of the letter b's row.
constexpr const char* kLargeBase = "1300322490322";

// The small sketch: a hexagon in its circle with a right triangle whose angle A is 60 degrees,
// the case of the flats and corners of hexagon stock.
constexpr const char* kSmallLabels = "7197701a197101c227301b217101A217501C187501B20720260";
constexpr int kDegreeSignRow = 20;
constexpr int kDegreeSignColumn = 74;
constexpr const char* kHexagonEdges =
    "5550227600227550227525259525259550291600227625259625259600291";
constexpr const char* kSmallTriangle = "3550291600291600227550291600227600291";
constexpr const char* kSmallArcs =
    "4550291023000057.806002910150901801.06002270302352701.0575259051000360.75";
// The small triangle with the corner mark under C: what the small letters' cells cut through.
constexpr const char* kSmallTriangleMend = "4579297584297550291600291600227550291600227600291";

struct LetterPlaces {
  char letter;
  int large_row, large_column;
  int small_row, small_column;
};

// By Part: A, B, C, a, b, c.
constexpr std::array<LetterPlaces, kPartCount> kLetters = {{
    {'A', 23, 57, 21, 71},
    {'B', 18, 40, 18, 75},
    {'C', 23, 40, 21, 75},
    {'a', 20, 37, 19, 77},
    {'b', 24, 48, 22, 73},
    {'c', 20, 53, 19, 71},
}};

void Draw(App& app, const char* layout, void (*draw)(App&)) {
  app.state.current_layout = layout;
  draw(app);
}

void DrawSketches(App& app) {
  Draw(app, kLargeLabels, DrawTextList);
  Draw(app, kLargeArcs, DrawCircleList);
  Draw(app, kLargeSides, DrawLineList);
  Draw(app, kSmallLabels, DrawTextList);
  app.display.PrintAt(kDegreeSignRow, kDegreeSignColumn, "\xF8");
  Draw(app, kHexagonEdges, DrawLineList);
  Draw(app, kSmallTriangle, DrawLineList);
  Draw(app, kSmallArcs, DrawCircleList);
}

}  // namespace

void DrawTriangleForm(App& app) {
  NormalColour(app);
  Draw(app, kFormText, DrawTextList);
  SketchColour(app);
  Draw(app, kHintText, DrawTextList);
  if (Graphics(app.state)) {
    DrawSketches(app);
    Draw(app, kSeparator, DrawLineList);
  }
  NormalColour(app);
}

void MarkTriangleLetters(App& app, Part part, bool active) {
  if (!Graphics(app.state)) return;
  const LetterPlaces& places = kLetters[static_cast<std::size_t>(part)];
  const std::string letter(1, places.letter);
  const auto letter_colour = active ? NormalColour : SketchColour;
  letter_colour(app);
  app.display.PrintAt(places.large_row, places.large_column, letter);
  if (part == Part::kSideB) {
    SketchColour(app);
    Draw(app, kLargeBase, DrawLineList);
    letter_colour(app);
  }
  app.display.PrintAt(places.small_row, places.small_column, letter);
  SketchColour(app);
  Draw(app, kSmallTriangleMend, DrawLineList);
}

}  // namespace zav
