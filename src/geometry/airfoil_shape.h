// An airfoil's thickness and camber: measured as a panel-method user reads them (the
// figures XFOIL's GDES prints), set to new values keeping the other, and their chord
// stations moved, each in the chord frame with the result given back in the outline's own
// frame, in Selig order.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/airfoil_outline.h"

namespace vf {

// Chord fractions, in the chord frame (leading edge at 0, trailing edge at 1).
struct ThicknessAndCamber {
    double thickness = 0;   // the largest height between the surfaces at one station
    double thicknessX = 0;  // its chord station
    double camber = 0;      // the mean line's largest departure from the chord, signed
    double camberX = 0;     // its chord station
};

// The thickness is the height between the surfaces at the same chord station and the mean
// line the midpoint there, both from the chord line; each maximum is that of the splined
// surfaces, not of the nearest point. On a normalised outline these are the figures GDES
// prints. None for a former.
std::optional<ThicknessAndCamber> MeasureThicknessCamber(std::span<const PlanePoint> outline);

// The same measure taken as GDES takes it whatever the file's frame: along the outline's own
// axes, unrotated and in its own units, from its leftmost point (where its tangent is
// upright). On a normalised outline that point is the leading edge and this is
// MeasureThicknessCamber; elsewhere the camber is off by the chord's tilt (a NACA 4415 file,
// whose chord tilts by 0.28 degrees, reads 0.0353 against 0.0371). For comparing with GDES on
// a file as given. None for a former.
std::optional<ThicknessAndCamber> MeasureThicknessCamberAlongAxes(
    std::span<const PlanePoint> outline);

// The outline with its maximum thickness and/or camber set (chord fractions), the other kept
// when nullopt, as GDES TSET does: each point keeps its chord station, and its height splits
// into the mean line's there, scaled to the camber asked, and its offset from the mean line,
// scaled to the thickness asked (so the trailing-edge gap scales with the thickness). None
// for a former, a thickness not above zero (no outline is left), a value not finite, and for
// a thickness or camber asked to grow from nothing (below 1e-5 chord: no shape to scale);
// a camber of zero on a symmetric section changes nothing.
std::optional<std::vector<PlanePoint>> WithThicknessCamber(std::span<const PlanePoint> outline,
                                                           std::optional<double> thickness,
                                                           std::optional<double> camber);

// The outline with the chord stations of its maximum thickness and maximum camber moved to
// `thicknessX` and `camberX` (chord fractions strictly between 0 and 1), the values kept, as
// GDES HIGH does: the thickness and the mean line found at station x are the old ones at a
// station stretched along the chord by a smooth monotone map that takes the old high point to
// the new one and keeps both edges; each point keeps its chord station. A section without
// camber keeps its mean line. None for a former or a station outside (0, 1).
std::optional<std::vector<PlanePoint>> WithHighPoints(std::span<const PlanePoint> outline,
                                                      double thicknessX, double camberX);

}  // namespace vf
