#include "geometry/airfoil_matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/airfoil_naca.h"

namespace vf {
namespace {

double Distance(PlanePoint a, PlanePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::vector<PlanePoint> Placed(std::vector<PlanePoint> points, const naca::Placement& placement) {
    for (PlanePoint& p : points) p = placement.Apply(p);
    return points;
}

// An outline matched with itself, or with a copy of itself turned, scaled, shifted and
// given clockwise from its leading edge: the same points in the chord frame.
TEST(AirfoilMatchingTest, AnOutlineMatchedWithItselfIsTheIdentity) {
    const std::vector<PlanePoint> outline = naca::Outline({"2412", false}, 201);
    const std::optional<MatchedAirfoils> same = MatchAirfoils(outline, outline, 81);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->first.upper, same->second.upper);
    EXPECT_EQ(same->first.lower, same->second.lower);
    ASSERT_EQ(same->first.upper.size(), 81u);
    ASSERT_EQ(same->first.lower.size(), 81u);
    // Trailing-edge points at the ends, the leading edge where the surfaces meet.
    EXPECT_EQ(same->first.upper.front(), outline.front());
    EXPECT_EQ(same->first.lower.back(), outline.back());
    EXPECT_LT(Distance(same->first.upper.back(), same->first.lower.front()), 1e-15);
    EXPECT_LT(Distance(same->first.upper.back(), same->first.frame.leadingEdge), 1e-15);

    std::vector<PlanePoint> copy(outline.rbegin(), outline.rend());
    std::rotate(copy.begin(), copy.begin() + 100, copy.end());
    copy = Placed(copy, {4, 3, {7, -2}, false});
    const std::optional<MatchedAirfoils> moved = MatchAirfoils(outline, copy, 81);
    ASSERT_TRUE(moved);
    for (std::size_t k = 0; k < 81; ++k) {
        EXPECT_LT(Distance(ToChordFrame(moved->first.frame, moved->first.upper[k]),
                           ToChordFrame(moved->second.frame, moved->second.upper[k])),
                  1e-10)
            << k;
        EXPECT_LT(Distance(ToChordFrame(moved->first.frame, moved->first.lower[k]),
                           ToChordFrame(moved->second.frame, moved->second.lower[k])),
                  1e-10)
            << k;
    }
}

// A root and a tip of different sections, point counts, sizes and twist: each point at the
// same fraction of its own surface's arc length, measured on the exact curves.
TEST(AirfoilMatchingTest, RootAndTipAtTheSameFractionsOfTheirSurfaces) {
    struct Part {
        naca::Section section;
        std::size_t count;
        naca::Placement placement;
    };
    const Part root{{"2412", true}, 201, {0, 250, {0, 0}, false}};
    const Part tip{{"0012", false}, 61, {-2, 150, {30, 5}, false}};
    const std::optional<MatchedAirfoils> matched =
        MatchAirfoils(Placed(naca::Outline(root.section, root.count), root.placement),
                      Placed(naca::Outline(tip.section, tip.count), tip.placement), 41);
    ASSERT_TRUE(matched);
    const std::vector<double> fractions = EvenFractions(41);
    for (const auto& [matchedPart, samples] :
         {std::pair{root, matched->first}, std::pair{tip, matched->second}}) {
        const Part& part = matchedPart;  // a lambda below reads it: no structured binding
        SCOPED_TRACE(part.section.digits);
        const double le = naca::LeadingEdgeParameter(part.section);
        const double upperLength = naca::ArcLength(part.section, 0, le);
        const double lowerLength = naca::ArcLength(part.section, le, 2);
        // The exact curve's parameter of a sample: near the nearest node of its surface (a
        // closed edge's point is a node of both).
        const std::vector<PlanePoint> nodes = naca::Outline(part.section, part.count);
        const auto parameterOf = [&](PlanePoint sample, bool upperSurface) {
            const PlanePoint q = part.placement.Undo(sample);
            const std::size_t middle = nodes.size() / 2;
            const std::size_t from = upperSurface ? 0 : middle;
            const std::size_t to = upperSurface ? middle : nodes.size() - 1;
            std::size_t nearest = from;
            for (std::size_t k = from; k <= to; ++k) {
                if (Distance(nodes[k], q) < Distance(nodes[nearest], q)) nearest = k;
            }
            const double u = naca::NearestParameter(part.section, q,
                                                    naca::NodeParameter(nearest, part.count), 0.05);
            EXPECT_LT(naca::DistanceToCurve(part.section, q, u, 1e-9), 1e-4);
            return u;
        };
        double worst = 0;
        for (std::size_t k = 0; k < fractions.size(); ++k) {
            const double upper =
                naca::ArcLength(part.section, 0, parameterOf(samples.upper[k], true));
            const double lower =
                naca::ArcLength(part.section, le, parameterOf(samples.lower[k], false));
            worst = std::max(worst, std::abs(upper / upperLength - fractions[k]));
            worst = std::max(worst, std::abs(lower / lowerLength - fractions[k]));
        }
        EXPECT_LT(worst, part.count == 61 ? 5e-4 : 1e-4);
    }
}

TEST(AirfoilMatchingTest, AFormerOrTooFewPointsAreRefused) {
    const std::vector<PlanePoint> airfoil = naca::Outline({"0012", false}, 61);
    const std::vector<PlanePoint> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_FALSE(MatchAirfoils(airfoil, square, 20));
    EXPECT_FALSE(MatchAirfoils(square, airfoil, 20));
    EXPECT_FALSE(MatchAirfoils(airfoil, airfoil, 1));
    EXPECT_TRUE(EvenFractions(1).empty());
    EXPECT_EQ(EvenFractions(3), (std::vector<double>{0, 0.5, 1}));
}

}  // namespace
}  // namespace vf
