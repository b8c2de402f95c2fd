#pragma once
// The calculator's result line: the whole part in full and the fraction to the seven digits a
// single-precision value carries, so that 2/3 reads " 0.6666667" and never shows the noise of
// the last double digits.

#include <string>

namespace zav {

// " 12.5", " 0.0000123", " 3" for 2.99999999, "- 2.5" for -2.5.
std::string CalculatorResultText(double value);

}  // namespace zav
