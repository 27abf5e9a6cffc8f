#include "geometry/airfoil_edge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/airfoil_frame.h"
#include "geometry/airfoil_matching.h"
#include "geometry/airfoil_spline.h"

namespace vf {
namespace {

// A gap below this (chord units) has no orientation worth keeping: the rounding of a closed
// edge written to a file, not a base the builder chose.
constexpr double kClosedGap = 1e-6;

PlanePoint Unit(PlanePoint v) {
    const double length = std::hypot(v.x, v.y);
    if (!(length > 0) || !std::isfinite(length)) return {0, 0};
    return {v.x / length, v.y / length};
}

// A direction of the outline's frame in the chord frame (rotation only).
PlanePoint ToChordDirection(const ChordFrame& frame, PlanePoint v) {
    return {frame.cos * v.x + frame.sin * v.y, frame.cos * v.y - frame.sin * v.x};
}

// A displacement of the chord frame in the outline's frame (rotation and scale).
PlanePoint FromChordDisplacement(const ChordFrame& frame, PlanePoint d) {
    return {frame.chord * (frame.cos * d.x - frame.sin * d.y),
            frame.chord * (frame.sin * d.x + frame.cos * d.y)};
}

// The direction of the new trailing-edge base, from the lower point to the upper in the chord
// frame: the old base's when the edge is open, else normal to the bisector of the two
// surfaces' end tangents.
PlanePoint BaseDirection(const AirfoilOnSpline& airfoil, const ChordFrame& frame, PlanePoint upper,
                         PlanePoint lower) {
    const PlanePoint base{upper.x - lower.x, upper.y - lower.y};
    if (std::hypot(base.x, base.y) >= kClosedGap) return Unit(base);
    const ArcSpline& spline = airfoil.spline;
    // The upper end's tangent points forwards, the lower end's aft.
    const PlanePoint forwards = Unit(ToChordDirection(frame, SplineDerivative(spline, 0)));
    const PlanePoint aft = Unit(ToChordDirection(frame, SplineDerivative(spline, spline.Length())));
    const PlanePoint bisector = Unit({aft.x - forwards.x, aft.y - forwards.y});
    if (bisector.x <= 0) return {0, 1};  // no downstream bisector: a cusp turned inside out
    return {-bisector.y, bisector.x};
}

// How much of the trailing edge's change a point at chord station x (0 ... 1) takes: all of
// it at the trailing edge, none at the leading edge, decaying exponentially in the distance
// from the trailing edge over `blend` of the chord; a straight wedge at blend 1, the edge
// points alone at blend 0.
double BlendFactor(double x, double blend) {
    if (x >= 1) return 1;
    if (x <= 0) return 0;
    if (blend <= 0) return 0;
    return x * std::exp(-(1 - x) * (1 / blend - 1));
}

double AngleBetween(double fromCos, double fromSin, double toCos, double toSin) {
    // The turn from one direction to the other, the short way round.
    return std::atan2(fromCos * toSin - fromSin * toCos, fromCos * toCos + fromSin * toSin);
}

}  // namespace

std::optional<std::vector<PlanePoint>> WithTrailingEdgeGap(std::span<const PlanePoint> outline,
                                                           double gap, double blend) {
    if (!(gap >= 0) || !std::isfinite(gap) || !(blend >= 0 && blend <= 1)) return std::nullopt;
    const std::optional<AirfoilOnSpline> airfoil = FitAirfoil(outline);
    if (!airfoil) return std::nullopt;
    const std::optional<ChordFrame> frame = ChordFrameOf(*airfoil);
    if (!frame) return std::nullopt;
    const std::vector<PlanePoint>& points = airfoil->spline.at;
    const PlanePoint upper = ToChordFrame(*frame, points.front());
    const PlanePoint lower = ToChordFrame(*frame, points.back());
    const PlanePoint d = BaseDirection(*airfoil, *frame, upper, lower);
    // The base becomes gap * d: each end takes half of the change, the surfaces behind them
    // a blended part of it.
    const PlanePoint change{gap * d.x - (upper.x - lower.x), gap * d.y - (upper.y - lower.y)};
    const PlanePoint half = FromChordDisplacement(*frame, {0.5 * change.x, 0.5 * change.y});

    std::vector<PlanePoint> result(points.begin(), points.end());
    const std::size_t last = points.size() - 1;
    for (std::size_t k = 0; k <= last; ++k) {
        const double s = airfoil->spline.s[k];
        if (s == airfoil->leadingEdge) continue;
        const bool onUpper = s < airfoil->leadingEdge;
        // Each surface's own end is its station 1, so that both ends take the whole change
        // and the gap comes out as asked.
        const double end = onUpper ? upper.x : lower.x;
        const double x = end > 0 ? ToChordFrame(*frame, points[k]).x / end : 0;
        const double f = k == 0 || k == last ? 1 : BlendFactor(x, blend);
        const double sign = onUpper ? 1 : -1;
        result[k] = {points[k].x + sign * f * half.x, points[k].y + sign * f * half.y};
    }
    // A closed edge is one point at both ends, not two that differ by rounding.
    if (gap == 0) result.back() = result.front();
    // A base of a tenth of the chord or more no longer reads as a trailing edge, nor one
    // blended in so abruptly (a short blend on coarse points) that the surface turns a second
    // sharp corner: the result would be a former.
    if (!IsAirfoil(result)) return std::nullopt;
    return result;
}

std::optional<std::vector<PlanePoint>> BlendAirfoils(std::span<const PlanePoint> first,
                                                     std::span<const PlanePoint> second,
                                                     double fraction) {
    if (!std::isfinite(fraction)) return std::nullopt;
    const std::optional<AirfoilOnSpline> a = FitAirfoil(first);
    const std::optional<AirfoilOnSpline> b = FitAirfoil(second);
    if (!a || !b) return std::nullopt;
    const std::optional<ChordFrame> frameA = ChordFrameOf(*a);
    const std::optional<ChordFrame> frameB = ChordFrameOf(*b);
    if (!frameA || !frameB) return std::nullopt;

    // The first's own points give the fractions of arc length, surface by surface from the
    // leading edge, at which the second is sampled: the result has the first's points (its
    // distinct ones, in Selig order) and its node distribution. A point within rounding of
    // the leading edge stands for it on both surfaces.
    const ArcSpline& spline = a->spline;
    if (fraction == 0) return spline.at;  // the first itself, without the frames' rounding
    const double le = a->leadingEdge, length = spline.Length();
    const double snap = 1e-12 * length;
    std::vector<double> upperFractions, lowerFractions;
    std::vector<bool> onUpper;
    for (std::size_t k = 0; k < spline.s.size(); ++k) {
        const double s = spline.s[k];
        const bool upper = s < le - snap || (std::abs(s - le) <= snap);
        onUpper.push_back(upper);
        if (upper) {
            upperFractions.push_back(std::abs(s - le) <= snap ? 1.0 : s / le);
        } else {
            lowerFractions.push_back((s - le) / (length - le));
        }
    }
    const std::vector<PlanePoint> upperB = SampleSurfaces(*b, upperFractions).upper;
    const std::vector<PlanePoint> lowerB = SampleSurfaces(*b, lowerFractions).lower;

    // The frame between the two: leading edge, chord and chord direction interpolated (the
    // angle the short way round), so that each end of the range is its outline's own frame.
    const double turn = AngleBetween(frameA->cos, frameA->sin, frameB->cos, frameB->sin);
    const double angle = std::atan2(frameA->sin, frameA->cos) + fraction * turn;
    ChordFrame frame;
    frame.leadingEdge = {
        frameA->leadingEdge.x + fraction * (frameB->leadingEdge.x - frameA->leadingEdge.x),
        frameA->leadingEdge.y + fraction * (frameB->leadingEdge.y - frameA->leadingEdge.y)};
    frame.chord = frameA->chord + fraction * (frameB->chord - frameA->chord);
    frame.cos = fraction == 1 ? frameB->cos : std::cos(angle);
    frame.sin = fraction == 1 ? frameB->sin : std::sin(angle);
    // Extrapolating far enough shrinks the chord to nothing.
    if (!(frame.chord > 1e-9 * std::max(frameA->chord, frameB->chord)) ||
        !std::isfinite(frame.chord)) {
        return std::nullopt;
    }

    std::vector<PlanePoint> result;
    result.reserve(spline.at.size());
    std::size_t iu = 0, il = 0;
    for (std::size_t k = 0; k < spline.at.size(); ++k) {
        const PlanePoint p = ToChordFrame(*frameA, spline.at[k]);
        const PlanePoint q = ToChordFrame(*frameB, onUpper[k] ? upperB[iu++] : lowerB[il++]);
        result.push_back(
            FromChordFrame(frame, {p.x + fraction * (q.x - p.x), p.y + fraction * (q.y - p.y)}));
    }
    return result;
}

}  // namespace vf
