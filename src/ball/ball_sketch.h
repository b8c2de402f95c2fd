#pragma once
// The ball-check sketches on the strip below the form, and the legend box in the upper right.
// Sketches and frames are drawn on graphics displays only; the legend's text on every display.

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
// Takes the legend away for the menu: its box on graphics displays; on text displays the
// legend's top rows, which the clearing of the form's rows leaves behind.
void ClearBallLegend(App& app);

}  // namespace zav
