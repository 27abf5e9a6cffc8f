#include "geometry/airfoil_frame.h"

#include <algorithm>
#include <cmath>

namespace vf {
namespace {

double SquaredDistance(PlanePoint a, PlanePoint b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

}  // namespace

std::optional<std::vector<PlanePoint>> SeligOrder(std::span<const PlanePoint> outline) {
    const std::optional<TrailingEdge> edge = FindTrailingEdge(outline);
    if (!edge) return std::nullopt;
    const std::size_t n = outline.size();
    // Counter-clockwise from the upper point to the lower one; a closed edge goes the whole
    // way round, back to its point.
    const std::size_t steps =
        edge->Open()
            ? (edge->clockwise ? edge->upper + n - edge->lower : edge->lower + n - edge->upper) % n
            : n;
    std::vector<PlanePoint> points;
    points.reserve(steps + 1);
    for (std::size_t j = 0; j <= steps; ++j) {
        const std::size_t k = (edge->clockwise ? edge->upper + n - j : edge->upper + j) % n;
        if (points.empty() || !(points.back() == outline[k])) points.push_back(outline[k]);
    }
    return points;
}

double FindLeadingEdge(const ArcSpline& spline, PlanePoint trailingEdge) {
    std::size_t farthest = 0;
    for (std::size_t k = 1; k < spline.at.size(); ++k) {
        if (SquaredDistance(spline.at[k], trailingEdge) >
            SquaredDistance(spline.at[farthest], trailingEdge)) {
            farthest = k;
        }
    }
    const std::size_t last = spline.at.size() - 1;
    double best = spline.s[farthest];
    const double from = spline.s[farthest == 0 ? 0 : farthest - 1];
    const double to = spline.s[std::min(farthest + 1, last)];
    // The root between the neighbours is the maximum unless noise put a dip or a lower
    // hump there: the sign of the distance's second derivative tells the first, a distance
    // not below the knot's, to rounding, the second (the distance is flat at its maximum:
    // 1e-8 along the surface is below its rounding).
    if (const auto root = StationaryDistance(spline, trailingEdge, from, to)) {
        const PlanePoint r = SplinePosition(spline, *root);
        const PlanePoint d = SplineDerivative(spline, *root);
        const PlanePoint dd = SplineSecondDerivative(spline, *root);
        const double bend =
            d.x * d.x + d.y * d.y + (r.x - trailingEdge.x) * dd.x + (r.y - trailingEdge.y) * dd.y;
        const double knot = SquaredDistance(spline.at[farthest], trailingEdge);
        if (bend < 0 && SquaredDistance(r, trailingEdge) >= knot * (1 - 1e-12)) best = *root;
    }
    return best;
}

std::optional<AirfoilOnSpline> FitAirfoil(std::span<const PlanePoint> outline) {
    const std::optional<std::vector<PlanePoint>> points = SeligOrder(outline);
    if (!points) return std::nullopt;
    std::optional<ArcSpline> spline = FitArcSpline(*points);
    if (!spline || spline->at.size() < 3) return std::nullopt;
    AirfoilOnSpline airfoil;
    const PlanePoint upper = spline->at.front(), lower = spline->at.back();
    airfoil.trailingEdge = {0.5 * (upper.x + lower.x), 0.5 * (upper.y + lower.y)};
    airfoil.leadingEdge = FindLeadingEdge(*spline, airfoil.trailingEdge);
    if (airfoil.leadingEdge <= 0 || airfoil.leadingEdge >= spline->Length()) return std::nullopt;
    airfoil.spline = std::move(*spline);
    return airfoil;
}

std::optional<ChordFrame> ChordFrameOf(PlanePoint leadingEdge, PlanePoint trailingEdge) {
    const double dx = trailingEdge.x - leadingEdge.x, dy = trailingEdge.y - leadingEdge.y;
    const double chord = std::hypot(dx, dy);
    if (!(chord > 0) || !std::isfinite(chord) || !std::isfinite(leadingEdge.x) ||
        !std::isfinite(leadingEdge.y)) {
        return std::nullopt;
    }
    return ChordFrame{leadingEdge, chord, dx / chord, dy / chord};
}

std::optional<ChordFrame> ChordFrameOf(const AirfoilOnSpline& airfoil) {
    return ChordFrameOf(SplinePosition(airfoil.spline, airfoil.leadingEdge), airfoil.trailingEdge);
}

PlanePoint ToChordFrame(const ChordFrame& frame, PlanePoint outlinePoint) {
    const double dx = outlinePoint.x - frame.leadingEdge.x;
    const double dy = outlinePoint.y - frame.leadingEdge.y;
    return {(frame.cos * dx + frame.sin * dy) / frame.chord,
            (frame.cos * dy - frame.sin * dx) / frame.chord};
}

PlanePoint FromChordFrame(const ChordFrame& frame, PlanePoint chordPoint) {
    return {
        frame.leadingEdge.x + frame.chord * (frame.cos * chordPoint.x - frame.sin * chordPoint.y),
        frame.leadingEdge.y + frame.chord * (frame.sin * chordPoint.x + frame.cos * chordPoint.y)};
}

std::optional<NormalisedAirfoil> NormaliseAirfoil(std::span<const PlanePoint> outline) {
    const std::optional<AirfoilOnSpline> airfoil = FitAirfoil(outline);
    if (!airfoil) return std::nullopt;
    const ArcSpline& spline = airfoil->spline;
    std::optional<ChordFrame> frame = ChordFrameOf(*airfoil);
    if (!frame) return std::nullopt;

    NormalisedAirfoil result;
    std::vector<PlanePoint> points = spline.at;
    // The leading edge lies in the interval [k, k + 1]: one of its ends, or a new point.
    const std::size_t k = SplineInterval(spline, airfoil->leadingEdge);
    const PlanePoint le = frame->leadingEdge;
    const double before = SquaredDistance(ToChordFrame(*frame, points[k]), {0, 0});
    const double after = SquaredDistance(ToChordFrame(*frame, points[k + 1]), {0, 0});
    if (std::min(before, after) < kLeadingEdgeSnap * kLeadingEdgeSnap) {
        result.leadingEdge = before <= after ? k : k + 1;
        frame = ChordFrameOf(points[result.leadingEdge], airfoil->trailingEdge);
    } else {
        // A knot at the leading edge bends the spline, and the farthest point of the new
        // spline lies a little away from it: the knot follows that point until it stays,
        // so that normalising the result again finds its leading edge at this knot.
        result.leadingEdge = k + 1;
        result.leadingEdgeInserted = true;
        points.insert(points.begin() + static_cast<std::ptrdiff_t>(k + 1), le);
        for (int i = 0; i < 20; ++i) {
            const std::optional<ArcSpline> bent = FitArcSpline(points);
            if (!bent) break;
            const double s = FindLeadingEdge(*bent, airfoil->trailingEdge);
            const std::size_t interval = SplineInterval(*bent, s);
            if (interval != k && interval != k + 1) break;  // it would change the order
            const PlanePoint moved = SplinePosition(*bent, s);
            const double step = std::sqrt(SquaredDistance(moved, points[k + 1]));
            points[k + 1] = moved;
            if (step < 1e-4 * kLeadingEdgeSnap * frame->chord) break;
        }
        frame = ChordFrameOf(points[k + 1], airfoil->trailingEdge);
    }
    if (!frame) return std::nullopt;
    result.frame = *frame;
    result.points.reserve(points.size());
    for (const PlanePoint& p : points) result.points.push_back(ToChordFrame(*frame, p));
    result.points[result.leadingEdge] = {0, 0};  // the frame's origin, without rounding
    return result;
}

}  // namespace vf
