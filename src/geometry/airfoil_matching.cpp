/*
 * Both outlines are fitted to splines first, then sampled at one shared list of fractions, each
 * surface measured against its own arc length. Equal indices therefore correspond even when the
 * airfoils differ in size or point count.
 */
#include "geometry/airfoil_matching.h"

#include <algorithm>

namespace vf {

// The last quotient divides count - 1 by itself and is exactly 1, which the end-point test in
// SampleSurfaces relies on; a count of 5 gives 0, 0.25, 0.5, 0.75, 1.
std::vector<double> EvenFractions(std::size_t count) {
    std::vector<double> fractions;
    if (count < 2) return fractions;
    fractions.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        fractions.push_back(static_cast<double>(k) / static_cast<double>(count - 1));
    }
    return fractions;
}

SurfaceSamples SampleSurfaces(const AirfoilOnSpline& airfoil, std::span<const double> fractions) {
    SurfaceSamples samples;
    // The fallback has chord 1 and no rotation; the samples do not depend on it.
    samples.frame = ChordFrameOf(airfoil).value_or(ChordFrame{});
    // s runs from the upper trailing-edge point through le to length: with le 1.0 and length 2.2,
    // fraction 0.5 falls at s = 0.5 above and 1.6 below.
    const double le = airfoil.leadingEdge, length = airfoil.spline.Length();
    samples.upper.reserve(fractions.size());
    samples.lower.reserve(fractions.size());
    for (double f : fractions) {
        const double t = std::clamp(f, 0.0, 1.0);
        // The ends are the points themselves, not the spline's rounding of them.
        samples.upper.push_back(t == 0 ? airfoil.spline.at.front()
                                       : SplinePosition(airfoil.spline, t * le));
        samples.lower.push_back(t == 1 ? airfoil.spline.at.back()
                                       : SplinePosition(airfoil.spline, le + t * (length - le)));
    }
    return samples;
}

std::optional<MatchedAirfoils> MatchAirfoils(std::span<const PlanePoint> first,
                                             std::span<const PlanePoint> second,
                                             std::size_t perSurface) {
    // A single fraction would make EvenFractions return nothing, leaving the samples empty.
    if (perSurface < 2) return std::nullopt;
    const std::optional<AirfoilOnSpline> a = FitAirfoil(first);
    const std::optional<AirfoilOnSpline> b = FitAirfoil(second);
    if (!a || !b) return std::nullopt;
    const std::vector<double> fractions = EvenFractions(perSurface);
    return MatchedAirfoils{SampleSurfaces(*a, fractions), SampleSurfaces(*b, fractions)};
}

}  // namespace vf
