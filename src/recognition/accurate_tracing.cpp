#include "recognition/accurate_tracing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/numeric.h"
#include "recognition/tracing_centreline.h"
#include "recognition/tracing_corner.h"
#include "recognition/tracing_curve.h"
#include "recognition/tracing_grid.h"
#include "recognition/tracing_ink.h"
#include "recognition/tracing_lines.h"
#include "recognition/tracing_loop.h"
#include "recognition/tracing_placement.h"
#include "recognition/tracing_stages.h"

namespace vf {

namespace tracing {

std::optional<LinesInk> FindLinesInk(GreyView picture, const TraceOptions& options) {
    // The sampling between pixels and the closing need a few pixels each way.
    constexpr int kSmallest = 4;
    const int w = picture.width, h = picture.height;
    if (w < kSmallest || h < kSmallest || picture.grey.size() < static_cast<std::size_t>(w) * h)
        return std::nullopt;

    LinesInk lines;
    lines.found = FindInk(picture, options.ink);
    if (lines.found.mask.empty()) return std::nullopt;
    lines.grid = FindGrid(lines.found, options.grid);
    if (!lines.grid.bands.empty()) {
        // Graph paper can outnumber the drawing's ink and set its threshold at the grid's
        // own darkness: the ink is told again from the paper between the grid lines.
        Ink apart = FindInk(picture, options.ink, lines.grid.pixels);
        if (!apart.mask.empty()) {
            lines.found = std::move(apart);
            MeasureGridAgain(lines.grid, lines.found, options.grid);
        }
    }
    lines.ink = WithoutGridLines(lines.found, lines.grid, false, options.grid);
    return lines;
}

bool KeepLinesAlongGrid(LinesInk& lines, const TraceOptions& options) {
    if (lines.alongGrid || lines.grid.bands.empty() || lines.grid.lineOver) return false;
    lines.ink = WithoutGridLines(lines.found, lines.grid, true, options.grid);
    lines.alongGrid = true;
    return true;
}

TracedOutline TraceLine(const Ink& ink, const ClosedLine& line, const TraceOptions& options) {
    TracedOutline result;
    const Centreline centre =
        MeasureCentreline(ink, line.boundary, line.widthGuess, options.centreline);
    if (centre.points.size() < kFewestLoopPoints) return result;
    const Curve middle =
        RedrawAlongGridLines(centre.points, ink, centre.lineWidth, options.alongGrid);
    const Curve loop = CleanLoop(middle, options.loop);
    if (loop.empty()) return result;
    const OpenLoop open = OpenAtStart(loop, centre.lineWidth, options.start);

    const int count = std::max(static_cast<int>(kFewestLoopPoints), options.maxPoints);
    // The whole loop's, before a corner is rebuilt: it sets the least density of points.
    const double length = PathLength(open.curve, false);
    PlacedPoints placed;
    if (open.airfoil) {
        const Curve sharp = SharpenCorner(open.curve, centre.lineWidth, open.chord, options.corner);
        placed = PlaceAirfoilPoints(ResampleOpen(sharp, options.loop.spacing), count, length,
                                    centre.lineWidth, options.placement);
    } else {
        placed = PlaceLoopPoints(open.curve, count, length, centre.lineWidth, options.placement);
    }

    result.airfoil = open.airfoil;
    result.leadingEdge = placed.leadingEdge;
    result.points = std::move(placed.points);
    result.lineWidth = centre.lineWidth;
    result.status =
        result.points.size() >= kFewestLoopPoints ? TraceStatus::kTraced : TraceStatus::kNoLine;
    return result;
}

}  // namespace tracing

// The stages one after another, each a pure function in its own tracing_*.h, each with its
// group of TraceOptions.
TracedOutline TraceCentreline(GreyView picture, const TraceOptions& options) {
    using namespace tracing;
    std::optional<LinesInk> lines = FindLinesInk(picture, options);
    if (!lines) return {};
    std::optional<ClosedLine> line = FindClosedLine(lines->ink, options.click, options.lines);
    // No line left whole: one may run along a grid line as dark as itself for a while.
    if (!line && KeepLinesAlongGrid(*lines, options))
        line = FindClosedLine(lines->ink, options.click, options.lines);
    if (!line) return {};
    return TraceLine(lines->ink, *line, options);
}

PicturePoint PictureFromWindow(const PicturePlacement& placement, int x, int y) {
    return {(x + 0.5 - placement.left) / placement.scaleX - 0.5,
            (y + 0.5 - placement.top) / placement.scaleY - 0.5};
}

std::vector<ModelPoint> ModelFromPicture(std::span<const PicturePoint> points,
                                         const PicturePlacement& placement,
                                         const ViewTransform& view) {
    std::vector<ModelPoint> model;
    model.reserve(points.size());
    const double zoom = view.zoom;
    for (const PicturePoint& p : points) {
        const double wx = placement.left + (p.x + 0.5) * placement.scaleX - 0.5;
        const double wy = placement.top + (p.y + 0.5) * placement.scaleY - 0.5;
        const double mx = (wx / zoom - view.offsetX) * 1000;
        const double my = (wy / zoom - view.offsetY) * -1000;
        model.push_back({NintSaturating(mx), NintSaturating(my)});
    }
    return model;
}

}  // namespace vf
