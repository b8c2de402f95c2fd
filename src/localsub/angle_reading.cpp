#include "localsub/angle_reading.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/numbers.h"

namespace zav {
namespace {

struct MessageText {
  AngleMessage message;
  std::string_view text;
};

constexpr std::array kMessageTexts{
    MessageText{AngleMessage::kTooManyDecimal, "Too many decimal"},
    MessageText{AngleMessage::kDegreesInError, "Degrees in error"},
    MessageText{AngleMessage::kMinutesInError, "Minutes in error"},
    MessageText{AngleMessage::kSecondsInError, "Seconds in error"},
};

// Each part of a degrees-minutes-seconds text may hold at most three characters: the next
// point, or the end of the text, must come within four positions of where the part starts.
std::optional<std::size_t> PartEnd(std::string_view text, std::size_t start) {
  for (std::size_t position = start; position < start + 4; ++position) {
    if (position >= text.size() || text[position] == '.') return position;
  }
  return std::nullopt;
}

std::string_view Part(std::string_view text, std::size_t start, std::size_t end) {
  if (start >= text.size()) return {};
  return text.substr(start, end - start);
}

DegreesReading Refused(AngleMessage message) {
  return {0, message};
}

// A text of some hundred digits reads as the largest double, which has no angle in radians.
AngleReading Radians(double degrees) {
  const double radians = DegreesToRadians(degrees);
  if (!std::isfinite(radians)) return {0, AngleMessage::kDegreesInError};
  return {radians, std::nullopt};
}

}  // namespace

std::string_view AngleMessageText(AngleMessage message) {
  return std::find_if(kMessageTexts.begin(), kMessageTexts.end(),
                      [message](const MessageText& entry) { return entry.message == message; })
      ->text;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

double DegreesToRadians(double degrees) {
  return degrees * kPi / 180;
}

DegreesReading ReadDmsDegrees(std::string_view text) {
  const std::optional<std::size_t> degree_end = PartEnd(text, 0);
  if (!degree_end) return Refused(AngleMessage::kDegreesInError);
  const std::optional<std::size_t> minute_end = PartEnd(text, *degree_end + 1);
  if (!minute_end) return Refused(AngleMessage::kMinutesInError);
  const std::string_view second_text = Part(text, *minute_end + 1, text.size());
  if (second_text.size() > 3 || second_text.find('.') != std::string_view::npos) {
    return Refused(AngleMessage::kSecondsInError);
  }
  const double degrees = LeadingNumber(Part(text, 0, *degree_end));
  const double minutes = LeadingNumber(Part(text, *degree_end + 1, *minute_end));
  if (minutes >= 60) return Refused(AngleMessage::kMinutesInError);
  const double seconds = LeadingNumber(second_text);
  if (seconds >= 60) return Refused(AngleMessage::kSecondsInError);
  // A minus on the degrees belongs to the whole angle: -23.32.15 is 23 deg 32 min 15 s the
  // other way, not -23 deg plus 32 minutes.
  const double magnitude = std::fabs(degrees) + minutes / 60 + seconds / 3600;
  const bool negative = std::signbit(degrees) || Part(text, 0, *degree_end).starts_with('-');
  return {negative ? -magnitude : magnitude, std::nullopt};
}

AngleReading ReadAngleText(std::string_view text, AngleMode mode, bool computed,
                           bool bolt_hole_screen) {
  const std::string_view trimmed = TrimBlanks(text);
  if (computed) return Radians(LeadingNumber(trimmed));
  DegreesReading reading;
  if (mode == AngleMode::kDecimalDegrees) {
    if (std::count(trimmed.begin(), trimmed.end(), '.') >= 2) {
      return {0, AngleMessage::kTooManyDecimal};
    }
    reading.degrees = LeadingNumber(trimmed);
  } else {
    reading = ReadDmsDegrees(trimmed);
    if (reading.message) return {0, reading.message};
  }
  if (!bolt_hole_screen && reading.degrees >= 180) return {0, AngleMessage::kDegreesInError};
  return Radians(reading.degrees);
}

}  // namespace zav
