// Tracing a closed outline along the rays of the radial grid: on each ray the outline
// pixel farthest from the grid origin. Plain data in, window pixels out.
#pragma once

#include <vector>

#include "base/numeric.h"
#include "model/view_transform.h"
#include "render/surface.h"

namespace vf {

// Rows under the toolbar and above the status bar that bound the slanted walks.
constexpr int kRayTopRow = kBarMargin;
constexpr int kRayBottomMargin = 21;

struct RaySetup {
    int width = 0;  // client size, window pixels
    int height = 0;
    int originX = 0;  // radial grid origin, window pixels
    int originY = 0;
    int rayCount = 0;            // rays k = rayCount ... 0; none when 0 or less
    Colour lineColour = kBlack;  // the active drawing's line colour, an outline colour too
};

enum class RayClass { Right, RightDown, Down, LeftDown, Left, LeftUp, Up, RightUp };

// The walk used for ray k of n (n > 0): the rays at a quarter, a half and three quarters
// of n (integer quotients) are walked straight, even when n is not a multiple of 4.
RayClass ClassOfRay(int k, int n);

// One window pixel per ray that meets the outline, rays taken from k = rayCount down to 0
// (so the first and the last both point right). On each ray the walked position farthest
// from the origin (strictly, so the first walked wins among equals) whose pixel or whose
// left or right neighbour is black or the line colour. Pixels off the surface or outside
// width x height are never outline pixels. A ray whose only hit is the origin itself, or
// without any hit, gives nothing.
std::vector<WindowPoint> TraceRays(const Surface& surface, const RaySetup& setup);

}  // namespace vf
