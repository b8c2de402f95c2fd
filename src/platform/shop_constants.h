#pragma once
// The few constants every solver shares, with no includes, so that a pure solver can use them
// without pulling in the state record or the display.

namespace zav {

// No value: an empty field, an unknown form value, a value not to be displayed.
inline constexpr double kNotEntered = 32000;
inline constexpr const char* kNotEnteredText = "32000";

// Every angle conversion of the program uses this value, not full double precision, so that
// results agree to the last digit with the tables machinists check them against.
inline constexpr double kPi = 3.141592654;
inline constexpr double kHalfPi = 1.570796327;
inline constexpr double kRadiansPerDegree = 0.017453292522222223;  // kPi / 180
inline constexpr double kDegreesPerRadian = 57.29577950560105;     // 180 / kPi

}  // namespace zav
