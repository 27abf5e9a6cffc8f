// Repanelling against XFOIL's PANE (the kept outputs of tests/fixtures/xfoil/pane-160.txt)
// and against the exact NACA curves.
#include "geometry/airfoil_repanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <string>

#include "base/c_locale.h"
#include "geometry/airfoil_frame.h"
#include "geometry/airfoil_naca.h"
#include "geometry/airfoil_spline.h"
#include "support/naca.h"
#include "support/xfoil_runner.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

double Distance(PlanePoint a, PlanePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The outlines XFOIL's PANE gave, by input name ("naca2412-201-open").
std::map<std::string, std::vector<PlanePoint>> PaneReferences() {
    std::map<std::string, std::vector<PlanePoint>> outlines;
    const fs::path file = fs::path(VOLIFORM_SOURCE_DIR) / "tests/fixtures/xfoil/pane-160.txt";
    for (const auto& [name, text] : test::ReadReferenceBlocks(file)) {
        outlines[name] = test::ReadCoordinates(text);
    }
    return outlines;
}

// The input XFOIL was given for a reference, read back at the 7 decimals of its DAT file.
std::vector<PlanePoint> ReferenceInput(const std::string& name) {
    char digits[8] = {};
    int count = 0;
    char edge[8] = {};
    std::sscanf(name.c_str(), "naca%7[0-9]-%d-%7s", digits, &count, edge);
    std::vector<PlanePoint> points =
        test::NacaOutline({digits, std::string(edge) == "closed"}, count);
    for (PlanePoint& p : points) {
        p = {std::round(p.x * 1e7) / 1e7, std::round(p.y * 1e7) / 1e7};
    }
    return points;
}

// The panel next to the leading edge (the node farthest from the trailing-edge midpoint).
double LeadingEdgeSpacing(const std::vector<PlanePoint>& nodes) {
    const PlanePoint te{0.5 * (nodes.front().x + nodes.back().x),
                        0.5 * (nodes.front().y + nodes.back().y)};
    std::size_t le = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (Distance(nodes[i], te) > Distance(nodes[le], te)) le = i;
    }
    return 0.5 * (Distance(nodes[le - 1], nodes[le]) + Distance(nodes[le], nodes[le + 1]));
}

double TrailingEdgeSpacing(const std::vector<PlanePoint>& nodes) {
    return 0.5 * (Distance(nodes[0], nodes[1]) +
                  Distance(nodes[nodes.size() - 2], nodes[nodes.size() - 1]));
}

TEST(Repanel, MatchesXfoilsPaneOnNacaSections) {
    const auto references = PaneReferences();
    ASSERT_EQ(references.size(), 16u);
    double worstDistance = 0, worstLe = 0, worstTe = 0, worstApart = 0;
    for (const auto& [name, xfoil] : references) {
        ASSERT_EQ(xfoil.size(), 160u) << name;
        const auto nodes = Repanel(ReferenceInput(name));
        ASSERT_TRUE(nodes) << name;
        ASSERT_EQ(nodes->size(), 160u) << name;
        const auto theirs = FitArcSpline(xfoil);
        ASSERT_TRUE(theirs) << name;
        double farthest = 0;
        for (const PlanePoint& p : *nodes) {
            farthest =
                std::max(farthest, Distance(p, SplinePosition(*theirs, ArcLengthOf(*theirs, p))));
        }
        const double le = LeadingEdgeSpacing(*nodes) / LeadingEdgeSpacing(xfoil) - 1;
        const double te = TrailingEdgeSpacing(*nodes) / TrailingEdgeSpacing(xfoil) - 1;
        EXPECT_LT(farthest, 2e-4) << name;
        EXPECT_LT(std::abs(le), 0.2) << name;
        EXPECT_LT(std::abs(te), 0.2) << name;
        double apart = 0;
        for (std::size_t i = 0; i < xfoil.size(); ++i)
            apart = std::max(apart, Distance((*nodes)[i], xfoil[i]));
        // Node for node the spacing differs more (mostly on the nose's shoulders, x 0.02 to
        // 0.1, where PANE's panels grow faster): measured 3.1e-2 chord at most.
        EXPECT_LT(apart, 0.05) << name;
        worstApart = std::max(worstApart, apart);
        worstDistance = std::max(worstDistance, farthest);
        worstLe = std::max(worstLe, std::abs(le));
        worstTe = std::max(worstTe, std::abs(te));
    }
    std::printf(
        "against PANE: off its outline %.2e, LE spacing %.3f, TE spacing %.3f, node to node %.2e\n",
        worstDistance, worstLe, worstTe, worstApart);
}

