#include "ball/ball_sketch.h"

#include <string>

#include "ball/ball_layout.h"
#include "input/layout_strings.h"
#include "main/app.h"
#include "main/colour_roles.h"

namespace zav {
namespace {

bool Graphics(const App& app) {
  return app.state.display_kind != 0;
}

void DrawLayout(App& app, std::string_view layout, void (*draw)(App&)) {
  app.state.current_layout = std::string(layout);
  draw(app);
}

void ClearBox(App& app, std::string_view window_box) {
  DrawLayout(app, window_box, SetDrawWindow);
  app.display.ClearDrawWindow();
}

}  // namespace

void DrawBallSketch(App& app, int problem) {
  if (!Graphics(app)) return;
  SketchColour(app);
  for (const SketchStep& step : BallLayoutOf(problem).sketch) {
    switch (step.kind) {
      case SketchStepKind::kText:
        DrawLayout(app, step.layout, DrawTextList);
        break;
      case SketchStepKind::kLines:
        DrawLayout(app, step.layout, DrawLineList);
        break;
      case SketchStepKind::kCircles:
        DrawLayout(app, step.layout, DrawCircleList);
        break;
      case SketchStepKind::kFill:
        FillFrom(app, step.x, step.y);
        break;
    }
  }
}

void DrawBallSketches(App& app) {
  for (int problem = kBallProblemCount; problem >= 1; --problem) DrawBallSketch(app, problem);
}

void ClearOtherBallSketches(App& app, int problem) {
  if (!Graphics(app)) return;
  for (std::string_view box : BallLayoutOf(problem).cleared) ClearBox(app, box);
  app.display.ResetDrawWindow();
}

void ClearBallBox(App& app, std::string_view window_box) {
  if (!Graphics(app)) return;
  ClearBox(app, window_box);
  app.display.ResetDrawWindow();
}

void DrawBallLegend(App& app, int problem) {
  const BallProblemLayout& layout = BallLayoutOf(problem);
  NormalColour(app);
  int row = 1;
  for (std::string_view line : layout.legend) {
    app.display.MoveCursor(row++, kLegendColumn);
    app.display.PrintText(line);
  }
  if (Graphics(app)) DrawLayout(app, layout.legend_frame, DrawLineList);
}

}  // namespace zav
