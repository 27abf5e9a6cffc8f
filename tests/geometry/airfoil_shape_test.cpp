// Thickness and camber measured, set and moved, against XFOIL's GDES: its outputs kept in
// tests/fixtures/xfoil/, on the NACA files as given and on the same sections normalised,
// where GDES's axes are the chord frame (checked against the installed xfoil where there is
// one).
#include "geometry/airfoil_shape.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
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

// "naca2412-201-open" as the fixtures name their inputs.
struct Input {
    naca::Section section;
    std::size_t count = 0;
    std::vector<PlanePoint> Points() const { return naca::Outline(section, count); }
};

Input ParseName(const std::string& name) {
    const std::size_t first = name.find('-'), last = name.rfind('-');
    return {{name.substr(4, first - 4), name.substr(last + 1) == "closed"},
            static_cast<std::size_t>(std::stoi(name.substr(first + 1, last - first - 1)))};
}

std::string Fixture(const std::string& file) {
    return (fs::path(VOLIFORM_SOURCE_DIR) / "tests/fixtures/xfoil" / file).string();
}

// The farthest of `points` from the spline through `reference`'s points: XFOIL's outline as
// a curve, so that the sag of its chords at 61 points does not count.
double FarthestFromCurve(const std::vector<PlanePoint>& reference,
                         const std::vector<PlanePoint>& points, double fromX = -1) {
    const std::optional<ArcSpline> curve = FitArcSpline(reference);
    if (!curve) return HUGE_VAL;
    double farthest = 0;
    for (const PlanePoint& p : points) {
        if (p.x < fromX) continue;
        const PlanePoint q = SplinePosition(*curve, ArcLengthOf(*curve, p));
        farthest = std::max(farthest, std::hypot(q.x - p.x, q.y - p.y));
    }
    return farthest;
}

bool LiveGdes() { return test::XfoilInstalled() && test::XvfbInstalled(); }

// A NACA section (open edge) normalised, its leading edge at (0, 0) and its trailing edge at
// (1, 0), and written as a DAT file: on it GDES's axes are the chord frame. Named
// "naca2412-201-normalised" in the kept references.
struct Normalised {
    std::string name;
    std::vector<PlanePoint> points;
    std::string dat;
};
Normalised NormalisedSection(const std::string& digits, std::size_t count) {
    Normalised result;
    result.name = "naca" + digits + "-" + std::to_string(count) + "-normalised";
    if (const auto normalised = NormaliseAirfoil(naca::Outline({digits, false}, count))) {
        // The DAT's 7 decimals are what XFOIL reads: ours read the same.
        result.dat = test::DatText("NACA " + digits, normalised->points);
        result.points = test::ReadCoordinates(result.dat);
    }
    return result;
}
std::vector<Normalised> NormalisedSections(std::initializer_list<const char*> digits) {
    std::vector<Normalised> sections;
    for (const char* d : digits) {
        for (std::size_t count : {61u, 201u}) sections.push_back(NormalisedSection(d, count));
    }
    return sections;
}

// XFOIL's runs on normalised sections, kept in tests/fixtures/xfoil/ (README there): GDES's
// figures, TSET of the camber to 3 %, HIGH to 0.35 / 0.30.
constexpr const char* kNormalisedFigures = "figures-normalised.txt";
constexpr const char* kNormalisedTset = "tset-c3-normalised.txt";
constexpr const char* kNormalisedHigh = "high-35-30-normalised.txt";
std::vector<Normalised> FiguresInputs() {
    return NormalisedSections({"0012", "2412", "4415", "23012"});
}
std::vector<Normalised> TsetInputs() { return NormalisedSections({"2412", "4415"}); }
std::vector<Normalised> HighInputs() { return NormalisedSections({"2412", "4415", "23012"}); }
test::XfoilOutline RunTset(const std::string& dat) {
    return test::SetThicknessCamber(dat, std::nullopt, 0.03);
}
test::XfoilOutline RunHigh(const std::string& dat) { return test::MoveHighPoints(dat, 0.35, 0.30); }

std::string FiguresLine(const std::string& name, const test::ThicknessCamber& f) {
    // As GDES prints them: 4 decimals, the stations 3.
    return name + FormatInCLocale(" gdes %.4f %.3f %.4f %.3f\n", f.thickness, f.thicknessX,
                                  f.camber, f.camberX);
}

