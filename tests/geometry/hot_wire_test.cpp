/*
 * Checks the hot-wire cut planner by comparing its plans with kerf paths built another way, and by
 * checking its tower geometry and its refusals. The first test turns each outline into a dense
 * ring with known arc-length positions, then measures the plan's path against the ring, the ring
 * against the path, and how well root and tip keep step. Two further tests use panels whose tower
 * positions follow from simple proportion or from symmetry. The last one changes one valid setup a
 * little at a time, or swaps an outline, and expects a named refusal or a cut.
 */
#include "geometry/hot_wire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

#include "geometry/airfoil_edge.h"
#include "geometry/airfoil_frame.h"
#include "geometry/airfoil_naca.h"
#include "geometry/airfoil_spline.h"

namespace vf {
namespace {

double Distance(PlanePoint a, PlanePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Projects p on the line through a and b and clamps the foot to the segment, so beyond an end the
// distance is to that end. A segment of zero length takes t = 0 and measures to a, which avoids
// dividing by zero.
double SegmentDistance(PlanePoint p, PlanePoint a, PlanePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, span = dx * dx + dy * dy;
    const double t =
        span > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / span, 0.0, 1.0) : 0;
    return Distance(p, {a.x + t * dx, a.y + t * dy});
}

// The nearest point of a closed polyline: its distance and its arc-length position.
struct Nearest {
    // Starts at infinity so that the first segment with a finite distance replaces it.
    double distance = std::numeric_limits<double>::infinity();
    double along = 0;
};

// Tries every segment, including the one from the last point back to the first. `along` must come
// from RingPositions for the same ring. On a tie the earlier segment wins, since only a strictly
// smaller distance replaces the best.
Nearest NearestOnRing(const std::vector<PlanePoint>& ring, const std::vector<double>& along,
                      PlanePoint p) {
    Nearest best;
    for (std::size_t k = 0, n = ring.size(); k < n; ++k) {
        const PlanePoint a = ring[k], b = ring[(k + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y, span = dx * dx + dy * dy;
        const double t =
            span > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / span, 0.0, 1.0) : 0;
        const double d = Distance(p, {a.x + t * dx, a.y + t * dy});
        if (d < best.distance) best = {d, along[k] + t * std::sqrt(span)};
    }
    return best;
}

// Gives one entry more than the ring has points: entry k is the length walked to reach point k,
// and the extra last one is the whole perimeter, closing segment included. SurfaceFraction reads
// its total from there.
std::vector<double> RingPositions(const std::vector<PlanePoint>& ring) {
    std::vector<double> along(ring.size() + 1, 0);
    for (std::size_t k = 0, n = ring.size(); k < n; ++k) {
        along[k + 1] = along[k] + Distance(ring[k], ring[(k + 1) % n]);
    }
    return along;
}

// A face's exact kerf path, made without the polygon offset: the outline's spline points
// (the normalised airfoil's, scaled, turned, moved) pushed out along their normals by the
// half kerf, with a circular arc round each trailing-edge corner; and where the offset's
// trailing and leading edges lie.
struct ExpectedFace {
    std::vector<PlanePoint> ring;  // counter-clockwise, from the upper trailing edge
    std::vector<double> along;
    double trailingEdge = 0, leadingEdge = 0;  // positions on the ring
};

// Lengths are in millimetres, while Apply takes chord units. The defaults leave a face unturned
// and unswept, so the root needs only its chord.
struct Placing {
    double chord = 1, sweep = 0, degrees = 0, pivot = 0;
    // Scales first, then turns about (pivot, 0), then shifts by the sweep, so the pivot is
    // measured on the scaled chord. With chord 150, sweep 30 and pivot 37.5, the quarter-chord
    // point (0.25, 0) has dx = 0 and lands on (67.5, 0) at any angle. A positive angle moves the
    // leading edge, which has negative dx, to lower y.
    PlanePoint Apply(PlanePoint chordUnits) const {
        const double a = degrees * std::numbers::pi / 180;
        const double dx = chordUnits.x * chord - pivot, dy = chordUnits.y * chord;
        return {pivot + sweep + std::cos(a) * dx - std::sin(a) * dy,
                std::sin(a) * dx + std::cos(a) * dy};
    }
    // For directions, which neither the pivot nor the sweep may move. The chord's scaling is left
    // out too, because it is the same in x and y and the callers normalise the result.
    PlanePoint Turn(PlanePoint d) const {
        const double a = degrees * std::numbers::pi / 180;
        return {std::cos(a) * d.x - std::sin(a) * d.y, std::sin(a) * d.x + std::cos(a) * d.y};
    }
};

// Needs a vector that is not zero, as the length is the divisor.
PlanePoint Unit(PlanePoint d) {
    const double n = std::hypot(d.x, d.y);
    return {d.x / n, d.y / n};
}

// `from` and `to` are directions seen from the centre, not points, and the arc runs
// counter-clockwise between them. Both ends are added, so neighbouring points of the ring may
// coincide; the nearest-point search copes with such empty segments.
void AddArc(std::vector<PlanePoint>& ring, PlanePoint centre, PlanePoint from, PlanePoint to,
            double radius) {
    // atan2 jumps from 180 to -180 degrees, so the end angle is raised by full turns until it is
    // not below the start. From 170 to -170 degrees becomes 170 to 190, a 20 degree arc and not
    // one of 340 the wrong way.
    double a = std::atan2(from.y, from.x), b = std::atan2(to.y, to.x);
    while (b < a) b += 2 * std::numbers::pi;
    constexpr int kSteps = 200;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = a + (b - a) * i / kSteps;
        ring.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
    }
}

// The outline may come in any position the normalising accepts, since it is brought to chord units
// before it is placed. Both optionals are dereferenced unchecked, so it must be an airfoil that
// normalises and takes a spline.
ExpectedFace ExpectedOffset(const std::vector<PlanePoint>& outline, const Placing& placing,
                            double halfKerf) {
    const NormalisedAirfoil airfoil = *NormaliseAirfoil(outline);
    const ArcSpline spline = *FitArcSpline(airfoil.points);
    // The tangent turned a quarter clockwise, which points outward on a counter-clockwise outline.
    // On the upper surface, run from the trailing edge forward, a tangent of (-1, 0) gives the
    // normal (0, 1).
    const auto normal = [&](double s) {
        const PlanePoint d = Unit(placing.Turn(SplineDerivative(spline, s)));
        return PlanePoint{d.y, -d.x};
    };
    const auto pushed = [&](double s) {
        const PlanePoint p = placing.Apply(SplinePosition(spline, s)), n = normal(s);
        return PlanePoint{p.x + halfKerf * n.x, p.y + halfKerf * n.y};
    };
    const double length = spline.Length();
    const PlanePoint upperEnd = placing.Apply(spline.at.front());
    const PlanePoint lowerEnd = placing.Apply(spline.at.back());
    // An exact comparison: the ends must be the same point for the edge to count as closed and get
    // one arc where an open one gets two.
    const bool open = !(spline.at.front() == spline.at.back());
    const PlanePoint edge{(upperEnd.x + lowerEnd.x) / 2, (upperEnd.y + lowerEnd.y) / 2};
    const PlanePoint nose = placing.Apply({0, 0});

    ExpectedFace face;
    constexpr int kSteps = 12000;
    // Dense enough to stand for the curve: a 400 mm chord has an outline of a little over 800 mm,
    // so the points lie about 0.07 mm apart.
    for (int i = 0; i <= kSteps; ++i) face.ring.push_back(pushed(length * i / kSteps));
    if (open) {
        // From the lower end to the upper one, so its clockwise normal points backward, out of the
        // section: (0, 1) gives (1, 0). The straight piece between the two arcs needs no points of
        // its own, because the end of the first and the start of the second are joined by a ring
        // segment.
        const PlanePoint base = Unit({upperEnd.x - lowerEnd.x, upperEnd.y - lowerEnd.y});
        const PlanePoint baseNormal{base.y, -base.x};
        AddArc(face.ring, lowerEnd, normal(length), baseNormal, halfKerf);
        AddArc(face.ring, upperEnd, baseNormal, normal(0), halfKerf);
    } else {
        // With both ends at one corner, a single arc swings from the lower surface's normal round
        // the back to the upper one's.
        AddArc(face.ring, upperEnd, normal(length), normal(0), halfKerf);
    }
    face.along = RingPositions(face.ring);
    // The trailing edge's offset along its outward bisector, the leading edge's along the
    // line from the trailing edge through it.
    const PlanePoint up = Unit(placing.Turn(SplineDerivative(spline, 0)));
    // The tangent at the end runs backward into the trailing edge and the one at the start runs
    // forward out of it, so down minus up points straight out behind. With (1, 0) and (-1, 0) it
    // is (2, 0), made a unit vector.
    const PlanePoint down = Unit(placing.Turn(SplineDerivative(spline, length)));
    const PlanePoint out = Unit({down.x - up.x, down.y - up.y});
    const PlanePoint forward = Unit({nose.x - edge.x, nose.y - edge.y});
    const PlanePoint te{edge.x + halfKerf * out.x, edge.y + halfKerf * out.y};
    const PlanePoint le{nose.x + halfKerf * forward.x, nose.y + halfKerf * forward.y};
    // These two points need not lie exactly on the ring, so each is projected on it and only its
    // arc-length position is kept.
    face.trailingEdge = NearestOnRing(face.ring, face.along, te).along;
    face.leadingEdge = NearestOnRing(face.ring, face.along, le).along;
    return face;
}

// The fraction of its surface (upper: trailing edge to leading edge, lower: back) at which
// a point lies on the expected face.
double SurfaceFraction(const ExpectedFace& face, double along, bool upper) {
    const double total = face.along.back();
    const auto forward = [&](double from, double to) {
        // The trailing edge lies in the arcs at the ring's end, so the way forward from it passes
        // the ring's zero. With a total of 400, from 399 to 10 is -389 + 800 = 411, which leaves
        // 11.
        return std::fmod(to - from + 2 * total, total);
    };
    return upper ? forward(face.trailingEdge, along) / forward(face.trailingEdge, face.leadingEdge)
                 : forward(face.leadingEdge, along) / forward(face.leadingEdge, face.trailingEdge);
}

struct PanelCase {
    const char* root;
    const char* tip;
    bool closedEdges;
    WingPanel panel;
    // In millimetres. The kerfs are full widths, and the expected path lies half of one outside
    // the outline: a kerf of 2 puts it 1 mm out.
    double towers, rootKerf, tipKerf;
};

// Chords of 100 to 400 mm, spans to 1000 mm, sweeps to 150 mm, washout from -2 to 5
// degrees, kerfs to 2 mm, open and closed trailing edges, kerf 0 on one face.
const PanelCase kCases[] = {
    {"2412", "2412", false, {200, 150, 500, 30, 2, 25, false}, 1000, 1, 1},
    {"0012", "0009", false, {400, 100, 1000, 150, 5, 40, false}, 1200, 2, 1.5},
    {"4415", "2412", true, {100, 100, 300, 0, -2, 25, true}, 800, 0.5, 2},
    {"23012", "0012", false, {300, 250, 800, 80, 0, 25, false}, 1000, 0, 1},
    {"2412", "4415", true, {250, 120, 1000, 100, 3.5, 10, true}, 1100, 2, 2},
};

// The placement must not show in the plan, because the panel alone sets each face's size, angle
// and position.
std::vector<PlanePoint> Section(const char* digits, bool closed, const naca::Placement& where) {
    std::vector<PlanePoint> points = naca::Outline({digits, closed}, 161);
    for (PlanePoint& p : points) p = where.Apply(p);
    return points;
}

// Each failure of an ASSERT here ends the whole test, so the panels after it are not tried.
TEST(HotWireTest, EachFaceFollowsItsOffsetOutlineAtMatchedFractions) {
    for (const PanelCase& c : kCases) {
        SCOPED_TRACE(std::string(c.root) + " to " + c.tip);
        // Given as a drawing holds them: turned, scaled and moved, the tip starting at its
        // leading edge.
        const std::vector<PlanePoint> root = Section(c.root, c.closedEdges, {7, 900, {40, 3}});
        std::vector<PlanePoint> tip = Section(c.tip, c.closedEdges, {-4, 0.3, {-1, 2}});
        // Index 80 is the middle of 161 points. The plan has to find the trailing edge itself and
        // not take the first point for it.
        std::rotate(tip.begin(), tip.begin() + 80, tip.end());
        HotWireMachine machine;
        machine.towersMm = c.towers;
        machine.rootKerfMm = c.rootKerf;
        machine.tipKerfMm = c.tipKerf;
        const HotWirePlan plan = PlanHotWireCut(root, tip, c.panel, machine);
        ASSERT_EQ(plan.refusal, HotWireRefusal::kNone);
        ASSERT_TRUE(plan.cut);
        const std::vector<WireStation>& stations = plan.cut->stations;
        const std::size_t n = static_cast<std::size_t>(machine.pointsPerSurface);
        // A lead-in at each end and 2n - 1 path points between, as the two surfaces share the
        // leading edge. With n = 100 there are 201 stations: 0 and 200 are the lead-ins, 1 and 199
        // the trailing edge, 100 the leading edge.
        ASSERT_EQ(stations.size(), 2 * n + 1);

        const ExpectedFace rootFace = ExpectedOffset(root, {c.panel.rootChordMm}, c.rootKerf / 2);
        // The pivot is given as a percentage of the tip chord but used in millimetres: 25 percent
        // of 150 is 37.5.
        const ExpectedFace tipFace =
            ExpectedOffset(tip,
                           {c.panel.tipChordMm, c.panel.sweepMm, c.panel.washoutDegrees,
                            c.panel.pivotPercent / 100 * c.panel.tipChordMm},
                           c.tipKerf / 2);
        std::vector<PlanePoint> rootPath, tipPath;
        // Leaves out the two lead-in stations, which lie off the offset outline. Index k in these
        // paths is station k + 1.
        for (std::size_t k = 1; k + 1 < stations.size(); ++k) {
            rootPath.push_back(stations[k].root);
            tipPath.push_back(stations[k].tip);
        }
        // Both ways: the path's points on the offset outline, the outline's points on the
        // path; and the root's and the tip's points at the same fractions of their surfaces.
        double worstOn = 0, worstCovered = 0, worstFraction = 0;
        std::vector<double> rootAlong, tipAlong;
        for (const auto& [path, face, along] :
             {std::tuple{&rootPath, &rootFace, &rootAlong}, {&tipPath, &tipFace, &tipAlong}}) {
            for (const PlanePoint& p : *path) {
                const Nearest nearest = NearestOnRing(face->ring, face->along, p);
                worstOn = std::max(worstOn, nearest.distance);
                // Kept in path order, so that the same index in rootAlong and tipAlong means the
                // same station, and so the same moment of the cut.
                along->push_back(nearest.along);
            }
            // Points that all lie on the outline could still miss a part of it or cut across a
            // bend. Measuring from the ring to the path's segments catches that.
            for (const PlanePoint& q : face->ring) {
                double d = std::numeric_limits<double>::infinity();
                for (std::size_t k = 0; k + 1 < path->size(); ++k) {
                    d = std::min(d, SegmentDistance(q, (*path)[k], (*path)[k + 1]));
                }
                worstCovered = std::max(worstCovered, d);
            }
        }
        // The ends of each surface are its edges' own points, where the fraction wraps.
        for (std::size_t k = 1; k + 1 < rootPath.size(); ++k) {
            // The leading edge: station n is index n - 1 here. The loop's bounds leave out the
            // trailing edge at both ends in the same way.
            if (k == n - 1) continue;
            const bool upper = k < n;
            const double a = SurfaceFraction(rootFace, rootAlong[k], upper);
            const double b = SurfaceFraction(tipFace, tipAlong[k], upper);
            worstFraction = std::max(worstFraction, std::fabs(a - b));
        }
        // The two distances are in millimetres; the fraction is of a surface's length, so 0.005 is
        // about half a millimetre on a 100 mm chord.
        EXPECT_LT(worstOn, 0.02);
        EXPECT_LT(worstCovered, 0.02);
        EXPECT_LT(worstFraction, 0.005);

        // The lead-in behind each trailing edge at its height, there and back.
        for (const auto& [in, edge] : {std::pair{stations.front().root, stations[1].root},
                                       {stations.front().tip, stations[1].tip}}) {
            EXPECT_NEAR(in.x, edge.x + machine.leadInMm, 1e-9);
            EXPECT_NEAR(in.y, edge.y, 1e-9);
        }
        EXPECT_EQ(stations.back().root, stations.front().root);
        EXPECT_EQ(stations.back().tip, stations.front().tip);
        EXPECT_LT(Distance(stations[1].root, stations[2 * n - 1].root), 1e-9);
    }
}

TEST(HotWireTest, TheTowersLieOnTheWireAndARightPanelSwapsThem) {
    const std::vector<PlanePoint> root = naca::Outline({"2412", false}, 161);
    // The two outlines have different numbers of points on purpose of the check: stations are
    // matched by position along the surface, not by index.
    const std::vector<PlanePoint> tip = naca::Outline({"0012", false}, 121);
    WingPanel panel{300, 180, 600, 90, 3, 30, false};
    HotWireMachine machine;
    machine.towersMm = 1000;
    machine.rootGapMm = 150;
    const HotWirePlan left = PlanHotWireCut(root, tip, panel, machine);
    ASSERT_TRUE(left.cut);
    // Along the span from the left tower: the root face at 150, the tip face at 750, the
    // right tower at 1000; each tower point on the straight line through the face points.
    for (const WireStation& s : left.cut->stations) {
        // The wire's shift for each millimetre of span. If the tip is 60 mm behind the root, dx is
        // 0.1: the left tower, 150 mm before the root, is 15 mm ahead of it, and the right one,
        // 850 mm past it, is 85 mm behind.
        const double dx = (s.tip.x - s.root.x) / 600, dy = (s.tip.y - s.root.y) / 600;
        EXPECT_NEAR(s.leftTower.x, s.root.x - 150 * dx, 1e-9);
        EXPECT_NEAR(s.leftTower.y, s.root.y - 150 * dy, 1e-9);
        EXPECT_NEAR(s.rightTower.x, s.root.x + 850 * dx, 1e-9);
        EXPECT_NEAR(s.rightTower.y, s.root.y + 850 * dy, 1e-9);
    }
    // Only the side changes. The faces must then match to the last bit and the towers trade
    // places, so the gap is still measured from the tower next to the root.
    panel.rightPanel = true;
    const HotWirePlan right = PlanHotWireCut(root, tip, panel, machine);
    ASSERT_TRUE(right.cut);
    ASSERT_EQ(right.cut->stations.size(), left.cut->stations.size());
    for (std::size_t k = 0; k < left.cut->stations.size(); ++k) {
        const WireStation &a = left.cut->stations[k], &b = right.cut->stations[k];
        EXPECT_EQ(a.root, b.root);
        EXPECT_EQ(a.tip, b.tip);
        EXPECT_EQ(a.leftTower, b.rightTower);
        EXPECT_EQ(a.rightTower, b.leftTower);
    }
    EXPECT_EQ(left.cut->longestTowerTravelMm, right.cut->longestTowerTravelMm);
    // The tip's tower travels less than the root's on a tapered panel, and the root face
    // moves faster than the tip's by about the chords' ratio.
    EXPECT_GT(left.cut->largestSpeedRatio, 1.5);
    // The chords' ratio is 300 / 180, about 1.67, so the accepted band begins a little below it
    // and reaches well above.
    EXPECT_LT(left.cut->largestSpeedRatio, 2.5);
}

// With equal faces and no sweep or washout the wire stays square to them, so each tower must
// repeat its face's path wherever the block stands between the towers.
TEST(HotWireTest, AStraightPanelMovesBothTowersAlike) {
    const std::vector<PlanePoint> section = naca::Outline({"2412", true}, 161);
    const WingPanel panel{200, 200, 400, 0, 0, 25, false};
    const HotWirePlan plan = PlanHotWireCut(section, section, panel, HotWireMachine{});
    ASSERT_TRUE(plan.cut);
    double length = 0;
    for (std::size_t k = 1; k < plan.cut->stations.size(); ++k) {
        const WireStation &a = plan.cut->stations[k - 1], &b = plan.cut->stations[k];
        EXPECT_LT(Distance(b.leftTower, b.root), 1e-9);
        EXPECT_LT(Distance(b.rightTower, b.tip), 1e-9);
        // Sums every move, the lead-in and the way back out included, as the towers travel those
        // too.
        length += Distance(a.root, b.root);
    }
    EXPECT_NEAR(plan.cut->longestTowerTravelMm, length, 1e-9);
    EXPECT_NEAR(plan.cut->largestSpeedRatio, 1, 1e-9);
    // (0, 0) is the root's leading edge: the kerf path passes half a kerf ahead of it.
    double ahead = 0;
    for (const WireStation& s : plan.cut->stations) ahead = std::min(ahead, s.root.x);
    // The -0.5 rests on the default machine's kerf of 1 mm and must change with that default.
    EXPECT_NEAR(ahead, -0.5, 0.002);
    // What the kerf paths are offset from: the outline itself, its leading edge at (0, 0).
    const std::optional<HotWireFaces> faces = HotWireFaceOutlines(section, section, panel);
    ASSERT_TRUE(faces);
    ASSERT_EQ(faces->root.size(), faces->tip.size());
    // Starts far above the accepted 0.001, so the check holds only if some segment really passes
    // the origin. Segments are measured because the leading edge need not be a point of the
    // outline.
    double nose = 1;
    for (std::size_t k = 0; k + 1 < faces->root.size(); ++k) {
        EXPECT_LT(Distance(faces->root[k], faces->tip[k]), 1e-9);
        nose = std::min(nose, SegmentDistance({0, 0}, faces->root[k], faces->root[k + 1]));
    }
    EXPECT_LT(nose, 0.001);
}

// A smooth dent in the lower surface at chord station `at`, its bottom bent to a radius of
// about 0.6 mm on a 200 mm chord: a 2 mm kerf's path folds there.
std::vector<PlanePoint> Dented(double at) {
    // Index 400 is the middle of 801 points, the leading edge, so the loop changes only the lower
    // surface, and adding to y pushes it inward. At the bottom the second derivative is 2 x 0.01 /
    // 0.008^2 = 312.5, a radius of 0.0032 chords or 0.64 mm on 200 mm. Half of a 2 mm kerf is more
    // than that and folds; half of 0.8 mm is less and does not.
    std::vector<PlanePoint> points = naca::Outline({"0012", false}, 801);
    for (std::size_t k = 400; k < points.size(); ++k) {
        const double u = (points[k].x - at) / 0.008;
        points[k].y += 0.01 * std::exp(-u * u);
    }
    return points;
}

TEST(HotWireTest, RefusesWhatCannotBeCut) {
    const std::vector<PlanePoint> airfoil = naca::Outline({"2412", false}, 161);
    const std::vector<PlanePoint> former = {{0, 0}, {10, 0}, {10, 3}, {0, 3}};
    // Gaps of 7 and 4 percent lie on either side of the limit for an open trailing edge, so the
    // first is refused and the second is cut.
    const std::vector<PlanePoint> wideOpen = *WithTrailingEdgeGap(airfoil, 0.07, 0.8);
    const std::vector<PlanePoint> slightlyOpen = *WithTrailingEdgeGap(airfoil, 0.04, 0.8);
    const std::vector<PlanePoint> dentAhead = Dented(0.5), dentBehind = Dented(0.97);
    // Every case starts from a fresh copy of the same valid panel and machine, so a refusal comes
    // from the case's own change and no case affects another.
    const auto with = [](auto change) {
        std::pair<WingPanel, HotWireMachine> values{WingPanel{200, 150, 500, 30, 2, 25, false},
                                                    HotWireMachine{}};
        change(values.first, values.second);
        return values;
    };
    struct Refusal {
        const char* what;
        // These point at the outlines above, which must stay alive and unmoved while the cases
        // run.
        const std::vector<PlanePoint>* root;
        const std::vector<PlanePoint>* tip;
        std::pair<WingPanel, HotWireMachine> values;
        HotWireRefusal expected;
    };
    // The fit cases sit right at the edge of the default machine's 1000 mm between towers: a span
    // of 1000 just fits and 1001 does not, and a gap of 501 with the usual span of 500 also makes
    // 1001.
    const Refusal cases[] = {
        {"former root", &former, &airfoil, with([](auto&, auto&) {}),
         HotWireRefusal::kRootNotAirfoil},
        {"former tip", &airfoil, &former, with([](auto&, auto&) {}),
         HotWireRefusal::kTipNotAirfoil},
        {"7 % open", &airfoil, &wideOpen, with([](auto&, auto&) {}), HotWireRefusal::kOpenOutline},
        {"4 % open", &slightlyOpen, &airfoil, with([](auto&, auto&) {}), HotWireRefusal::kNone},
        {"no root chord", &airfoil, &airfoil, with([](WingPanel& p, auto&) { p.rootChordMm = 0; }),
         HotWireRefusal::kBadSize},
        {"negative tip chord", &airfoil, &airfoil,
         with([](WingPanel& p, auto&) { p.tipChordMm = -5; }), HotWireRefusal::kBadSize},
        {"no span", &airfoil, &airfoil, with([](WingPanel& p, auto&) { p.spanMm = 0; }),
         HotWireRefusal::kBadSize},
        {"no towers", &airfoil, &airfoil, with([](auto&, HotWireMachine& m) { m.towersMm = 0; }),
         HotWireRefusal::kBadSize},
        {"span wider than the towers", &airfoil, &airfoil,
         with([](WingPanel& p, auto&) { p.spanMm = 1001; }), HotWireRefusal::kBlockDoesNotFit},
        {"gap pushing the tip past its tower", &airfoil, &airfoil,
         with([](auto&, HotWireMachine& m) { m.rootGapMm = 501; }),
         HotWireRefusal::kBlockDoesNotFit},
        {"negative gap", &airfoil, &airfoil,
         with([](auto&, HotWireMachine& m) { m.rootGapMm = -1; }),
         HotWireRefusal::kBlockDoesNotFit},
        {"block against both towers", &airfoil, &airfoil,
         with([](WingPanel& p, auto&) { p.spanMm = 1000; }), HotWireRefusal::kNone},
        {"kerf folding at mid chord", &dentAhead, &airfoil,
         with([](auto&, HotWireMachine& m) { m.rootKerfMm = 2; }),
         HotWireRefusal::kKerfCrossesItself},
        {"same dent, thinner kerf", &dentAhead, &airfoil,
         with([](auto&, HotWireMachine& m) { m.rootKerfMm = 0.8; }), HotWireRefusal::kNone},
        {"kerf folding behind 95 %", &dentBehind, &airfoil,
         with([](auto&, HotWireMachine& m) { m.rootKerfMm = 2; }), HotWireRefusal::kNone},
        {"too few points", &airfoil, &airfoil,
         with([](auto&, HotWireMachine& m) { m.pointsPerSurface = 9; }),
         HotWireRefusal::kTooFewPoints},
        {"beyond the limits", &airfoil, &airfoil, with([](auto&, HotWireMachine& m) {
             // Neither pair of limits is 200 mm apart, so going round the root's 200 mm chord
             // alone already overruns them.
             m.limits = TowerLimits{-5, 150, -20, 20};
         }),
         HotWireRefusal::kBeyondLimits},
        {"within the limits", &airfoil, &airfoil, with([](auto&, HotWireMachine& m) {
             m.limits = TowerLimits{-50, 300, -40, 40};
         }),
         HotWireRefusal::kNone},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const HotWirePlan plan = PlanHotWireCut(*c.root, *c.tip, c.values.first, c.values.second);
        EXPECT_EQ(plan.refusal, c.expected);
        // A plan must hold a cut exactly when it gives no refusal, so callers may test either one.
        EXPECT_EQ(plan.cut.has_value(), c.expected == HotWireRefusal::kNone);
    }
}

}  // namespace
}  // namespace vf
