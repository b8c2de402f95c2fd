#pragma once
// Text dumps of the visible page, the form screen tests compare with golden files.

#include <string>

namespace zav {

class Display;

// 25 lines: each row's 80 characters as UTF-8, trailing blanks removed, each ending in "\n".
std::string ScreenDump(const Display& display);

// 25 lines of 80 hex digits: the foreground attribute of each cell.
std::string ColourDump(const Display& display);

}  // namespace zav