std::map<std::string, test::ThicknessCamber> ReadFigures(const std::string& file) {
    std::map<std::string, test::ThicknessCamber> figures;
    std::ifstream in(Fixture(file));
    std::string line;
    while (std::getline(in, line)) {
        char name[64] = {};
        test::ThicknessCamber f;
        if (std::sscanf(line.c_str(), "%63s gdes %lf %lf %lf %lf", name, &f.thickness,
                        &f.thicknessX, &f.camber, &f.camberX) == 5) {
            figures[name] = f;
        }
    }
    return figures;
}

// GDES's own measure, along the file's axes from its leftmost point, against the figures it
// printed for the 16 inputs: within their rounding (measured: thickness 7e-5, camber 4e-5).
// Taken from the spline's leading edge instead (the point farthest from the trailing edge,
// 2.5e-5 ... 1.2e-4 above the leftmost on these noses), the camber misses by up to 1.3e-4.
TEST(ThicknessCamber, AlongAxesReadsTheFiguresGdesPrints) {
    std::ifstream in(Fixture("figures.txt"));
    std::string line;
    int inputs = 0;
    while (std::getline(in, line)) {
        char name[64] = {};
        double load[4], gdes[4];
        ASSERT_EQ(
            std::sscanf(line.c_str(), "%63s load %lf %lf %lf %lf gdes %lf %lf %lf %lf", name, load,
                        load + 1, load + 2, load + 3, gdes, gdes + 1, gdes + 2, gdes + 3),
            9);
        ++inputs;
        const auto figures = MeasureThicknessCamberAlongAxes(ParseName(name).Points());
        ASSERT_TRUE(figures) << name;
        EXPECT_NEAR(figures->thickness, gdes[0], 1e-4) << name;
        EXPECT_NEAR(figures->thicknessX, gdes[1], 2e-3) << name;
        EXPECT_NEAR(figures->camber, gdes[2], 1e-4) << name;
        if (gdes[2] > 0.001) {
            EXPECT_NEAR(figures->camberX, gdes[3], 2e-3) << name;
        }
    }
    EXPECT_EQ(inputs, 16);
}

// In the chord frame the figures are GDES's on the normalised file, to its 4 decimals (its
// mean line and thickness, written with WRTC and WRTT, agree with ours to 6e-7 there). The
// NACA files as given tilt their chord by up to 0.28 degrees (4415), which moves GDES's
// camber, taken from the horizontal through the leftmost point, by up to 2e-3.
TEST(ThicknessCamber, MatchesGdesOnTheNormalisedSection) {
    const auto kept = ReadFigures(kNormalisedFigures);
    ASSERT_EQ(kept.size(), 8u);
    for (const Normalised& input : FiguresInputs()) {
        const auto ours = MeasureThicknessCamber(input.points);
        ASSERT_TRUE(ours && kept.count(input.name)) << input.name;
        const test::ThicknessCamber& gdes = kept.at(input.name);
        EXPECT_NEAR(ours->thickness, gdes.thickness, 1e-4) << input.name;
        EXPECT_NEAR(ours->camber, gdes.camber, 1e-4) << input.name;
        EXPECT_NEAR(ours->thicknessX, gdes.thicknessX, 1.5e-3) << input.name;
        if (gdes.camber > 0.001) {
            EXPECT_NEAR(ours->camberX, gdes.camberX, 1.5e-3) << input.name;
        }
    }
}

TEST(ThicknessCamber, ReadsTheSameWhereverTheOutlineLies) {
    const auto points = naca::Outline({"4415", false}, 201);
    const auto base = MeasureThicknessCamber(points);
    ASSERT_TRUE(base);
    const naca::Placement placements[] = {{3, 120, {-40, 15}, false}, {-2.5, 0.01, {3, 3}, false}};
    for (const naca::Placement& placement : placements) {
        std::vector<PlanePoint> placed;
        for (const PlanePoint& p : points) placed.push_back(placement.Apply(p));
        const auto moved = MeasureThicknessCamber(placed);
        ASSERT_TRUE(moved);
        EXPECT_NEAR(moved->thickness, base->thickness, 1e-9);
        EXPECT_NEAR(moved->thicknessX, base->thicknessX, 1e-7);
        EXPECT_NEAR(moved->camber, base->camber, 1e-9);
        EXPECT_NEAR(moved->camberX, base->camberX, 1e-6);
    }
    // Upside down, the camber changes sign.
    std::vector<PlanePoint> mirrored;
    for (const PlanePoint& p : points) mirrored.push_back({p.x, -p.y});
    const auto flipped = MeasureThicknessCamber(mirrored);
    ASSERT_TRUE(flipped);
    EXPECT_NEAR(flipped->camber, -base->camber, 1e-9);
    EXPECT_NEAR(flipped->thickness, base->thickness, 1e-9);
}

