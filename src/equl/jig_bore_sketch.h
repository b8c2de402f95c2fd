#pragma once
// The dimensioned sketches of the jig-bore tables: the bolt circle with its centre lines, and
// for each count of the tables its holes, extension and dimension lines and letters.

namespace zav {

struct App;

// The bolt circle and its centre lines, in the current colour. Graphics displays only.
void DrawJigBoreCircle(App& app);
// The pattern of N holes, when the tables have one; nothing otherwise.
void DrawJigBorePattern(App& app, int hole_count);

}  // namespace zav
