// The trailing-edge gap and the blend of two sections, against XFOIL's GDES TGAP and INTE
// (the kept outputs of tests/fixtures/xfoil/ and, where xfoil is installed, live runs).
#include "geometry/airfoil_edge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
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

using Points = std::vector<PlanePoint>;

double Distance(PlanePoint a, PlanePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The largest distance between points of the same index; infinite when the counts differ.
double LargestApart(const Points& a, const Points& b) {
    if (a.size() != b.size()) return INFINITY;
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, Distance(a[i], b[i]));
    return largest;
}

std::map<std::string, Points> References(const char* file) {
    std::map<std::string, Points> outlines;
    const fs::path path = fs::path(VOLIFORM_SOURCE_DIR) / "tests/fixtures/xfoil" / file;
    for (const auto& [name, text] : test::ReadReferenceBlocks(path)) {
        outlines[name] = test::ReadCoordinates(text);
    }
    return outlines;
}

// The input XFOIL was given, read back at the 7 decimals of its DAT file.
Points Rounded(Points points) {
    for (PlanePoint& p : points) p = {std::round(p.x * 1e7) / 1e7, std::round(p.y * 1e7) / 1e7};
    return points;
}
Points Input(const std::string& digits, int count, bool closed) {
    return Rounded(test::NacaOutline({digits, closed}, count));
}
// "naca2412-201-open"
Points InputNamed(const std::string& name) {
    char digits[8] = {};
    int count = 0;
    char edge[8] = {};
    std::sscanf(name.c_str(), "naca%7[0-9]-%d-%7s", digits, &count, edge);
    return Input(digits, count, std::string(edge) == "closed");
}

// The gap as a chord fraction: the distance between the end points over the chord.
double Gap(const Points& outline) {
    const auto airfoil = FitAirfoil(outline);
    const auto frame = airfoil ? ChordFrameOf(*airfoil) : std::nullopt;
    if (!frame) return NAN;
    return Distance(outline.front(), outline.back()) / frame->chord;
}

// The distance from p to the spline through `outline` (the outline's own curve).
double DistanceToSpline(const ArcSpline& spline, PlanePoint p) {
    return Distance(p, SplinePosition(spline, ArcLengthOf(spline, p)));
}

const Points kOctagon = {{100, 100},  {30, 70},   {0, 0},   {30, -70},
                         {100, -100}, {170, -70}, {200, 0}, {170, 70}};

// ---- Trailing-edge gap ------------------------------------------------------------------

// Measured: 8.2e-5 at most, on the closed edges, which XFOIL opens short of the gap asked by
// the cosine of half the edge's angle (0.0099 for 0.01, 0.0098 on NACA 4415); the open edges
// agree within 3.4e-6, and the gap is met within 1.1e-8.
TEST(TrailingEdgeGap, MatchesXfoilsTgapOnNacaSections) {
    const auto references = References("tgap-1-80.txt");
    ASSERT_EQ(references.size(), 16u);
    double worst = 0, worstGap = 0;
    for (const auto& [name, xfoil] : references) {
        const Points input = InputNamed(name);
        const auto ours = WithTrailingEdgeGap(input, 0.01, 0.8);
        ASSERT_TRUE(ours) << name;
        ASSERT_EQ(ours->size(), input.size()) << name;
        const double apart = LargestApart(*ours, xfoil);
        worst = std::max(worst, apart);
        worstGap = std::max(worstGap, std::abs(Gap(*ours) - 0.01));
        EXPECT_LT(apart, 5e-4) << name;
        EXPECT_NEAR(Gap(*ours), 0.01, 1e-4) << name;
    }
    std::printf("tgap 1%% over 0.8: within %.2e of XFOIL, gap within %.1e\n", worst, worstGap);
}

