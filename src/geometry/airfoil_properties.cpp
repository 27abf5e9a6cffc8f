#include "geometry/airfoil_properties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/airfoil_frame.h"
#include "geometry/airfoil_spline.h"

namespace vf {
namespace {

// The trailing-edge angle is read off each surface's last stretch of this much chord: a
// least-squares line through the spline there, steadier than the spline's end derivative,
// which the last point alone sets and which a traced outline's noise swings.
constexpr double kTrailingStretch = 0.015;

// The s at which the surface from `end` (its trailing-edge end) towards the leading edge first
// comes `stretch` chord-wise short of its end point, in the chord frame.
double StretchStart(const ArcSpline& spline, const ChordFrame& frame, double end, double le,
                    double stretch) {
    const double target = ToChordFrame(frame, SplinePosition(spline, end)).x - stretch;
    const auto x = [&](double s) { return ToChordFrame(frame, SplinePosition(spline, s)).x; };
    // Walk the knots from the end; bisect the step where x falls below the target.
    const bool forward = end < le;
    std::size_t k = SplineInterval(spline, end);
    double outer = end;
    for (std::size_t steps = 0; steps < spline.s.size(); ++steps) {
        double inner = forward ? spline.s[std::min(k + 1, spline.s.size() - 1)] : spline.s[k];
        if (forward ? inner >= le : inner <= le) inner = le;
        if (x(inner) <= target || inner == le) {
            double a = outer, b = inner;
            for (int i = 0; i < 60; ++i) {
                const double c = 0.5 * (a + b);
                (x(c) > target ? a : b) = c;
            }
            return 0.5 * (a + b);
        }
        outer = inner;
        if (forward) {
            ++k;
        } else if (k == 0) {
            break;
        } else {
            --k;
        }
    }
    return le;
}

// The direction angle (radians, in the chord frame) of the least-squares line through the
// spline between s = from and s = to, as y against x.
double StretchSlope(const ArcSpline& spline, const ChordFrame& frame, double from, double to) {
    constexpr int kSamples = 25;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double s = from + (to - from) * i / (kSamples - 1);
        const PlanePoint p = ToChordFrame(frame, SplinePosition(spline, s));
        sx += p.x;
        sy += p.y;
        sxx += p.x * p.x;
        sxy += p.x * p.y;
    }
    const double n = kSamples;
    const double varX = sxx - sx * sx / n, covXY = sxy - sx * sy / n;
    return std::atan2(covXY, varX);
}

// The integral of x y' - y x' (twice the signed area swept) by the spline between two knots,
// exactly: x y' - y x' is of degree 5 on a cubic piece, which three Gauss points integrate exactly.
double PieceArea(const ArcSpline& spline, std::size_t k) {
    const double a = spline.s[k], b = spline.s[k + 1], h = b - a, mid = 0.5 * (a + b);
    const double node = 0.5 * h * std::sqrt(0.6);
    const double weights[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    const double at[3] = {mid - node, mid, mid + node};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const PlanePoint p = SplinePosition(spline, at[i]);
        const PlanePoint d = SplineDerivative(spline, at[i]);
        sum += weights[i] * (p.x * d.y - p.y * d.x);
    }
    return 0.5 * h * sum;
}

// The nose's radius of curvature from a quartic x(y) fitted by least squares, in the chord
// frame, to the spline where it crosses the nose within |y| < halfWidth: the spline's own
// curvature at one point is what the noise of a traced outline swings most (a 6000-point
// trace with 5e-5 chord of noise reads a thirtieth of its radius there). None when too few
// samples or a singular fit.
std::optional<double> FittedNoseRadius(const AirfoilOnSpline& airfoil, const ChordFrame& frame,
                                       double halfWidth) {
    constexpr int kDegree = 4, kTerms = kDegree + 1, kMaxSteps = 400;
    const ArcSpline& spline = airfoil.spline;
    const double step = halfWidth * frame.chord / 40;
    double normal[kTerms][kTerms + 1] = {};
    int samples = 0;
    for (const double direction : {-1.0, 1.0}) {
        for (int i = direction < 0 ? 0 : 1; i < kMaxSteps; ++i) {
            const double s = airfoil.leadingEdge + direction * i * step;
            if (s < 0 || s > spline.Length()) break;
            const PlanePoint p = ToChordFrame(frame, SplinePosition(spline, s));
            if (std::abs(p.y) > halfWidth) break;
            double powers[2 * kDegree + 1];
            powers[0] = 1;
            for (int k = 1; k <= 2 * kDegree; ++k) powers[k] = powers[k - 1] * p.y / halfWidth;
            for (int r = 0; r < kTerms; ++r) {
                for (int c = 0; c < kTerms; ++c) normal[r][c] += powers[r + c];
                normal[r][kTerms] += powers[r] * p.x;
            }
            ++samples;
        }
    }
    if (samples < 3 * kTerms) return std::nullopt;
    // Gauss-Jordan with partial pivoting on the 5 x 5 normal equations (in y / halfWidth,
    // so that they stay well scaled).
    for (int i = 0; i < kTerms; ++i) {
        int pivot = i;
        for (int r = i + 1; r < kTerms; ++r) {
            if (std::abs(normal[r][i]) > std::abs(normal[pivot][i])) pivot = r;
        }
        if (!(std::abs(normal[pivot][i]) > 1e-300)) return std::nullopt;
        for (int c = 0; c <= kTerms; ++c) std::swap(normal[i][c], normal[pivot][c]);
        for (int r = 0; r < kTerms; ++r) {
            if (r == i) continue;
            const double factor = normal[r][i] / normal[i][i];
            for (int c = i; c <= kTerms; ++c) normal[r][c] -= factor * normal[i][c];
        }
    }
    const double slope = normal[1][kTerms] / normal[1][1] / halfWidth;
    const double bend = 2 * normal[2][kTerms] / normal[2][2] / (halfWidth * halfWidth);
    if (!(std::abs(bend) > 0) || !std::isfinite(bend)) return std::nullopt;
    return std::pow(1 + slope * slope, 1.5) / std::abs(bend);
}

// The fit spans 0.4 of the radius either side, where a NACA nose still follows its circle:
// a first guess from a fixed span, then twice at the span its radius asks for.
double NoseRadius(const AirfoilOnSpline& airfoil, const ChordFrame& frame) {
    std::optional<double> radius = FittedNoseRadius(airfoil, frame, 0.01);
    for (int i = 0; i < 2 && radius; ++i) {
        const std::optional<double> better =
            FittedNoseRadius(airfoil, frame, std::clamp(0.4 * *radius, 0.002, 0.03));
        if (!better) break;
        radius = better;
    }
    if (radius) return *radius;
    const double curvature = std::abs(SplineCurvature(airfoil.spline, airfoil.leadingEdge));
    return curvature > 0 ? 1 / (curvature * frame.chord) : HUGE_VAL;
}

}  // namespace

