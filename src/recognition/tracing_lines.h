// The closed lines of the ink, gaps bridged, and the one the tracing follows.
#pragma once

#include <optional>
#include <vector>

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

// A closed line of a sheet with its box and what encloses it.
struct FoundLine {
    ClosedLine line;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;  // pixels, the box of its ink after the closing
    // The innermost other closed line around it, an index into the lines found; -1: none.
    int enclosedBy = -1;
};

// Every closed line of the ink (closed, held and told from specks as FindClosedLine does),
// in the order of their first pixels in row order. A line lies inside another when no path
// of pixels outside the other's ink joins it to the picture's edge (a lightening hole inside
// a rib).
std::vector<FoundLine> FindClosedLines(const Ink& ink, const LineParameters& p);

}  // namespace vf::tracing
