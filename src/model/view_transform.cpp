/*
 * Converts positions between window pixels and model units, steps the zoom and finds the range the
 * scroll bars must cover. ModelFromWindow and WindowFromModel are inverses apart from rounding and
 * saturation, and both turn the y axis over.
 */
#include "model/view_transform.h"

#include <algorithm>

#include "base/numeric.h"

namespace vf {

float SteppedZoom(float zoom, int direction) {
    for (std::size_t i = 0; i < kZoomLadder.size(); ++i) {
        // The comparison is exact, so only a zoom equal to a ladder entry steps: 1.0 goes up to
        // 1.5, while 8.0 stays.
        if (zoom == kZoomLadder[i]) {
            const std::size_t next =
                direction > 0 ? std::min(i + 1, kZoomLadder.size() - 1) : (i == 0 ? 0 : i - 1);
            return kZoomLadder[next];
        }
    }
    return zoom;
}

// Offsets read from a hand-edited project file can put a result beyond the int range: such
// values stop at the range's ends.
ModelPoint ModelFromWindow(const ViewTransform& v, int px, int py) {
    const double zoom = v.zoom;
    const double x = (px / zoom - v.offsetX) * 1000.0;
    const double y = (py / zoom - v.offsetY) * -1000.0;
    return {TruncSaturating(x), TruncSaturating(y)};
}

WindowPoint WindowFromModel(const ViewTransform& v, std::int32_t x, std::int32_t y) {
    const double zoom = v.zoom;
    // With offsetX 10 and zoom 2, x 5000 gives (10000 + 5000) * 2 * 0.001 = 30, and
    // ModelFromWindow turns pixel 30 back into 5000.
    const double u = ((v.offsetX * 1000.0 + x) * zoom) * 0.001;
    const double w = ((v.offsetY * 1000.0 - y) * zoom) * 0.001;
    return {NintSaturating(u), NintSaturating(w)};
}

ScrollExtent ScrollExtentOf(int clientWidth, int clientHeight, const Drawing& first,
                            const Drawing& second) {
    // Held in 64 bits, as a client size times 1000 can exceed 32.
    std::int64_t lowest = 0;
    std::int64_t highest = std::int64_t{clientHeight} * 1000;
    std::int64_t smallest = 0;
    std::int64_t largest = std::int64_t{clientWidth} * 1000;
    for (const Drawing* d : {&first, &second}) {
        for (int k = 0; k < d->count; ++k) {
            const ModelPoint& p = d->points[k];
            if (p.y < lowest) {
                lowest = p.y;
            } else if (p.y > highest) {
                highest = p.y;
            }
            if (p.x < smallest) {
                smallest = p.x;
            } else if (p.x > largest) {
                largest = p.x;
            }
        }
    }
    // The division truncates toward zero: a lowest y of -1500 gives -1.
    return {static_cast<int>(lowest / 1000), static_cast<int>(highest / 1000),
            static_cast<int>(smallest / 1000), static_cast<int>(largest / 1000)};
}

}  // namespace vf
