// The exact curve of a NACA section (support/naca.h) to measure the airfoil unit against:
// a smooth parameter through the leading edge, the nearest point, the farthest point from
// the trailing edge and arc lengths.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "model/airfoil_outline.h"
#include "support/naca.h"

namespace vf::naca {

using Section = test::NacaSection;

// The exact curve at u in [0, 2]: 0 the upper trailing-edge point, 1 the leading edge
// (0, 0), 2 the lower trailing-edge point; x = (1 - cos(pi b)) / 2 with b = |1 - u|, a
// parameter in which the curve is smooth through the leading edge, as x is not.
inline PlanePoint Surface(const Section& section, double u) {
    const double x = 0.5 * (1 - std::cos(std::numbers::pi * std::abs(1 - u)));
    return test::NacaPoint(section, x, u <= 1);
}

// The parameter of node k of a file of `count` points (odd), cosine-spaced.
inline double NodeParameter(std::size_t k, std::size_t count) {
    return 2.0 * static_cast<double>(k) / static_cast<double>(count - 1);
}

// The outline as a DAT file gives it: Selig order, upper trailing edge first.
inline std::vector<PlanePoint> Outline(const Section& section, std::size_t count) {
    return test::NacaOutline(section, static_cast<int>(count));
}

// The parameter of the exact curve's point nearest p, searched for near parameter `near`
// (within `width`), where the distance is unimodal: golden section on u.
inline double NearestParameter(const Section& section, PlanePoint p, double near,
                               double width = 0.02) {
    const auto distance = [&](double u) {
        const PlanePoint q = Surface(section, u);
        return std::hypot(q.x - p.x, q.y - p.y);
    };
    double a = std::max(0.0, near - width), b = std::min(2.0, near + width);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 100; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (distance(c) < distance(d)) {
            b = d;
        } else {
            a = c;
        }
    }
    return 0.5 * (a + b);
}

inline double DistanceToCurve(const Section& section, PlanePoint p, double near,
                              double width = 0.02) {
    const PlanePoint q = Surface(section, NearestParameter(section, p, near, width));
    return std::hypot(q.x - p.x, q.y - p.y);
}

// The parameter of the exact curve's point farthest from its trailing-edge midpoint
// (1, 0), the leading edge as the airfoil tools define it: not (0, 0) on a cambered
// section, where the mean line's slope tilts the nose circle.
inline double LeadingEdgeParameter(const Section& section) {
    const PlanePoint upper = Surface(section, 0), lower = Surface(section, 2);
    const PlanePoint te{0.5 * (upper.x + lower.x), 0.5 * (upper.y + lower.y)};
    const auto distance = [&](double u) {
        const PlanePoint q = Surface(section, u);
        return std::hypot(q.x - te.x, q.y - te.y);
    };
    double a = 0.8, b = 1.2;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (distance(c) > distance(d)) {
            b = d;
        } else {
            a = c;
        }
    }
    return 0.5 * (a + b);
}

inline PlanePoint LeadingEdge(const Section& section) {
    return Surface(section, LeadingEdgeParameter(section));
}

// The exact curve's arc length between two parameters, as a fine polygon.
inline double ArcLength(const Section& section, double from, double to) {
    constexpr int kSteps = 20000;
    double length = 0;
    PlanePoint last = Surface(section, from);
    for (int i = 1; i <= kSteps; ++i) {
        const PlanePoint p = Surface(section, from + (to - from) * i / kSteps);
        length += std::hypot(p.x - last.x, p.y - last.y);
        last = p;
    }
    return length;
}

// Where and how an outline lies in its drawing: turned, scaled, shifted, upside down.
struct Placement {
    double degrees = 0;
    double scale = 1;
    PlanePoint shift;
    bool mirrored = false;
    PlanePoint Apply(PlanePoint p) const {
        const double a = degrees * std::numbers::pi / 180;
        const double y = mirrored ? -p.y : p.y;
        return {shift.x + scale * (std::cos(a) * p.x - std::sin(a) * y),
                shift.y + scale * (std::sin(a) * p.x + std::cos(a) * y)};
    }
    PlanePoint Undo(PlanePoint p) const {
        const double a = degrees * std::numbers::pi / 180;
        const double dx = (p.x - shift.x) / scale, dy = (p.y - shift.y) / scale;
        const double y = -std::sin(a) * dx + std::cos(a) * dy;
        return {std::cos(a) * dx + std::sin(a) * dy, mirrored ? -y : y};
    }
};

// A traced outline of the section: `count` points evenly along its surface (on a fine
// polyline of it), those between the ends moved by uniform noise of up to `noise` chord from
// a fixed seed, then placed as on a scan.
inline std::vector<PlanePoint> TracedOutline(const Section& section, std::size_t count,
                                             double noise, const Placement& placement) {
    const std::vector<PlanePoint> dense = Outline(section, 60001);
    std::vector<double> along(1, 0);
    for (std::size_t k = 1; k < dense.size(); ++k) {
        along.push_back(along.back() +
                        std::hypot(dense[k].x - dense[k - 1].x, dense[k].y - dense[k - 1].y));
    }
    std::mt19937 random(28);
    std::uniform_real_distribution<double> offset(-noise, noise);
    std::vector<PlanePoint> points;
    const double last = static_cast<double>(count - 1);
    for (std::size_t k = 0, j = 0; k < count; ++k) {
        const double s = along.back() * static_cast<double>(k) / last;
        while (j + 2 < along.size() && along[j + 1] < s) ++j;
        const double t = (s - along[j]) / (along[j + 1] - along[j]);
        PlanePoint p{dense[j].x + t * (dense[j + 1].x - dense[j].x),
                     dense[j].y + t * (dense[j + 1].y - dense[j].y)};
        if (k > 0 && k + 1 < count) p = {p.x + offset(random), p.y + offset(random)};
        points.push_back(placement.Apply(p));
    }
    return points;
}

}  // namespace vf::naca