std::optional<AirfoilProperties> MeasureAirfoil(std::span<const PlanePoint> outline) {
    const std::optional<ThicknessAndCamber> figures = MeasureThicknessCamber(outline);
    if (!figures) return std::nullopt;
    const std::optional<AirfoilOnSpline> airfoil = FitAirfoil(outline);
    if (!airfoil) return std::nullopt;
    const std::optional<ChordFrame> frame = ChordFrameOf(*airfoil);
    if (!frame) return std::nullopt;
    const ArcSpline& spline = airfoil->spline;

    AirfoilProperties properties;
    properties.figures = *figures;
    properties.leadingEdgeRadius = NoseRadius(*airfoil, *frame);

    const PlanePoint upper = spline.at.front(), lower = spline.at.back();
    properties.trailingEdgeGap = std::hypot(upper.x - lower.x, upper.y - lower.y) / frame->chord;

    const double le = airfoil->leadingEdge, length = spline.Length();
    const double upperAngle =
        StretchSlope(spline, *frame, StretchStart(spline, *frame, 0, le, kTrailingStretch), 0);
    const double lowerAngle = StretchSlope(
        spline, *frame, StretchStart(spline, *frame, length, le, kTrailingStretch), length);
    properties.trailingEdgeAngle = (lowerAngle - upperAngle) * 180 / std::numbers::pi;

    // Selig order runs counter-clockwise; the straight side from the lower trailing-edge point
    // back to the upper one closes the loop.
    double twice = upper.y * lower.x - upper.x * lower.y;
    for (std::size_t k = 0; k + 1 < spline.s.size(); ++k) twice += PieceArea(spline, k);
    properties.area = 0.5 * twice / (frame->chord * frame->chord);
    return properties;
}

}  // namespace vf
