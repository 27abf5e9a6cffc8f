// Two reshapings of a whole airfoil: its trailing edge opened or closed to a gap, and a
// section blended between two airfoils. Each works in the chord frame and gives its result
// back in the outline's own frame, in Selig order.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/airfoil_outline.h"

namespace vf {

// The outline with its trailing-edge gap set to `gap` (a chord fraction, 0 closes it), the
// change blended back from the trailing edge over `blend` of the chord (0 ... 1), as XFOIL's
// GDES TGAP does with its two values. The gap is the distance between the two trailing-edge
// points; the new base keeps the old one's direction, or stands normal to the bisector of
// the surfaces' end tangents when the edge was closed. Each end point takes half of the
// change; a point at chord station x takes x exp(-(1 - x)(1 / blend - 1)) of its end's half:
// a straight wedge at blend 1, the end points alone at blend 0. The points are the outline's
// own (the same count, consecutive copies once). None for a former, a negative gap, a blend
// outside [0, 1], and a result that would no longer be an airfoil (a base of a tenth of the
// chord or more, or a short blend on coarse points that turns a second sharp corner).
std::optional<std::vector<PlanePoint>> WithTrailingEdgeGap(std::span<const PlanePoint> outline,
                                                           double gap, double blend);

// The section `fraction` of the way from `first` (0) to `second` (1), the two matched surface
// by surface at the same fractions of arc length (geometry/airfoil_matching.h), as XFOIL's
// INTE does. The shapes are blended in their chord frames and the result placed in the frame
// between theirs (leading edge, chord and chord direction interpolated), so that fraction 0
// gives `first` and fraction 1 `second` where each lies. The result has the first's points
// (its distinct ones, in Selig order) and their fractions of arc length, the second sampled
// at those, as INTE gives it. Fractions outside [0, 1] extrapolate, as INTE allows. None when
// either is a former, the fraction is not finite, or an extrapolation goes so far that the
// chord shrinks to nothing. The result is not put to the airfoil test: a blend of two coarse
// sections can turn its leading edge sharper than that test's corner rule allows.
std::optional<std::vector<PlanePoint>> BlendAirfoils(std::span<const PlanePoint> first,
                                                     std::span<const PlanePoint> second,
                                                     double fraction);

}  // namespace vf
