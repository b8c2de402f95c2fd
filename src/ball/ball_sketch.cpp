#include "ball/ball_sketch.h"

#include <string>

#include "ball/ball_layout.h"
#include "input/layout_strings.h"
#include "main/app.h"
#include "main/colour_roles.h"

namespace zav {
namespace {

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
  if (!Graphics(app.state)) return;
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
  if (!Graphics(app.state)) return;
  for (std::string_view box : BallLayoutOf(problem).cleared) ClearBox(app, box);
  app.display.ResetDrawWindow();
}

void ClearBallLegend(App& app) {
  if (Graphics(app.state)) {
    ClearBox(app, kBallLegendBox);
    app.display.ResetDrawWindow();
    return;
  }
  // On a text display the legend's top rows, above the rows the prompt's answer cleared, would
  // stay, and the longer lines of one legend would show through the shorter ones of the next.
  for (int row = 1; row < kLegendClearedFromRow; ++row) {
    app.display.MoveCursor(row, kLegendColumn);
    app.display.PrintBlanks(kLegendWidth);
  }
}

void DrawBallLegend(App& app, int problem) {
  const BallProblemLayout& layout = BallLayoutOf(problem);
  NormalColour(app);
  int row = 1;
  for (std::string_view line : layout.legend) {
    app.display.MoveCursor(row++, kLegendColumn);
    app.display.PrintText(line);
  }
  if (Graphics(app.state)) DrawLayout(app, layout.legend_frame, DrawLineList);
}

}  // namespace zav
