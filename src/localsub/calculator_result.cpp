#include "localsub/calculator_result.h"

#include <cmath>
#include <string_view>

#include "platform/numbers.h"

namespace zav {
namespace {

// A fraction that single precision writes with an exponent ("1.23E-05") is spelled out
// (".0000123"); one below a ten-millionth is nothing a shop drawing asks for and reads ".0".
std::string SpelledOutFraction(std::string text) {
  const std::size_t marker = text.size() >= 4 ? text.size() - 4 : std::string::npos;
  if (marker == std::string::npos) return text;
  const std::string_view exponent = std::string_view(text).substr(marker);
  if ((exponent[0] != 'E' && exponent[0] != 'D') || exponent[1] != '-') return text;
  const int power = (exponent[2] - '0') * 10 + (exponent[3] - '0');
  std::string digits;
  for (const char c : text.substr(0, marker))
    if (c != '.' && c != ' ') digits += c;
  if (power >= 8) return ".0";
  return "." + std::string(static_cast<std::size_t>(power - 1), '0') + digits;
}

}  // namespace

std::string CalculatorResultText(double value) {
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  const double whole = std::trunc(magnitude);
  std::string text = NumberText(whole);
  const std::string fraction =
      SpelledOutFraction(FreeFormatSingle(static_cast<float>(std::fabs(magnitude - whole))));
  const double fraction_value = LeadingNumber(fraction);
  if (fraction_value == 1) {
    text = NumberText(whole + 1);  // .99999999 rounds up to a whole unit
  } else if (fraction_value != 0) {
    text += fraction.substr(fraction.find_first_not_of(' '));
  }
  return negative ? "-" + text : text;
}

}  // namespace zav
