#pragma once
// The layout every record of a data file must have before any value is taken from it.

#include <optional>

#include "spfd/speed_feed_data.h"

namespace zav {

// A record has at most 56 fields (0 to 55).
inline constexpr std::size_t kFieldLimit = 56;
// A material holds 1 to 7 ranges; a feed record 1 to 4 hardness rows of 13 fields.
inline constexpr int kRangeLimit = 7;
inline constexpr int kFeedRowLimit = 4;
inline constexpr int kFeedRowFields = 13;

// Fields per range: the rates of the two tools for the three operations, then Kp as a seventh
// number of its own. Older six-number records put Kp where the carbide drilling rate belongs.
inline constexpr int kRatesPerRange = 6;
inline constexpr int kRatesAndKpPerRange = 7;

// What is wrong with a record of the given kind, if anything.
std::optional<DataMessage> CheckRecord(DataFileKind kind, bool conditions,
                                       const DataRecord& record);

// The numbers a material's record holds per range (6 or 7), after CheckRecord passed it.
int NumbersPerRange(const DataRecord& material);

}  // namespace zav
