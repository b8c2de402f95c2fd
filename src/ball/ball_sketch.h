#pragma once
// The ball-check sketches on the strip below the form, and the legend box in the upper right.
// Sketches and frames are drawn on graphics displays only; the legend's text on every display.

#include <string_view>

namespace zav {

struct App;

// All four problems' sketches in the sketch colour, as the menu shows them.
void DrawBallSketches(App& app);
// One problem's sketch in the sketch colour.
void DrawBallSketch(App& app, int problem);
// Clears the strip but for the problem's own sketch, in the current colour's background.
void ClearOtherBallSketches(App& app, int problem);
// The legend's lines from row 1 at column 61 in the normal colour, then its frame.
void DrawBallLegend(App& app, int problem);
// Clears a DesignGrid rectangle given as a WindowBox string. Graphics only.
void ClearBallBox(App& app, std::string_view window_box);

}  // namespace zav
