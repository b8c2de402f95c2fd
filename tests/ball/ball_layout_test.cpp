// The layout tables are long digit strings copied by hand: each must hold as many items as its
// count says, and each field must sit where its sketch labels say it does.

#include "ball/ball_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "input/layout_strings.h"

namespace zav {
namespace {

// The count at the front of a layout string: one digit, or more up to the first item.
std::size_t DeclaredCount(std::string_view layout, std::size_t digits) {
  return static_cast<std::size_t>(std::stoi(std::string(layout.substr(0, digits))));
}

TEST(BallLayout, EveryLayoutStringHoldsItsCount) {
  for (int problem = 1; problem <= kBallProblemCount; ++problem) {
    SCOPED_TRACE(problem);
    const BallProblemLayout& layout = BallLayoutOf(problem);
    EXPECT_EQ(ParseTextList(layout.form).size(), DeclaredCount(layout.form, 1));
    EXPECT_EQ(ParseLineList(layout.legend_frame).size(), 4u);
    for (const SketchStep& step : layout.sketch) {
      SCOPED_TRACE(std::string(step.layout));
      switch (step.kind) {
        case SketchStepKind::kText:
          EXPECT_EQ(ParseTextList(step.layout).size(), DeclaredCount(step.layout, 1));
          break;
        case SketchStepKind::kLines:
          EXPECT_EQ(ParseLineList(step.layout).size(), DeclaredCount(step.layout, 1));
          // Nothing after the last line: a digit too many or too few shows here.
          EXPECT_EQ(step.layout.size(), 1 + 12 * DeclaredCount(step.layout, 1));
          break;
        case SketchStepKind::kCircles:
          EXPECT_EQ(ParseCircleList(step.layout).size(), DeclaredCount(step.layout, 1));
          break;
        case SketchStepKind::kFill:
          EXPECT_TRUE(step.layout.empty());
          break;
      }
    }
  }
}

TEST(BallLayout, FieldsSitWhereTheirLabelsSay) {
  for (int problem = 1; problem <= kBallProblemCount; ++problem) {
    for (const BallField& field : BallLayoutOf(problem).fields) {
      if (field.labels.empty()) continue;  // problem 3's upper corner has no label
      SCOPED_TRACE(std::string(field.labels));
      const LabelList labels = ParseLabelList(field.labels);
      EXPECT_EQ(labels.field_row, field.row);
      EXPECT_EQ(labels.field_column, field.column);
      EXPECT_EQ(labels.items.size(), DeclaredCount(field.labels, 2));
    }
  }
}

}  // namespace
}  // namespace zav
