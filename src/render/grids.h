// Construction aids painted under and over the drawings: the square grid, the radial grid,
// the axis lines and the reticule. All positions are window pixels; every segment covers its
// start and stops one pixel short of its end. The painters change nothing but the surface.
#pragma once

#include <cstdint>

#include "model/view_transform.h"
#include "render/surface.h"

namespace vf {

constexpr Colour kGridRed = Rgb(255, 0, 0);
constexpr Colour kAxisBlue = Rgb(0, 0, 255);

// Lines every trunc(zoom x step) pixels right of and above and below the model origin, `step`
// window pixels at zoom 1 (0 or less: no grid); nothing when the zoomed step falls under 10
// pixels. Dotted red.
void PaintSquareGrid(Surface& surface, const ViewTransform& view, int step, int width, int height);

struct RadialGridScene {
    int originX = 0, originY = 0;  // window pixels
    int rayCount = 0;              // at most 3600 are drawn
    Colour colour = kBlack;
    int clientHeight = 0;  // the rays reach twice this far
};
// The fan of rays around the origin with a hole of radius 15, and a cross on the origin.
void PaintRadialGrid(Surface& surface, const RadialGridScene& grid);

// The model's y and x axes and a vertical line at `chordEnd` (model x; none when 0) when these
// lie inside the client area. Dash-dot blue.
void PaintAxisLines(Surface& surface, const ViewTransform& view, int width, int height,
                    std::int32_t chordEnd);

// A client-wide cross through (x, y) with a gap of 5 pixels on each side of it, drawn with
// the pen currently selected on the surface.
void PaintReticule(Surface& surface, int x, int y, int width, int height);

}  // namespace vf
