#include "platform/dump.h"

#include "platform/charset.h"
#include "platform/display.h"

namespace zav {
namespace {

const TextCell& CellAt(const Page& page, int row, int column) {
  return page.cells[static_cast<std::size_t>(row * kTextColumns + column)];
}

}  // namespace

std::string ScreenDump(const Display& display) {
  const Page& page = display.VisiblePage();
  std::string out;
  for (int row = 0; row < kTextRows; ++row) {
    std::string line;
    for (int column = 0; column < kTextColumns; ++column)
      AppendUtf8(line, CodeToUnicode(CellAt(page, row, column).code));
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
  }
  return out;
}

std::string ColourDump(const Display& display) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const Page& page = display.VisiblePage();
  std::string out;
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column)
      out += kHex[CellAt(page, row, column).attribute & 15];
    out += '\n';
  }
  return out;
}

}  // namespace zav
