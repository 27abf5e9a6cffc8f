// The figures of an airfoil against the NACA formulas they come from.
#include "geometry/airfoil_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "geometry/airfoil_naca.h"

namespace vf {
namespace {

// The leading-edge radius of a NACA 4-digit section is 1.1019 t^2: met within 2 % at 201
// points (measured: 0012 -1.2 %, 2412 -1.1 %, 4415 -1.7 %). At 61 points the nose has too
// few points to show its circle: -8.5 %, -6.0 % and +0.7 %.
TEST(AirfoilProperties, LeadingEdgeRadiusMeetsTheFormula) {
    for (const char* digits : {"0012", "2412", "4415"}) {
        for (bool closed : {false, true}) {
            const auto properties = MeasureAirfoil(naca::Outline({digits, closed}, 201));
            ASSERT_TRUE(properties) << digits;
            const double t = std::atoi(digits + 2) / 100.0;
            EXPECT_NEAR(properties->leadingEdgeRadius / (1.1019 * t * t), 1, 0.02) << digits;
        }
    }
}

// NACA 0012: its surfaces meet at 2 x atan(0.1403) = 16.0 degrees by the formula's slope at
// x = 1; the least-squares line over the last 1.5 % of chord reads 15.8 (the surfaces curve
// there). The open edge's gap is twice 0.00126, the area 0.0822 (0.0817 closed).
TEST(AirfoilProperties, TrailingEdgeAndAreaOfNaca0012) {
    for (std::size_t count : {61u, 201u}) {
        const auto open = MeasureAirfoil(naca::Outline({"0012", false}, count));
        const auto closed = MeasureAirfoil(naca::Outline({"0012", true}, count));
        ASSERT_TRUE(open && closed);
        EXPECT_NEAR(open->trailingEdgeGap, 0.00252, 1e-5);
        EXPECT_NEAR(closed->trailingEdgeGap, 0, 1e-9);
        EXPECT_NEAR(open->trailingEdgeAngle, 15.8, 0.2);
        EXPECT_NEAR(closed->trailingEdgeAngle, 16.4, 0.2);
        EXPECT_NEAR(open->area, 0.0822, 1e-4);
        EXPECT_NEAR(closed->area, 0.0817, 1e-4);
        EXPECT_NEAR(open->figures.thickness, 0.12, 1e-4);
    }
}

TEST(AirfoilProperties, AreInChordUnitsWhereverTheOutlineLies) {
    const auto points = naca::Outline({"4415", false}, 201);
    const auto base = MeasureAirfoil(points);
    const naca::Placement placement{-4, 340, {12, -500}, false};
    std::vector<PlanePoint> placed;
    for (const PlanePoint& p : points) placed.push_back(placement.Apply(p));
    const auto moved = MeasureAirfoil(placed);
    ASSERT_TRUE(base && moved);
    EXPECT_NEAR(moved->leadingEdgeRadius, base->leadingEdgeRadius, 1e-9);
    EXPECT_NEAR(moved->trailingEdgeGap, base->trailingEdgeGap, 1e-9);
    EXPECT_NEAR(moved->trailingEdgeAngle, base->trailingEdgeAngle, 1e-6);
    EXPECT_NEAR(moved->area, base->area, 1e-9);
    EXPECT_NEAR(moved->figures.camber, base->figures.camber, 1e-9);
}

TEST(AirfoilProperties, RefuseAFormerAndStaySaneOnATracedOutline) {
    std::vector<PlanePoint> circle;
    for (int k = 0; k < 48; ++k) {
        circle.push_back(
            {std::cos(2 * std::numbers::pi * k / 48), std::sin(2 * std::numbers::pi * k / 48)});
    }
    EXPECT_FALSE(MeasureAirfoil(circle));

    const auto traced =
        naca::TracedOutline({"2412", false}, 6000, 5e-5, {1.7, 800, {120, 340}, false});
    const auto clean = MeasureAirfoil(naca::Outline({"2412", false}, 201));
    const auto properties = MeasureAirfoil(traced);
    ASSERT_TRUE(properties && clean);
    EXPECT_NEAR(properties->area, clean->area, 1e-3);
    EXPECT_NEAR(properties->trailingEdgeGap, clean->trailingEdgeGap, 1e-3);
    EXPECT_NEAR(properties->trailingEdgeAngle, clean->trailingEdgeAngle, 5);
    // Noise of 5e-5 chord on points 3.4e-4 apart bends the spline at every point (its
    // curvature at the nose reads a radius of 0.0005); the fit across the nose reads 0.0155.
    EXPECT_NEAR(properties->leadingEdgeRadius, clean->leadingEdgeRadius,
                0.03 * clean->leadingEdgeRadius);
}

}  // namespace
}  // namespace vf
