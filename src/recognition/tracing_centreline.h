// The middle of the ink across the line, measured along the normals of its outer edge, and
// drawn again where a grid line made the measure doubtful.
#pragma once

#include "recognition/tracing_curve.h"
#include "recognition/tracing_ink.h"
#include "recognition/tracing_parameters.h"

namespace vf::tracing {

struct Centreline {
    Curve points;          // closed, about one point per pixel of the outer edge; empty: no line
    double lineWidth = 0;  // pixels, as measured across the ink
};

// The centreline of the line whose outer boundary is `boundary` (pixel by pixel, either way
// round), `widthGuess` pixels wide at a first guess. Where two strokes merge or another line
// crosses, the middle lies half the typical width in from the edge; where nothing is
// measured, it is carried across from the neighbours. No points when the line is measured
// on too little of its edge.
Centreline MeasureCentreline(const Ink& ink, const Curve& boundary, double widthGuess,
                             const CentrelineParameters& p);

// Where the outline ran along a grid line (near the ink's unsure pixels), its measured middle is
// the middle of both: the stretch is drawn again as the cubic that leaves the curve on one
// side of it in the direction it had there and joins the other side in its direction.
Curve RedrawAlongGridLines(const Curve& measured, const Ink& ink, double lineWidth,
                           const AlongGridParameters& p);

}  // namespace vf::tracing
