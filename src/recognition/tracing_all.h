// Every outline of a sheet: each closed line of the picture traced as the accurate tracing
// traces one, told an airfoil or a former, in reading order. A closed line inside another
// (a lightening hole) belongs to the outer one and is not an outline of its own.
// Pure: the picture's grey levels in, outlines in picture pixels out.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "recognition/accurate_tracing.h"

namespace vf {

// A box in picture pixels, y down: left <= right, top <= bottom.
struct OutlineBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

struct SheetOutline {
    // As TraceCentreline traces it with a click on its line: the same points, the same order.
    TracedOutline traced;
    // By the airfoil test of model/airfoil_outline.h (IsAirfoil) on the traced points; a
    // former otherwise.
    bool airfoil = false;
    OutlineBox box;  // of the traced points
    int holes = 0;   // closed lines inside it
};

struct SheetParameters {
    // Share of the picture's side, 0.03, and pixels, 4: a closed line whose box comes this
    // close to all four sides of the picture and holds other closed lines is the sheet's
    // border (a plan's frame, the rectangle a photo was straightened by), not an outline:
    // it is left out and what it holds is listed as if it were not there.
    double frameMarginShare = 0.03;
    int frameMarginPixels = 4;
};

// The outlines of the picture in reading order (ReadingOrder of their boxes). `options`
// tunes every line's tracing as it tunes TraceCentreline; its click is not used. Empty when
// the picture holds no closed line.
std::vector<SheetOutline> TraceEveryOutline(GreyView picture, const TraceOptions& options = {},
                                            const SheetParameters& sheet = {});

// Reading order, as indices into `boxes`. Rows, from the top: the box with the smallest top
// (then the smallest left) of those not yet placed opens a row, and the row takes every box
// not yet placed that overlaps the opener vertically (its top at or above the opener's
// bottom). Within a row, from left to right by the left side (then by the top). So a tall
// box that opens a row takes every box that starts beside it, while a tall box that starts
// within another's row reads in that row, and a box below that row's opener starts the next
// row even where the tall box reaches down beside it.
std::vector<std::size_t> ReadingOrder(std::span<const OutlineBox> boxes);

}  // namespace vf
