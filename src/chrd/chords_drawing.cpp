#include "chrd/chords_drawing.h"

#include <string>

#include "input/layout_strings.h"
#include "main/app.h"
#include "main/design_grid.h"

namespace zav {

void DrawSketch(App& app, std::span<const SketchItem> items, std::string_view fill_tile) {
  State& state = app.state;
  for (const SketchItem& item : items) {
    state.current_layout = std::string(item.layout);
    switch (item.kind) {
      case SketchKind::kText:
        DrawTextList(app);
        break;
      case SketchKind::kLine:
        DrawLineList(app);
        break;
      case SketchKind::kCircle:
        DrawCircleList(app);
        break;
      case SketchKind::kTileFill:
        if (Graphics(state))
          app.display.FillPattern(DeviceX(state, item.fill_x), DeviceY(state, item.fill_y),
                                  fill_tile);
        break;
    }
  }
}

void EraseWindowBox(App& app, std::string_view window_box) {
  if (!Graphics(app.state)) return;
  app.state.current_layout = std::string(window_box);
  SetDrawWindow(app);
  app.display.ClearDrawWindow();
  app.display.ResetDrawWindow();
}

void ClearTextRows(App& app, int top, int bottom) {
  app.display.SetTextWindow(top, bottom);
  app.display.ClearTextWindow();
  app.display.SetTextWindow(1, 24);
}

}  // namespace zav
