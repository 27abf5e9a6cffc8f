// The outline's points placed along the cleaned centreline, closer where it bends.
#pragma once

#include <vector>

#include "recognition/accurate_tracing.h"
#include "recognition/tracing_curve.h"
#include "recognition/tracing_parameters.h"

namespace vf::tracing {

struct PlacedPoints {
    std::vector<PicturePoint> points;  // the start not repeated at the end
    int leadingEdge = -1;              // index in points, airfoils only
};

// `count` points along an airfoil's open curve from the trailing edge round and back to it,
// shared between the surfaces by their lengths: the upper surface to the leading edge (the
// point farthest from the trailing edge), then the lower one. Each surface is smoothed on its
// own, so that the trailing edge stays sharp. `outlineLength` (pixels, the whole loop's)
// sets the density's floor; `lineWidth` pixels the smoothing.
PlacedPoints PlaceAirfoilPoints(const Curve& open, int count, double outlineLength,
                                double lineWidth, const PlacementParameters& p);
// `count` points along any other outline's loop, given open from its start back to it.
PlacedPoints PlaceLoopPoints(const Curve& open, int count, double outlineLength, double lineWidth,
                             const PlacementParameters& p);

}  // namespace vf::tracing
