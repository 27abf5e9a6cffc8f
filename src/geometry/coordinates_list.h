// The coordinates list's texts: both drawings side by side in window pixels at zoom 1, or in
// millimetres when the drawings' real size is known, three decimals, and the reading of a
// typed coordinate in the same unit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing_scale.h"
#include "model/drawing_store.h"

namespace vf {

// Line `index`: "%4d" of index + 1, then "  %8.3f %8.3f" of the point of `first` (19 blanks
// when it has none there), then the same for `second` (nothing when it has none). The
// values are model units / 1000, or millimetres with a known `scale`.
void AppendListLine(std::string& out, int index, const Drawing& first, const Drawing& second,
                    const DrawingScale& scale = {});
// Every line, one per index up to the longer drawing's count.
std::vector<std::string> ListLines(const Drawing& first, const Drawing& second,
                                   const DrawingScale& scale = {});
// The column names over lines in millimetres.
const char* MillimetreListColumns();

// A coordinate as the point dialog shows it: "%8.3f" of value / 1000, or of its millimetres
// with a known scale.
std::string CoordinateText(std::int32_t value, const DrawingScale& scale = {});
// A typed coordinate: the leading decimal number (0 when there is none) times 1000, or as
// millimetres through a known scale, nint. None when the result is not a finite 32-bit value
// ("1e12", "inf", "nan").
std::optional<std::int32_t> CoordinateFromText(std::string_view text,
                                               const DrawingScale& scale = {});

}  // namespace vf
