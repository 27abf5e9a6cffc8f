#include "model/airfoil_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "geometry/half_couple.h"

namespace vf {
namespace {

using Points = std::vector<PlanePoint>;

// A NACA 00xx section of chord 1 in Selig order: from the upper trailing edge over the
// upper surface to the lower trailing edge, 2 * half points; `open` keeps the standard
// blunt edge of 0.00252 chord, otherwise the edge is one point.
Points Naca(bool open, int half = 40, double thickness = 0.12) {
    Points points;
    for (int k = 0; k <= 2 * half; ++k) {
        const double beta = M_PI * k / half;
        const double x = 0.5 * (1 + std::cos(beta));
        const double t = 5 * thickness *
                         (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                          (open ? 0.1015 : 0.1036) * x * x * x * x);
        points.push_back({x, k <= half ? t : -t});
    }
    if (!open) points.pop_back();  // the edge once, as a Selig file without the repeat
    return points;
}

Points Reversed(Points points) {
    std::reverse(points.begin(), points.end());
    return points;
}

Points RotatedBy(Points points, std::size_t by) {
    std::rotate(points.begin(), points.begin() + by, points.end());
    return points;
}

Points Circle(int sides) {
    Points points;
    for (int k = 0; k < sides; ++k) {
        points.push_back({std::cos(2 * M_PI * k / sides), std::sin(2 * M_PI * k / sides)});
    }
    return points;
}

// A square of side 1 with `perSide` points on each side, counter-clockwise.
Points Square(int perSide) {
    Points points;
    const PlanePoint corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    for (int c = 0; c < 4; ++c) {
        const PlanePoint a = corners[c], b = corners[(c + 1) % 4];
        for (int k = 0; k < perSide; ++k) {
            const double f = static_cast<double>(k) / perSide;
            points.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
        }
    }
    return points;
}

// A half couple as the deformations dialog makes it, from an octagonal fuselage section.
Points HalfCouple(int chamfer) {
    DrawingStore store;
    const ModelPoint octagon[] = {{100000, 100000}, {30000, 70000},    {0, 0},
                                  {30000, -70000},  {100000, -100000}, {170000, -70000},
                                  {200000, 0},      {170000, 70000}};
    Drawing& first = store.drawings[0];
    for (const ModelPoint& p : octagon) first.points[first.count++] = p;
    HalfCoupleChoice choice;
    choice.thickness = 10;
    choice.chamfer = chamfer;
    EXPECT_EQ(GenerateHalfCouple(store, choice, [] {}), HalfCoupleResult::kDone);
    Points points;
    for (int k = 0; k < first.count; ++k) {
        points.push_back(
            {static_cast<double>(first.points[k].x), static_cast<double>(first.points[k].y)});
    }
    return points;
}

TEST(AirfoilOutlineTest, TellsAirfoilsFromFormers) {
    Points seligClosedRepeat = Naca(false);
    seligClosedRepeat.push_back(seligClosedRepeat.front());
    Points openRepeat = Naca(true);
    openRepeat.push_back(openRepeat.front());
    // Lower point 1.000006, upper 0.999995: the lower one has the larger x.
    Points lowerLonger = Naca(true);
    lowerLonger.front().x = 0.999995;
    lowerLonger.back().x = 1.000006;
    // Clicked by hand: the last click short of the edge, on the lower surface.
    Points clickedShort = Naca(false);
    clickedShort.back() = {0.9999, -0.0002};
    Points doubled = Naca(true);
    doubled.insert(doubled.begin() + 40, doubled[40]);  // the leading edge twice
    // A flat back at the largest x, as tall as the shape is wide: a D, no trailing edge.
    Points dee = Circle(24);
    dee.erase(std::remove_if(dee.begin(), dee.end(), [](PlanePoint p) { return p.x > 0.01; }),
              dee.end());
    dee.insert(dee.begin(), {{0.5, -1}, {0.5, 1}});

    struct Case {
        const char* what;
        Points points;
        bool airfoil;
    } cases[] = {
        {"NACA, closed edge given once", Naca(false), true},
        {"NACA, closed edge repeated at the end", seligClosedRepeat, true},
        {"NACA, open edge", Naca(true), true},
        {"NACA, open edge closed by a repeated first point", openRepeat, true},
        {"NACA, open edge whose lower point has the larger x", lowerLonger, true},
        {"NACA, clicked short of the trailing edge", clickedShort, true},
        {"NACA, clockwise", Reversed(Naca(true)), true},
        {"NACA, starting on the upper surface", RotatedBy(Naca(true), 10), true},
        {"NACA, its leading edge doubled", doubled, true},
        // The nose's middle point turns by 84 degrees, its neighbours by 29 each.
        {"a 4 % NACA of 61 points: a coarse round nose", Naca(true, 30, 0.04), true},
        {"a 6 % NACA of 41 points, closed", Naca(false, 20, 0.06), true},
        {"a 12-sided circle turns by 30 degrees: no corner", Circle(12), false},
        {"an 8-sided circle turns by 45 degrees everywhere", Circle(8), false},
        {"a square of four points", Square(1), false},
        {"a square of many points", Square(10), false},
        {"a D whose flat back is no trailing edge", dee, false},
        {"a square-ended half couple", HalfCouple(0), false},
        {"a half couple with 45-degree ends", HalfCouple(2), false},
        {"a couple run out and back along a line", {{1, 0}, {0, 0}}, false},
        {"three points on a line", {{1, 0}, {0.5, 0}, {0, 0}}, false},
        {"a knife-edged triangle", {{1, 0.01}, {0, 0}, {1, -0.01}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsAirfoil(c.points), c.airfoil) << c.what;

    // The corner must be at the largest x: an airfoil mirrored left to right is a former.
    Points mirrored = Naca(false);
    for (PlanePoint& p : mirrored) p.x = -p.x;
    EXPECT_FALSE(IsAirfoil(mirrored));
}

TEST(AirfoilOutlineTest, FindsTheTrailingEdgeToStartFrom) {
    const Points open = Naca(true);  // 81 points, upper edge 0, lower edge 80
    struct Case {
        const char* what;
        Points points;
        std::size_t upper, lower;
        bool clockwise;
    } cases[] = {
        {"Selig order", open, 0, 80, false},
        {"clockwise: the walk runs backwards", Reversed(open), 80, 0, true},
        {"started on the upper surface", RotatedBy(open, 10), 71, 70, false},
        {"closed edge: one point", Naca(false), 0, 0, false},
    };
    for (const Case& c : cases) {
        const auto edge = FindTrailingEdge(c.points);
        ASSERT_TRUE(edge) << c.what;
        EXPECT_EQ(edge->upper, c.upper) << c.what;
        EXPECT_EQ(edge->lower, c.lower) << c.what;
        EXPECT_EQ(edge->clockwise, c.clockwise) << c.what;
        EXPECT_EQ(edge->Open(), c.upper != c.lower) << c.what;
    }

    // Copies of an edge point are left behind: the walk takes each edge point once.
    Points copies = open;
    copies.push_back(copies.front());                // the upper point repeated at the end
    copies.insert(copies.begin() + 80, copies[80]);  // the lower point doubled: 80, 81
    auto edge = FindTrailingEdge(copies);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->upper, 0u);
    EXPECT_EQ(edge->lower, 80u);
    // Backwards: the upper point at 0 and 82, the lower one at 1 and 2.
    edge = FindTrailingEdge(Reversed(copies));
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->upper, 82u);
    EXPECT_EQ(edge->lower, 2u);
}

TEST(AirfoilOutlineTest, CornerRule) {
    const PlanePoint o{0, 0};
    const auto turn = [&](double degrees) {
        const double a = degrees * M_PI / 180;
        return IsSharpCorner({-1, 0}, o, {std::cos(a), std::sin(a)});
    };
    EXPECT_FALSE(turn(0));
    EXPECT_FALSE(turn(39.9));
    EXPECT_TRUE(turn(40.1));
    EXPECT_TRUE(turn(-90));
    EXPECT_TRUE(turn(179));
    EXPECT_TRUE(turn(180)) << "a full reversal is the sharpest corner";
    EXPECT_FALSE(IsSharpCorner(o, o, {1, 0})) << "a side without length makes no corner";
}

}  // namespace
}  // namespace vf
