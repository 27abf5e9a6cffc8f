// Two airfoils matched surface by surface: points of each at the same fractions of arc
// length on its upper surface (trailing edge to leading edge) and on its lower surface
// (leading edge to trailing edge), so that point k of one answers point k of the other.
// Blending and the hot-wire cut of a root and a tip both match this way.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geometry/airfoil_frame.h"
#include "model/airfoil_outline.h"

namespace vf {

// One airfoil's points at the fractions asked, in the outline's own frame (map them with
// `frame` to work in the chord frame). The upper surface's last point and the lower
// surface's first are both the leading edge when the fractions run from 0 to 1.
struct SurfaceSamples {
    std::vector<PlanePoint> upper;  // fraction 0 at the upper trailing-edge point, 1 at the LE
    std::vector<PlanePoint> lower;  // fraction 0 at the LE, 1 at the lower trailing-edge point
    ChordFrame frame;
};

// `count` fractions evenly from 0 to 1, both included; none below two.
std::vector<double> EvenFractions(std::size_t count);

// The points at `fractions` (each clamped to [0, 1]) of each surface's arc length on the
// airfoil's spline.
SurfaceSamples SampleSurfaces(const AirfoilOnSpline& airfoil, std::span<const double> fractions);

struct MatchedAirfoils {
    SurfaceSamples first;
    SurfaceSamples second;
};

// Both outlines at the same `perSurface` even fractions (at least 2) of each surface. None
// when either outline is a former (FindTrailingEdge says no) or perSurface is below 2.
std::optional<MatchedAirfoils> MatchAirfoils(std::span<const PlanePoint> first,
                                             std::span<const PlanePoint> second,
                                             std::size_t perSurface);

}  // namespace vf
