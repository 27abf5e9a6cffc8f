// Whether an outline is an airfoil or a former, and where an airfoil's trailing edge lies.
// Pure functions over the points, in any unit with y upwards; every tool that needs to tell
// the two apart asks here.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "model/drawing_store.h"

namespace vf {

struct PlanePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

// The one corner rule: at b the direction from a to b turns towards c by more than 40
// degrees, a full reversal being the sharpest corner there is. No corner when a side has no
// length.
bool IsSharpCorner(PlanePoint a, PlanePoint b, PlanePoint c);

// Indices into the points given. Walking from `upper` to `lower` the counter-clockwise way
// (forwards, or backwards when `clockwise`) passes once over every point of the outline but
// the copies of its trailing-edge points, upper surface first: the Selig order.
struct TrailingEdge {
    std::size_t upper = 0;   // a closed edge's only point
    std::size_t lower = 0;   // equal to upper when the edge is closed
    bool clockwise = false;  // the points as given run clockwise
    bool Open() const { return upper != lower; }
};

// The trailing edge when `points` outline an airfoil, none for a former. The outline is
// taken as a closed loop, its closing side included whether or not the last point repeats
// the first, consecutive copies of a point counting once. It is an airfoil when the loop
// has exactly one corner by IsSharpCorner and that corner lies at its largest x. An open
// trailing edge is one corner: two sharp points next to each other, joined by a side
// shorter than a tenth of the chord (the x extent). A sharp point whose two neighbours are
// not sharp and turn the same way by at least half its turn together is a round nose
// sampled coarsely, not a corner.
std::optional<TrailingEdge> FindTrailingEdge(std::span<const PlanePoint> points);
bool IsAirfoil(std::span<const PlanePoint> points);
bool IsAirfoil(std::span<const ModelPoint> points);

// Model points as plane points, for the tools that work in double precision.
std::vector<PlanePoint> PlanePointsOf(std::span<const ModelPoint> points);

}  // namespace vf
