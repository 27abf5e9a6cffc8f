/*
 * Picks a wanted number of points from a dense outline, crowding them where it bends. Both entry
 * points take a curve whose last point repeats its first, smooth it, pass it to PlaceByCurvature
 * and leave the repeated end out of the result. An airfoil is split at the point farthest from its
 * start, so that each surface gets its share by length. Points are picked from the curve, not
 * interpolated, so a sparse one can yield fewer than asked.
 */
#include "recognition/tracing_placement.h"

#include <algorithm>
#include <cmath>

namespace vf::tracing {
namespace {

// Positions of `count` points along the open curve c, closer where it bends: equal shares
// of the integral of sqrt(curvature + floor), both ends included.
std::vector<std::size_t> PlaceByCurvature(const Curve& c, int count, double floor,
                                          const PlacementParameters& p) {
    const std::size_t n = c.size();
    std::vector<double> density(n, 0), cumulative(n, 0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // Shrinks to 1 beside the ends, so that both arms stay on the curve.
        const std::size_t span = std::min<std::size_t>({p.curvatureSpan, i, n - 1 - i});
        const Vec a = c[i] - c[i - span], b = c[i + span] - c[i];
        const double la = Length(a), lb = Length(b);
        // Turning angle over the mean arm length: arms of 3 pixels turning by 0.3 radians give 2 *
        // 0.3 / 6 = 0.1. With a floor of 0.01 the density is sqrt(0.11), about 0.33, against 0.1
        // on a straight run.
        const double kappa =
            la > 0 && lb > 0 ? 2 * std::abs(std::atan2(Cross(a, b), Dot(a, b))) / (la + lb) : 0;
        density[i] = std::sqrt(std::min(kappa, p.curvatureCap) + floor);
    }
    density[0] = density[1 % n];
    density[n - 1] = density[n >= 2 ? n - 2 : 0];
    for (std::size_t i = 1; i < n; ++i) {
        cumulative[i] =
            cumulative[i - 1] + 0.5 * (density[i] + density[i - 1]) * Length(c[i] - c[i - 1]);
    }
    std::vector<std::size_t> at;
    const double total = cumulative[n - 1];
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        // Needs a count of at least 2. Targets only rise, so i never steps back.
        const double target = total * k / (count - 1);
        while (i + 1 < n && cumulative[i + 1] <= target) ++i;
        std::size_t pick = i;
        if (i + 1 < n && target - cumulative[i] > cumulative[i + 1] - target) pick = i + 1;
        // Keeps the positions strictly rising where several targets fall on one point.
        if (!at.empty() && pick <= at.back()) pick = at.back() + 1;
        if (pick >= n) break;
        at.push_back(pick);
    }
    // Holds the far end even when the loop above ran out of points early.
    if (!at.empty()) at.back() = n - 1;
    return at;
}

// Points per pixel of the whole outline, at the least, wherever it runs straight.
double DensityFloor(double outlineLength, const PlacementParameters& p) {
    return p.densityFloor / std::max(outlineLength, 1.0);
}

double Smoothing(double lineWidth, const PlacementParameters& p) {
    return p.smoothing + p.smoothingPerWidth * lineWidth;
}

}  // namespace

PlacedPoints PlaceAirfoilPoints(const Curve& open, int count, double outlineLength,
                                double lineWidth, const PlacementParameters& p) {
    const double floor = DensityFloor(outlineLength, p);
    std::size_t le = 0;
    double farthest = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        const double d = Length(open[i] - open[0]);
        if (d > farthest) {
            farthest = d;
            le = i;
        }
    }
    Curve upper(open.begin(), open.begin() + static_cast<Index>(le) + 1);
    Curve lower(open.begin() + static_cast<Index>(le), open.end());
    Curve both = upper;
    both.insert(both.end(), lower.begin() + 1, lower.end());
    // Smoothed in one piece, so that both surfaces keep the same leading edge point; cutting at le
    // again needs Smooth to keep the number of points.
    both = Smooth(both, Smoothing(lineWidth, p), false);
    upper.assign(both.begin(), both.begin() + static_cast<Index>(le) + 1);
    lower.assign(both.begin() + static_cast<Index>(le), both.end());
    const double su = PathLength(upper, false), sl = PathLength(lower, false);
    // Both surfaces meet at the leading edge; the trailing edge is given once.
    int nu = static_cast<int>(std::lround(count * su / (su + sl)));
    // The bounds are in order only from a count of 7 up, with the default of 4.
    nu = std::clamp(nu, p.fewestSurfacePoints, count + 1 - p.fewestSurfacePoints);
    // For 60 points on equal surfaces nu is 30 and nl 31; the lower one gets 32 positions and
    // loses both ends, so 30 + 30 = 60.
    const int nl = count + 1 - nu;  // the leading edge shared, the last point dropped
    const auto iu = PlaceByCurvature(upper, nu, floor, p);
    const auto il = PlaceByCurvature(lower, nl + 1, floor, p);
    PlacedPoints placed;
    for (std::size_t k : iu) placed.points.push_back({upper[k].x, upper[k].y});
    placed.leadingEdge = static_cast<int>(placed.points.size()) - 1;
    for (std::size_t k = 1; k + 1 < il.size(); ++k)
        placed.points.push_back({lower[il[k]].x, lower[il[k]].y});
    return placed;
}

PlacedPoints PlaceLoopPoints(const Curve& open, int count, double outlineLength, double lineWidth,
                             const PlacementParameters& p) {
    // Without the repeated point, which closed smoothing would otherwise count twice.
    Curve loop(open.begin(), open.end() - 1);
    loop = Smooth(loop, Smoothing(lineWidth, p), true);
    loop.push_back(loop.front());
    const auto at = PlaceByCurvature(loop, count + 1, DensityFloor(outlineLength, p), p);
    PlacedPoints placed;
    for (std::size_t k = 0; k + 1 < at.size(); ++k)
        placed.points.push_back({loop[at[k]].x, loop[at[k]].y});
    return placed;
}

}  // namespace vf::tracing
