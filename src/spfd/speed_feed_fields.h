#pragma once
// Reading the fields of a data-file record: the helpers the checks and the lookups share, so
// that a field the checks passed reads the same way when its value is taken.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

// The texts between the colons of a record item.
std::vector<std::string> SplitFields(std::string_view item);

// The whole field as a number (blanks around it allowed), or nothing when any of it is not.
std::optional<double> FieldNumber(std::string_view field);
// A number within low..high, and a whole one when whole is set.
std::optional<double> FieldNumberIn(std::string_view field, double low, double high,
                                    bool whole = false);

// A Brinell range "150-200": low from characters 1 to 3, high from 5 to 7.
struct Hardness {
  int low = 0;
  int high = 0;
};
std::optional<Hardness> HardnessRange(std::string_view text);

// A feed range "a-b" (a one digit, b a whole number) or a single digit standing for both, in
// thousandths of an inch per tooth.
struct FeedRange {
  int low = 0;
  int high = 0;
};
std::optional<FeedRange> ParseFeedRange(std::string_view text);

}  // namespace zav
