// The texts of the form entries: presets, what a number field accepts, the taper's fraction.

#include <cmath>
#include <limits>
#include <string>

#include "localsub/evaluator.h"
#include "localsub/form_entry.h"
#include "main/state.h"
#include "platform/numbers.h"

namespace zav {
namespace {

bool HasValue(double value) {
  return value != 0 && value != kNotEntered;
}

std::string WithoutLeadingBlank(std::string text) {
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

std::string WholeText(float value) {
  return std::to_string(static_cast<long long>(value));
}

// Each part is rounded down, as the machinist would read the angle off the display.
std::string DmsPresetText(float degrees) {
  const float d = std::floor(degrees);
  const float minutes = 60 * (degrees - d);
  const float m = std::floor(minutes);
  const float s = std::floor(60 * (minutes - m));
  return WholeText(d) + "." + WholeText(m) + "." + WholeText(s);
}

}  // namespace

// The value as it was held when typed: single precision, so 2.54 comes back as 2.54; a value
// beyond single precision's range in double form, rather than as an infinity or nothing.
std::string NumberPresetText(double value) {
  if (!HasValue(value)) return "";
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || magnitude > std::numeric_limits<float>::max() ||
      magnitude < std::numeric_limits<float>::min())
    return WithoutLeadingBlank(FreeFormatDouble(value));
  return WithoutLeadingBlank(FreeFormatSingle(static_cast<float>(value)));
}

std::string AnglePresetText(double radians, int angle_mode) {
  if (!HasValue(radians)) return "";
  const float degrees = SingleValue(radians * kDegreesPerRadian);
  if (angle_mode != 0) return WithoutLeadingBlank(FreeFormatSingle(degrees));
  // A minus before the text negates the whole angle when it is read back.
  if (degrees < 0) return "-" + DmsPresetText(-degrees);
  return DmsPresetText(degrees);
}

bool IsNumberEntry(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos || IsSingleNumber(text);
}

std::string NormalisedTaperText(std::string_view text) {
  std::string kept;
  bool blank_kept = false;
  for (const char c : text) {
    if (c != ' ') {
      kept += c;
    } else if (!blank_kept && !kept.empty()) {
      kept += c;
      blank_kept = true;
    }
  }
  return kept;
}

double TaperValueOf(std::string_view normalised) {
  const std::size_t blank = normalised.find(' ');
  if (blank == std::string_view::npos) return LeadingNumber(normalised);
  const double whole = LeadingNumber(normalised.substr(0, blank + 1));
  const std::string_view fraction = normalised.substr(blank + 1);
  const std::size_t slash = fraction.find('/');
  if (slash == std::string_view::npos) return whole;
  const double denominator = LeadingNumber(fraction.substr(slash + 1));
  if (denominator == 0) return whole;
  return whole + LeadingNumber(fraction.substr(0, slash)) / denominator;
}

}  // namespace zav