// Repanelling a clean file keeps its shape: every node on the exact curve.
TEST(Repanel, KeepsACleanSectionOnItsCurve) {
    for (const char* digits : {"0012", "2412", "4415", "23012"}) {
        for (bool closed : {false, true}) {
            const naca::Section section{digits, closed};
            for (int n : {20, 160, 1000}) {
                const auto nodes = Repanel(naca::Outline(section, 201), {n, 1.0, 0.15});
                ASSERT_TRUE(nodes) << digits;
                ASSERT_EQ(nodes->size(), static_cast<std::size_t>(n));
                double farthest = 0;
                for (std::size_t i = 0; i < nodes->size(); ++i) {
                    // The node's place along the curve, from its side and its x.
                    const PlanePoint p = (*nodes)[i];
                    const bool upper = 2 * i < nodes->size();
                    const double b =
                        std::acos(std::clamp(1 - 2 * p.x, -1.0, 1.0)) / std::numbers::pi;
                    const double near = upper ? 1 - b : 1 + b;
                    farthest = std::max(farthest, naca::DistanceToCurve(section, p, near, 0.05));
                }
                // Measured at 160 nodes: 2.7e-6 at most (NACA 4415).
                EXPECT_LT(farthest, 2e-5) << digits << " " << n;
            }
        }
    }
}

// The options: no bunching spaces the nodes evenly along the outline, and a larger
// trailing-edge ratio packs the nodes there (as PPAR does on XFOIL).
TEST(Repanel, OptionsSetTheSpacing) {
    const auto outline = naca::Outline({"4415"}, 201);
    const auto even = Repanel(outline, {120, 0.0, 0.0});
    ASSERT_TRUE(even);
    double shortest = 1e300, longest = 0;
    for (std::size_t i = 0; i + 1 < even->size(); ++i) {
        shortest = std::min(shortest, Distance((*even)[i], (*even)[i + 1]));
        longest = std::max(longest, Distance((*even)[i], (*even)[i + 1]));
    }
    // Even in s: the straight panels round the nose are a little shorter than their arcs.
    EXPECT_LT(longest / shortest, 1.05);
    const auto plain = Repanel(outline, {120, 1.0, 0.15});
    const auto dense = Repanel(outline, {120, 1.0, 0.6});
    ASSERT_TRUE(plain && dense);
    EXPECT_LT(2 * TrailingEdgeSpacing(*dense), TrailingEdgeSpacing(*plain));
    const auto bunched = Repanel(outline, {120, 2.0, 0.15});
    ASSERT_TRUE(bunched);
    EXPECT_LT(LeadingEdgeSpacing(*bunched), 0.8 * LeadingEdgeSpacing(*plain));
}

TEST(Repanel, RefusesFormersAndOddCounts) {
    const auto outline = naca::Outline({"2412"}, 61);
    for (int n : {-1, 0, 19, 1001}) EXPECT_FALSE(Repanel(outline, {n, 1.0, 0.15})) << n;
    EXPECT_TRUE(Repanel(outline, {20, 1.0, 0.15}));
    EXPECT_FALSE(Repanel(outline, {160, -1.0, 0.15}));
    EXPECT_FALSE(Repanel(outline, {160, 1.0, std::nan("")}));
    const std::vector<PlanePoint> octagon = {{100, 100},  {30, 70},   {0, 0},   {30, -70},
                                             {100, -100}, {170, -70}, {200, 0}, {170, 70}};
    const std::vector<PlanePoint> none;
    EXPECT_FALSE(Repanel(octagon));
    EXPECT_FALSE(Repanel(none));
}

// A traced outline (6000 points with noise of 5e-5 chord, turned and scaled as on a scan)
// comes out smooth: the panels of the upper surface turn one way only, and the nodes lie
// on the section within the noise (measured: 1.7e-5; 24 reversals of the turn and 5.6e-5
// with the nodes laid on the spline through the noisy points).
TEST(Repanel, SmoothsANoisyTracedOutline) {
    const naca::Section section{"2412", false};
    const naca::Placement placement{-1.7, 300, {50, 20}, false};
    const std::vector<PlanePoint> traced = naca::TracedOutline(section, 6000, 5e-5, placement);
    const auto nodes = Repanel(traced);
    ASSERT_TRUE(nodes);
    ASSERT_EQ(nodes->size(), 160u);
    int changes = 0;
    double farthest = 0;
    int last = 0;
    for (std::size_t i = 1; i + 1 < nodes->size(); ++i) {
        const PlanePoint a = (*nodes)[i - 1], b = (*nodes)[i], c = (*nodes)[i + 1];
        const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int sign = turn > 0 ? 1 : -1;
        if (last != 0 && sign != last && i < 75) ++changes;  // the upper surface
        last = sign;
        const PlanePoint p = placement.Undo(b);
        const bool upper = 2 * i < nodes->size();
        const double u = std::acos(std::clamp(1 - 2 * p.x, -1.0, 1.0)) / std::numbers::pi;
        farthest =
            std::max(farthest, naca::DistanceToCurve(section, p, upper ? 1 - u : 1 + u, 0.05));
    }
    std::printf("traced: %d turns on the upper surface, within %.2e of the section\n", changes,
                farthest);
    EXPECT_EQ(changes, 0);
    EXPECT_LT(farthest, 5e-5);
}

}  // namespace
}  // namespace vf