// The blending law on a closed symmetric edge, where the base opens straight up: each surface
// point moves by x exp(-(1 - x)(1 / blend - 1)) times half the gap, a straight wedge at blend
// 1 and the end points alone at blend 0.
TEST(TrailingEdgeGap, BlendsTheChangeBackOverTheDistanceAsked) {
    const Points input = test::NacaOutline({"0012", true}, 61);
    struct Case {
        double gap, blend;
    };
    for (const auto [gap, blend] :
         {Case{0.02, 1.0}, Case{0.02, 0.8}, Case{0.02, 0.3}, Case{0.002, 0.05}, Case{0.002, 0.0}}) {
        const auto ours = WithTrailingEdgeGap(input, gap, blend);
        ASSERT_TRUE(ours) << blend;
        ASSERT_EQ(ours->size(), input.size());
        for (std::size_t k = 0; k < input.size(); ++k) {
            const double x = input[k].x, side = 2 * k < input.size() ? 1 : -1;
            const double law = k == 0 || k + 1 == input.size() ? 1
                               : blend == 0                    ? 0
                                            : x * std::exp(-(1 - x) * (1 / blend - 1));
            EXPECT_NEAR((*ours)[k].x, x, 1e-12) << blend << " " << k;
            EXPECT_NEAR((*ours)[k].y - input[k].y, side * gap / 2 * law, 1e-12)
                << blend << " " << k;
        }
    }
}

// Against live XFOIL runs of other pairs: an open edge closed, and 2 % over 0.3 of the
// chord. Measured: 1.6e-4 at most (2 % on the closed edges, the cosine again).
TEST(TrailingEdgeGap, MatchesLiveXfoilRuns) {
    if (!test::XfoilInstalled() || !test::XvfbInstalled()) GTEST_SKIP() << "no xfoil or Xvfb";
    struct Pair {
        double gap, blend;
    };
    double worst = 0;
    for (const Pair pair : {Pair{0, 0.8}, Pair{0.02, 0.3}}) {
        for (const char* digits : {"0012", "2412", "4415", "23012"}) {
            for (bool closed : {false, true}) {
                const Points input = Input(digits, 201, closed);
                const test::XfoilOutline xfoil =
                    test::SetTrailingEdgeGap(test::DatText("NACA", input), pair.gap, pair.blend);
                ASSERT_EQ(xfoil.points.size(), input.size()) << xfoil.run.dialogue;
                const auto ours = WithTrailingEdgeGap(input, pair.gap, pair.blend);
                ASSERT_TRUE(ours) << digits;
                const double apart = LargestApart(*ours, xfoil.points);
                worst = std::max(worst, apart);
                EXPECT_LT(apart, 5e-4) << digits << " " << pair.gap << " " << pair.blend;
                EXPECT_NEAR(Gap(*ours), pair.gap, 1e-4) << digits;
                // And XFOIL loads and panels ours.
                const test::XfoilOutline paneled = test::Pane(test::DatText("NACA", *ours));
                EXPECT_EQ(paneled.points.size(), 160u) << paneled.run.dialogue;
            }
        }
    }
    std::printf("tgap live: within %.2e of XFOIL\n", worst);
}

// The gap as GDES itself reports it for our result ("Current gap", 5 decimals).
TEST(TrailingEdgeGap, GdesReportsTheGapSet) {
    if (!test::XfoilInstalled() || !test::XvfbInstalled()) GTEST_SKIP() << "no xfoil or Xvfb";
    for (const char* digits : {"0012", "4415"}) {
        const auto ours = WithTrailingEdgeGap(Input(digits, 201, true), 0.015, 0.8);
        ASSERT_TRUE(ours);
        const test::XfoilRun run = test::RunXfoil("LOAD in.dat\nGDES\nTGAP\n\n\n\nQUIT\n",
                                                  {{"in.dat", test::DatText("NACA", *ours)}}, true);
        std::smatch match;
        static const std::regex reported("Current gap =\\s+(\\S+)");
        ASSERT_TRUE(std::regex_search(run.dialogue, match, reported)) << run.dialogue;
        double gap = 0;
        ASSERT_EQ(ScanInCLocale(match[1].str().c_str(), "%lf", &gap), 1);
        EXPECT_NEAR(gap, 0.015, 1e-4) << digits;
    }
}

