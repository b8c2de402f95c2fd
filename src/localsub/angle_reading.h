#pragma once
// Reading an angle as the machinist types it: degrees-minutes-seconds with points ("33.1.23" is
// 33 deg 1 min 23 s) or decimal degrees, checked part by part so that a slip of the finger is
// named precisely instead of becoming a wrong angle on the part.

#include <optional>
#include <string_view>

#include "platform/numbers.h"  // kPi

namespace zav {

enum class AngleMode {
  kDegreesMinutesSeconds,  // the state's AngleMode 0
  kDecimalDegrees,         // the state's AngleMode -1
};

inline AngleMode AngleModeFromState(int angle_mode) {
  return angle_mode == 0 ? AngleMode::kDegreesMinutesSeconds : AngleMode::kDecimalDegrees;
}

enum class AngleMessage {
  kTooManyDecimal,  // decimal degrees with two or more points
  kDegreesInError,  // no point within the first 4 characters, or 180 degrees or more
  kMinutesInError,  // minutes longer than 3 characters, or 60 or more
  kSecondsInError,  // seconds longer than 3 characters, a third point, or 60 or more
};

std::string_view AngleMessageText(AngleMessage message);

struct AngleReading {
  double radians = 0;
  std::optional<AngleMessage> message;  // set when the text was refused; radians then 0
};

// text as the field returned it; computed: the evaluator produced it, so it is decimal degrees
// whatever the mode and may exceed half a turn; bolt_hole_screen: a full turn is a normal
// angle there, so the 180-degree limit is off.
AngleReading ReadAngleText(std::string_view text, AngleMode mode, bool computed,
                           bool bolt_hole_screen);

struct DegreesReading {
  double degrees = 0;
  std::optional<AngleMessage> message;
};

// The degrees-minutes-seconds notation alone, without the half-turn limit.
DegreesReading ReadDmsDegrees(std::string_view text);

double DegreesToRadians(double degrees);

std::string_view TrimBlanks(std::string_view text);

}  // namespace zav
