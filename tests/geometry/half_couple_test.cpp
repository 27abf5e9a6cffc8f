#include "geometry/half_couple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;

// Points behind the count are leftovers and stay out of the comparison.
Points Of(const Drawing& d) { return {d.points.begin(), d.points.begin() + d.count}; }

void Load(Drawing& d, const Points& points) {
    d.count = 0;
    for (const ModelPoint& p : points) d.points[d.count++] = p;
}

// An octagonal couple 200000 wide about the axis x = 100000, counter-clockwise from its top
// point on the axis, as a traced former is.
const Points kOctagon = {{100000, 100000},  {30000, 70000},   {0, 0},      {30000, -70000},
                         {100000, -100000}, {170000, -70000}, {200000, 0}, {170000, 70000}};

// Each journaled edit of a generation, with Drawing #1 as it was then.
struct Recorder {
    DrawingStore& store;
    std::vector<Points> states;
    // An edit of Drawing #2, such as its closing point, adds a state too, though only Drawing #1
    // is copied.
    void operator()() { states.push_back(Of(store.drawings[0])); }
};

TEST(HalfCoupleTest, ConstantThicknessRingWithA45DegreeChamfer) {
    DrawingStore store;
    Load(store.drawings[0], kOctagon);
    store.active = DrawingId::kSecond;
    Recorder journal{store, {}};
    HalfCoupleChoice choice;
    choice.thickness = 10;  // % of the width: a band of 20000
    choice.chamfer = 2;
    ASSERT_EQ(GenerateHalfCouple(store, choice, std::ref(journal)), HalfCoupleResult::kDone);
    EXPECT_EQ(store.active, DrawingId::kFirst);
    // Three points right of the axis deleted, ten appended, then each drawing's closing point.
    ASSERT_EQ(journal.states.size(), 3u + 1 + 5 + 1 + 2);
    EXPECT_EQ(journal.states[2],
              (Points{{0, 100000}, {-70000, 70000}, {-100000, 0}, {-70000, -70000}, {0, -100000}}))
        << "the left half, the axis on x = 0";
    const Points ring = journal.states[9];
    ASSERT_EQ(ring.size(), 12u);
    EXPECT_EQ(ring[5], (ModelPoint{10000, -90000})) << "lower chamfer: half a band up and right";
    EXPECT_EQ(ring[6], (ModelPoint{0, -80000})) << "the axis point one band inside";
    EXPECT_EQ(ring[8], (ModelPoint{-80000, 0})) << "the side point one band inside";
    EXPECT_EQ(ring[10], (ModelPoint{0, 80000}));
    EXPECT_EQ(ring[11], (ModelPoint{10000, 90000})) << "upper chamfer";
    for (int k : {7, 9}) {
        // The corners move by the band along their bisector: 20000 / sqrt 2 each way.
        EXPECT_NEAR(ring[k].x, -55858, 1) << k;
        EXPECT_NEAR(std::abs(ring[k].y), 55858, 1) << k;
    }

    const Points first = Of(store.drawings[0]);
    const Points second = Of(store.drawings[1]);
    ASSERT_EQ(first.size(), 13u);
    ASSERT_EQ(second.size(), 13u);
    EXPECT_EQ(first.back(), (ModelPoint{first[0].x - 1, first[0].y - 1})) << "closing point";
    EXPECT_EQ(second.back(), (ModelPoint{second[0].x - 1, second[0].y - 1}));
    int lowest = first[0].y;
    int leftmost = first[0].x;
    for (std::size_t k = 0; k + 1 < first.size(); ++k) {
        lowest = std::min(lowest, first[k].y);
        leftmost = std::min(leftmost, first[k].x);
    }
    EXPECT_EQ(lowest, 0) << "laid flat on the origin";
    EXPECT_EQ(leftmost, 0);
    for (const ModelPoint& p : second) EXPECT_NE(p.y, 0) << "the mating half's tips are lifted";
}

