// The closed centreline made a clean loop, and opened where the outline starts: an
// airfoil's trailing edge, or any other outline's rightmost point.
#pragma once

#include "recognition/tracing_curve.h"
#include "recognition/tracing_parameters.h"

namespace vf::tracing {

// The measured middle smoothed, its steps back at tight corners dropped, at even spacing and
// counter-clockwise on screen (y down).
Curve CleanLoop(const Curve& middle, const LoopParameters& p);

struct OpenLoop {
    Curve curve;           // from the start round the loop and back to the start, repeated
    bool airfoil = false;  // long and flat, with a sharp corner near its right end
    double chord = 0;      // pixels, from the leftmost point to the rightmost
};

// `loop` (not empty) opened at the sharpest corner near its right end when it is an
// airfoil, else at its rightmost point. `lineWidth` pixels sets the span of the corner.
OpenLoop OpenAtStart(const Curve& loop, double lineWidth, const StartParameters& p);

}  // namespace vf::tracing
