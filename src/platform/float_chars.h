#pragma once
// Floating-point text conversions that ignore the C locale (which a terminal front end may switch
// to the user's, where the decimal point can be ","): std::to_chars and std::from_chars. The
// browser build's C++ library has no floating-point ones yet; there the C library's snprintf and
// strtod convert the same way (both std functions are defined as those in the "C" locale), and
// the page never leaves the "C" locale.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zav {

// The C library's way, for the build whose C++ library lacks the std one.
inline char* CFloatToChars(char* first, char* last, double value, std::chars_format format,
                           int precision) {
  const char* directive = format == std::chars_format::scientific ? "%.*e" : "%.*f";
  std::string text(static_cast<std::size_t>(last - first) + 1, '\0');
  const int length = std::snprintf(text.data(), text.size(), directive, precision, value);
  const std::size_t written =
      length < 0 ? 0 : std::min(static_cast<std::size_t>(length), text.size() - 1);
  return std::copy_n(text.data(), written, first);
}

inline bool CDoubleFromChars(std::string_view text, double& value) {
  const std::string terminated(text);
  errno = 0;
  const double read = std::strtod(terminated.c_str(), nullptr);
  // strtod also says ERANGE for a result it had to make subnormal, which from_chars returns.
  if (errno == ERANGE && (read == 0 || std::isinf(read))) return false;
  value = read;
  return true;
}

// The value with `precision` digits after the point, in scientific ("1.25e+02") or fixed form,
// written from first; returns the end. The buffer must be large enough.
inline char* FloatToChars(char* first, char* last, double value, std::chars_format format,
                          int precision) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, format, precision).ptr;
#else
  return CFloatToChars(first, last, value, format, precision);
#endif
}

// Reads a number in the form from_chars takes (digits, point, "e" exponent; no "+"); false when
// it lies outside the double range, value then unchanged.
inline bool DoubleFromChars(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(text.data(), text.data() + text.size(), value).ec !=
         std::errc::result_out_of_range;
#else
  return CDoubleFromChars(text, value);
#endif
}

}  // namespace zav