// TSET to 9 %, camber kept, against XFOIL's output on the 16 inputs (measured: 3e-5 at worst).
TEST(ThicknessCamber, SetThicknessFollowsGdesTset) {
    const auto blocks = test::ReadReferenceBlocks(Fixture("tset-9.txt"));
    ASSERT_EQ(blocks.size(), 16u);
    for (const auto& [name, text] : blocks) {
        const std::vector<PlanePoint> xfoil = test::ReadCoordinates(text);
        const std::vector<PlanePoint> input = ParseName(name).Points();
        const auto ours = WithThicknessCamber(input, 0.09, std::nullopt);
        ASSERT_TRUE(ours) << name;
        EXPECT_EQ(ours->size(), input.size()) << name;
        EXPECT_LT(FarthestFromCurve(xfoil, *ours), 5e-4) << name;
    }
}

// The values asked are what the measure then reads, the other figure kept. At 201 points:
// a 61-point section thinner than about 10 % has a leading edge sharper than the airfoil
// test's corner rule allows, and reads as a former.
TEST(ThicknessCamber, SetValuesAreMet) {
    struct Case {
        const char* digits;
        std::optional<double> thickness, camber;
    };
    const Case cases[] = {{"2412", 0.09, std::nullopt}, {"2412", std::nullopt, 0.03},
                          {"4415", 0.10, 0.02},         {"23012", 0.18, std::nullopt},
                          {"4415", std::nullopt, 0.0},  {"0012", 0.15, 0.0}};
    for (const Case& c : cases) {
        const naca::Placement placement{12, 250, {30, -8}, false};
        std::vector<PlanePoint> input;
        for (const PlanePoint& p : naca::Outline({c.digits, false}, 201)) {
            input.push_back(placement.Apply(p));
        }
        const auto before = MeasureThicknessCamber(input);
        const auto result = WithThicknessCamber(input, c.thickness, c.camber);
        ASSERT_TRUE(before && result) << c.digits;
        const auto after = MeasureThicknessCamber(*result);
        ASSERT_TRUE(after) << c.digits;
        EXPECT_NEAR(after->thickness, c.thickness.value_or(before->thickness), 1e-4) << c.digits;
        EXPECT_NEAR(after->camber, c.camber.value_or(before->camber), 1e-4) << c.digits;
        EXPECT_EQ(result->size(), input.size());
    }
}

// TSET of the camber to 3 %, thickness kept (measured: 1e-5 at worst).
TEST(ThicknessCamber, SetCamberFollowsGdesTset) {
    const auto blocks = test::ReadReferenceBlocks(Fixture(kNormalisedTset));
    ASSERT_EQ(blocks.size(), 4u);
    for (const Normalised& input : TsetInputs()) {
        const auto ours = WithThicknessCamber(input.points, std::nullopt, 0.03);
        ASSERT_TRUE(ours && blocks.count(input.name)) << input.name;
        EXPECT_LT(FarthestFromCurve(test::ReadCoordinates(blocks.at(input.name)), *ours), 5e-4)
            << input.name;
    }
}

// HIGH's stretch of the chord, found by inverting its output: the thickness and the mean
// line are the old ones read at stations remapped by a piecewise cubic through (0, 0),
// (old high point, new one) and (1, 1). On NACA 0012 (no camber, so the file's tilt does not
// matter) XFOIL's output is matched to 5e-7 aft of 10 % chord; at the nose of a 61-point
// file XFOIL's own interpolation of the thickness (in x, where it grows as sqrt x) departs
// from the true curve by up to 6e-4 at the second point, where ours stays on it.
TEST(HighPoints, FollowGdesHigh) {
    const auto blocks = test::ReadReferenceBlocks(Fixture("high-35-30.txt"));
    for (const char* name :
         {"naca0012-61-open", "naca0012-61-closed", "naca0012-201-open", "naca0012-201-closed"}) {
        const Input input = ParseName(name);
        const auto ours = WithHighPoints(input.Points(), 0.35, 0.30);
        ASSERT_TRUE(ours) << name;
        const std::vector<PlanePoint> xfoil = test::ReadCoordinates(blocks.at(name));
        const double nose = input.count < 100 ? 0.05 : -1;
        EXPECT_LT(FarthestFromCurve(xfoil, *ours, nose), 5e-4) << name;
        EXPECT_EQ(ours->size(), input.count);
    }
}

