#pragma once
// What the chord and compound-angle screens draw alike: sketches made of layout strings and
// tiled fills, windows of the sketch strip wiped clean, and runs of text rows cleared.

#include <span>
#include <string_view>

namespace zav {

struct App;

enum class SketchKind { kText, kLine, kCircle, kTileFill };

struct SketchItem {
  SketchKind kind;
  std::string_view layout;     // the layout string; empty for a fill
  int fill_x = 0, fill_y = 0;  // DesignGrid point a fill starts from
};

// In the current colour, item by item; fills bounded by that colour. Graphics displays only,
// except the texts, which every display shows.
void DrawSketch(App& app, std::span<const SketchItem> items, std::string_view fill_tile = {});

// The DesignGrid rectangle of a WindowBox made blank, the text inside it included. Graphics
// displays only.
void EraseWindowBox(App& app, std::string_view window_box);

// Rows top to bottom, cells and pixels; the text window is the whole screen above the
// function-key line afterwards.
void ClearTextRows(App& app, int top, int bottom);

}  // namespace zav