// Both bevelled ends keep their angle against the axis, and the mating half's notch takes
// the tip: laid flat, the axis is an edge just above the tips; Drawing #2 brought back over
// Drawing #1 and folded about that edge must hold each tip and its two corners exactly.
TEST(HalfCoupleTest, ChamferAngleAndTheHalvesFit) {
    struct Case {
        int chamfer;
        double degrees;
    };
    for (const Case c : {Case{1, 30}, Case{2, 45}}) {
        DrawingStore store;
        Load(store.drawings[0], kOctagon);
        HalfCoupleChoice choice;
        choice.thickness = 10;  // a band of 20000
        choice.chamfer = c.chamfer;
        ASSERT_EQ(GenerateHalfCouple(store, choice, [] {}), HalfCoupleResult::kDone);
        Points first = Of(store.drawings[0]);
        Points second = Of(store.drawings[1]);
        first.pop_back();  // the closing points
        second.pop_back();
        const int n = static_cast<int>(first.size());
        int width = 0;
        for (const ModelPoint& p : first) width = std::max(width, p.x);
        int tips = 0;
        for (int k = 0; k < n; ++k) {
            const ModelPoint tip = first[static_cast<std::size_t>(k)];
            if (tip.y != 0) continue;
            ++tips;
            const ModelPoint before = first[static_cast<std::size_t>((k + n - 1) % n)];
            const ModelPoint after = first[static_cast<std::size_t>((k + 1) % n)];
            ASSERT_EQ(before.y, after.y) << "both corners on the axis edge";
            const double across = before.y - tip.y;
            const double along = std::abs(after.x - before.x) * 0.5;
            EXPECT_NEAR(std::atan(across / along) * 57.29577951471995, c.degrees, 0.01)
                << "chamfer " << c.chamfer;
            const int edge = before.y;
            for (const ModelPoint p : {before, tip, after}) {
                const ModelPoint mate{2 * width + 20000 - p.x, 2 * edge - p.y};
                EXPECT_NE(std::find(second.begin(), second.end(), mate), second.end())
                    << "chamfer " << c.chamfer << ": no notch point for (" << p.x << ", " << p.y
                    << ")";
            }
        }
        EXPECT_EQ(tips, 2) << "chamfer " << c.chamfer;
    }
}

TEST(HalfCoupleTest, AxisFoundOrMade) {
    struct Case {
        const char* what;
        Points outline;
        Points left;  // the left half after the axis is put on x = 0
    };
    // First case: the middle of 0 to 200 is 100, and 101 and 99 both count as on it, so 100 is
    // subtracted and the point that lands on 1 goes. Second: only 100 is on the middle, so the
    // axis is (120 + 100) / 2 = 110, and the top and bottom points are moved onto it. Third: no
    // point is at the middle, 20, so the axis is (10 + 40) / 2 = 25 and the point at 26 lands on
    // 1.
    const Case cases[] = {
        {"two points at the middle and one off it keep the middle; the one right of it goes",
         {{101, 50}, {0, 0}, {99, -50}, {200, 0}},
         {{-100, 0}, {-1, -50}}},
        {"one point on the middle: halfway between top and bottom",
         {{120, 50}, {0, 0}, {100, -40}, {200, 0}},
         {{0, 50}, {-110, 0}, {0, -40}}},
        {"a point one unit right of the made axis goes",
         {{10, 50}, {0, 0}, {40, -50}, {26, 0}},
         {{0, 50}, {-25, 0}, {0, -50}}},
    };
    for (const Case& c : cases) {
        DrawingStore store;
        Load(store.drawings[0], c.outline);
        Recorder journal{store, {}};
        HalfCoupleChoice choice;
        choice.thickness = 1;
        // The result code is not looked at, since only the half recorded before the first append
        // matters here.
        GenerateHalfCouple(store, choice, std::ref(journal));
        // The first append, after the removals, shows the half.
        const std::size_t removed = c.outline.size() - c.left.size();
        ASSERT_GT(journal.states.size(), removed) << c.what;
        // states[0] follows the first removal, so index removed is the state after the first
        // append. It holds one point more than the half, hence the comparison of a prefix below.
        const Points after = journal.states[removed];
        EXPECT_EQ(Points(after.begin(), after.begin() + c.left.size()), c.left) << c.what;
    }
}