// The gap is a chord fraction and the result lies where the outline lies, in Selig order
// whatever order the points were given in.
TEST(TrailingEdgeGap, WorksInTheOutlinesOwnFrameAndOrder) {
    const Points input = test::NacaOutline({"2412", false}, 61);
    const auto plain = WithTrailingEdgeGap(input, 0.02, 0.8);
    ASSERT_TRUE(plain);
    const naca::Placement placement{25, 120, {40, -15}, false};
    Points placed;
    for (const PlanePoint& p : input) placed.push_back(placement.Apply(p));
    // Clockwise from a point of the lower surface.
    Points shuffled(placed.rbegin(), placed.rend());
    std::rotate(shuffled.begin(), shuffled.begin() + 10, shuffled.end());
    const auto moved = WithTrailingEdgeGap(shuffled, 0.02, 0.8);
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->size(), plain->size());
    for (std::size_t k = 0; k < plain->size(); ++k) {
        EXPECT_LT(Distance(placement.Undo((*moved)[k]), (*plain)[k]), 1e-12) << k;
    }
}

// Closing an open edge gives one point at both ends; opening a closed one again finds the
// base normal to the edge's bisector (tilted on a cambered section, as XFOIL tilts it).
TEST(TrailingEdgeGap, ClosesAndReopens) {
    const Points open = test::NacaOutline({"4415", false}, 61);
    const auto closed = WithTrailingEdgeGap(open, 0, 0.8);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->front(), closed->back());
    const auto reopened = WithTrailingEdgeGap(*closed, 0.01, 0.8);
    ASSERT_TRUE(reopened);
    EXPECT_NEAR(Gap(*reopened), 0.01, 1e-7);
    const PlanePoint base{reopened->front().x - reopened->back().x,
                          reopened->front().y - reopened->back().y};
    // The base stands normal to NACA 4415's mean line, which falls by 0.133 a chord at the
    // trailing edge (within the spline's end tangents).
    EXPECT_NEAR(base.x / base.y, 0.1333, 0.01);
}

TEST(TrailingEdgeGap, RefusesFormersAndBadValues) {
    const Points input = test::NacaOutline({"2412", false}, 61);
    struct Case {
        const char* what;
        double gap, blend;
    } cases[] = {{"negative gap", -0.01, 0.8},    {"gap not a number", NAN, 0.8},
                 {"infinite gap", INFINITY, 0.8}, {"blend below 0", 0.01, -0.1},
                 {"blend above 1", 0.01, 1.1},    {"blend not a number", 0.01, NAN},
                 {"a base no edge has", 0.2, 0.8}};
    for (const Case& c : cases) EXPECT_FALSE(WithTrailingEdgeGap(input, c.gap, c.blend)) << c.what;
    // The end points alone moved by 1 % of the chord, 0.3 % from their neighbours: a notch,
    // two more corners.
    EXPECT_FALSE(WithTrailingEdgeGap(input, 0.01, 0));
    EXPECT_TRUE(WithTrailingEdgeGap(input, 0.01, 0.05));
    EXPECT_FALSE(WithTrailingEdgeGap(kOctagon, 0.01, 0.8));
    EXPECT_FALSE(WithTrailingEdgeGap(Points{}, 0.01, 0.8));
}

// A dense, noisy outline traced from a scan: the gap is set all the same.
TEST(TrailingEdgeGap, SetsTheGapOfATracedOutline) {
    const naca::Placement placement{-1.7, 300, {50, 20}, false};
    const Points traced = naca::TracedOutline({"2412", true}, 3000, 1e-4, placement);
    for (double gap : {0.0, 0.01, 0.03}) {
        const auto ours = WithTrailingEdgeGap(traced, gap, 0.8);
        ASSERT_TRUE(ours) << gap;
        EXPECT_EQ(ours->size(), traced.size());
        EXPECT_NEAR(Gap(*ours), gap, 1e-4) << gap;
    }
}

// ---- Blend ------------------------------------------------------------------------------

