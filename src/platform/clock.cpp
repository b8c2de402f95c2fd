#include "platform/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace zav {
namespace {

struct ClockReading {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// ZAVTRIG_CLOCK="YYYY-MM-DD HH:MM:SS"; anything else leaves the real clock in charge.
std::optional<ClockReading> FixedClock() {
  const char* text = std::getenv("ZAVTRIG_CLOCK");
  if (text == nullptr) return std::nullopt;
  ClockReading c;
  char extra = 0;
  const int read = std::sscanf(text, "%4d-%2d-%2d %2d:%2d:%2d%c", &c.year, &c.month, &c.day,
                               &c.hour, &c.minute, &c.second, &extra);
  const bool valid = read == 6 && c.year >= 0 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
                     c.day <= 31 && c.hour >= 0 && c.hour <= 23 && c.minute >= 0 &&
                     c.minute <= 59 && c.second >= 0 && c.second <= 59;
  return valid ? std::optional<ClockReading>(c) : std::nullopt;
}

ClockReading Now() {
  if (std::optional<ClockReading> fixed = FixedClock()) return *fixed;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

std::string DateText() {
  const ClockReading c = Now();
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", c.month, c.day, c.year);
  return text;
}

std::string TimeText() {
  const ClockReading c = Now();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", c.hour, c.minute, c.second);
  return text;
}

}  // namespace zav
