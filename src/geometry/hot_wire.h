// Hot-wire cutting of a wing panel: from a root and a tip airfoil and the panel's and the
// machine's values, the paths of the wire on the two faces of the foam block and of its two
// ends on the towers, in mm, each tower's first axis along the chord towards the trailing
// edge and its second upwards, (0, 0) the root's leading edge on its chord line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/airfoil_outline.h"
#include "model/hot_wire_cut.h"

namespace vf {

enum class HotWireRefusal {
    kNone,
    kRootNotAirfoil,
    kTipNotAirfoil,
    kOpenOutline,        // ends farther apart than 5 % of the chord
    kBadSize,            // a chord, span or tower distance of 0 or below
    kBlockDoesNotFit,    // the block is not between the towers
    kKerfCrossesItself,  // ahead of 95 % of the chord
    kTooFewPoints,
    kBeyondLimits,
};

struct HotWirePlan {
    std::optional<HotWireCut> cut;
    HotWireRefusal refusal = HotWireRefusal::kNone;
};

// Fewer points a surface than this outline no airfoil worth cutting.
inline constexpr int kHotWireMinimumPointsPerSurface = 10;

// `root` and `tip` in any units and frame (their chords set the size); none unless both are
// airfoils by the airfoil test.
//
// Each outline is normalised, scaled to its chord and (the tip) turned by the washout about
// its pivot and moved aft by the sweep; the outline is the spline through its normalised
// points. Each is offset outward by its half kerf (Clipper, round joins, 0.002 mm arc
// tolerance), and that path split at its trailing edge, where the outline's trailing-edge
// point (the corner, or the middle of an open edge) moved along the edge's outward bisector
// meets it, and at its leading edge, where the line from that trailing-edge point through the
// outline's leading edge leaves it (the leading edge moved along its normal, the path's
// point farthest from the trailing edge). Each surface is then resampled at pointsPerSurface
// fractions of its own length, the same for the root and the tip, so that station k joins
// the same fraction of both: half of them even, half spread where either face bends (the
// leading edge, the kerf's arc round the trailing edge), so that the straight moves keep
// within a few µm of both paths. The stations: the lead-in, the upper surface from the
// trailing edge, the lower one from the point after the leading edge to the trailing edge,
// the lead-in again (2 pointsPerSurface + 1 stations). The kerf path crosses itself where the
// outline's concave bends, tighter than the half kerf, fold its offset over by more than
// 0.05 mm ahead of 95 % of the chord; a shallower fold is trimmed.
HotWirePlan PlanHotWireCut(std::span<const PlanePoint> root, std::span<const PlanePoint> tip,
                           const WingPanel& panel, const HotWireMachine& machine);

// The two faces' outlines without kerf, as PlanHotWireCut places them, the spline in short
// steps (counter-clockwise, the last point not repeating the first): what the kerf paths
// are offset from, for the preview and for checking a cut. None when either outline cannot
// be normalised or a chord is not above 0.
struct HotWireFaces {
    std::vector<PlanePoint> root, tip;
};
std::optional<HotWireFaces> HotWireFaceOutlines(std::span<const PlanePoint> root,
                                                std::span<const PlanePoint> tip,
                                                const WingPanel& panel);

// A point of the tip's chord frame scaled to mm (leading edge (0, 0), trailing edge
// (tipChordMm, 0)) in the machine frame: turned by the washout about the pivot, moved aft by
// the sweep.
PlanePoint TipToMachine(const WingPanel& panel, PlanePoint tipChordPoint);

}  // namespace vf
