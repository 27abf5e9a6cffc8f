/*
 * Checks the arithmetic that places segment ends and arc points, where lengths and radii come in
 * pixels and points are stored at 1000 units to the pixel. Arcs go through the Arc helper, which
 * checks the result code and hands back the points. The long-arc test recomputes each point with
 * PolarPoint, so it leans on the separate PolarPoint test. Stored points are compared exactly,
 * since truncation toward zero is part of the result; tolerances are kept for angles and
 * single-precision values.
 */
#include "geometry/drawing_tools.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "base/numeric.h"

namespace vf {
namespace {

TEST(SegmentEndTest, LengthInPixelsAtAnAngleTruncatedTowardZero) {
    struct Case {
        ModelPoint from;
        int length;
        int degrees;
        ModelPoint end;
    };
    const Case cases[] = {
        {{0, 0}, 40, 90, {0, 40000}},         {{0, 0}, 40, 0, {40000, 0}},
        {{0, 0}, 40, 180, {-40000, 0}},       {{0, 0}, 40, 270, {0, -40000}},
        {{1000, 2000}, 10, 45, {8071, 9071}},  // 7071.07 each way
        {{0, 0}, -10, 0, {-10000, 0}},         // a negative length points backwards
        {{10000, 0}, 10, 0, {20000, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentEnd(c.from, c.length, c.degrees), c.end)
            << c.length << " at " << c.degrees << " from " << c.from.x << "," << c.from.y;
    }
}

// The limit itself is allowed: one pixel adds 1000, so a start at INT_MAX - 1000 ends on INT_MAX,
// while one at INT_MAX - 10 would pass it by 990.
TEST(SegmentEndTest, AnEndBeyondTheCoordinateRangeIsRefused) {
    EXPECT_FALSE(SegmentEnd({0, 0}, INT_MAX, 0));
    EXPECT_FALSE(SegmentEnd({INT_MAX - 10, 0}, 1, 0));
    EXPECT_EQ(SegmentEnd({INT_MAX - 1000, 0}, 1, 0), (ModelPoint{INT_MAX, 0}));
}

TEST(PolarPointTest, SinglePrecisionPointOnTheCircle) {
    const FloatPoint p = PolarPoint(100.0f, -50.0f, 10.0f, 90.0f);
    EXPECT_NEAR(p.x, 100.0f, 1e-4);
    EXPECT_FLOAT_EQ(p.y, -40.0f);
    const FloatPoint q = PolarPoint(0.0f, 0.0f, 10000.0f, -45.0f);
    EXPECT_EQ(static_cast<int>(q.x), 7071);
    EXPECT_EQ(static_cast<int>(q.y), -7071);
}

// Expects the result code without asserting it, so the points come back either way and a caller
// can check that a refused request left none. room is the most points the call may add.
std::vector<ModelPoint> Arc(ModelPoint before, ModelPoint at, int amplitude, int radius, int n,
                            ArcResult expected = ArcResult::kDone, int room = 6000) {
    std::vector<ModelPoint> out;
    EXPECT_EQ(TangentArc(before, at, {amplitude, radius, n}, room, out), expected);
    return out;
}

TEST(TangentArcTest, QuarterCirclesBothWaysEndOnTheirEndAndDoNotRepeatTheStart) {
    using P = std::vector<ModelPoint>;
    // Clockwise: centre (0, -10000), angles 405 and 360.
    EXPECT_EQ(Arc({-10000, 0}, {0, 0}, -90, 10, 2), (P{{7071, -2928}, {10000, -10000}}));
    // Counter-clockwise: centre (0, 10000), angles -45 and 0.
    EXPECT_EQ(Arc({-10000, 0}, {0, 0}, 90, 10, 2), (P{{7071, 2928}, {10000, 10000}}));
    // One step of 180 degrees goes from -90 to 90 about (0, 10000), so the single point is
    // opposite the start.
    EXPECT_EQ(Arc({-10000, 0}, {0, 0}, 180, 10, 1), (P{{0, 20000}}));
}

// The angle of the chord from a to b, in degrees.
double ChordDegrees(ModelPoint a, ModelPoint b) {
    return std::atan2(static_cast<double>(b.y) - a.y, static_cast<double>(b.x) - a.x) *
           kDegreesPerRadian;
}

// Brings a difference of angles into -180 to 180, so that 359.9 counts as -0.1 and can be compared
// with 0.
double Wrapped(double degrees) { return std::remainder(degrees, 360.0); }

TEST(TangentArcTest, EveryAmplitudeLeavesTheLastSegmentTangentiallyOnThePolarCircle) {
    const ModelPoint before{1000, 2000};
    const ModelPoint at{31000, 17000};
    const double phi = std::atan2(15000.0, 30000.0);
    const int radius = 50;
    const int n = 60;
    for (int amplitude : {90, 30, 135, 360, -45, -90, -200}) {
        SCOPED_TRACE(amplitude);
        const std::vector<ModelPoint> arc = Arc(before, at, amplitude, radius, n);
        ASSERT_EQ(arc.size(), static_cast<std::size_t>(n));
        // Each point is the polar conversion of its angle about the centre on the normal.
        const double turn = amplitude < 0 ? phi + kPi : phi;
        // The half turn added for a negative amplitude flips both signs here, which puts the
        // centre on the other side of the segment.
        const float cx = static_cast<float>(at.x - 50000.0 * std::sin(turn));
        const float cy = static_cast<float>(at.y + 50000.0 * std::cos(turn));
        // Either way this angle points from the centre back to the joint, as 270 is -90 plus a
        // full turn. In the clockwise quarter above, turn is 180 degrees, so the start is 450 and
        // two steps of -45 give 405 and 360.
        const double start = turn * kDegreesPerRadian + (amplitude < 0 ? 270 : -90);
        for (int k = 1; k <= n; ++k) {
            const FloatPoint p =
                PolarPoint(cx, cy, 50000.0f, static_cast<float>(start + k * double(amplitude) / n));
            ASSERT_EQ(arc[k - 1],
                      (ModelPoint{static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)}))
                << "point " << k;
        }
        // The first chord turns half a step from the segment's direction: the arc is
        // tangent to it at the joint, within the rounding of the coordinates.
        const double step = static_cast<double>(amplitude) / n;
        // With 90 degrees in 60 steps, the first chord is 0.75 degrees off the segment and the
        // last one 89.25.
        EXPECT_NEAR(Wrapped(ChordDegrees(at, arc[0]) - step / 2 - phi * kDegreesPerRadian), 0.0,
                    0.2);
        // And the last chord ends the amplitude.
        EXPECT_NEAR(Wrapped(ChordDegrees(arc[n - 2], arc[n - 1]) - (amplitude - step / 2) -
                            phi * kDegreesPerRadian),
                    0.0, 0.2);
    }
}

TEST(TangentArcTest, RequestsThatDrawNothingOrTooMuchAddNothing) {
    struct Case {
        int amplitude, radius, n, room;
        ArcResult result;
    };
    // Room is inclusive: 4 points fit in a room of 4, 5 do not. The last radius leaves the 32-bit
    // range once multiplied by 1000.
    const Case cases[] = {
        {0, 10, 5, 6000, ArcResult::kBadRequest},   // no amplitude: the walk never ends
        {90, 10, 0, 6000, ArcResult::kBadRequest},  // no point
        {90, 10, -3, 6000, ArcResult::kBadRequest},
        {90, 0, 5, 6000, ArcResult::kBadRequest},  // every point on the current one
        {90, -10, 5, 6000, ArcResult::kBadRequest},
        {90, 10, 6001, 6000, ArcResult::kTooMany},
        {90, 10, 5, 4, ArcResult::kTooMany},
        {90, 10, INT_MAX, 6000, ArcResult::kTooMany},  // refused before anything is made
        {90, 10, 4, 4, ArcResult::kDone},
        {90, INT_MAX, 4, 6000, ArcResult::kOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amplitude << " " << c.radius << " " << c.n);
        const std::vector<ModelPoint> arc =
            Arc({0, 0}, {1000, 0}, c.amplitude, c.radius, c.n, c.result, c.room);
        EXPECT_EQ(arc.size(), c.result == ArcResult::kDone ? std::size_t(c.n) : 0u);
    }
}

}  // namespace
}  // namespace vf
