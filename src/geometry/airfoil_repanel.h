// New nodes for an airfoil, laid on the spline through its points by curvature: densest at
// the leading edge, uniform where the surface is flat, and closer again at the trailing
// edge, so that a panel method sees a clean, well-graded outline whatever the points were.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/airfoil_outline.h"

namespace vf {

struct RepanelOptions {
    int n = 160;              // nodes, 20 ... 1000
    double bunching = 1.0;    // 0: even spacing; larger: more nodes where the curvature is high
    double teLeRatio = 0.15;  // the node density at the trailing edge against the leading edge
};

inline constexpr int kRepanelMinNodes = 20;
inline constexpr int kRepanelMaxNodes = 1000;

// `options.n` points on the outline's spline in Selig order, in the outline's own frame:
// the first and last are its trailing-edge points (one point twice when the edge is closed).
// None for a former, for a node count outside 20 ... 1000, and for a negative bunching or
// ratio.
std::optional<std::vector<PlanePoint>> Repanel(std::span<const PlanePoint> outline,
                                               const RepanelOptions& options = {});

}  // namespace vf