// On cambered sections, normalised (on a file as given, GDES moves the camber it measures
// from the horizontal through the leading edge, 1.7e-3 away from ours on NACA 4415).
TEST(HighPoints, FollowGdesHighOnCamberedSections) {
    const auto blocks = test::ReadReferenceBlocks(Fixture(kNormalisedHigh));
    ASSERT_EQ(blocks.size(), 6u);
    for (const Normalised& input : HighInputs()) {
        const auto ours = WithHighPoints(input.points, 0.35, 0.30);
        ASSERT_TRUE(ours && blocks.count(input.name)) << input.name;
        const double nose = input.points.size() < 100 ? 0.05 : -1;
        EXPECT_LT(FarthestFromCurve(test::ReadCoordinates(blocks.at(input.name)), *ours, nose),
                  5e-4)
            << input.name;
    }
}

TEST(HighPoints, MoveTheStationsAndKeepTheValues) {
    struct Case {
        const char* digits;
        double thicknessX, camberX;
    };
    for (const Case& c :
         {Case{"2412", 0.35, 0.30}, Case{"4415", 0.25, 0.5}, Case{"23012", 0.4, 0.25}}) {
        const auto input = naca::Outline({c.digits, true}, 201);
        const auto before = MeasureThicknessCamber(input);
        const auto result = WithHighPoints(input, c.thicknessX, c.camberX);
        ASSERT_TRUE(before && result);
        const auto after = MeasureThicknessCamber(*result);
        ASSERT_TRUE(after);
        EXPECT_NEAR(after->thicknessX, c.thicknessX, 1e-3) << c.digits;
        EXPECT_NEAR(after->camberX, c.camberX, 2e-3) << c.digits;
        EXPECT_NEAR(after->thickness, before->thickness, 1e-4) << c.digits;
        EXPECT_NEAR(after->camber, before->camber, 1e-4) << c.digits;
    }
}

std::vector<PlanePoint> Circle() {
    std::vector<PlanePoint> points;
    for (int k = 0; k < 64; ++k) {
        const double a = 2 * std::numbers::pi * k / 64;
        points.push_back({std::cos(a), std::sin(a)});
    }
    return points;
}

std::vector<PlanePoint> RoundedRectangle() {
    std::vector<PlanePoint> points;
    const PlanePoint centres[] = {{2, 0.5}, {-2, 0.5}, {-2, -0.5}, {2, -0.5}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int k = 0; k <= 8; ++k) {
            const double a = std::numbers::pi / 2 * (corner + k / 8.0);
            points.push_back(
                {centres[corner].x + 0.3 * std::cos(a), centres[corner].y + 0.3 * std::sin(a)});
        }
    }
    return points;
}

TEST(ThicknessCamber, RefuseFormersAndBadValues) {
    for (const auto& former : {Circle(), RoundedRectangle()}) {
        EXPECT_FALSE(MeasureThicknessCamber(former));
        EXPECT_FALSE(MeasureThicknessCamberAlongAxes(former));
        EXPECT_FALSE(WithThicknessCamber(former, 0.09, std::nullopt));
        EXPECT_FALSE(WithHighPoints(former, 0.3, 0.4));
    }
    const auto naca = naca::Outline({"2412", false}, 201);
    const auto symmetric = naca::Outline({"0012", false}, 201);
    EXPECT_FALSE(WithThicknessCamber(naca, -0.01, std::nullopt));
    EXPECT_FALSE(WithThicknessCamber(naca, 0.0, std::nullopt));
    EXPECT_FALSE(WithThicknessCamber(naca, std::nan(""), std::nullopt));
    EXPECT_FALSE(WithThicknessCamber(naca, std::nullopt, HUGE_VAL));
    // No camber to scale up on a symmetric section; taking it to zero is nothing to do.
    EXPECT_FALSE(WithThicknessCamber(symmetric, std::nullopt, 0.02));
    EXPECT_TRUE(WithThicknessCamber(symmetric, std::nullopt, 0.0));
    for (double station : {0.0, 1.0, -0.2, 1.5, std::nan("")}) {
        EXPECT_FALSE(WithHighPoints(naca, station, 0.3)) << station;
        EXPECT_FALSE(WithHighPoints(naca, 0.3, station)) << station;
    }
    // A symmetric section has no camber station to move: its thickness moves alone.
    const auto moved = WithHighPoints(symmetric, 0.4, 0.3);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(MeasureThicknessCamber(*moved)->thicknessX, 0.4, 1e-3);
}

