#pragma once
// The triangle form: its title, labels and hint, the two explanatory sketches, and the letters
// on them that show which part is being typed. Drawing only; the screen decides when.

#include <array>

#include "trig/triangle_solver.h"

namespace zav {

struct App;

// Every value of the form, typed or computed, starts in this column.
inline constexpr int kTriangleValueColumn = 18;

struct TriangleField {
  Part part;
  int row;
};

// In the order they are typed: the angles, then the sides.
inline constexpr std::array<TriangleField, kPartCount> kTriangleFields = {{
    {Part::kAngleA, 5},
    {Part::kAngleB, 6},
    {Part::kAngleC, 7},
    {Part::kSideA, 9},
    {Part::kSideB, 10},
    {Part::kSideC, 11},
}};

inline bool IsAnglePart(Part part) {
  return part == Part::kAngleA || part == Part::kAngleB || part == Part::kAngleC;
}

// Title, labels and hint on every display; on graphics displays also the two sketches and the
// separator above the function-key line. Ends in the normal colour.
void DrawTriangleForm(App& app);

// Reprints the part's letter on both sketches, bright while it is being typed and dim after,
// and mends the sketch lines the letters' cells cut through. Graphics displays only.
void MarkTriangleLetters(App& app, Part part, bool active);

}  // namespace zav
