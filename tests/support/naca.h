// NACA four- and five-digit sections from their formulas, in chord units, as the airfoil
// collections list them: the inputs the airfoil tools are held to XFOIL with.
#pragma once

#include <string>
#include <vector>

#include "model/airfoil_outline.h"

namespace vf::test {

// "0012", "2412", "4415" (four digits: camber, its position, thickness) or "23012" (five
// digits: the 230 mean line). The standard thickness term -0.1015 leaves the trailing edge
// open by about 0.25 % of the thickness; -0.1036 closes it.
struct NacaSection {
    std::string digits = "0012";
    bool closedEdge = false;
};

// The point of the section at chord station x (0 ... 1) on the upper or lower surface, the
// thickness laid normal to the mean line.
PlanePoint NacaPoint(const NacaSection& section, double x, bool upper);

// `count` points (odd) in Selig order: the upper trailing edge first, the leading edge (0, 0)
// in the middle, the lower trailing edge last; cosine spacing in x on each surface.
std::vector<PlanePoint> NacaOutline(const NacaSection& section, int count);

// A labelled DAT file ("NACA 2412", then one "x y" line a point) with 7 decimals.
std::string DatText(const std::string& name, const std::vector<PlanePoint>& points);

}  // namespace vf::test
