#pragma once
// What no screen of the program may show, whatever was typed: the fatal-condition screen, a
// number printed as "nan" or "inf", or a cell holding a character that none of its screens
// uses (a stray control code, a byte of a broken text).

#include <optional>
#include <string>

namespace zav {
class Display;
}

namespace zav::soak {

// Why the visible page is wrong, or nothing when it may be shown.
std::optional<std::string> ScreenFault(const Display& display);

}  // namespace zav::soak
