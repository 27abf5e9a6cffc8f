// Tracing one outline from the pure black pixels of the window: the scan of the band
// between the toolbar and the status bar, and the chaining of the pixels found into an
// outline by stepping to the nearest one. Plain data in, points out.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/numeric.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"

namespace vf {

// Rows at the top (toolbar) and at the bottom (status bar) that the scan never reads.
constexpr int kScanMargin = kBarMargin;
// Model units; a point is joined only when it lies strictly closer than this.
constexpr std::int64_t kJoinDistance = 10000;

struct BandScan {
    int found = 0;                  // every black pixel of the band
    std::vector<WindowPoint> kept;  // the first kMaxPoints of them, in scan order
};

// Reads rows 33 ... height - 34 from the top down, each from x = 0 to width - 1, and
// collects the pixels that are exactly black. width x height is the client size; a
// pixel off the surface is never black. Empty when height <= 66.
BandScan ScanBand(const Surface& surface, int width, int height);
// Paints every black pixel of that band cyan: the marks of the pixels just found.
void MarkBand(Surface& surface, int width, int height);
constexpr Colour kMarkColour = Rgb(0, 255, 255);

// The outline through `buffer` (model points in scan order): first the point of greatest
// x (lowest y among those, first in order among identical ones), then repeatedly the
// nearest remaining point while it lies closer than kJoinDistance. Among equally near
// points the buffer walk of ChainOutlineReference decides: a later point wins when it
// lies higher than the current point or on its vertical. Points that cannot be reached
// are left out. Uses a grid of cells; gives exactly ChainOutlineReference's result.
std::vector<ModelPoint> ChainOutline(std::span<const ModelPoint> buffer);
// The plain quadratic walk over the ordered buffer, with double distances and removal by
// shifting; kept as the reference for tests and benchmarks.
std::vector<ModelPoint> ChainOutlineReference(std::span<const ModelPoint> buffer);

}  // namespace vf
