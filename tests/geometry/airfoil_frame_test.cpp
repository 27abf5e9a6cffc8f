#include "geometry/airfoil_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "geometry/airfoil_naca.h"

namespace vf {
namespace {

double Distance(PlanePoint a, PlanePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

double SignedArea(const std::vector<PlanePoint>& points) {
    double area = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const PlanePoint a = points[k], b = points[(k + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

enum class Order { kSelig, kClockwise, kFromLeadingEdge, kLednicer };

const char* NameOf(Order order) {
    switch (order) {
        case Order::kSelig: return "Selig";
        case Order::kClockwise: return "clockwise";
        case Order::kFromLeadingEdge: return "from the leading edge";
        case Order::kLednicer: return "Lednicer (leading edge twice)";
    }
    return "";
}

// The section's file outline in `order`.
std::vector<PlanePoint> Ordered(const std::vector<PlanePoint>& selig, Order order) {
    std::vector<PlanePoint> points = selig;
    const std::size_t middle = selig.size() / 2;  // the leading-edge node
    switch (order) {
        case Order::kSelig: break;
        case Order::kClockwise: std::reverse(points.begin(), points.end()); break;
        case Order::kFromLeadingEdge:
            // The loop closed by a copy of its first point, as a drawing may close it.
            if (points.front() == points.back()) points.pop_back();
            std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(middle),
                        points.end());
            points.push_back(points.front());
            break;
        case Order::kLednicer:
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(middle), selig[middle]);
            break;
    }
    return points;
}

// Every section, edge, point count and order, placed skewed, shifted and scaled, upside
// down for some: the leading edge found where the formula's is, the points on the formula's
// curve in its own chord frame, in Selig order, no mirror introduced, and the frame mapping
// the result back onto the outline.
TEST(AirfoilFrameTest, NormalisesNacaSectionsHoweverTheyLie) {
    const naca::Placement placements[] = {
        {3.7, 250, {120, -40}, false}, {-2.3, 0.02, {-0.5, 3}, false}, {1.1, 80, {10, 10}, true}};
    for (const std::string digits : {"0012", "2412", "4415"}) {
        for (const bool closed : {true, false}) {
            for (const std::size_t count : {std::size_t{61}, std::size_t{201}}) {
                const naca::Section section{digits, closed};
                const std::vector<PlanePoint> selig = naca::Outline(section, count);
                const PlanePoint exactLe = naca::LeadingEdge(section);
                const PlanePoint upper = selig.front(), lower = selig.back();
                const PlanePoint exactTe{(upper.x + lower.x) / 2, (upper.y + lower.y) / 2};
                const ChordFrame exact = *ChordFrameOf(exactLe, exactTe);
                for (const Order order : {Order::kSelig, Order::kClockwise, Order::kFromLeadingEdge,
                                          Order::kLednicer}) {
                    for (const naca::Placement& placement : placements) {
                        SCOPED_TRACE(digits + (closed ? " closed " : " open ") +
                                     std::to_string(count) + " " + NameOf(order) + " at " +
                                     std::to_string(placement.degrees) + " degrees" +
                                     (placement.mirrored ? ", upside down" : ""));
                        std::vector<PlanePoint> outline = Ordered(selig, order);
                        for (PlanePoint& p : outline) p = placement.Apply(p);
                        const std::optional<NormalisedAirfoil> result = NormaliseAirfoil(outline);
                        ASSERT_TRUE(result);
                        const std::vector<PlanePoint>& points = result->points;
                        ASSERT_EQ(points.size(), count + (result->leadingEdgeInserted ? 1 : 0));

                        // The leading edge, where the formula's farthest point is; a 61-point
                        // file's nose is too coarse for 1e-4 along the surface.
                        const double leError =
                            Distance(result->frame.leadingEdge, placement.Apply(exactLe)) /
                            placement.scale;
                        EXPECT_LT(leError, count == 61 ? 2e-4 : 1e-5);
                        EXPECT_NEAR(result->frame.chord / placement.scale, exact.chord, 1e-4);
                        EXPECT_EQ(points[result->leadingEdge], (PlanePoint{0, 0}));
                        // The formula's leading edge is a node only on a symmetric section.
                        EXPECT_EQ(result->leadingEdgeInserted, digits != "0012");
                        const PlanePoint te{(points.front().x + points.back().x) / 2,
                                            (points.front().y + points.back().y) / 2};
                        EXPECT_LT(Distance(te, {1, 0}), 1e-12);

                        // On the formula's curve in its chord frame, node by node in Selig
                        // order (upside down, the nodes run the other way round).
                        EXPECT_GT(SignedArea(points), 0);
                        double worst = 0, worstBack = 0;
                        for (std::size_t j = 0, node = 0; j < points.size(); ++j) {
                            if (result->leadingEdgeInserted && j == result->leadingEdge) continue;
                            const std::size_t k = placement.mirrored ? count - 1 - node : node;
                            const PlanePoint p = points[j];
                            const PlanePoint q = FromChordFrame(
                                exact, placement.mirrored ? PlanePoint{p.x, -p.y} : p);
                            worst = std::max(
                                worst, naca::DistanceToCurve(section, q,
                                                             naca::NodeParameter(k, count), 0.01));
                            worstBack = std::max(worstBack,
                                                 Distance(FromChordFrame(result->frame, points[j]),
                                                          placement.Apply(selig[k])));
                            ++node;
                        }
                        EXPECT_LT(worst, count == 61 ? 2e-4 : 1e-5);
                        EXPECT_LT(worstBack / placement.scale, 1e-12);

                        // Normalised again, as its DAT would be: nothing moves, nothing is
                        // inserted.
                        const std::optional<NormalisedAirfoil> again = NormaliseAirfoil(points);
                        ASSERT_TRUE(again);
                        EXPECT_LT(Distance(again->frame.leadingEdge, {0, 0}), 1e-12);
                        EXPECT_NEAR(again->frame.chord, 1, 1e-12);
                        EXPECT_NEAR(again->frame.sin, 0, 1e-12);
                        EXPECT_FALSE(again->leadingEdgeInserted);
                        EXPECT_EQ(again->points.size(), points.size());
                        // An inserted point is the farthest point of the spline through it.
                        const std::optional<AirfoilOnSpline> fitted = FitAirfoil(points);
                        ASSERT_TRUE(fitted);
                        EXPECT_LT(
                            Distance(SplinePosition(fitted->spline, fitted->leadingEdge), {0, 0}),
                            1e-9);
                    }
                }
            }
        }
    }
}

TEST(AirfoilFrameTest, AFormerIsRefused) {
    const std::vector<PlanePoint> octagon = {{100, 100},  {30, 70},   {0, 0},   {30, -70},
                                             {100, -100}, {170, -70}, {200, 0}, {170, 70}};
    const std::vector<PlanePoint> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A lens: two sharp ends, so no single trailing edge.
    const std::vector<PlanePoint> lens = [] {
        std::vector<PlanePoint> points;
        for (int k = 0; k < 40; ++k) {
            const double a = std::numbers::pi * k / 20;
            points.push_back({std::cos(a), 0.1 * std::sin(a) * std::abs(std::sin(a))});
        }
        return points;
    }();
    const std::vector<PlanePoint> line = {{0, 0}, {1, 0}, {2, 0}};
    const std::vector<PlanePoint> none;
    for (const auto* former : {&octagon, &square, &lens, &line, &none}) {
        EXPECT_FALSE(SeligOrder(*former));
        EXPECT_FALSE(FitAirfoil(*former));
        EXPECT_FALSE(NormaliseAirfoil(*former));
    }
    EXPECT_FALSE(ChordFrameOf({1, 1}, {1, 1}));
}

// A traced outline: 6000 points evenly along the surface with noise. Up to what the corner
// rule lets through it is normalised, with its leading edge as near as the noise allows;
// beyond, the noise makes corners and the outline is refused, never a crash.
TEST(AirfoilFrameTest, ANoisyTracedOutline) {
    const naca::Section section{"2412", false};
    const naca::Placement scan{-1.7, 300, {50, 20}, false};
    const auto traced = [&](double noise) {
        return naca::TracedOutline(section, 6000, noise, scan);
    };
    const std::optional<NormalisedAirfoil> result = NormaliseAirfoil(traced(5e-5));
    ASSERT_TRUE(result);
    const PlanePoint le = scan.Apply(naca::LeadingEdge(section));
    EXPECT_LT(Distance(result->frame.leadingEdge, le) / 300, 1e-3);
    const PlanePoint upper = naca::Surface(section, 0), lower = naca::Surface(section, 2);
    const ChordFrame exact = *ChordFrameOf(naca::LeadingEdge(section),
                                           {(upper.x + lower.x) / 2, (upper.y + lower.y) / 2});
    const double chordAngle = std::atan2(exact.sin, exact.cos) - 1.7 * std::numbers::pi / 180;
    EXPECT_NEAR(std::atan2(result->frame.sin, result->frame.cos), chordAngle, 1e-3);
    EXPECT_GT(SignedArea(result->points), 0);
    EXPECT_FALSE(NormaliseAirfoil(traced(1e-4)));
}

}  // namespace
}  // namespace vf
