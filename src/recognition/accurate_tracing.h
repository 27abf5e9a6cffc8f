// Accurate tracing: the centreline of one drawn outline, to a fraction of a pixel, from the
// grey levels of a scanned picture, as one closed loop of points placed by curvature.
// Pure: the picture's grey levels and the window geometry in, points out.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/drawing_store.h"
#include "model/picture.h"
#include "model/view_transform.h"
#include "recognition/tracing_parameters.h"
#include "render/picture_paint.h"

namespace vf {

// Row-major luminance, 0 = black, width * height values.
struct GreyView {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> grey;
};

// What to trace and how: the stages' tunables keep their defaults unless a scan is studied
// (see tracing_parameters.h for their units and what each tunes).
struct TraceOptions {
    // Picture pixels; the closed line nearest to it is traced, else the largest one.
    std::optional<PicturePoint> click;
    int maxPoints = 160;  // at most this many points (at least 8 are always given)
    tracing::InkParameters ink;
    tracing::GridParameters grid;
    tracing::LineParameters lines;
    tracing::CentrelineParameters centreline;
    tracing::AlongGridParameters alongGrid;
    tracing::LoopParameters loop;
    tracing::StartParameters start;
    tracing::CornerParameters corner;
    tracing::PlacementParameters placement;
};

enum class TraceStatus { kTraced, kNoLine };

struct TracedOutline {
    TraceStatus status = TraceStatus::kNoLine;
    // An airfoil (long and flat, with a sharp corner at one end) is given in Selig order:
    // from the trailing edge, the sharp corner at the right, over the upper surface to the
    // leading edge, the point farthest from the trailing edge, and back under the lower
    // surface. Any other outline starts at its rightmost point. Both run counter-clockwise
    // as seen on screen; the first point is not repeated at the end.
    bool airfoil = false;
    int leadingEdge = -1;  // index in points, airfoils only
    std::vector<PicturePoint> points;
    double lineWidth = 0;  // picture pixels, as measured across the ink
};

// Traces the centreline of the closed line chosen by `options` (the middle of the ink across
// lines 1 to 8 pixels wide, gaps of up to 3 pixels bridged; specks, text and long straight
// grid lines crossing it are not followed). kNoLine when the picture holds no closed line.
TracedOutline TraceCentreline(GreyView picture, const TraceOptions& options);

// The picture position shown at window pixel (x, y), where the paint placed the picture
// (see PlacePicture).
PicturePoint PictureFromWindow(const PicturePlacement& placement, int x, int y);
// Model units of picture positions through the view, rounded with nint, so that a point on
// the centre of a picture pixel shown at zoom 1 falls on that pixel's model point.
std::vector<ModelPoint> ModelFromPicture(std::span<const PicturePoint> points,
                                         const PicturePlacement& placement,
                                         const ViewTransform& view);

}  // namespace vf
