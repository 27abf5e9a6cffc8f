// The expanding-tolerance walk that FindNearestPointIn reproduces in one pass: the reference
// that the tests and the benchmark hold the single pass to.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "model/drawing_store.h"

namespace vf {

inline int FindNearestPointByTolerance(const Drawing& drawing, std::int32_t x, std::int32_t y) {
    constexpr std::int32_t kPickTolerance = 2000;
    for (std::int32_t t = 1; t <= kPickTolerance; ++t) {
        for (int k = drawing.count - 1; k >= 0; --k) {
            const ModelPoint& p = drawing.points[k];
            if (std::llabs(std::int64_t{p.x} - x) <= t && std::llabs(std::int64_t{p.y} - y) <= t) {
                return k;
            }
        }
    }
    return -1;
}

}  // namespace vf
