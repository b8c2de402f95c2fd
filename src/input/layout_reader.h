#pragma once
// Reads a layout string strictly by position: fixed-width decimal fields one after the other,
// each read as a number the way the rest of the program reads numbers from text.

#include <cstddef>
#include <string>
#include <string_view>

namespace zav {

class LayoutReader {
 public:
  explicit LayoutReader(std::string_view layout) : layout_(layout) {}

  // The next width characters as a number rounded to an integer, halves to even; a field cut
  // short by the end of the string reads what is there ("" reads as 0).
  int Integer(std::size_t width);
  // The next width characters as a number (an aspect such as ".75").
  double Number(std::size_t width);
  // The next width characters, or what is left of them.
  std::string Text(std::size_t width);
  // Consumes c when it is the next character.
  bool Take(char c);
  // Consumes text when the string continues with it.
  bool Take(std::string_view text);
  bool AtEnd() const { return position_ >= layout_.size(); }

 private:
  std::string_view Field(std::size_t width);

  std::string_view layout_;
  std::size_t position_ = 0;
};

}  // namespace zav
