// The harness that holds the airfoil tools to XFOIL 6.99: each XFOIL command the tools are
// compared with gives what its own documentation promises on NACA sections, and the
// reference outputs kept in tests/fixtures/xfoil/ are what the installed xfoil gives today.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "base/c_locale.h"
#include "support/naca.h"
#include "support/xfoil_runner.h"

namespace vf::test {
namespace {

namespace fs = std::filesystem;

double SegmentDistance(PlanePoint p, PlanePoint a, PlanePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, d2 = dx * dx + dy * dy;
    const double t = d2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / d2, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The farthest point of `points` from the polyline `curve` (dense enough to stand for the
// curve: chords of 1e-4 sag by far less than the tolerances here).
double FarthestFrom(const AirfoilPoints& curve, const AirfoilPoints& points) {
    double farthest = 0;
    for (const PlanePoint& p : points) {
        double nearest = 1e300;
        for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
            nearest = std::min(nearest, SegmentDistance(p, curve[i], curve[i + 1]));
        }
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

// y of a surface (x increasing along it) at x, linearly.
double SurfaceY(const AirfoilPoints& surface, double x) {
    for (std::size_t i = 0; i + 1 < surface.size(); ++i) {
        const PlanePoint a = surface[i], b = surface[i + 1];
        if (x >= a.x && x <= b.x && b.x > a.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return surface.back().y;
}

// The largest vertical distance between the surfaces of a Selig-ordered outline, chord on
// the x axis: a plain measure, good to 1e-4 on these sections.
double MaxThickness(const AirfoilPoints& points) {
    const auto le = std::min_element(points.begin(), points.end(),
                                     [](PlanePoint a, PlanePoint b) { return a.x < b.x; });
    AirfoilPoints upper(points.begin(), le + 1), lower(le, points.end());
    std::reverse(upper.begin(), upper.end());
    double thickness = 0;
    for (int k = 0; k <= 2000; ++k) {
        const double x = le->x + (1 - le->x) * k / 2000.0;
        thickness = std::max(thickness, SurfaceY(upper, x) - SurfaceY(lower, x));
    }
    return thickness;
}

std::string Dat(const std::string& digits, int count, bool closed = false) {
    return DatText("NACA " + digits, NacaOutline({digits, closed}, count));
}

class XfoilHarness : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!XfoilInstalled()) GTEST_SKIP() << "xfoil not installed";
    }
};

// GDES and PPAR plot: they need the private display.
class XfoilPlotting : public XfoilHarness {
  protected:
    void SetUp() override {
        XfoilHarness::SetUp();
        if (!IsSkipped() && !XvfbInstalled()) GTEST_SKIP() << "Xvfb not installed";
    }
};

TEST_F(XfoilHarness, PaneGivesNodesOnTheSectionFromEdgeToEdge) {
    const AirfoilPoints input = NacaOutline({"2412"}, 201);
    const XfoilOutline paneled = Pane(DatText("NACA 2412", input));
    ASSERT_EQ(paneled.points.size(), 160u) << paneled.run.dialogue;
    // The trailing-edge points are kept as they are, at both ends.
    EXPECT_NEAR(paneled.points.front().x, input.front().x, 1e-6);
    EXPECT_NEAR(paneled.points.front().y, input.front().y, 1e-6);
    EXPECT_NEAR(paneled.points.back().x, input.back().x, 1e-6);
    EXPECT_NEAR(paneled.points.back().y, input.back().y, 1e-6);
    // Measured: 9e-7 (1e-7 ... 1e-6 over the four sections at 201 points; 2e-5 ... 5e-5 at 61).
    EXPECT_LT(FarthestFrom(NacaOutline({"2412"}, 20001), paneled.points), 1e-5);
}

TEST_F(XfoilPlotting, PparSetsTheNodesAndTheirBunching) {
    const std::string dat = Dat("4415", 201);
    const XfoilOutline plain = Pane(dat, {120, 1.0, 0.15});
    const XfoilOutline dense = Pane(dat, {120, 1.0, 0.6});
    ASSERT_EQ(plain.points.size(), 120u) << plain.run.dialogue;
    ASSERT_EQ(dense.points.size(), 120u) << dense.run.dialogue;
    // A larger TE/LE density ratio: more nodes, so shorter panels, at the trailing edge.
    const auto first = [](const AirfoilPoints& p) {
        return std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
    };
    EXPECT_LT(2 * first(dense.points), first(plain.points));
}

TEST_F(XfoilPlotting, ReportedFiguresOfSymmetricAndCamberedSections) {
    struct Case {
        const char* digits;
        double thickness, camber, camberX, camberTolerance;
    } cases[] = {{"0012", 0.12, 0, -1, 1e-4},
                 {"2412", 0.12, 0.02, 0.4, 2e-3},
                 {"4415", 0.15, 0.04, 0.4, 5e-3}};
    for (const Case& c : cases) {
        const XfoilFigures figures = ReportThicknessCamber(Dat(c.digits, 201));
        ASSERT_TRUE(figures.load && figures.gdes) << c.digits << "\n" << figures.run.dialogue;
        for (const ThicknessCamber& f : {*figures.load, *figures.gdes}) {
            EXPECT_NEAR(f.thickness, c.thickness, 1e-3) << c.digits;
            EXPECT_NEAR(f.thicknessX, 0.3, 0.01) << c.digits;
            // XFOIL measures camber from its own chord line, to the point farthest from the
            // trailing edge: tilted by the nose's offset, the more the more camber.
            EXPECT_NEAR(f.camber, c.camber, c.camberTolerance) << c.digits;
            if (c.camberX > 0) {
                EXPECT_NEAR(f.camberX, c.camberX, 0.03) << c.digits;
            }
        }
    }
}

TEST_F(XfoilPlotting, GdesEditsReachTheSavedOutline) {
    const std::string dat = Dat("2412", 201);
    const XfoilOutline thinned = SetThicknessCamber(dat, 0.09, std::nullopt);
    ASSERT_EQ(thinned.points.size(), 201u) << thinned.run.dialogue;
    EXPECT_NEAR(MaxThickness(thinned.points), 0.09, 1e-3);
    const auto reported = ReportedFigures(thinned.run.dialogue, "new max  camber");
    ASSERT_TRUE(reported) << thinned.run.dialogue;
    EXPECT_NEAR(reported->thickness, 0.09, 1e-6);

    const XfoilOutline moved = MoveHighPoints(dat, 0.35, 0.3);
    ASSERT_EQ(moved.points.size(), 201u) << moved.run.dialogue;
    const auto high = ReportedFigures(moved.run.dialogue, "camber    highpoint");
    ASSERT_TRUE(high) << moved.run.dialogue;
    EXPECT_NEAR(high->thicknessX, 0.35, 0.01);
    EXPECT_NEAR(high->camberX, 0.3, 0.02);

    const XfoilOutline opened = SetTrailingEdgeGap(Dat("2412", 201, true), 0.01, 0.8);
    ASSERT_EQ(opened.points.size(), 201u) << opened.run.dialogue;
    const PlanePoint a = opened.points.front(), b = opened.points.back();
    // TGAP's gap is the part of the edge normal to its bisector: a little under the distance.
    EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 0.01, 2e-4);
}

TEST_F(XfoilHarness, InteBlendsTwoSections) {
    const XfoilOutline blend = Interpolate(Dat("0012", 201), Dat("4415", 201), 0.5);
    ASSERT_EQ(blend.points.size(), 201u) << blend.run.dialogue;
    EXPECT_NEAR(MaxThickness(blend.points), 0.135, 1e-3);
    const auto reported = ReportedFigures(blend.run.dialogue, "interpolating fraction");
    ASSERT_TRUE(reported) << blend.run.dialogue;
    EXPECT_NEAR(reported->camber, 0.02, 2e-3);
}

TEST_F(XfoilHarness, AScriptWithoutQuitEndsWithItsInput) {
    // A script that ends early (no QUIT): xfoil stops at the end of its input, within the
    // timeout, and the run says so rather than hanging.
    const XfoilRun run = RunXfoil("LOAD in.dat\n", {{"in.dat", Dat("0012", 61)}}, false, 5);
    EXPECT_NE(run.exit, 124) << run.dialogue;
    EXPECT_NE(run.dialogue.find("Number of input coordinate points:  61"), std::string::npos)
        << run.dialogue;
}

// ---- The reference outputs --------------------------------------------------------------
// Each file of tests/fixtures/xfoil/ holds, for every input it applies to, a line "# name"
// and then the coordinates as XFOIL saved them. make-references rewrites them all with the
// DISABLED_Write test below.

struct Input {
    std::string name;  // "naca2412-201-open"
    std::string dat;
    std::size_t points = 0;
};

std::vector<Input> Inputs() {
    std::vector<Input> inputs;
    for (const char* digits : {"0012", "2412", "4415", "23012"}) {
        for (int count : {61, 201}) {
            for (bool closed : {false, true}) {
                inputs.push_back(
                    {FormatInCLocale("naca%s-%d-%s", digits, count, closed ? "closed" : "open"),
                     Dat(digits, count, closed), static_cast<std::size_t>(count)});
            }
        }
    }
    return inputs;
}

struct Reference {
    const char* file;
    std::size_t nodes;  // 0: as many as the input
    XfoilOutline (*make)(const std::string& dat);
};

const Reference kReferences[] = {
    {"pane-160.txt", 160, [](const std::string& dat) { return Pane(dat); }},
    {"tset-9.txt", 0,
     [](const std::string& dat) { return SetThicknessCamber(dat, 0.09, std::nullopt); }},
    {"high-35-30.txt", 0, [](const std::string& dat) { return MoveHighPoints(dat, 0.35, 0.3); }},
    {"tgap-1-80.txt", 0, [](const std::string& dat) { return SetTrailingEdgeGap(dat, 0.01, 0.8); }},
};
constexpr const char* kBlendFile = "inte-0012-4415-50.txt";
constexpr const char* kFiguresFile = "figures.txt";

// The blends pair the 0012 and the 4415 of the same count and edge.
std::vector<Input> BlendInputs() {
    std::vector<Input> pairs;
    for (const Input& input : Inputs()) {
        if (input.name.rfind("naca0012-", 0) != 0) continue;
        const std::string rest = input.name.substr(9);
        pairs.push_back({"naca0012-naca4415-" + rest, input.dat, input.points});
    }
    return pairs;
}
std::string Partner(const Input& blend) {
    const std::string rest = blend.name.substr(18);
    for (const Input& input : Inputs()) {
        if (input.name == "naca4415-" + rest) return input.dat;
    }
    return {};
}

std::string FiguresLine(const std::string& name, const XfoilFigures& f) {
    const auto four = [](const ThicknessCamber& c) {
        return FormatInCLocale("%.6f %.3f %.6f %.3f", c.thickness, c.thicknessX, c.camber,
                               c.camberX);
    };
    if (!f.load || !f.gdes) return name + " failed\n";
    return name + " load " + four(*f.load) + " gdes " + four(*f.gdes) + "\n";
}

fs::path ReferenceFolder() { return fs::path(VOLIFORM_SOURCE_DIR) / "tests/fixtures/xfoil"; }

double LargestDifference(const AirfoilPoints& a, const AirfoilPoints& b) {
    if (a.size() != b.size()) return 1e300;
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max({largest, std::abs(a[i].x - b[i].x), std::abs(a[i].y - b[i].y)});
    }
    return largest;
}

// Run by make-references, with VOLIFORM_XFOIL_REFERENCES the folder to write.
TEST(XfoilReferences, DISABLED_Write) {
    const char* folder = std::getenv("VOLIFORM_XFOIL_REFERENCES");
    ASSERT_TRUE(folder != nullptr) << "set VOLIFORM_XFOIL_REFERENCES";
    ASSERT_TRUE(XfoilInstalled() && XvfbInstalled());
    const fs::path out(folder);
    for (const Reference& reference : kReferences) {
        std::ofstream file(out / reference.file);
        for (const Input& input : Inputs()) {
            const XfoilOutline result = reference.make(input.dat);
            ASSERT_FALSE(result.points.empty()) << input.name << "\n" << result.run.dialogue;
            file << "# " << input.name << "\n" << result.run.saved.at("out.dat");
        }
    }
    std::ofstream blends(out / kBlendFile);
    for (const Input& blend : BlendInputs()) {
        const XfoilOutline result = Interpolate(blend.dat, Partner(blend), 0.5);
        ASSERT_FALSE(result.points.empty()) << blend.name << "\n" << result.run.dialogue;
        blends << "# " << blend.name << "\n" << result.run.saved.at("out.dat");
    }
    std::ofstream figures(out / kFiguresFile);
    for (const Input& input : Inputs()) {
        figures << FiguresLine(input.name, ReportThicknessCamber(input.dat));
    }
}

// The kept references are what the installed xfoil gives now (the same digits: XFOIL writes
// 7 significant ones); without xfoil, that they are whole, for the tests that read them.
TEST(XfoilReferences, MatchTheInstalledXfoil) {
    const bool live = XfoilInstalled() && XvfbInstalled();
    for (const Reference& reference : kReferences) {
        const auto blocks = ReadReferenceBlocks(ReferenceFolder() / reference.file);
        ASSERT_EQ(blocks.size(), Inputs().size()) << reference.file;
        for (const Input& input : Inputs()) {
            ASSERT_EQ(blocks.count(input.name), 1u) << reference.file << " " << input.name;
            const AirfoilPoints kept = ReadCoordinates(blocks.at(input.name));
            // PANE gives its 160 nodes, GDES keeps the input's points.
            EXPECT_EQ(kept.size(), reference.nodes > 0 ? reference.nodes : input.points)
                << reference.file << " " << input.name;
            if (!live) continue;
            const XfoilOutline now = reference.make(input.dat);
            EXPECT_LT(LargestDifference(now.points, kept), 1e-9)
                << reference.file << " " << input.name << "\n"
                << now.run.dialogue;
        }
    }
    const auto blends = ReadReferenceBlocks(ReferenceFolder() / kBlendFile);
    ASSERT_EQ(blends.size(), BlendInputs().size());
    for (const Input& blend : BlendInputs()) {
        ASSERT_EQ(blends.count(blend.name), 1u) << blend.name;
        if (!live) continue;
        const XfoilOutline now = Interpolate(blend.dat, Partner(blend), 0.5);
        EXPECT_LT(LargestDifference(now.points, ReadCoordinates(blends.at(blend.name))), 1e-9)
            << blend.name << "\n"
            << now.run.dialogue;
    }
    std::ifstream figures(ReferenceFolder() / kFiguresFile);
    std::map<std::string, std::string> kept;
    for (std::string line; std::getline(figures, line);) {
        kept[line.substr(0, line.find(' '))] = line + "\n";
    }
    ASSERT_EQ(kept.size(), Inputs().size());
    if (!live) return;
    for (const Input& input : Inputs()) {
        EXPECT_EQ(FiguresLine(input.name, ReportThicknessCamber(input.dat)), kept[input.name]);
    }
}

}  // namespace
}  // namespace vf::test
