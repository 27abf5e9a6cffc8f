// The thinning that each repaint applies to the drawings: repeated points, and with the
// suppression of useless points on, points aligned with their neighbours.
#pragma once

#include <cstdint>

#include "model/drawing_store.h"

namespace vf {

// One pass over a drawing: of three equal points in a row one goes, and the last point is
// never compared, so a repetition at the very end stays.
void RemoveRepeatedPoints(Drawing& drawing);
// Removes every middle point of three whose slopes from the first are the same.
void RemoveAlignedPoints(Drawing& drawing);
// Repeated points of both drawings, then, when `suppressUseless`, aligned ones. The current
// point index is left as it is. Returns whether a point was removed.
bool ThinDrawings(Drawing& first, Drawing& second, bool suppressUseless);

// Whether the slope from point 0 to point 1 equals the slope from point 0 to point 2, each
// the double quotient dy / dx; a zero dx counts as the largest float value (so up and down
// are the same vertical direction).
bool SameSlope(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2);

}  // namespace vf
