// The closed lines of the ink, gaps bridged, and the one the tracing follows.
#pragma once

#include <optional>

#include "recognition/accurate_tracing.h"
#include "recognition/tracing_curve.h"
#include "recognition/tracing_ink.h"
#include "recognition/tracing_parameters.h"

namespace vf::tracing {

struct ClosedLine {
    // Its outer boundary, pixel by pixel, clockwise on screen from its first pixel in row
    // order.
    Curve boundary;
    // Pixels: its ink over the boundary's length, held between the thinnest and the widest.
    double widthGuess = 0;
};

// The closed line of the ink (after a closing that bridges small gaps) nearest to `click`,
// picture pixels, else the one with the largest bounding box; a closed line holds and
// encloses enough pixels not to be a speck or a letter. None when there is no such line.
std::optional<ClosedLine> FindClosedLine(const Ink& ink, const std::optional<PicturePoint>& click,
                                         const LineParameters& p);

}  // namespace vf::tracing
