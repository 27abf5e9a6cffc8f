// The drawing tools' geometry: a straight segment and a tangent arc after a point, in model
// units (1000 per window pixel, y upwards); lengths and radii are given in window pixels
// and angles in whole degrees, counter-clockwise from +x.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/drawing_store.h"

namespace vf {

struct FloatPoint {
    float x = 0;
    float y = 0;
};

// The point at `degrees` on the circle of centre (cx, cy) and radius r, in single
// precision: (cx + r cos a, cy + r sin a), degrees to radians by kRadiansPerDegree.
FloatPoint PolarPoint(float cx, float cy, float r, float degrees);

// The end of a segment of `lengthPixels` at `degrees` from `from`, each coordinate
// truncated toward zero. None when it lies outside the 32-bit range.
std::optional<ModelPoint> SegmentEnd(ModelPoint from, int lengthPixels, int degrees);

struct ArcRequest {
    int amplitude = 90;  // degrees; positive counter-clockwise, negative clockwise
    int radius = 40;     // window pixels
    int points = 30;     // points added
};

enum class ArcResult {
    kDone,
    kBadRequest,  // amplitude 0, radius or number of points below 1: nothing to draw
    kTooMany,     // more points than `room`
    kOutOfRange,  // a point would lie outside the 32-bit range
};

// The arc that leaves `at` tangentially to the segment from `before` to `at`: its centre
// lies `radius` to the left of that direction (to its right for a negative amplitude), and
// its `points` points follow `at` at equal angle steps, the last one ending the amplitude.
// Point `at` itself is not repeated. The centre and the angles are single-precision, as
// the polar conversion takes them; coordinates are truncated toward zero. On any result but
// kDone `out` is left empty.
ArcResult TangentArc(ModelPoint before, ModelPoint at, const ArcRequest& request, int room,
                     std::vector<ModelPoint>& out);

}  // namespace vf
