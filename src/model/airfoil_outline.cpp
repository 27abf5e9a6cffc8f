#include "model/airfoil_outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"

namespace vf {
namespace {

// The share of the chord below which the side between two sharp points is an open trailing
// edge rather than a flat side of a former (a D-shaped couple, a half couple's end).
constexpr double kGapOfChord = 0.1;

// One point of the loop and the indices of its consecutive copies, in walking order.
struct LoopPoint {
    PlanePoint at;
    std::size_t first = 0;
    std::size_t last = 0;
};

std::vector<LoopPoint> LoopOf(std::span<const PlanePoint> points) {
    std::vector<LoopPoint> loop;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (!loop.empty() && loop.back().at == points[k]) {
            loop.back().last = k;
        } else {
            loop.push_back({points[k], k, k});
        }
    }
    // Copies of the first point at the end close the loop: they join its first point.
    if (loop.size() > 1 && loop.back().at == loop.front().at) {
        loop.front().first = loop.back().first;
        loop.pop_back();
    }
    return loop;
}

// The signed angle by which the direction from a to b turns towards c, in radians.
double TurnAt(PlanePoint a, PlanePoint b, PlanePoint c) {
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double vx = c.x - b.x, vy = c.y - b.y;
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// A round nose sampled coarsely (a thin section of 61 points, a 4 % section paneled to 160)
// turns by more than the corner rule's limit at its middle point, up to 85 degrees, but its
// neighbours turn the same way, below the limit and together by at least half as much: the
// turn is spread over the curve. A corner has it at one point, with a straight side or a
// nearly straight one on either hand.
bool IsCoarseRoundNose(PlanePoint before2, PlanePoint before, PlanePoint at, PlanePoint after,
                       PlanePoint after2) {
    if (IsSharpCorner(before2, before, at) || IsSharpCorner(at, after, after2)) return false;
    const double left = TurnAt(before2, before, at), middle = TurnAt(before, at, after);
    const double right = TurnAt(at, after, after2);
    const bool sameWay =
        (left > 0 && middle > 0 && right > 0) || (left < 0 && middle < 0 && right < 0);
    return sameWay && std::fabs(left) + std::fabs(right) >= 0.5 * std::fabs(middle);
}

}  // namespace

bool IsSharpCorner(PlanePoint a, PlanePoint b, PlanePoint c) {
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double vx = c.x - b.x, vy = c.y - b.y;
    const double lengths = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    if (lengths == 0) return false;
    static const double kLimit = std::cos(40.0 * kRadiansPerDegree);
    return ux * vx + uy * vy < kLimit * lengths;
}

std::optional<TrailingEdge> FindTrailingEdge(std::span<const PlanePoint> points) {
    const std::vector<LoopPoint> loop = LoopOf(points);
    const std::size_t m = loop.size();
    if (m < 3) return std::nullopt;
    const auto at = [&](std::size_t k) { return loop[k % m].at; };

    std::vector<std::size_t> sharp;
    double xMin = loop[0].at.x, xMax = loop[0].at.x, area = 0;
    for (std::size_t k = 0; k < m; ++k) {
        if (IsSharpCorner(at(k + m - 1), at(k), at(k + 1)) &&
            !(m >= 5 &&
              IsCoarseRoundNose(at(k + m - 2), at(k + m - 1), at(k), at(k + 1), at(k + 2)))) {
            sharp.push_back(k);
        }
        xMin = std::min(xMin, at(k).x);
        xMax = std::max(xMax, at(k).x);
        area += at(k).x * at(k + 1).y - at(k + 1).x * at(k).y;
    }
    if (area == 0 || sharp.empty() || sharp.size() > 2) return std::nullopt;
    const bool clockwise = area < 0;

    // The edge as its two points in the loop's order (one point twice for a closed edge).
    std::size_t from = sharp[0], to = sharp[0];
    if (sharp.size() == 2) {
        if (sharp[1] == sharp[0] + 1) {
            to = sharp[1];
        } else if (sharp[0] == 0 && sharp[1] == m - 1) {
            from = m - 1;
            to = 0;
        } else {
            return std::nullopt;
        }
        const double gap = std::hypot(at(to).x - at(from).x, at(to).y - at(from).y);
        if (!(gap < kGapOfChord * (xMax - xMin))) return std::nullopt;
    }
    if (at(from).x != xMax && at(to).x != xMax) return std::nullopt;

    // Counter-clockwise the edge's side runs from the lower point up to the upper one; the
    // walk leaves each end by the copy nearest the surfaces.
    TrailingEdge edge;
    edge.clockwise = clockwise;
    if (sharp.size() == 1) {
        edge.upper = edge.lower = loop[from].first;
    } else if (!clockwise) {
        edge.upper = loop[to].last;
        edge.lower = loop[from].first;
    } else {
        edge.upper = loop[from].first;
        edge.lower = loop[to].last;
    }
    return edge;
}

bool IsAirfoil(std::span<const PlanePoint> points) { return FindTrailingEdge(points).has_value(); }

bool IsAirfoil(std::span<const ModelPoint> points) { return IsAirfoil(PlanePointsOf(points)); }

std::vector<PlanePoint> PlanePointsOf(std::span<const ModelPoint> points) {
    std::vector<PlanePoint> plane;
    plane.reserve(points.size());
    for (const ModelPoint& p : points)
        plane.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    return plane;
}

}  // namespace vf
