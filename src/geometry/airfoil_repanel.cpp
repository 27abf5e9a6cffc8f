#include "geometry/airfoil_repanel.h"

#include <algorithm>
#include <cmath>

#include "geometry/airfoil_frame.h"
#include "geometry/airfoil_spline.h"

namespace vf {
namespace {

// Cells of the even grid in s on which the node density is built: fine enough that the
// leading-edge panels (a thousandth of the length at 1000 nodes) span several cells.
constexpr int kCells = 4000;
// The curvature is smoothed over this length (in chords) so that the panel sizes change
// gradually, not with every wiggle of a traced outline.
constexpr double kSmoothing = 0.012;
// How strongly the curvature, normalised to 1 at its largest, packs the nodes: at bunching 1
// the leading-edge panels come out about 1 / (1 + kAttraction) of the flat ones.
constexpr double kAttraction = 9.5;

// Where a panel spans many of the input's points (a traced outline), the node is their
// running mean over kWindow panels, at most kMaxWindow chords, rather than the spline's
// point: the spline runs through every wiggle of the tracing's noise, and nodes laid on it
// would keep that noise as wiggles from node to node. The mean is taken where a panel spans
// more than kDenseInput input steps only, so that a clean file's nodes stay on its curve.
constexpr double kWindow = 2.0;
constexpr double kMaxWindow = 0.02;
constexpr double kDenseInput = 8.0;

// Solves the symmetric tridiagonal system (diagonal `d`, off-diagonal `e` on both sides)
// for `r` in place.
void SolveTridiagonal(std::vector<double>& d, double e, std::vector<double>& r) {
    const std::size_t n = d.size();
    for (std::size_t i = 1; i < n; ++i) {
        const double m = e / d[i - 1];
        d[i] -= m * e;
        r[i] -= m * r[i - 1];
    }
    r[n - 1] /= d[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) r[i] = (r[i] - e * r[i + 1]) / d[i];
}

// The spline's mean position over [s - half, s + half] (Simpson's rule).
PlanePoint Mean(const ArcSpline& spline, double s, double half) {
    constexpr int kSteps = 32;
    PlanePoint sum;
    for (int i = 0; i <= kSteps; ++i) {
        const double weight = (i == 0 || i == kSteps) ? 1 : (i % 2 == 1 ? 4 : 2);
        const PlanePoint p = SplinePosition(spline, s - half + 2 * half * i / kSteps);
        sum = {sum.x + weight * p.x, sum.y + weight * p.y};
    }
    return {sum.x / (3 * kSteps), sum.y / (3 * kSteps)};
}

// Two running means, of widths w and w / 2, combined so that their pull towards the inside
// of a bend (which grows as w squared) cancels.
PlanePoint Smoothed(const ArcSpline& spline, double s, double half) {
    if (!(half > 0)) return SplinePosition(spline, s);
    const PlanePoint wide = Mean(spline, s, half), narrow = Mean(spline, s, half / 2);
    return {(4 * narrow.x - wide.x) / 3, (4 * narrow.y - wide.y) / 3};
}

}  // namespace

std::optional<std::vector<PlanePoint>> Repanel(std::span<const PlanePoint> outline,
                                               const RepanelOptions& options) {
    if (options.n < kRepanelMinNodes || options.n > kRepanelMaxNodes) return std::nullopt;
    if (!(options.bunching >= 0) || !(options.teLeRatio >= 0)) return std::nullopt;
    const std::optional<AirfoilOnSpline> airfoil = FitAirfoil(outline);
    if (!airfoil) return std::nullopt;
    const ArcSpline& spline = airfoil->spline;
    const PlanePoint le = SplinePosition(spline, airfoil->leadingEdge);
    const double chord = std::hypot(le.x - airfoil->trailingEdge.x, le.y - airfoil->trailingEdge.y);
    const double length = spline.Length();
    const double h = length / kCells;

    // The curvature's size on the grid.
    std::vector<double> curvature(kCells + 1);
    for (int i = 0; i <= kCells; ++i) {
        curvature[static_cast<std::size_t>(i)] = std::abs(SplineCurvature(spline, i * h));
    }
    if (!(*std::max_element(curvature.begin(), curvature.end()) > 0)) return std::nullopt;

    // Smoothed by (1 - L^2 d2/ds2) k = raw and normalised to 1 at its largest; then the
    // trailing-edge ratio is held at both ends, fading over the same length inwards (the
    // same operator with no source and the ends at the ratio).
    const double l = kSmoothing * chord;
    const double e = -(l * l) / (h * h);
    const auto smoothed = [&](double end, bool withCurvature) {
        std::vector<double> diagonal(kCells - 1, 1 - 2 * e);
        std::vector<double> k(kCells - 1, 0.0);
        if (withCurvature) {
            for (int i = 1; i < kCells; ++i) {
                k[static_cast<std::size_t>(i - 1)] = curvature[static_cast<std::size_t>(i)];
            }
        }
        k.front() -= e * end;
        k.back() -= e * end;
        SolveTridiagonal(diagonal, e, k);
        return k;
    };
    std::vector<double> smooth = smoothed(0, true);
    const double peak = *std::max_element(smooth.begin(), smooth.end());
    const std::vector<double> edge = smoothed(options.teLeRatio, false);
    for (std::size_t i = 0; i < smooth.size(); ++i) smooth[i] = smooth[i] / peak + edge[i];

    // The node density and its running integral; the nodes share that integral evenly.
    const auto density = [&](int i) {
        const double k =
            (i == 0 || i == kCells) ? options.teLeRatio : smooth[static_cast<std::size_t>(i - 1)];
        return 1 + kAttraction * options.bunching * k;
    };
    std::vector<double> integral(kCells + 1, 0.0);
    for (int i = 1; i <= kCells; ++i) {
        integral[static_cast<std::size_t>(i)] =
            integral[static_cast<std::size_t>(i - 1)] + 0.5 * h * (density(i - 1) + density(i));
    }

    const std::size_t n = static_cast<std::size_t>(options.n);
    std::vector<PlanePoint> nodes(n);
    nodes.front() = spline.at.front();
    nodes.back() = spline.at.back();
    std::vector<double> at(n, 0.0);
    at.back() = length;
    std::size_t cell = 0;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double target = integral.back() * static_cast<double>(k) / static_cast<double>(n - 1);
        while (integral[cell + 1] < target) ++cell;
        // The density is linear over a cell, so its integral is quadratic there: solved exactly.
        const double w0 = density(static_cast<int>(cell)), w1 = density(static_cast<int>(cell) + 1);
        const double need = target - integral[cell];
        const double slope = (w1 - w0) / h;
        const double t = std::abs(slope) < 1e-12
                             ? need / w0
                             : (-w0 + std::sqrt(std::max(0.0, w0 * w0 + 2 * slope * need))) / slope;
        at[k] = static_cast<double>(cell) * h + std::clamp(t, 0.0, h);
    }
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double panel = (at[k + 1] - at[k - 1]) / 2;
        const std::size_t j = SplineInterval(spline, at[k]);
        const double step = spline.s[j + 1] - spline.s[j];
        double half =
            std::min({kWindow * panel / 2, kMaxWindow / 2 * chord, at[k], length - at[k]});
        if (panel < kDenseInput * step) half = 0;
        nodes[k] = Smoothed(spline, at[k], half);
    }
    return nodes;
}

}  // namespace vf
