// The C library's conversions that stand in for the floating-point std::to_chars and
// std::from_chars where the C++ library lacks them (the browser build) give the same text and
// the same readings, ties and range ends included.

#include "platform/float_chars.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <limits>
#include <string>

namespace zav {
namespace {

std::string StdText(double value, std::chars_format format, int precision) {
  std::array<char, 400> buffer{};
  char* end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision).ptr;
  return std::string(buffer.data(), end);
}

std::string CText(double value, std::chars_format format, int precision) {
  std::array<char, 400> buffer{};
  char* end = CFloatToChars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  return std::string(buffer.data(), end);
}

TEST(CFloatToChars, WritesWhatToCharsWrites) {
  const double values[] = {0.0,
                           -0.0,
                           0.5,
                           2.5,
                           0.125,
                           1.0 / 3,
                           3.141592654,
                           -6.125,
                           1e-7,
                           123456.5,
                           1e21,
                           5e-324,
                           1.7976931348623157e308,
                           static_cast<double>(0.1f)};  // a single-precision value, held so
  for (double value : values)
    for (std::chars_format format : {std::chars_format::scientific, std::chars_format::fixed})
      for (int precision : {0, 1, 2, 6, 16}) {
        SCOPED_TRACE(std::to_string(value) + " precision " + std::to_string(precision));
        EXPECT_EQ(CText(value, format, precision), StdText(value, format, precision));
      }
}

TEST(CDoubleFromChars, ReadsWhatFromCharsReads) {
  struct Case {
    const char* text;
    bool in_range;
    double value;
  };
  constexpr double kUnchanged = -42;
  const Case cases[] = {
      {"123.45", true, 123.45},
      {"0", true, 0},
      {".5e3", true, 500},
      {"4.9e-324", true, 4.9e-324},  // the smallest subnormal is in range
      {"1.7976931348623157e308", true, std::numeric_limits<double>::max()},
      {"1e400", false, kUnchanged},
      {"1e-400", false, kUnchanged},
      {"12abc", true, 12},  // reads the leading number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double ours = kUnchanged;
    double theirs = kUnchanged;
    const std::string_view text(c.text);
    EXPECT_EQ(CDoubleFromChars(text, ours), c.in_range);
    EXPECT_EQ(ours, c.value);
    const bool std_in_range = std::from_chars(text.data(), text.data() + text.size(), theirs).ec !=
                              std::errc::result_out_of_range;
    EXPECT_EQ(std_in_range, c.in_range);
    EXPECT_EQ(theirs, c.value);
  }
}

}  // namespace
}  // namespace zav
