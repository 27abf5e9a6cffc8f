// An airfoil's chord frame: its points in Selig order on their spline, the leading edge
// found on that spline, and the rigid motion and uniform scale that put the leading edge at
// (0, 0) and the trailing edge at (1, 0). Every airfoil tool works in the chord frame and
// maps its result back to the outline's own frame with the same ChordFrame.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geometry/airfoil_spline.h"
#include "model/airfoil_outline.h"

namespace vf {

// An airfoil outline, in any unit with y upwards, on its spline.
struct AirfoilOnSpline {
    ArcSpline spline;         // its knots are the points in Selig order (spline.at)
    PlanePoint trailingEdge;  // the trailing-edge point, the midpoint of its two when open
    double leadingEdge = 0;   // s of the leading edge on the spline
};

// The points of an airfoil outline in Selig order: from the upper trailing-edge point over
// the upper surface, round the leading edge and back along the lower surface to the lower
// trailing-edge point (a closed edge's point at both ends), whichever way and from whichever
// point the outline was given; the walk follows FindTrailingEdge, so a mirror never happens.
// Consecutive copies of a point count once. None for a former (FindTrailingEdge says no).
std::optional<std::vector<PlanePoint>> SeligOrder(std::span<const PlanePoint> outline);

// The outline in Selig order on its spline with its leading edge. None for a former, and
// for an outline whose leading edge would fall on its trailing edge.
std::optional<AirfoilOnSpline> FitAirfoil(std::span<const PlanePoint> outline);

// The s of the spline's point farthest from `trailingEdge`: the knot farthest from it, then
// the root of d/ds |P(s) - TE|^2 between that knot's neighbours, to 1e-13 of the length.
double FindLeadingEdge(const ArcSpline& spline, PlanePoint trailingEdge);

// The similarity between the outline's own frame and the chord frame: a rotation (never a
// mirror), a translation and a uniform scale.
struct ChordFrame {
    PlanePoint leadingEdge;   // in the outline's frame
    double chord = 1;         // the chord in the outline's units
    double cos = 1, sin = 0;  // the direction from the leading edge to the trailing edge
};

// None when the two points coincide or a value is not finite.
std::optional<ChordFrame> ChordFrameOf(PlanePoint leadingEdge, PlanePoint trailingEdge);
// The chord frame of an airfoil on its spline.
std::optional<ChordFrame> ChordFrameOf(const AirfoilOnSpline& airfoil);
PlanePoint ToChordFrame(const ChordFrame& frame, PlanePoint outlinePoint);
PlanePoint FromChordFrame(const ChordFrame& frame, PlanePoint chordPoint);

struct NormalisedAirfoil {
    std::vector<PlanePoint> points;    // chord frame, Selig order
    std::size_t leadingEdge = 0;       // the index of the leading-edge point in `points`
    bool leadingEdgeInserted = false;  // no point lay within kLeadingEdgeSnap of it
    ChordFrame frame;                  // the outline's frame to the chord frame and back
};

// A point is inserted at the leading edge unless one lies this close (in chord units).
inline constexpr double kLeadingEdgeSnap = 1e-6;

// The outline's points in the chord frame, in Selig order, with the leading edge as a point
// at (0, 0): the point within kLeadingEdgeSnap of the spline's farthest point, or else one
// inserted on the spline, moved until it is the farthest point of the spline through all
// the points (so that normalising the result again inserts nothing). The other points only
// move with the frame. None for a former.
std::optional<NormalisedAirfoil> NormaliseAirfoil(std::span<const PlanePoint> outline);

}  // namespace vf
