#pragma once
// The sketch strip of the sine-bar screen: one panel per problem, drawn side by side under the
// problem menu, and all but the chosen one erased when a problem starts. Graphics displays only.

namespace zav {

struct App;

enum class SineProblem { kSingleBar = 1, kDoubleBar, kCompoundPlate, kRotatedPlate };

// The WindowBox of a problem's panel.
const char* PanelWindow(SineProblem problem);

// The four panels and their captions, left in the sketch colour.
void DrawSinePanels(App& app);

// Leaves only the problem's own panel on the strip.
void EraseOtherPanels(App& app, SineProblem problem);

// Lines and arcs drawn in one go from a layout string, in the current colour.
void DrawLines(App& app, const char* line_list);
void DrawArcs(App& app, const char* circle_list);

}  // namespace zav
