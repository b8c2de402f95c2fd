#include "spfd/speed_feed_fields.h"

#include <charconv>
#include <cmath>

#include "platform/float_chars.h"

namespace zav {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::vector<std::string> SplitFields(std::string_view item) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = item.find(':', start);
    fields.emplace_back(item.substr(start, colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  return fields;
}

// A field holds a number in its whole: an optional minus, digits with at most one point, an
// optional exponent.
bool IsWholeNumber(std::string_view field) {
  std::size_t at = field.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < field.size() && field[at] >= '0' && field[at] <= '9') ++at;
    return at - from;
  };
  std::size_t mantissa = digits();
  if (at < field.size() && field[at] == '.') {
    ++at;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
    ++at;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) ++at;
    if (digits() == 0) return false;
  }
  return at == field.size();
}

std::optional<double> FieldNumber(std::string_view field) {
  field = Trimmed(field);
  double value = 0;
  if (!IsWholeNumber(field) || !DoubleFromChars(field, value) || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<double> FieldNumberIn(std::string_view field, double low, double high, bool whole) {
  const std::optional<double> value = FieldNumber(field);
  if (!value || *value < low || *value > high) return std::nullopt;
  if (whole && *value != std::floor(*value)) return std::nullopt;
  return value;
}

std::optional<Hardness> HardnessRange(std::string_view text) {
  text = Trimmed(text);
  if (text.size() != 7 || text[3] != '-') return std::nullopt;
  for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u})
    if (!IsDigit(text[i])) return std::nullopt;
  const Hardness range{std::stoi(std::string(text.substr(0, 3))),
                       std::stoi(std::string(text.substr(4, 3)))};
  // The high hardness divides the feed scaling, so it may not be 0.
  if (range.high == 0 || range.low > range.high) return std::nullopt;
  return range;
}

std::optional<FeedRange> ParseFeedRange(std::string_view text) {
  text = Trimmed(text);
  if (text.size() == 1 && IsDigit(text[0])) return FeedRange{text[0] - '0', text[0] - '0'};
  if (text.size() < 3 || !IsDigit(text[0]) || text[1] != '-') return std::nullopt;
  const std::optional<double> high = FieldNumberIn(text.substr(2), 0, 99, true);
  if (!high) return std::nullopt;
  return FeedRange{text[0] - '0', static_cast<int>(*high)};
}

}  // namespace zav
