#include "input/layout_reader.h"

#include <algorithm>

#include "platform/numbers.h"

namespace zav {

std::string_view LayoutReader::Field(std::size_t width) {
  if (position_ >= layout_.size()) return {};
  const std::string_view field = layout_.substr(position_, width);
  position_ += width;
  return field;
}

int LayoutReader::Integer(std::size_t width) {
  return static_cast<int>(RoundHalfEven(LeadingNumber(Field(width))));
}

double LayoutReader::Number(std::size_t width) {
  return LeadingNumber(Field(width));
}

std::string LayoutReader::Text(std::size_t width) {
  return std::string(Field(width));
}

bool LayoutReader::Take(char c) {
  if (position_ >= layout_.size() || layout_[position_] != c) return false;
  ++position_;
  return true;
}

bool LayoutReader::Take(std::string_view text) {
  if (layout_.substr(std::min(position_, layout_.size()), text.size()) != text) return false;
  position_ += text.size();
  return true;
}

}  // namespace zav
