// The plain geometry of the tracing's curves: points in picture pixels, polylines open or
// closed, their lengths, resampling and smoothing.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace vf::tracing {

using Index = std::ptrdiff_t;

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline double Length(Vec a) { return std::hypot(a.x, a.y); }

using Curve = std::vector<Vec>;

// A loop has at least this many points; fewer is no outline.
constexpr std::size_t kFewestLoopPoints = 8;

// Nearest integer, halves up: pixel positions need no more, and it is far quicker.
inline int RoundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

// The distance along the curve from its first point to each of its points.
std::vector<double> ArcLengths(const Curve& c);
// The length of the polyline, with the segment from the last point back to the first when
// `closed`.
double PathLength(const Curve& c, bool closed);

// The open polyline at about `step` spacing, both ends kept.
Curve ResampleOpen(const Curve& in, double step);
// The closed polyline at equal spacing of about `step`, at least kFewestLoopPoints points,
// from its first point on.
Curve ResampleClosed(const Curve& in, double step);
// Gaussian smoothing along a closed curve, or along an open one whose ends stay put (the
// ends are reflected through themselves, which keeps a straight run straight).
Curve Blur(const Curve& in, double sigma, bool closed);
// Blurred twice over and the second blur's loss given back (2 B(c) - B(B(c))): the noise
// goes as with one blur, but a bend no longer shrinks towards its centre.
Curve Smooth(const Curve& in, double sigma, bool closed);

// Positive when the loop runs clockwise on screen (y down).
double SignedArea(const Curve& c);
// Turning of the curve at i over `span` points each side, radians; 0 near the ends of an
// open curve.
double Turning(const Curve& c, std::size_t i, std::size_t span, bool closed);
// The loop starting at `start`.
Curve Rotated(const Curve& c, std::size_t start);

// A line fitted to points from..to - 1 by least squares: a point on it and its direction.
struct Line {
    Vec at, direction;
};
Line FitLine(const Curve& c, std::size_t from, std::size_t to);

}  // namespace vf::tracing
