// The eight function icons: a box on the icon grid with a small figure of the function's work
// drawn inside it from layout strings.

#include <array>
#include <string>
#include <vector>

#include "input/layout_strings.h"
#include "input/main_menu.h"
#include "main/app.h"
#include "main/colour_roles.h"
#include "main/design_grid.h"
#include "main/pointer.h"

namespace zav {
namespace {

enum class Figure { kLines, kCircles };

struct FigureString {
  Figure kind;
  const char* layout;
};

struct IconSpec {
  const char* window_box;  // the icon box as a WindowBox
  std::vector<FigureString> figures;
};

// In list order.
const std::array<IconSpec, 8>& Icons() {
  using enum Figure;
  static const std::array<IconSpec, 8> kIcons{{
      // Triangle
      {"294132344182", {{kLines, "3010038040038040038040008040008010038"}}},
      // Bolt Holes
      {"208132258182",
       {{kCircles, "4025025020000360.79025009005000360.75007030005000360.75043030005000360.75"}}},
      // Ball Checks
      {"122132172182",
       {{kLines, "2005005020045045005029045"},
        {kCircles, "2025017014000360.79025027010000360.79"}}},
      // Dovetail/Cone Checks
      {"466132516182",
       {{kLines, "6006035046035046035030019030019001019049019001019021019003019022019006035"},
        {kCircles, "2042024005000360.75010024005000360.75"}}},
      // Chords
      {"380132430182", {{kLines, "1004016047016"}, {kCircles, "1025042035-048-1321.0"}}},
      // Sine-Bars
      {"380192430242",
       {{kLines,
         "9003028008028008028008022008022018022018022033028033028038028038028038022038"
         "022045022045022045019045019003019"},
        {kLines, "1003019003028"},
        {kCircles, "2013026004000360.70043026004000360.70"}}},
      // Calculator
      {"294192344242",
       {{kLines, "3003020008020008020003030003030008030"},
        {kLines, "2011024016024011027016027"},
        {kLines, "2016020026030026020016030"},
        {kLines, "2036020041025046020036030"},
        {kLines, "2028025034025031022031028"}}},
      // Speed & Feed
      {"208192258242",
       {{kCircles, "1025025012110085.715"},
        {kLines,
         "7004034025034037028052028018025030025030025026022030025026028025016029014025"
         "016028019"}}},
  }};
  return kIcons;
}

void DrawIconBox(App& app, const GridBox& box, bool selected) {
  const State& state = app.state;
  const int x1 = DeviceX(state, box.x1), y1 = DeviceY(state, box.y1);
  const int x2 = DeviceX(state, box.x2), y2 = DeviceY(state, box.y2);
  if (state.display_kind == DisplayKind::kTwoColourGraphics) {
    app.display.Box(x1, y1, x2, y2, selected ? -1 : 0, false);
  } else {
    app.display.Box(x1, y1, x2, y2, -1, true);
    AccentColour(app);
  }
}

void DrawFigures(App& app, const IconSpec& icon) {
  for (const FigureString& figure : icon.figures) {
    app.state.current_layout = figure.layout;
    if (figure.kind == Figure::kLines)
      DrawLineList(app);
    else
      DrawCircleList(app);
  }
}

}  // namespace

void DrawIcon(App& app, int n) {
  if (!Graphics(app.state)) return;
  HidePointer(app);
  const IconSpec& icon = Icons()[static_cast<std::size_t>(n - 1)];
  DrawIconBox(app, ParseWindowBox(icon.window_box), app.state.icon_selected);
  // Every figure is written relative to its box, the Triangle's included: drawn at the
  // screen origin it would land in the top-left corner and leave its own box empty.
  app.state.current_layout = icon.window_box;
  SetDrawWindow(app);
  DrawFigures(app, icon);
  SketchColour(app);
  app.state.icon_selected = false;
  app.display.ResetDrawWindow();
}

}  // namespace zav
