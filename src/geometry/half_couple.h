// The halves of a fuselage former ring from a couple outline: Drawing #1 holds the outline
// symmetric about a vertical axis; its left half becomes a ring of constant thickness or a
// scaled inner copy, joined at the axis with a square or bevelled end, laid flat, and its
// mirror image with the mating end goes into Drawing #2.
#pragma once

#include <functional>

#include "model/drawing_store.h"

namespace vf {

struct HalfCoupleChoice {
    double thickness = 10;  // percent of the couple's width, or the homothetic percentage
    int chamfer = 0;        // 0 none, 1 at 30 degrees, 2 at 45 degrees
    int reinforcement = 0;  // 0 none, 1 middle, 2 maximum thickness
    bool homothetic = false;
};

enum class HalfCoupleResult {
    kDone,
    kTooFewPoints,  // Drawing #1 holds fewer than three points
    kPointLimit,    // a drawing would hold more than kMaxPoints
    kNoSolution,    // a division by zero, a coordinate out of range, or no bar crossing
};

// Rewrites Drawing #1 and Drawing #2 of `store` and makes Drawing #1 active. `journal` runs
// after each point removed from or appended to a drawing, as the journaled edits do, so
// that undo steps back through the generation point by point. Anything but kDone changes
// nothing and journals nothing.
HalfCoupleResult GenerateHalfCouple(DrawingStore& store, const HalfCoupleChoice& choice,
                                    const std::function<void()>& journal);

// The inner contour's point for corner Q between P and R at distance d: on the line through
// Q at the mean direction of P→Q and Q→R turned by a quarter, on the side of larger x and
// no further than x = limit. None where that line is vertical or a value leaves the range.
std::optional<ModelPoint> OffsetCornerPoint(ModelPoint p, ModelPoint q, ModelPoint r, double d,
                                            std::int32_t limit);

// Direction angle of P→Q in [0, 2π).
double DirectionAngle(ModelPoint p, ModelPoint q);

}  // namespace vf