// Measured: 6.2e-5 at most (XFOIL blends the coordinates as they lie; the 4415's chord frame
// is turned by 0.3 degrees from them).
TEST(BlendAirfoils, MatchesXfoilsInteOnNacaSections) {
    const auto references = References("inte-0012-4415-50.txt");
    ASSERT_EQ(references.size(), 4u);
    double worst = 0;
    for (const auto& [name, xfoil] : references) {
        // "naca0012-naca4415-201-open"
        const std::string rest = name.substr(18);
        const Points first = InputNamed("naca0012-" + rest);
        const Points second = InputNamed("naca4415-" + rest);
        const auto ours = BlendAirfoils(first, second, 0.5);
        ASSERT_TRUE(ours) << name;
        ASSERT_EQ(ours->size(), first.size()) << name;
        const double apart = LargestApart(*ours, xfoil);
        worst = std::max(worst, apart);
        EXPECT_LT(apart, 5e-4) << name;
    }
    std::printf("inte 0012 to 4415 at 0.5: within %.2e of XFOIL\n", worst);
}

// Sections of different counts in either order, and extrapolated: the result has the first's
// count and node distribution, as INTE gives it.
TEST(BlendAirfoils, MatchesLiveXfoilRuns) {
    if (!test::XfoilInstalled()) GTEST_SKIP() << "xfoil not installed";
    struct Case {
        const char* first;
        int firstCount;
        const char* second;
        int secondCount;
        double fraction;
    } cases[] = {{"2412", 61, "23012", 201, 0.3},
                 {"4415", 201, "0012", 61, 0.7},
                 {"0012", 201, "2412", 201, 1.4}};
    double worst = 0;
    for (const Case& c : cases) {
        const Points first = Input(c.first, c.firstCount, false);
        const Points second = Input(c.second, c.secondCount, true);
        const test::XfoilOutline xfoil =
            test::Interpolate(test::DatText("A", first), test::DatText("B", second), c.fraction);
        ASSERT_EQ(xfoil.points.size(), first.size()) << xfoil.run.dialogue;
        const auto ours = BlendAirfoils(first, second, c.fraction);
        ASSERT_TRUE(ours) << c.first;
        const double apart = LargestApart(*ours, xfoil.points);
        worst = std::max(worst, apart);
        EXPECT_LT(apart, 5e-4) << c.first << " " << c.second << " " << c.fraction;
        const test::XfoilOutline paneled = test::Pane(test::DatText("BLEND", *ours));
        EXPECT_EQ(paneled.points.size(), 160u) << paneled.run.dialogue;
    }
    // Measured: 5.2e-5.
    std::printf("inte live: within %.2e of XFOIL\n", worst);
}

// Fraction 0 is the first as it was, fraction 1 the second's shape where it lies, on the
// first's nodes: its ends and its leading edge at the second's.
TEST(BlendAirfoils, TheEndsOfTheRangeAreTheTwoOutlines) {
    const naca::Placement placement{-12, 80, {30, 10}, false};
    const Points first = test::NacaOutline({"0012", false}, 61);
    Points second;
    for (const PlanePoint& p : test::NacaOutline({"4415", false}, 101)) {
        second.push_back(placement.Apply(p));
    }
    const auto zero = BlendAirfoils(first, second, 0);
    ASSERT_TRUE(zero);
    EXPECT_LT(LargestApart(*zero, first), 1e-12);

    const auto one = BlendAirfoils(first, second, 1);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), first.size());
    const auto airfoil = FitAirfoil(second);
    ASSERT_TRUE(airfoil);
    double farthest = 0;
    for (const PlanePoint& p : *one) {
        farthest = std::max(farthest, DistanceToSpline(airfoil->spline, p));
    }
    EXPECT_LT(farthest / placement.scale, 1e-6);
    EXPECT_LT(Distance(one->front(), second.front()) / placement.scale, 1e-9);
    EXPECT_LT(Distance(one->back(), second.back()) / placement.scale, 1e-9);
    // The first's point 30 is its leading edge (0, 0).
    const PlanePoint le = SplinePosition(airfoil->spline, airfoil->leadingEdge);
    EXPECT_LT(Distance((*one)[30], le) / placement.scale, 1e-9);
}

