// The coordinates list's texts: both drawings side by side in window pixels at zoom 1,
// three decimals, and the reading of a typed coordinate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing_store.h"

namespace vf {

// Line `index`: "%4d" of index + 1, then "  %8.3f %8.3f" of the point of `first` (19 blanks
// when it has none there), then the same for `second` (nothing when it has none).
void AppendListLine(std::string& out, int index, const Drawing& first, const Drawing& second);
// Every line, one per index up to the longer drawing's count.
std::vector<std::string> ListLines(const Drawing& first, const Drawing& second);

// A coordinate as the point dialog shows it: "%8.3f" of value / 1000.
std::string CoordinateText(std::int32_t value);
// A typed coordinate: the leading decimal number (0 when there is none) times 1000, nint.
// None when the result is not a finite 32-bit value ("1e12", "inf", "nan").
std::optional<std::int32_t> CoordinateFromText(std::string_view text);

}  // namespace vf
