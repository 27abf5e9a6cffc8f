// The points a drawing holds, as a vector that tests compare whole.
#pragma once

#include <vector>

#include "model/drawing_store.h"

namespace vf {

inline std::vector<ModelPoint> PointsOf(const Drawing& d) {
    return {d.points.begin(), d.points.begin() + d.count};
}

}  // namespace vf
