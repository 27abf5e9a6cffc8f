#include "geometry/airfoil_spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vf {
namespace {

// Steps shorter than this share of the points' extent are repeated points.
constexpr double kShortestStep = 1e-12;

struct Local {
    std::size_t k = 0;  // interval [s[k], s[k + 1]]
    double h = 0;
    double t = 0;  // (s - s[k]) / h, in [0, 1]
};

Local LocalOf(const ArcSpline& spline, double s) {
    const std::size_t k = SplineInterval(spline, s);
    const double h = spline.s[k + 1] - spline.s[k];
    const double clamped = std::clamp(s, spline.s[k], spline.s[k + 1]);
    return {k, h, (clamped - spline.s[k]) / h};
}

double Dot(PlanePoint a, PlanePoint b) { return a.x * b.x + a.y * b.y; }
PlanePoint Minus(PlanePoint a, PlanePoint b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

std::optional<ArcSpline> FitArcSpline(std::span<const PlanePoint> points) {
    if (points.empty()) return std::nullopt;
    double xMin = points[0].x, xMax = xMin, yMin = points[0].y, yMax = yMin;
    for (const PlanePoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    const double shortest = kShortestStep * std::hypot(xMax - xMin, yMax - yMin);

    ArcSpline spline;
    spline.at.reserve(points.size());
    spline.s.reserve(points.size());
    for (const PlanePoint& p : points) {
        if (spline.at.empty()) {
            spline.at.push_back(p);
            spline.s.push_back(0);
            continue;
        }
        // sqrt rather than hypot, several times faster; an outline's values are far below
        // where a square overflows.
        const double dx = p.x - spline.at.back().x, dy = p.y - spline.at.back().y;
        const double step = std::sqrt(dx * dx + dy * dy);
        if (!(step > shortest)) continue;
        spline.at.push_back(p);
        spline.s.push_back(spline.s.back() + step);
    }
    const std::size_t n = spline.at.size();
    if (n < 2) return std::nullopt;
    spline.second.assign(n, PlanePoint{});
    if (n == 2) return spline;  // a straight step

    // The second derivatives M[1..n-2] from the continuity of the first derivative at the
    // inner knots; the zero third derivative at the ends sets M[0] = M[1] and
    // M[n-1] = M[n-2], which adds the end steps to the first and last diagonal terms and
    // keeps the system symmetric, tridiagonal and diagonally dominant, so elimination
    // without pivoting is stable. Solved here rather than with Eigen, which has no banded
    // solver: its sparse LDLT does the same elimination but spends about 0.4 ms on 6000
    // points assembling and analysing the pattern, ten times this whole fit.
    // The eliminated right-hand sides are kept in `second` itself, which the substitution
    // then overwrites: one extra vector, as allocation is most of the cost at this size.
    const std::size_t m = n - 2;
    const auto h = [&](std::size_t k) { return spline.s[k + 1] - spline.s[k]; };
    const auto slope = [&](std::size_t k) {
        const double inverse = 1 / h(k);
        return PlanePoint{(spline.at[k + 1].x - spline.at[k].x) * inverse,
                          (spline.at[k + 1].y - spline.at[k].y) * inverse};
    };
    std::vector<double> inversePivot(m);
    PlanePoint slopeBefore = slope(0);
    for (std::size_t r = 0; r < m; ++r) {
        const std::size_t k = r + 1;  // the knot of this row
        const double before = h(k - 1), after = h(k);
        const PlanePoint slopeAfter = slope(k);
        double diagonal = 2 * (before + after);
        if (r == 0) diagonal += before;
        if (r == m - 1) diagonal += after;
        PlanePoint rhs{6 * (slopeAfter.x - slopeBefore.x), 6 * (slopeAfter.y - slopeBefore.y)};
        if (r > 0) {
            // The row above, whose off-diagonal term is this row's `before`, eliminated.
            const double factor = before * inversePivot[r - 1];
            diagonal -= factor * before;
            rhs = {rhs.x - factor * spline.second[k - 1].x,
                   rhs.y - factor * spline.second[k - 1].y};
        }
        inversePivot[r] = 1 / diagonal;
        spline.second[k] = rhs;
        slopeBefore = slopeAfter;
    }
    for (std::size_t r = m; r-- > 0;) {
        const std::size_t k = r + 1;
        PlanePoint v = spline.second[k];
        if (r + 1 < m) {
            v = {v.x - h(k) * spline.second[k + 1].x, v.y - h(k) * spline.second[k + 1].y};
        }
        spline.second[k] = {v.x * inversePivot[r], v.y * inversePivot[r]};
    }
    spline.second[0] = spline.second[1];
    spline.second[n - 1] = spline.second[n - 2];
    return spline;
}

std::size_t SplineInterval(const ArcSpline& spline, double s) {
    const auto it = std::upper_bound(spline.s.begin() + 1, spline.s.end() - 1, s);
    return static_cast<std::size_t>(it - spline.s.begin()) - 1;
}

PlanePoint SplinePosition(const ArcSpline& spline, double s) {
    const Local l = LocalOf(spline, s);
    const double a = 1 - l.t, b = l.t, w = l.h * l.h / 6;
    const PlanePoint p = spline.at[l.k], q = spline.at[l.k + 1];
    const PlanePoint mp = spline.second[l.k], mq = spline.second[l.k + 1];
    const double cp = (a * a * a - a) * w, cq = (b * b * b - b) * w;
    return {a * p.x + b * q.x + cp * mp.x + cq * mq.x, a * p.y + b * q.y + cp * mp.y + cq * mq.y};
}

PlanePoint SplineDerivative(const ArcSpline& spline, double s) {
    const Local l = LocalOf(spline, s);
    const double a = 1 - l.t, b = l.t, w = l.h / 6;
    const PlanePoint p = spline.at[l.k], q = spline.at[l.k + 1];
    const PlanePoint mp = spline.second[l.k], mq = spline.second[l.k + 1];
    const double cp = -(3 * a * a - 1) * w, cq = (3 * b * b - 1) * w;
    return {(q.x - p.x) / l.h + cp * mp.x + cq * mq.x, (q.y - p.y) / l.h + cp * mp.y + cq * mq.y};
}

PlanePoint SplineSecondDerivative(const ArcSpline& spline, double s) {
    const Local l = LocalOf(spline, s);
    const PlanePoint mp = spline.second[l.k], mq = spline.second[l.k + 1];
    return {(1 - l.t) * mp.x + l.t * mq.x, (1 - l.t) * mp.y + l.t * mq.y};
}

double SplineCurvature(const ArcSpline& spline, double s) {
    const PlanePoint d = SplineDerivative(spline, s);
    const PlanePoint dd = SplineSecondDerivative(spline, s);
    const double speed = std::hypot(d.x, d.y);
    if (speed == 0) return 0;
    return (d.x * dd.y - d.y * dd.x) / (speed * speed * speed);
}

std::optional<double> StationaryDistance(const ArcSpline& spline, PlanePoint q, double from,
                                         double to) {
    const auto f = [&](double s, double& slope) {
        const PlanePoint r = Minus(SplinePosition(spline, s), q);
        const PlanePoint d = SplineDerivative(spline, s);
        slope = Dot(d, d) + Dot(r, SplineSecondDerivative(spline, s));
        return Dot(r, d);
    };
    double slope = 0;
    const double fa = f(from, slope), fb = f(to, slope);
    if (fa == 0) return from;
    if (fb == 0) return to;
    if ((fa < 0) == (fb < 0)) return std::nullopt;
    // Newton's steps, kept inside the bracket, and halving where a step would leave it or
    // shrinks too slowly: every step keeps a sign change in [low, high].
    double low = fa < 0 ? from : to, high = fa < 0 ? to : from;
    const double tolerance = 1e-13 * std::max(spline.Length(), 1e-300);
    double s = 0.5 * (from + to), step = std::abs(to - from), lastStep = step;
    double value = f(s, slope);
    for (int i = 0; i < 200; ++i) {
        const bool outside = ((s - high) * slope - value) * ((s - low) * slope - value) > 0;
        if (outside || std::abs(2 * value) > std::abs(lastStep * slope)) {
            lastStep = step;
            step = 0.5 * (high - low);
            s = low + step;
        } else {
            lastStep = step;
            step = value / slope;
            s -= step;
        }
        if (std::abs(step) < tolerance) return s;
        value = f(s, slope);
        if (value == 0) return s;
        (value < 0 ? low : high) = s;
    }
    return s;
}

double ArcLengthOf(const ArcSpline& spline, PlanePoint p) {
    // The nearest step of the polygon through the knots.
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k + 1 < spline.at.size(); ++k) {
        const PlanePoint a = spline.at[k], d = Minus(spline.at[k + 1], a);
        const double t = std::clamp(Dot(Minus(p, a), d) / Dot(d, d), 0.0, 1.0);
        const double distance = std::hypot(a.x + t * d.x - p.x, a.y + t * d.y - p.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    // On the spline, among that step and its neighbours: a stationary point or an end.
    const double from = spline.s[best == 0 ? 0 : best - 1];
    const double to = spline.s[std::min(best + 2, spline.s.size() - 1)];
    const auto distance = [&](double s) {
        const PlanePoint r = Minus(SplinePosition(spline, s), p);
        return Dot(r, r);
    };
    double s = distance(from) <= distance(to) ? from : to;
    if (const auto stationary = StationaryDistance(spline, p, from, to)) {
        if (distance(*stationary) <= distance(s)) s = *stationary;
    }
    return s;
}

}  // namespace vf
