// A smooth cubic spline x(s), y(s) through an airfoil's points in arc length, the base of
// every airfoil tool (normalising, repanelling, blending, the hot-wire cut).
//
// Not periodic: the spline runs from the upper trailing-edge point round the leading edge to
// the lower trailing-edge point and ends there, as XFOIL splines an airfoil. The trailing
// edge is a corner, and a periodic join across it would round that corner off and make the
// spline overshoot on both surfaces near it; with the ends at the corner, each surface keeps
// its own tangent there. The ends have a zero third derivative (XFOIL's end condition): the
// last interval at each end is a parabola, where a natural spline would force the curvature
// to zero at the trailing edge.
//
// The parameter s is the chord length of the polygon through the points (the sum of the
// straight steps), which differs from the spline's own arc length by far less than the
// point spacing; units are the points' own.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/airfoil_outline.h"

namespace vf {

struct ArcSpline {
    std::vector<double> s;           // knots, increasing from 0
    std::vector<PlanePoint> at;      // the points through which the spline runs
    std::vector<PlanePoint> second;  // d2x/ds2, d2y/ds2 at the knots
    double Length() const { return s.empty() ? 0 : s.back(); }
};

// The spline through `points` in their order. Steps of no length (repeated points, or
// steps below 1e-12 of the points' extent) are dropped, so a repeated point is one knot.
// O(n): one symmetric tridiagonal system, solved once for x and y. None when fewer than two
// distinct points remain or a coordinate is not finite.
std::optional<ArcSpline> FitArcSpline(std::span<const PlanePoint> points);

// The spline at s and its derivatives in s; s outside [0, Length()] is clamped.
PlanePoint SplinePosition(const ArcSpline& spline, double s);
PlanePoint SplineDerivative(const ArcSpline& spline, double s);        // (dx/ds, dy/ds)
PlanePoint SplineSecondDerivative(const ArcSpline& spline, double s);  // (d2x/ds2, d2y/ds2)

// Signed curvature at s, positive where the spline turns counter-clockwise (1 / length).
double SplineCurvature(const ArcSpline& spline, double s);

// The s of the spline's point nearest `p`: the nearest step of the polygon through the
// knots, refined on the spline by Newton's method. O(n).
double ArcLengthOf(const ArcSpline& spline, PlanePoint p);

// The s in [from, to] where the distance from `q` to the spline is stationary, the root of
// (P(s) - q) . P'(s): Newton's method kept inside the bracket, to 1e-13 of the spline's
// length. None when that product has the same sign at both ends (no single root inside).
std::optional<double> StationaryDistance(const ArcSpline& spline, PlanePoint q, double from,
                                         double to);

// The index of the interval [s[k], s[k + 1]] that holds s (clamped to the spline).
std::size_t SplineInterval(const ArcSpline& spline, double s);

}  // namespace vf
