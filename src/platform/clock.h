#pragma once
// Date and time texts for printed headers. ZAVTRIG_CLOCK="YYYY-MM-DD HH:MM:SS" fixes the clock
// so that scripted runs print the same header every time.

#include <string>

namespace zav {

std::string DateText();  // "01-31-1993"
std::string TimeText();  // "13:05:09"

}  // namespace zav