// The same section in two frames blends to itself in the frame between them: leading edge,
// chord and chord direction interpolated.
TEST(BlendAirfoils, InterpolatesTheFrame) {
    const Points unit = test::NacaOutline({"0012", false}, 81);
    const naca::Placement placement{30, 2, {5, -3}, false};
    Points placed;
    for (const PlanePoint& p : unit) placed.push_back(placement.Apply(p));
    for (double f : {0.25, 0.5, -0.5, 1.5}) {
        const auto ours = BlendAirfoils(unit, placed, f);
        ASSERT_TRUE(ours) << f;
        const naca::Placement between{30 * f, 1 + f, {5 * f, -3 * f}, false};
        double apart = 0;
        for (std::size_t k = 0; k < unit.size(); ++k) {
            apart = std::max(apart, Distance((*ours)[k], between.Apply(unit[k])));
        }
        EXPECT_LT(apart, 1e-9) << f;
    }
    // Far enough past the smaller, the chord shrinks to nothing.
    EXPECT_FALSE(BlendAirfoils(unit, placed, -1));
    EXPECT_FALSE(BlendAirfoils(unit, placed, -1.5));
}

// Two sections in different frames blend as their shapes do in their chord frames: the
// result, taken back to its chord frame, is the blend of the two laid in the same frame.
TEST(BlendAirfoils, BlendsTheShapesWhereverTheyLie) {
    const Points first = test::NacaOutline({"0012", false}, 101);
    const Points second = test::NacaOutline({"4415", true}, 161);
    const naca::Placement placement{-40, 150, {-20, 70}, false};
    Points placed;
    for (auto it = second.rbegin(); it != second.rend(); ++it)
        placed.push_back(placement.Apply(*it));
    const auto together = BlendAirfoils(first, second, 0.4);
    const auto apart = BlendAirfoils(first, placed, 0.4);
    ASSERT_TRUE(together && apart);
    const auto frameOf = [](const Points& points) {
        return ChordFrameOf(*FitAirfoil(points)).value();
    };
    const ChordFrame a = frameOf(*together), b = frameOf(*apart);
    EXPECT_NEAR(b.chord, 1 + 0.4 * 149, 0.1);
    double worst = 0;
    for (std::size_t k = 0; k < together->size(); ++k) {
        worst = std::max(worst,
                         Distance(ToChordFrame(a, (*together)[k]), ToChordFrame(b, (*apart)[k])));
    }
    EXPECT_LT(worst, 1e-9);
}

TEST(BlendAirfoils, RefusesFormersAndBadFractions) {
    const Points section = test::NacaOutline({"2412", false}, 61);
    EXPECT_FALSE(BlendAirfoils(kOctagon, section, 0.5));
    EXPECT_FALSE(BlendAirfoils(section, kOctagon, 0.5));
    EXPECT_FALSE(BlendAirfoils(section, Points{}, 0.5));
    for (double f : {NAN, INFINITY, -INFINITY}) EXPECT_FALSE(BlendAirfoils(section, section, f));
}

// Two traced outlines of scans, dense and noisy, in their own frames: a blend comes out, on
// the first's points, between the two sections.
TEST(BlendAirfoils, BlendsTracedOutlines) {
    const Points root =
        naca::TracedOutline({"2412", false}, 2000, 1e-4, {-1.7, 300, {50, 20}, false});
    const Points tip = naca::TracedOutline({"0012", true}, 900, 1e-4, {2.5, 180, {-10, 5}, false});
    const auto blend = BlendAirfoils(root, tip, 0.5);
    ASSERT_TRUE(blend);
    EXPECT_EQ(blend->size(), root.size());
    const auto airfoil = FitAirfoil(*blend);
    ASSERT_TRUE(airfoil);
    EXPECT_NEAR(ChordFrameOf(*airfoil)->chord, 240, 0.5);
}

}  // namespace
}  // namespace vf