TEST(HalfCoupleTest, HomotheticInnerPointsAreScaledAboutTheAxisOrigin) {
    DrawingStore store;
    Load(store.drawings[0],
         {{0, 50000}, {-30000, 20000}, {-60000, 0}, {0, -50000}, {60000, 0}, {30000, 20000}});
    Recorder journal{store, {}};
    HalfCoupleChoice choice;
    // Here the thickness acts as the scale: 80 % takes the axis point from 50000 to 40000, so the
    // band there is 10000 and the chamfer point sits 5000 up.
    choice.thickness = 80;
    choice.homothetic = true;
    ASSERT_EQ(GenerateHalfCouple(store, choice, std::ref(journal)), HalfCoupleResult::kDone);
    // Two removed, then the lower chamfer point and the inner path from the bottom up.
    const Points ring = journal.states[2 + 1 + 4];
    EXPECT_EQ(ring[4], (ModelPoint{0, -45000})) << "e = 10000: no chamfer, half a band up";
    EXPECT_EQ(ring[5], (ModelPoint{0, -40000})) << "the lower axis point one band inside";
    EXPECT_EQ(ring[6], (ModelPoint{-48000, 0}));
    EXPECT_EQ(ring[7], (ModelPoint{-24000, 16000})) << "(-30000, 20000) scaled by 0.8";
}

TEST(HalfCoupleTest, OffsetCornerPointAtAVerticalSide) {
    // The three points lie on one vertical line, so there is no bend to follow; the point moves
    // straight right by 100, from -1000 to -900.
    const auto p = OffsetCornerPoint({-1000, 1000}, {-1000, 0}, {-1000, -1000}, 100, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (ModelPoint{-900, 0}));
    // A band of 100 from x = -50 would cross the axis, so x is held at 0.
    const auto limited = OffsetCornerPoint({-1000, 1000}, {-50, 0}, {-50, -1000}, 100, 0);
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->x, 0) << "never past the axis";
}

TEST(HalfCoupleTest, RefusalsChangeNothingAndJournalNothing) {
    struct Case {
        const char* what;
        Points outline;
        HalfCoupleChoice choice;
        HalfCoupleResult result;
    };
    HalfCoupleChoice huge;
    huge.thickness = 1e12;
    HalfCoupleChoice bar;
    bar.reinforcement = 1;
    bar.thickness = 300;  // a band wider than the couple: no point below it
    const Case cases[] = {
        {"two points", {{0, 1}, {5, 0}}, {}, HalfCoupleResult::kTooFewPoints},
        {"a band beyond any coordinate", kOctagon, huge, HalfCoupleResult::kNoSolution},
        {"no point below the bar", kOctagon, bar, HalfCoupleResult::kNoSolution},
    };
    for (const Case& c : cases) {
        DrawingStore store;
        Load(store.drawings[0], c.outline);
        // Drawing #2 gets a point of its own, so that clearing it before the refusal would show.
        Load(store.drawings[1], {{7, 7}});
        int journaled = 0;
        EXPECT_EQ(GenerateHalfCouple(store, c.choice, [&] { ++journaled; }), c.result) << c.what;
        EXPECT_EQ(Of(store.drawings[0]), c.outline) << c.what;
        EXPECT_EQ(Of(store.drawings[1]), (Points{{7, 7}})) << c.what;
        EXPECT_EQ(journaled, 0) << c.what;
    }

    // 3000 points on the left half need twice as many and more: beyond a drawing.
    DrawingStore store;
    Drawing& d = store.drawings[0];
    d.count = 0;
    d.points[d.count++] = {0, 100000};
    // With the top and bottom points this makes 3501 points at or left of x = 0. The middle of the
    // width, about 23250, has no point near it, so the axis falls on x = 0 and only the point at
    // 50000 is to its right. Twice 3501 is 7002, more than the 6000 a drawing holds.
    for (int k = 1; k < 3500; ++k) d.points[d.count++] = {-k, 100000 - k * 50};
    d.points[d.count++] = {0, -100000};
    d.points[d.count++] = {50000, 0};
    const Points before = Of(d);
    EXPECT_EQ(GenerateHalfCouple(store, {}, [] {}), HalfCoupleResult::kPointLimit);
    EXPECT_EQ(Of(store.drawings[0]), before);
}

}  // namespace
}  // namespace vf