// A traced outline, 6000 noisy points on a skewed scan: figures near the true section's,
// tools that give an outline of the same points, and time in proportion.
TEST(ThicknessCamber, TracedOutlineGivesSaneFigures) {
    const naca::Placement scan{1.7, 800, {120, 340}, false};
    const auto traced = naca::TracedOutline({"2412", false}, 6000, 5e-5, scan);
    const auto clean = MeasureThicknessCamber(naca::Outline({"2412", false}, 201));
    const auto start = std::chrono::steady_clock::now();
    const auto figures = MeasureThicknessCamber(traced);
    const auto thinner = WithThicknessCamber(traced, 0.09, 0.01);
    const auto moved = WithHighPoints(traced, 0.35, 0.3);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(figures && clean && thinner && moved);
    EXPECT_NEAR(figures->thickness, clean->thickness, 1e-3);
    EXPECT_NEAR(figures->camber, clean->camber, 1e-3);
    EXPECT_NEAR(figures->thicknessX, clean->thicknessX, 0.05);
    EXPECT_NEAR(figures->camberX, clean->camberX, 0.05);
    EXPECT_EQ(thinner->size(), traced.size());
    EXPECT_EQ(moved->size(), traced.size());
    for (const PlanePoint& p : *thinner) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    const auto after = MeasureThicknessCamber(*thinner);
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->thickness, 0.09, 1e-3);
    EXPECT_NEAR(after->camber, 0.01, 1e-3);
    EXPECT_LT(seconds, 2.0);
}

// The kept references on normalised sections are what the installed xfoil gives now.
TEST(ShapeReferences, MatchTheInstalledXfoil) {
    if (!LiveGdes()) GTEST_SKIP() << "xfoil or Xvfb not installed";
    const auto figures = ReadFigures(kNormalisedFigures);
    for (const Normalised& input : FiguresInputs()) {
        const test::XfoilFigures now = test::ReportThicknessCamber(input.dat);
        ASSERT_TRUE(now.gdes && figures.count(input.name)) << input.name << now.run.dialogue;
        EXPECT_EQ(FiguresLine(input.name, *now.gdes),
                  FiguresLine(input.name, figures.at(input.name)));
    }
    const std::pair<const char*, std::vector<Normalised>> files[] = {
        {kNormalisedTset, TsetInputs()}, {kNormalisedHigh, HighInputs()}};
    for (const auto& [file, inputs] : files) {
        const auto blocks = test::ReadReferenceBlocks(Fixture(file));
        for (const Normalised& input : inputs) {
            const test::XfoilOutline now =
                file == std::string(kNormalisedTset) ? RunTset(input.dat) : RunHigh(input.dat);
            ASSERT_TRUE(blocks.count(input.name)) << file << " " << input.name;
            const auto kept = test::ReadCoordinates(blocks.at(input.name));
            ASSERT_EQ(now.points.size(), kept.size()) << file << " " << input.name;
            for (std::size_t k = 0; k < kept.size(); ++k) {
                EXPECT_NEAR(now.points[k].x, kept[k].x, 1e-6) << file << " " << input.name;
                EXPECT_NEAR(now.points[k].y, kept[k].y, 1e-6) << file << " " << input.name;
            }
        }
    }
}

// Remakes the references above (tests/fixtures/xfoil/make-references runs it).
TEST(ShapeReferences, DISABLED_Write) {
    const char* folder = std::getenv("VOLIFORM_XFOIL_REFERENCES");
    ASSERT_TRUE(folder != nullptr) << "set VOLIFORM_XFOIL_REFERENCES";
    ASSERT_TRUE(LiveGdes());
    const fs::path out(folder);
    std::ofstream figures(out / kNormalisedFigures);
    for (const Normalised& input : FiguresInputs()) {
        const test::XfoilFigures now = test::ReportThicknessCamber(input.dat);
        ASSERT_TRUE(now.gdes) << input.name << "\n" << now.run.dialogue;
        figures << FiguresLine(input.name, *now.gdes);
    }
    std::ofstream tset(out / kNormalisedTset);
    for (const Normalised& input : TsetInputs()) {
        const test::XfoilOutline result = RunTset(input.dat);
        ASSERT_FALSE(result.points.empty()) << input.name << "\n" << result.run.dialogue;
        tset << "# " << input.name << "\n" << result.run.saved.at("out.dat");
    }
    std::ofstream high(out / kNormalisedHigh);
    for (const Normalised& input : HighInputs()) {
        const test::XfoilOutline result = RunHigh(input.dat);
        ASSERT_FALSE(result.points.empty()) << input.name << "\n" << result.run.dialogue;
        high << "# " << input.name << "\n" << result.run.saved.at("out.dat");
    }
}

}  // namespace
}  // namespace vf
