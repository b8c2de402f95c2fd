// Angle texts as typed into an angle field: both notations, the four messages and their exact
// causes, the half-turn limit and its bolt-hole exception, and computed values.

#include "localsub/angle_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zav {
namespace {

constexpr AngleMode kDms = AngleMode::kDegreesMinutesSeconds;
constexpr AngleMode kDecimal = AngleMode::kDecimalDegrees;

struct AngleCase {
  std::string text;
  AngleMode mode = kDms;
  bool computed = false;
  bool bolt_holes = false;
  std::optional<double> degrees;  // nullopt: refused with message
  std::string message = {};
};

AngleCase Degrees(std::string text, double degrees, AngleMode mode = kDms) {
  return {std::move(text), mode, false, false, degrees};
}

AngleCase Refused(std::string text, std::string message, AngleMode mode = kDms) {
  return {std::move(text), mode, false, false, std::nullopt, std::move(message)};
}

TEST(ReadAngleText, ReadsBothNotationsAndNamesEachFault) {
  const AngleCase cases[] = {
      Degrees("33.1.23", 33 + 1 / 60.0 + 23 / 3600.0),
      Degrees(" 33.1.23 ", 33 + 1 / 60.0 + 23 / 3600.0),
      Degrees("33.5", 33 + 5 / 60.0),  // minutes, not a decimal fraction
      Degrees("33", 33),
      Degrees(".30", 0.5),
      Degrees("", 0),
      Degrees("-45", -45),
      Degrees("-23.32.15", -(23 + 32 / 60.0 + 15 / 3600.0)),  // the sign covers the whole angle
      Degrees("-0.30", -0.5),
      Degrees("179.59.59", 179 + 59 / 60.0 + 59 / 3600.0),
      Degrees("123.4.5", 123 + 4 / 60.0 + 5 / 3600.0),
      Degrees("33.5", 33.5, kDecimal),
      Degrees("179.9", 179.9, kDecimal),
      Refused("33.5.1", "Too many decimal", kDecimal),
      Refused("1234", "Degrees in error"),
      Refused("1234.5", "Degrees in error"),
      Refused("-180", "Degrees in error"),
      Refused("180", "Degrees in error"),
      Refused("180", "Degrees in error", kDecimal),
      Refused("200.1.1", "Degrees in error"),
      Refused("33.1234", "Minutes in error"),
      Refused("33.60", "Minutes in error"),
      Refused("33.1.60", "Seconds in error"),
      Refused("33.1.2.3", "Seconds in error"),
      Refused("33.1.1234", "Seconds in error"),
      {"270", kDms, false, true, 270},
      {"359.59.59", kDms, false, true, 359 + 59 / 60.0 + 59 / 3600.0},
      {"45", kDms, true, false, 45},
      {"200", kDms, true, false, 200},
      {" 33.5.1", kDecimal, true, false, 33.5},
      {"1D400", kDecimal, false, true, std::nullopt, "Degrees in error"},
      {"1D308", kDms, true, false, std::nullopt, "Degrees in error"},
  };
  for (const AngleCase& c : cases) {
    const AngleReading reading = ReadAngleText(c.text, c.mode, c.computed, c.bolt_holes);
    if (c.degrees) {
      EXPECT_FALSE(reading.message) << c.text << ": " << AngleMessageText(*reading.message);
      EXPECT_NEAR(reading.radians, *c.degrees * 3.141592654 / 180, 1e-13) << c.text;
    } else {
      ASSERT_TRUE(reading.message) << c.text;
      EXPECT_EQ(AngleMessageText(*reading.message), c.message) << c.text;
    }
  }
}

}  // namespace
}  // namespace zav
