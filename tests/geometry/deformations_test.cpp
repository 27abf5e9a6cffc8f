/*
 * Checks the steps that change a whole drawing: scaling, projecting, moving, recentring, rotating
 * and reversing. Make and Of convert between point lists and a Drawing, so each case states the
 * points before and after. A step works in place on integer coordinates, and apart from
 * ReverseOrder its result is checked as a bool: true when the change was made, false when a point
 * would leave the 32-bit range and the drawing stays as it was.
 */
#include "geometry/deformations.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;

Drawing Make(const Points& points) {
    Drawing d;
    for (const ModelPoint& p : points) d.points[d.count++] = p;
    return d;
}

// Only the first count entries belong to the drawing; what the array holds behind them is not
// compared.
Points Of(const Drawing& d) { return {d.points.begin(), d.points.begin() + d.count}; }

TEST(DeformationsTest, StepsAsTheDialogMakesThem) {
    struct Case {
        const char* what;
        Points before;
        std::function<bool(Drawing&)> step;
        Points after;
    };
    // Results are rounded to integers after each step, so a zoom and its inverse need not cancel
    // exactly. Projection multiplies by the sine of the angle: 100000 * sin 89 = 99984.8, stored
    // as 99985. In the rotation by 180 degrees the box middle (1.5, 0.5) is cut to (1, 0), which
    // sends (0, 0) to (2, 0).
    const Case cases[] = {
        {"vertical stretch up: 5.5 rounds away from zero",
         {{1000, 5}, {0, -5}},
         [](Drawing& d) { return ScalePoints(d, 1, 1.1); },
         {{1000, 6}, {0, -6}}},
        {"zoom up then down on (1, 1)",
         {{1, 1}},
         [](Drawing& d) {
             // 1 grows to 1.1 and rounds to 1, then shrinks to 0.909 and rounds to 1 again. The
             // second step runs only if the first succeeded.
             return ScalePoints(d, 1.1, 1.1) &&
                    ScalePoints(d, 0.9090909090909091, 0.9090909090909091);
         },
         {{1, 1}}},
        {"zoom up on (15, 15)",
         {{15, 15}},
         [](Drawing& d) { return ScalePoints(d, 1.1, 1.1); },
         {{17, 17}}},
        {"and down again",
         {{17, 17}},
         [](Drawing& d) { return ScalePoints(d, 0.9090909090909091, 0.9090909090909091); },
         {{15, 15}}},
        {"projection by 30 degrees",
         {{1000, 7}},
         [](Drawing& d) { return ProjectX(d, 30); },
         {{500, 7}}},
        {"projection by -30 degrees",
         {{1000, 7}},
         [](Drawing& d) { return ProjectX(d, -30); },
         {{-500, 7}}},
        {"projection by 0 flattens onto the axis",
         {{1000, 7}, {-3, 2}},
         [](Drawing& d) { return ProjectX(d, 0); },
         {{0, 7}, {0, 2}}},
        {"projection by 89 degrees barely changes",
         {{100000, 7}},
         [](Drawing& d) { return ProjectY(d, 89) && ProjectX(d, 89); },
         {{99985, 7}}},
        {"projection by 90 degrees changes nothing",
         {{100000, 7}},
         [](Drawing& d) { return ProjectX(d, 90); },
         {{100000, 7}}},
        {"recentring puts the bounding box on the origin",
         {{300, -20}, {100, 40}},
         [](Drawing& d) { return MoveToOrigin(d); },
         {{200, 0}, {0, 60}}},
        {"moves are exact",
         {{1, 2}},
         [](Drawing& d) { return MovePoints(d, -1000, 10000); },
         {{-999, 10002}}},
        {"rotation by 90 about the middle",
         {{0, 0}, {200, 0}},
         [](Drawing& d) { return RotateDrawing(d, 90); },
         {{100, -100}, {100, 100}}},
        {"rotation: odd sums truncate the middle, a point on it stays",
         {{0, 0}, {3, 1}, {1, 0}},
         [](Drawing& d) { return RotateDrawing(d, 180); },
         {{2, 0}, {-1, -1}, {1, 0}}},
        {"rotation by 360 gives the points back",
         {{0, 0}, {200, 0}, {50, 70}},
         [](Drawing& d) { return RotateDrawing(d, 360); },
         {{0, 0}, {200, 0}, {50, 70}}},
        {"an empty drawing stays empty",
         {},
         [](Drawing& d) { return RotateDrawing(d, 45) && MoveToOrigin(d); },
         {}},
    };
    for (const Case& c : cases) {
        Drawing d = Make(c.before);
        // True is expected even where nothing moves, as for the empty drawing.
        EXPECT_TRUE(c.step(d)) << c.what;
        EXPECT_EQ(Of(d), c.after) << c.what;
    }
}

TEST(DeformationsTest, ReversingSwapsEndsAndKeepsTheMiddle) {
    // With an odd count the middle point has no partner and stays where it is; a single point is
    // the smallest such case.
    Drawing d = Make({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    ReverseOrder(d);
    EXPECT_EQ(Of(d), (Points{{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}));
    Drawing one = Make({{7, 8}});
    ReverseOrder(one);
    EXPECT_EQ(Of(one), (Points{{7, 8}}));
}

TEST(DeformationsTest, AStepOutOfRangeChangesNothing) {
    struct Case {
        Points before;
        std::function<bool(Drawing&)> step;
    };
    // Each case passes 2147483647 at one point: 2000000000 * 1.5 is 3000000000, and recentring the
    // last one would need x = 4294967295. In the move, (-5, 7) could be shifted but the point
    // after it could not, so the first must not be left changed.
    const Case cases[] = {
        {{{2000000000, 1}, {-5, 7}}, [](Drawing& d) { return ScalePoints(d, 1.5, 1); }},
        {{{-5, 7}, {2000000000, 1}}, [](Drawing& d) { return MovePoints(d, 200000000, 0); }},
        {{{INT32_MAX, 0}, {INT32_MAX, 1000000000}},
         [](Drawing& d) { return RotateDrawing(d, 90); }},
        {{{INT32_MIN, 0}, {INT32_MAX, 0}}, [](Drawing& d) { return MoveToOrigin(d); }},
    };
    for (const Case& c : cases) {
        Drawing d = Make(c.before);
        EXPECT_FALSE(c.step(d));
        EXPECT_EQ(Of(d), c.before) << "the first point was reachable, the second was not";
    }
}

}  // namespace
}  // namespace vf
