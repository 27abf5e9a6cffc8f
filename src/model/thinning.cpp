/*
 * Drops repeated and aligned points from drawings, closing each gap in place so that the remaining
 * points keep their order. ThinDrawings runs the passes over both drawings and detects a removal
 * by comparing the total count before and after.
 */
#include "model/thinning.h"

#include <algorithm>
#include <cfloat>

namespace vf {
namespace {

void RemoveAt(Drawing& d, int index) {
    std::copy(d.points.begin() + index + 1, d.points.begin() + d.count, d.points.begin() + index);
    --d.count;
}

}  // namespace

void RemoveRepeatedPoints(Drawing& d) {
    if (d.count < 3) return;
    for (int i = 1; i < d.count - 1; ++i) {
        if (d.points[i] == d.points[i - 1]) RemoveAt(d, i);
    }
}

void RemoveAlignedPoints(Drawing& d) {
    if (d.count < 3) return;
    int k = 0;
    // Each turn either lowers the count or advances k, so the loop ends.
    while (k < d.count - 2) {
        const ModelPoint& a = d.points[k];
        const ModelPoint& b = d.points[k + 1];
        const ModelPoint& c = d.points[k + 2];
        if (SameSlope(a.x, a.y, b.x, b.y, c.x, c.y)) {
            RemoveAt(d, k + 1);  // the same k is tested again with its new neighbour
        } else {
            ++k;
        }
    }
}

bool ThinDrawings(Drawing& first, Drawing& second, bool suppressUseless) {
    const int before = first.count + second.count;
    RemoveRepeatedPoints(first);
    RemoveRepeatedPoints(second);
    // Repeats go first: a repeated point has a zero dx, hence slope FLT_MAX, which differs from
    // that of a sloping next segment, so this pass alone would keep it.
    if (suppressUseless) {
        RemoveAlignedPoints(first);
        RemoveAlignedPoints(second);
    }
    return first.count + second.count != before;
}

bool SameSlope(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2) {
    const auto slope = [](std::int64_t dx, std::int64_t dy) {
        return dx == 0 ? static_cast<double>(FLT_MAX)
                       : static_cast<double>(dy) / static_cast<double>(dx);
    };
    return slope(std::int64_t{x1} - x0, std::int64_t{y1} - y0) ==
           slope(std::int64_t{x2} - x0, std::int64_t{y2} - y0);
}

}  // namespace vf
