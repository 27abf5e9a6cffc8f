/*
 * Fits splines through outlines whose shape is known and checks position, derivatives, curvature
 * and nearest-point arc length against geometry. A circular arc supplies exact values from its
 * radius, and NACA sections supply a formula to compare with between the nodes. The tests share no
 * state: each builds its points, fits its own splines and samples them by arc length. Repeated,
 * too few, non-finite and noisy points cover the limits of the fit.
 */
#include "geometry/airfoil_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "geometry/airfoil_naca.h"

namespace vf {
namespace {

double Distance(PlanePoint a, PlanePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Three quarters of a circle of radius 2 about (1, -1), counter-clockwise, 300 steps.
std::vector<PlanePoint> Arc() {
    std::vector<PlanePoint> points;
    // Both ends are included, so there are 301 points, from (3, -1) to (1, -3).
    for (int k = 0; k <= 300; ++k) {
        const double a = 1.5 * std::numbers::pi * k / 300;
        points.push_back({1 + 2 * std::cos(a), -1 + 2 * std::sin(a)});
    }
    return points;
}

TEST(AirfoilSplineTest, FollowsACircleWithItsDerivativesAndCurvature) {
    const std::vector<PlanePoint> arc = Arc();
    const std::optional<ArcSpline> spline = FitArcSpline(arc);
    ASSERT_TRUE(spline);
    // The 300 chords together are about 9.7e-5 shorter than the true arc of 9.42478, so the
    // tolerance leaves room for a length summed over chords but hardly more; fewer points in the
    // arc would need a wider one.
    EXPECT_NEAR(spline->Length(), 2 * 1.5 * std::numbers::pi, 1e-4);
    for (std::size_t k = 0; k < arc.size(); ++k) {
        EXPECT_LT(Distance(SplinePosition(*spline, spline->s[k]), arc[k]), 1e-12);
    }
    // Away from the ends, whose condition is not the circle's.
    for (double s = 0.5; s < spline->Length() - 0.5; s += 0.0371) {
        // Steps of 0.0371 against a knot spacing of about 0.0314 make the samples fall at shifting
        // places within the segments, not only near knots.
        const PlanePoint p = SplinePosition(*spline, s);
        const PlanePoint d = SplineDerivative(*spline, s);
        const PlanePoint dd = SplineSecondDerivative(*spline, s);
        EXPECT_NEAR(Distance(p, {1, -1}), 2, 1e-8) << s;
        EXPECT_NEAR(std::hypot(d.x, d.y), 1, 3e-5) << s;
        // Towards the centre, at 1 / radius.
        EXPECT_NEAR(dd.x, -(p.x - 1) / 4, 1e-3) << s;
        EXPECT_NEAR(dd.y, -(p.y + 1) / 4, 1e-3) << s;
        EXPECT_NEAR(SplineCurvature(*spline, s), 0.5, 1e-4) << s;
    }
    // Clockwise the curvature changes sign.
    const std::vector<PlanePoint> reversed(arc.rbegin(), arc.rend());
    // 4.0 is well inside the total length of about 9.42, clear of the end conditions.
    EXPECT_NEAR(SplineCurvature(*FitArcSpline(reversed), 4.0), -0.5, 1e-4);
}

// A cosine-spaced 201-point NACA file, as downloaded: the spline between its nodes lies on
// the formula's curve, closest where the nodes are sparsest.
TEST(AirfoilSplineTest, ANacaFileSplineLiesOnTheFormulaBetweenItsNodes) {
    for (const std::string digits : {"0012", "2412", "4415"}) {
        for (const bool closed : {true, false}) {
            const naca::Section section{digits, closed};
            const std::vector<PlanePoint> points = naca::Outline(section, 201);
            const std::optional<ArcSpline> spline = FitArcSpline(points);
            ASSERT_TRUE(spline);
            double worst = 0;
            for (std::size_t k = 0; k + 1 < points.size(); ++k) {
                for (const double t : {0.25, 0.5, 0.75}) {
                    const double s = spline->s[k] + t * (spline->s[k + 1] - spline->s[k]);
                    // The same fraction t is applied to the arc length and to the curve parameter.
                    // The 0.01 stands for one node step and belongs to the 201, so the two must
                    // change together.
                    const double u = naca::NodeParameter(k, 201) + t * 0.01;
                    worst = std::max(worst,
                                     naca::DistanceToCurve(section, SplinePosition(*spline, s), u));
                }
            }
            EXPECT_LT(worst, 2e-5) << digits << (closed ? " closed" : " open");
        }
    }
}

TEST(AirfoilSplineTest, RepeatedPointsAreOneKnot) {
    const std::vector<PlanePoint> arc = Arc();
    std::vector<PlanePoint> repeated;
    for (std::size_t k = 0; k < arc.size(); ++k) {
        repeated.push_back(arc[k]);
        if (k % 7 == 0) repeated.push_back(arc[k]);
        // Index 0 meets both conditions and gives three points in a row. In all 301 + 43 + 7 = 351
        // points go in, and 301 must remain.
        if (k % 50 == 0) repeated.push_back({arc[k].x + 1e-14, arc[k].y});  // below 1e-12
    }
    const ArcSpline once = *FitArcSpline(arc);
    const ArcSpline twice = *FitArcSpline(repeated);
    ASSERT_EQ(twice.at.size(), arc.size());
    EXPECT_EQ(twice.at, once.at);
    for (double s = 0; s < once.Length(); s += 0.1) {
        EXPECT_LT(Distance(SplinePosition(once, s), SplinePosition(twice, s)), 1e-12);
    }
}

TEST(AirfoilSplineTest, TooFewDistinctPointsOrANonFiniteValueHaveNoSpline) {
    EXPECT_FALSE(FitArcSpline({}));
    const std::vector<PlanePoint> one = {{1, 2}, {1, 2}, {1, 2}};
    EXPECT_FALSE(FitArcSpline(one));
    const std::vector<PlanePoint> infinite = {{0, 0}, {1, 0}, {HUGE_VAL, 1}};
    EXPECT_FALSE(FitArcSpline(infinite));
    const std::vector<PlanePoint> nan = {{0, 0}, {std::nan(""), 0}, {2, 1}};
    EXPECT_FALSE(FitArcSpline(nan));

    // Two points are a straight step, three a parabola-like curve through them.
    const std::vector<PlanePoint> two = {{0, 0}, {3, 4}};
    const ArcSpline line = *FitArcSpline(two);
    // The step is 5 long (3-4-5), so 2.5 is its midpoint.
    EXPECT_LT(Distance(SplinePosition(line, 2.5), {1.5, 2}), 1e-15);
    EXPECT_EQ(SplineCurvature(line, 1), 0);
    const std::vector<PlanePoint> three = {{0, 0}, {1, 1}, {2, 0}};
    const ArcSpline bend = *FitArcSpline(three);
    EXPECT_LT(Distance(SplinePosition(bend, bend.s[1]), {1, 1}), 1e-15);
    // The path rises and then falls, a right turn, hence negative as on the clockwise circle.
    EXPECT_LT(SplineCurvature(bend, bend.s[1]), 0);
}

TEST(AirfoilSplineTest, ArcLengthOfAPointOnOrBesideTheSpline) {
    // The open section keeps the two ends apart; if they met, 0 and Length() would be equally near
    // and the answer there ambiguous.
    const std::vector<PlanePoint> points = naca::Outline({"2412", false}, 61);
    const ArcSpline spline = *FitArcSpline(points);
    for (double s = 0; s <= spline.Length(); s += spline.Length() / 37) {
        const PlanePoint p = SplinePosition(spline, s);
        EXPECT_NEAR(ArcLengthOf(spline, p), s, 1e-9) << s;
        // Off the curve along its normal, by less than the radius of curvature.
        const PlanePoint d = SplineDerivative(spline, s);
        const double speed = std::hypot(d.x, d.y);
        // (-d.y, d.x) is the tangent turned a quarter left; dividing by the speed makes the offset
        // 1e-3 even where the derivative is not exactly of unit length.
        const PlanePoint off{p.x - 1e-3 * d.y / speed, p.y + 1e-3 * d.x / speed};
        EXPECT_NEAR(ArcLengthOf(spline, off), s, 1e-6) << s;
    }
    // Beyond an end the end is nearest.
    EXPECT_EQ(ArcLengthOf(spline, {2, 0.1}), 0);
}

// A traced outline: 6000 points with noise, fitted as it comes.
TEST(AirfoilSplineTest, SixThousandNoisyPoints) {
    // The fixed seed repeats the same noise on every run with a given standard library.
    std::mt19937 random(28);
    std::normal_distribution<double> noise(0, 1e-4);
    std::vector<PlanePoint> points = naca::Outline({"2412", false}, 6001);
    for (PlanePoint& p : points) p = {p.x + noise(random), p.y + noise(random)};
    const std::optional<ArcSpline> spline = FitArcSpline(points);
    ASSERT_TRUE(spline);
    ASSERT_EQ(spline->at.size(), points.size());
    // The last k is 61 * 97 = 5917, so k + 1 below still names a point; a stride dividing 6000
    // would reach the last point and index past it.
    for (std::size_t k = 0; k < points.size(); k += 97) {
        EXPECT_LT(Distance(SplinePosition(*spline, spline->s[k]), points[k]), 1e-12);
        const double mid = 0.5 * (spline->s[k] + spline->s[k + 1]);
        // Twenty times the noise's deviation: room for uneven spacing, but not for a segment that
        // swings far from its points.
        EXPECT_LT(Distance(SplinePosition(*spline, mid), points[k]), 2e-3);
        EXPECT_TRUE(std::isfinite(SplineCurvature(*spline, mid)));
    }
}

}  // namespace
}  // namespace vf
