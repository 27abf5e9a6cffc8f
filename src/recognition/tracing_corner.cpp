#include "recognition/tracing_corner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vf::tracing {
namespace {

// A surface near the corner in the corner's own frame: its offset v across the axis at
// distance u along it, v = a + b u + c u^2, fitted by least squares.
struct Parabola {
    double a = 0, b = 0, c = 0;
    double At(double u) const { return a + u * (b + u * c); }
};

std::optional<Parabola> FitParabola(const Curve& loop, std::size_t from, std::size_t to, Vec origin,
                                    Vec axis) {
    // Normal equations of the three unknowns, solved by Cramer's rule.
    double s[5] = {}, t[3] = {};
    for (std::size_t i = from; i < to; ++i) {
        const Vec d = loop[i] - origin;
        const double u = Dot(d, axis), v = Cross(axis, d);
        double power = 1;
        for (int k = 0; k < 5; ++k) {
            s[k] += power;
            if (k < 3) t[k] += power * v;
            power *= u;
        }
    }
    auto det = [](double m00, double m01, double m02, double m10, double m11, double m12,
                  double m20, double m21, double m22) {
        return m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) +
               m02 * (m10 * m21 - m11 * m20);
    };
    const double d = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    if (!(std::abs(d) > 1e-12)) return std::nullopt;
    Parabola p;
    p.a = det(t[0], s[1], s[2], t[1], s[2], s[3], t[2], s[3], s[4]) / d;
    p.b = det(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / d;
    p.c = det(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / d;
    return p;
}

}  // namespace

// The surfaces are carried on as parabolas: a straight line fitted to a convex surface meets
// the other one too far out, and the nearly parallel surfaces of a thin trailing edge make
// that error several times larger along the chord.
Curve SharpenCorner(const Curve& loop, double lineWidth, double chord, const CornerParameters& p) {
    const std::size_t n = loop.size();
    const std::vector<double> s = ArcLengths(loop);
    const double near = p.nearPerWidth * lineWidth + p.nearPixels,
                 far = near + std::max(p.farPixels, p.farShare * chord);
    if (s[n - 1] < p.shortestLoop * far) return loop;
    std::size_t u0 = 0, u1 = 0, l0 = n - 1, l1 = n - 1;
    while (s[u0] < near) ++u0;
    u1 = u0;
    while (s[u1] < far) ++u1;
    while (s[n - 1] - s[l0] < near) --l0;
    l1 = l0;
    while (s[n - 1] - s[l1] < far) --l1;
    if (u1 - u0 < p.fewestFitPoints || l0 - l1 < p.fewestFitPoints) return loop;
    // The axis: from the corner between the two surfaces, towards the rest of the outline.
    const Line upperLine = FitLine(loop, u0, u1), lowerLine = FitLine(loop, l1 + 1, l0 + 1);
    auto inwards = [&](Vec direction, Vec towards) {
        return Dot(direction, towards - loop[0]) < 0 ? -1.0 * direction : direction;
    };
    const Vec sum = inwards(upperLine.direction, loop[u1]) + inwards(lowerLine.direction, loop[l1]);
    if (Length(sum) < 1e-6) return loop;
    const Vec axis = (1 / Length(sum)) * sum;
    const auto upper = FitParabola(loop, u0, u1, loop[0], axis);
    const auto lower = FitParabola(loop, l1 + 1, l0 + 1, loop[0], axis);
    if (!upper || !lower) return loop;
    // Where the gap between them closes, nearest the present corner.
    const double qa = upper->c - lower->c, qb = upper->b - lower->b, qc = upper->a - lower->a;
    std::optional<double> meet;
    if (std::abs(qa) < 1e-12) {
        if (std::abs(qb) > 1e-12) meet = -qc / qb;
    } else if (const double disc = qb * qb - 4 * qa * qc; disc >= 0) {
        const double root = std::sqrt(disc);
        const double r1 = (-qb + root) / (2 * qa), r2 = (-qb - root) / (2 * qa);
        meet = std::abs(r1) < std::abs(r2) ? r1 : r2;
    }
    if (!meet || std::abs(*meet) > p.meetReach * near) return loop;
    const double v = 0.5 * (upper->At(*meet) + lower->At(*meet));
    const Vec across{-axis.y, axis.x};
    const Vec corner = loop[0] + *meet * axis + v * across;
    Curve out{corner};
    out.insert(out.end(), loop.begin() + static_cast<Index>(u0),
               loop.begin() + static_cast<Index>(l0) + 1);
    out.push_back(corner);
    return out;
}

}  // namespace vf::tracing
