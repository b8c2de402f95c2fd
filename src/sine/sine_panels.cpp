// The four panels, each in its own drawing window so that its points are relative to the
// panel's corner; only the rotated plate's Y arc is placed on the whole screen.

#include "sine/sine_panels.h"

#include <array>
#include <cstdint>

#include "input/layout_strings.h"
#include "main/app.h"
#include "main/colour_roles.h"
#include "main/design_grid.h"

namespace zav {
namespace {

void Window(App& app, const char* window_box) {
  app.state.current_layout = window_box;
  SetDrawWindow(app);
}

void FullScreenWindow(App& app) {
  app.display.ResetDrawWindow();
}

// Flood fill from a DesignGrid point with a colour number, up to a border colour number.
void FillGridPoint(App& app, int x, int y, int fill_colour, int border_colour) {
  if (!Graphics(app.state)) return;
  app.display.Fill(DeviceX(app.state, x), DeviceY(app.state, y), fill_colour, border_colour);
}

void Dashed(App& app, int x1, int y1, int x2, int y2, std::uint16_t style) {
  DrawLine(app, LineItem{x1, y1, x2, y2, false, style});
}

void DrawCompoundPanel(App& app) {
  SketchColour(app);
  Window(app, PanelWindow(SineProblem::kCompoundPlate));
  DrawLines(app,
            "9136056124050150094125081082116022086080129150099150099150094150094095117095117087119"
            "087119130076130076131069");
  DrawLines(app,
            "9143067145064145064136056079112081115136056080112080112020082020082075099075099135039"
            "018077078017135039133034");
  DrawLines(app,
            "9075099073094020082018077018077073094073094133034133034078017080129080124080129020099"
            "020099020094020094080124");
  DrawArcs(app,
           "7021090005100260.72041100005100260.72061110005100260.72050094020315337.72100114040032"
           "060.72137069005000360.72082120005000360.72");
  app.display.PrintAt(19, 59, "x");
  app.display.PrintAt(21, 58, "A");
  app.display.PrintAt(16, 59, "y");
  app.display.PrintAt(19, 49, "B");
}

void DrawRotatedPanel(App& app) {
  Window(app, PanelWindow(SineProblem::kRotatedPlate));
  app.display.PrintAt(16, 72, "Y");
  app.display.PrintAt(20, 69, "a");
  app.display.PrintAt(19, 75, "X");
  DrawLines(app,
            "9136056125050150094125082082116022086080129150099150099150094150094095117095117087119"
            "087119130076130076131069");
  DrawLines(app,
            "9143067145064145064136056079112081115136056080112080112020082020082077026136056077026"
            "031074090091090091085101");
  DrawLines(
      app, "7085101080100080100084095075091064093064093041086030074027080027080032082050079095092");
  Dashed(app, 30, 74, 0, 66, 0xCCCC);
  Dashed(app, 20, 82, 0, 72, 0xCCCC);
  // The turned plate's outline in the normal colour, and its top face shaded.
  NormalColour(app);
  Dashed(app, 75, 49, 120, 62, 0x8888);
  Dashed(app, 50, 79, 75, 49, 0xAAAA);
  DrawLines(app,
            "81200620950921200620820790820790240530950920820790500790240530750490620360620360240531"
            "20062062036");
  FillGridPoint(app, 70, 59, 1, 3);
  SketchColour(app);
  DrawLines(app, "4080129080124080129020099020099020094020094080124");
  app.display.PrintAt(19, 61, "R");
  app.display.PrintAt(21, 78, "L");
  app.display.PrintAt(19, 79, "b");
  DrawArcs(app,
           "9021090005100260.72041100005100260.72061110005100260.72010074010310005.72100114040030"
           "060.72120062030215240.72082120005000360.72137069005000360.72037084005000360.72");
  DrawArcs(app, "1078095005000360.72");
  FullScreenWindow(app);
  AccentColour(app);
  DrawArcs(app, "1580228020150170.72");
  SketchColour(app);
}

void DrawDoublePanel(App& app) {
  Window(app, PanelWindow(SineProblem::kDoubleBar));
  Dashed(app, 55, 100, 94, 100, 0xCCCC);
  DrawLines(
      app, "7045130100115100115113105120110126108126108121100121100030126030126032130032130034129");
  DrawLines(app,
            "9045087095090095090111087094090094108070090070097070097060097060097060103060103070103"
            "070103070118120090128091");
  DrawLines(app,
            "9128091129083129083033078033078032083032083035083010135135135045090020090110095135095"
            "027092027133131097131133");
  DrawArcs(app,
           "6040130005000360.72115110005000360.72040085005000360.72115090005000360.72070095010315"
           "090.72070107010315090.72");
  FillFrom(app, 55, 83);
  FillFrom(app, 55, 125);
  app.display.PrintAt(20, 27, "A");
  app.display.PrintAt(21, 27, "B");
  app.display.PrintAt(22, 35, "H");
  app.display.PrintAt(21, 24, "y");
  app.display.PrintAt(21, 37, "x");
}

void DrawSinglePanel(App& app) {
  Window(app, PanelWindow(SineProblem::kSingleBar));
  DrawLines(app,
            "9035128090113090113103103110108116106116106111098111098020124020124022128022128024127"
            "040088090088090088093103");
  DrawLines(app, "2040088046115020133115133");
  DrawArcs(app, "3030128005000360.72105108005000360.72055100020315060.72");
  FillFrom(app, 35, 123);
  app.display.PrintAt(22, 14, "H");
  app.display.PrintAt(20, 8, "A");
}

}  // namespace

const char* PanelWindow(SineProblem problem) {
  constexpr std::array<const char*, 4> kWindows = {"000175159339", "160175319339", "320175479336",
                                                   "480175639336"};
  return kWindows[static_cast<std::size_t>(problem) - 1];
}

void DrawLines(App& app, const char* line_list) {
  app.state.current_layout = line_list;
  DrawLineList(app);
}

void DrawArcs(App& app, const char* circle_list) {
  app.state.current_layout = circle_list;
  DrawCircleList(app);
}

void DrawSinePanels(App& app) {
  if (!Graphics(app.state)) return;
  DrawCompoundPanel(app);
  DrawRotatedPanel(app);
  DrawDoublePanel(app);
  DrawSinglePanel(app);
  FullScreenWindow(app);
  app.display.PrintAt(24, 1, "Single Sine-Bar");
  app.display.PrintAt(24, 22, "Double Sine-Bar");
  app.display.PrintAt(23, 48, "Compound");
  app.display.PrintAt(24, 47, "Sine-Plate");
  app.display.PrintAt(23, 64, "Rotated Compound");
  app.display.PrintAt(24, 67, "Sine-Plate");
}

void EraseOtherPanels(App& app, SineProblem problem) {
  if (!Graphics(app.state)) return;
  // The windows cover the strip beside the kept panel, down to just above the separator line.
  struct Erase {
    SineProblem problem;
    std::array<const char*, 2> windows;
  };
  constexpr std::array<Erase, 4> kErase = {{
      {SineProblem::kSingleBar, {"160175639334", nullptr}},
      {SineProblem::kDoubleBar, {"000175159334", "320175639334"}},
      {SineProblem::kCompoundPlate, {"000175319334", "480175639334"}},
      {SineProblem::kRotatedPlate, {"000175479334", nullptr}},
  }};
  for (const Erase& erase : kErase) {
    if (erase.problem != problem) continue;
    for (const char* window : erase.windows) {
      if (window == nullptr) continue;
      Window(app, window);
      app.display.ClearDrawWindow();  // its labels and captions go with it
      app.display.ResetDrawWindow();
    }
  }
  FullScreenWindow(app);
}

}  // namespace zav
