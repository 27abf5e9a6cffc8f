// The figures a builder reads off an airfoil before cutting it: thickness and camber, the
// leading-edge radius, the trailing-edge gap and angle, and the section's area.
#pragma once

#include <optional>
#include <span>

#include "geometry/airfoil_shape.h"
#include "model/airfoil_outline.h"

namespace vf {

// Chord units (the chord frame), the angle in degrees.
struct AirfoilProperties {
    ThicknessAndCamber figures;
    // The nose's radius of curvature at the leading edge, from a least-squares quartic over the
    // spline across the nose (0.4 of the radius either side), steadier than the spline's
    // curvature at the one point.
    double leadingEdgeRadius = 0;
    double trailingEdgeGap = 0;  // the distance between the two trailing-edge points
    // Between the two surfaces' directions at the trailing edge, each the least-squares line
    // through the spline over the last 1.5 % of chord; positive for a wedge.
    double trailingEdgeAngle = 0;
    double area = 0;  // enclosed by the outline, its gap closed by a straight side
};

// None for a former.
std::optional<AirfoilProperties> MeasureAirfoil(std::span<const PlanePoint> outline);

}  // namespace vf
