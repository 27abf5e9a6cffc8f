// An airfoil's sharp trailing edge, rebuilt where the two strokes of the line merge.
#pragma once

#include "recognition/tracing_curve.h"
#include "recognition/tracing_parameters.h"

namespace vf::tracing {

// Where the two strokes of a sharp trailing edge merge, the middle of the ink is no longer
// either surface: the corner is put where the surfaces, carried on, meet, and the points in
// between are dropped. `loop` starts and ends at the corner; `lineWidth` and `chord` are in
// pixels. The loop comes back as it was when it is too short, or the surfaces do not meet
// near the corner.
Curve SharpenCorner(const Curve& loop, double lineWidth, double chord, const CornerParameters& p);

}  // namespace vf::tracing
