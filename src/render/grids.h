// Construction aids painted under and over the drawings: the square grid, the radial grid,
// the axis lines and the reticule. All positions are window pixels; every segment covers its
// start and stops one pixel short of its end.
#pragma once

#include "render/surface.h"

namespace vf {

constexpr Colour kGridRed = Rgb(255, 0, 0);
constexpr Colour kAxisBlue = Rgb(0, 0, 255);

// Lines every trunc(zoom x step) pixels right of and above and below the model origin, for the
// grid choices 110 (step 100), 111 (20) and 112 (50); nothing for another choice or when the
// step falls under 10 pixels. Dotted red.
void PaintSquareGrid(Surface& surface, int gridChoice, int width, int height);

// The fan of rays around the radial grid origin with a hole of radius 15, reaching twice the
// client height, and a cross on the origin; nothing when not shown. Reads "VALEURGR" while the
// in-memory ray count is 0. Solid, in the radial grid pen's colour.
void PaintRadialGrid(Surface& surface, bool shown);

// The model's y and x axes and a vertical line at the chord end when these lie inside the
// client area. Dash-dot blue.
void PaintAxisLines(Surface& surface);

// A client-wide cross through the reticule position with a gap of 5 pixels on each side of it,
// drawn with the pen currently selected on the surface.
void PaintReticule(Surface& surface);

}  // namespace vf
