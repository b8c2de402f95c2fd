// The grammars of the layout strings. The count at the front bounds each loop; characters after
// the last item are ignored.

#include <algorithm>
#include <array>
#include <utility>

#include "input/layout_reader.h"
#include "input/layout_strings.h"

namespace zav {
namespace {

constexpr std::size_t kCoordinate = 3;
constexpr std::size_t kAspect = 3;

// A LineList coordinate may be preceded by one blank, which lines up hand-written lists.
int LineCoordinate(LayoutReader& reader) {
  reader.Take(' ');
  return reader.Integer(kCoordinate);
}

// An angle is three digits, four characters when it carries a minus sign.
int Angle(LayoutReader& reader) {
  const bool negative = reader.Take('-');
  const int degrees = reader.Integer(kCoordinate);
  return negative ? -degrees : degrees;
}

// What follows the four coordinates: a recognised suffix is consumed, anything else (the next
// item's digits, the end) leaves a solid line.
void LineSuffix(LayoutReader& reader, LineItem& line) {
  static constexpr std::array<std::pair<const char*, std::uint16_t>, 3> kStyles{
      {{"AA", 0xAAAA}, {"CC", 0xCCCC}, {"33", 0x3333}}};
  if (reader.Take("BF")) {
    line.filled_box = true;
    return;
  }
  for (const auto& [suffix, style] : kStyles) {
    if (reader.Take(suffix)) {
      line.style = style;
      return;
    }
  }
}

ArcItem ArcFields(LayoutReader& reader, bool signed_angles) {
  ArcItem arc;
  arc.x = reader.Integer(kCoordinate);
  arc.y = reader.Integer(kCoordinate);
  arc.radius = reader.Integer(kCoordinate);
  arc.start = signed_angles ? Angle(reader) : reader.Integer(kCoordinate);
  arc.end = signed_angles ? Angle(reader) : reader.Integer(kCoordinate);
  arc.aspect = reader.Number(kAspect);
  return arc;
}

LineItem PlainLine(LayoutReader& reader) {
  LineItem line;
  line.x1 = reader.Integer(kCoordinate);
  line.y1 = reader.Integer(kCoordinate);
  line.x2 = reader.Integer(kCoordinate);
  line.y2 = reader.Integer(kCoordinate);
  return line;
}

LabelItem ReadLabel(LayoutReader& reader) {
  LabelItem label;
  label.row = reader.Integer(2);
  label.column = reader.Integer(2);
  label.highlighted = reader.Text(1) == "h";
  const std::string kind = reader.Text(1);
  if (kind == "p") {
    label.kind = LabelKind::kText;
    label.text = reader.Text(static_cast<std::size_t>(std::max(reader.Integer(2), 0)));
  } else if (kind == "c") {
    label.kind = LabelKind::kArc;
    label.arc = ArcFields(reader, false);
  } else if (kind == "l") {
    label.kind = LabelKind::kLine;
    label.line = PlainLine(reader);
  }
  return label;
}

}  // namespace

std::vector<TextItem> ParseTextList(std::string_view layout) {
  LayoutReader reader(layout);
  const int count = reader.Integer(1);
  std::vector<TextItem> items;
  for (int i = 0; i < count; ++i) {
    TextItem item;
    item.row = reader.Integer(2);
    item.column = reader.Integer(2);
    item.text = reader.Text(static_cast<std::size_t>(std::max(reader.Integer(2), 0)));
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<LineItem> ParseLineList(std::string_view layout) {
  LayoutReader reader(layout);
  const int count = reader.Integer(1);
  std::vector<LineItem> items;
  for (int i = 0; i < count; ++i) {
    LineItem line;
    line.x1 = LineCoordinate(reader);
    line.y1 = LineCoordinate(reader);
    line.x2 = LineCoordinate(reader);
    line.y2 = LineCoordinate(reader);
    LineSuffix(reader, line);
    items.push_back(line);
  }
  return items;
}

std::vector<ArcItem> ParseCircleList(std::string_view layout) {
  LayoutReader reader(layout);
  const int count = reader.Integer(1);
  std::vector<ArcItem> items;
  for (int i = 0; i < count; ++i) items.push_back(ArcFields(reader, true));
  return items;
}

GridBox ParseWindowBox(std::string_view layout) {
  LayoutReader reader(layout);
  const LineItem corners = PlainLine(reader);
  return {corners.x1, corners.y1, corners.x2, corners.y2};
}

LabelList ParseLabelList(std::string_view layout) {
  LayoutReader reader(layout);
  const int count = reader.Integer(2);
  LabelList list;
  for (int i = 0; i < count; ++i) list.items.push_back(ReadLabel(reader));
  list.field_row = reader.Integer(2);
  list.field_column = reader.Integer(2);
  return list;
}

}  // namespace zav
