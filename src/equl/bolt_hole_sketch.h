#pragma once
// The small reference sketch in the upper right of the bolt-hole screen: the circle with its
// first hole where the chosen type puts it, the axes and their signs, the reference point of the
// coordinate system, and the cross of an offset datum.

#include "equl/bolt_hole_solver.h"

namespace zav {

struct App;

// Each draws in the current colour and ends in the sketch colour; on the text display only the
// words are shown ("Circle", "Type A"; the "1" of TYPE B).
void DrawTypeASketch(App& app, const BoltHoleProblem& problem);
void DrawTypeBSketch(App& app, const BoltHoleProblem& problem);
// The whole circle with no first hole, while By Angle is selected in the chooser.
void DrawByAngleSketch(App& app, const BoltHoleProblem& problem);
// The offset cross at the corner of the datum; nothing unless both offsets are set.
void DrawOffsetMark(App& app, const BoltHoleProblem& problem);
// A ring on the circle where the typed first-hole angle puts hole 1.
void DrawFirstHoleMarker(App& app, double first_hole_angle);

}  // namespace zav
