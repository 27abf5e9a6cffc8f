// A planned panel rebuilt from its G-code as a controller reads it: the wire the straight
// line between the two towers' points, cut with each face's plane. Each face must follow
// its outline offset by half its kerf, and each move must join the same fraction of the
// root's and the tip's surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "formats/gcode.h"
#include "geometry/airfoil_frame.h"
#include "geometry/hot_wire.h"
#include "support/naca.h"

namespace vf {
namespace {

struct Move {
    PlanePoint left, right;  // the towers' points
    double f = NAN;          // the F word, none on the rapid
};

// The G0 and G1 moves, every axis given on each, in the letters of `axes`.
std::vector<Move> ReadMoves(const std::string& text, const char* axes) {
    std::vector<Move> moves;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("G0 ", 0) != 0 && line.rfind("G1 ", 0) != 0) continue;
        double value[5] = {NAN, NAN, NAN, NAN, NAN};
        std::istringstream words(line.substr(3));
        for (std::string word; words >> word;) {
            const char* at = std::strchr(axes, word[0]);
            const int index = word[0] == 'F' ? 4 : at ? static_cast<int>(at - axes) : -1;
            EXPECT_GE(index, 0) << line;
            if (index >= 0) value[index] = std::stod(word.substr(1));
        }
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(std::isnan(value[i])) << line;
        moves.push_back({{value[0], value[1]}, {value[2], value[3]}, value[4]});
    }
    return moves;
}

