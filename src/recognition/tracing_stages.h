// The accurate tracing in its two halves: the ink that the closed lines are found in, told
// once for the whole picture, and the tracing of one closed line of it. A sheet of many
// outlines is traced line by line from the same ink, each as a click on it would trace it.
#pragma once

#include <optional>

#include "recognition/accurate_tracing.h"
#include "recognition/tracing_grid.h"
#include "recognition/tracing_ink.h"
#include "recognition/tracing_lines.h"

namespace vf::tracing {

struct LinesInk {
    Ink found;  // told from the paper, grid lines included
    Grid grid;
    Ink ink;                 // the grid lines taken out: where the closed lines are looked for
    bool alongGrid = false;  // `ink` keeps the stretches that run along grid lines
};

// The ink of the picture with its grid lines taken out; none when the picture is too small
// or holds no ink.
std::optional<LinesInk> FindLinesInk(GreyView picture, const TraceOptions& options);

// When no closed line is left whole, one may run along a grid line as dark as itself for a
// while: the ink is made again keeping such stretches. False, nothing changed, when there is
// no grid to do it for or it was done already.
bool KeepLinesAlongGrid(LinesInk& lines, const TraceOptions& options);

// The centreline of `line`, a closed line of `ink`, as TraceCentreline gives it.
TracedOutline TraceLine(const Ink& ink, const ClosedLine& line, const TraceOptions& options);

}  // namespace vf::tracing