PlanePoint Along(PlanePoint a, PlanePoint b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
double Distance(PlanePoint a, PlanePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

double SegmentDistance(PlanePoint p, PlanePoint a, PlanePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return Distance(p, Along(a, b, t));
}

// To the closed polygon (or the open path when `closed` is false).
double PathDistance(PlanePoint p, const std::vector<PlanePoint>& path, bool closed) {
    double nearest = INFINITY;
    const std::size_t sides = closed ? path.size() : path.size() - 1;
    for (std::size_t i = 0; i < sides; ++i) {
        nearest = std::min(nearest, SegmentDistance(p, path[i], path[(i + 1) % path.size()]));
    }
    return nearest;
}

bool Inside(PlanePoint p, const std::vector<PlanePoint>& polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PlanePoint a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// The face's outline in the machine frame: normalised, to its chord, and for the tip moved
// aft by the sweep and turned nose-down about its pivot.
std::vector<PlanePoint> FaceOutline(const std::vector<PlanePoint>& outline, double chord,
                                    double sweep, double washoutDegrees, double pivotPercent) {
    const auto normalised = NormaliseAirfoil(outline);
    EXPECT_TRUE(normalised);
    if (!normalised) return {};
    const double angle = washoutDegrees * std::numbers::pi / 180;
    const double pivot = pivotPercent / 100 * chord;
    std::vector<PlanePoint> face;
    for (const PlanePoint& p : normalised->points) {
        const double x = p.x * chord - pivot, y = p.y * chord;
        // Nose-down: the leading edge, ahead of the pivot, goes down.
        face.push_back({pivot + sweep + x * std::cos(angle) - y * std::sin(angle),
                        x * std::sin(angle) + y * std::cos(angle)});
    }
    return face;
}

// Points of the outline offset outward by `r` with round joins, densely: each side moved
// out along its normal, an arc at each vertex, less what lies nearer the outline than r.
std::vector<PlanePoint> OffsetSamples(const std::vector<PlanePoint>& outline, double r) {
    std::vector<PlanePoint> samples;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PlanePoint a = outline[i], b = outline[(i + 1) % n];
        const double length = Distance(a, b);
        if (length == 0) continue;
        for (const double sign : {1.0, -1.0}) {
            const PlanePoint normal{sign * (b.y - a.y) / length, -sign * (b.x - a.x) / length};
            for (int k = 0; k <= 8; ++k) {
                const PlanePoint on = Along(a, b, k / 8.0);
                samples.push_back({on.x + r * normal.x, on.y + r * normal.y});
            }
        }
        for (int k = 0; k < 32; ++k) {
            const double angle = 2 * std::numbers::pi * k / 32;
            samples.push_back({a.x + r * std::cos(angle), a.y + r * std::sin(angle)});
        }
    }
    std::erase_if(samples, [&](PlanePoint p) {
        return Inside(p, outline) || PathDistance(p, outline, true) < r - 1e-9;
    });
    return samples;
}

// Arc length along the path at each of its points.
std::vector<double> ArcLengths(const std::vector<PlanePoint>& path) {
    std::vector<double> s(path.size(), 0.0);
    for (std::size_t i = 1; i < path.size(); ++i) s[i] = s[i - 1] + Distance(path[i - 1], path[i]);
    return s;
}

struct Panel {
    double rootChord, tipChord, span, sweep, washout, rootKerf, tipKerf, towers;
    bool right;
    WireAxes axes;
};

void PrintTo(const Panel& c, std::ostream* os) {
    *os << "chords " << c.rootChord << "/" << c.tipChord << " span " << c.span << " sweep "
        << c.sweep << " washout " << c.washout << " kerfs " << c.rootKerf << "/" << c.tipKerf
        << (c.right ? " right" : " left");
}

class GCodeCutTest : public ::testing::TestWithParam<Panel> {};

TEST_P(GCodeCutTest, FacesRebuiltFromTheProgramFollowTheirKerfPathsAtMatchedFractions) {
    const Panel& c = GetParam();
    const std::vector<PlanePoint> root = test::NacaOutline({"2412", true}, 601);
    const std::vector<PlanePoint> tip = test::NacaOutline({"0012", false}, 481);
    WingPanel panel;
    panel.rootChordMm = c.rootChord;
    panel.tipChordMm = c.tipChord;
    panel.spanMm = c.span;
    panel.sweepMm = c.sweep;
    panel.washoutDegrees = c.washout;
    panel.rightPanel = c.right;
    HotWireMachine machine;
    machine.towersMm = c.towers;
    machine.rootKerfMm = c.rootKerf;
    machine.tipKerfMm = c.tipKerf;
    machine.axes = c.axes;
    const HotWirePlan plan = PlanHotWireCut(root, tip, panel, machine);
    ASSERT_TRUE(plan.cut) << static_cast<int>(plan.refusal);
    const std::vector<Move> moves = ReadMoves(FormatGCode(*plan.cut, panel, machine),
                                              c.axes == WireAxes::kXYZA ? "XYZA" : "XYUV");
    ASSERT_GE(moves.size(), 800u);

    // Each face's plane as a fraction of the way from the left tower to the right one.
    const double gap = (c.towers - c.span) / 2;
    double rootAt = gap / c.towers, tipAt = (gap + c.span) / c.towers;
    if (c.right) {
        rootAt = 1 - rootAt;
        tipAt = 1 - tipAt;
    }
    std::vector<PlanePoint> rootPath, tipPath;
    for (const Move& m : moves) {
        rootPath.push_back(Along(m.left, m.right, rootAt));
        tipPath.push_back(Along(m.left, m.right, tipAt));
    }
    // Inverse time: the face that moves farther at the feed.
    for (std::size_t k = 1; k < moves.size(); ++k) {
        const double travel =
            std::max(Distance(rootPath[k - 1], rootPath[k]), Distance(tipPath[k - 1], tipPath[k]));
        ASSERT_NEAR(moves[k].f, machine.feedMmPerMin / travel,
                    1e-3 + moves[k].f * (1e-3 + 3e-3 / travel))
            << "move " << k;
    }

    const double rootR = c.rootKerf / 2, tipR = c.tipKerf / 2;
    const std::vector<PlanePoint> rootFace = FaceOutline(root, c.rootChord, 0, 0, 25);
    const std::vector<PlanePoint> tipFace =
        FaceOutline(tip, c.tipChord, c.sweep, c.washout, panel.pivotPercent);
    // The lead-in point, then the kerf path from trailing edge round to trailing edge, then
    // the lead-in point again.
    const std::size_t last = moves.size() - 1;
    for (const auto& path : {rootPath, tipPath}) {
        EXPECT_LT(Distance(path[0], path[last]), 0.002);
        EXPECT_NEAR(path[0].y, path[1].y, 0.002);
        EXPECT_GT(path[0].x, path[1].x + machine.leadInMm - 0.02);
    }
    const auto kerfPath = [&](const std::vector<PlanePoint>& path) {
        return std::vector<PlanePoint>(path.begin() + 1, path.end() - 1);
    };
    const std::vector<PlanePoint> rootCut = kerfPath(rootPath), tipCut = kerfPath(tipPath);
    // Both ways: each face point on the offset outline, each offset point near the path.
    const auto checkFace = [](const char* name, const std::vector<PlanePoint>& cut,
                              const std::vector<PlanePoint>& face, double r) {
        double worstOff = 0, worstAway = 0;
        PlanePoint off{}, away{};
        for (const PlanePoint& p : cut) {
            const double d = std::abs(PathDistance(p, face, true) - r);
            if (d > worstOff) std::tie(worstOff, off) = std::tuple{d, p};
            EXPECT_TRUE(r < 0.05 || !Inside(p, face))
                << name << " inside at " << p.x << ", " << p.y;
        }
        for (const PlanePoint& q : OffsetSamples(face, r)) {
            const double d = PathDistance(q, cut, false);
            if (d > worstAway) std::tie(worstAway, away) = std::tuple{d, q};
        }
        EXPECT_LT(worstOff, 0.02) << name << " face point off its outline at " << off.x << ", "
                                  << off.y;
        EXPECT_LT(worstAway, 0.02) << name << " outline missed at " << away.x << ", " << away.y;
    };
    checkFace("root", rootCut, rootFace, rootR);
    checkFace("tip", tipCut, tipFace, tipR);

    // The leading edges meet at one move; every move joins equal fractions of the surfaces.
    const auto leadingEdgeMove = [](const std::vector<PlanePoint>& cut, PlanePoint le) {
        std::size_t best = 0;
        for (std::size_t k = 0; k < cut.size(); ++k) {
            if (Distance(cut[k], le) < Distance(cut[best], le)) best = k;
        }
        return best;
    };
    const double angle = c.washout * std::numbers::pi / 180;
    const double pivot = panel.pivotPercent / 100 * c.tipChord;
    const PlanePoint tipLe{pivot + c.sweep - (pivot + tipR) * std::cos(angle),
                           -(pivot + tipR) * std::sin(angle)};
    const std::size_t le = leadingEdgeMove(rootCut, {-rootR, 0});
    ASSERT_EQ(leadingEdgeMove(tipCut, tipLe), le);
    EXPECT_LT(Distance(rootCut[le], {-rootR, 0}), 0.02);
    EXPECT_LT(Distance(tipCut[le], tipLe), 0.02);
    const std::vector<double> rootS = ArcLengths(rootCut), tipS = ArcLengths(tipCut);
    const std::size_t end = rootCut.size() - 1;
    for (std::size_t k = 0; k <= end; ++k) {
        const bool upper = k <= le;
        const auto fraction = [&](const std::vector<double>& s) {
            return upper ? s[k] / s[le] : (s[k] - s[le]) / (s[end] - s[le]);
        };
        ASSERT_NEAR(fraction(rootS), fraction(tipS), 0.005) << "move " << k + 1;
    }
}

// Chords of 100 to 400 mm, spans to 1000 mm, sweeps to 150 mm, washout from -2 to 5
// degrees, kerfs to 2 mm; both sides and both sets of letters.
INSTANTIATE_TEST_SUITE_P(
    Panels, GCodeCutTest,
    ::testing::Values(Panel{200, 150, 500, 0, 0, 1, 1, 1000, false, WireAxes::kXYUV},
                      Panel{100, 100, 300, 0, 0, 0, 0, 1000, false, WireAxes::kXYUV},
                      Panel{400, 100, 1000, 150, 5, 2, 2, 1200, false, WireAxes::kXYUV},
                      Panel{100, 400, 800, 20, -2, 0.5, 2, 1000, true, WireAxes::kXYZA},
                      Panel{300, 220, 650, 60, 2.5, 1.2, 1.8, 900, true, WireAxes::kXYUV},
                      Panel{250, 120, 200, 90, -1, 2, 0.8, 1000, false, WireAxes::kXYZA}));

}  // namespace
}  // namespace vf
