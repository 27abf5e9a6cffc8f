/*
 * Checks the editing of a drawing's points through the session's active drawing and, at the end,
 * on bare Drawing objects. A typical test loads points, runs a command, passes its result to
 * ShowOutcome, which gives true or false and goes with the error box of a refusal, then reads back
 * the points, currentPoint and the journal counter. The nearest-point search is checked twice: by
 * hand-made cases for its rules, and by random drawings against a second implementation,
 * FindNearestPointByTolerance. Expected values are exact integers, so rounding and 32-bit limits
 * are part of what is held fixed.
 */
#include "model/drawing_store.h"

#include <random>
#include <vector>

#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "model/view_transform.h"
#include "support/drawing_points.h"
#include "support/nearest_reference.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

class DrawingStoreTest : public ProgramTest {
  protected:
    // Overwrites the active drawing from slot 0 and sets its count to the number of points given.
    // Slots behind the new count keep what they held, and currentPoint and the journal are left
    // alone, so a test that depends on those sets or reads them itself.
    void Load(std::initializer_list<ModelPoint> points) {
        Drawing& d = ActiveDrawing(session.store);
        d.count = 0;
        for (const ModelPoint& p : points) d.points[d.count++] = p;
    }

    // Reads whichever drawing is active at the moment of the call, so a change of
    // session.store.active changes what this returns.
    std::vector<ModelPoint> Points() { return PointsOf(ActiveDrawing(session.store)); }
};

TEST_F(DrawingStoreTest, NearestPointRules) {
    EXPECT_EQ(FindNearestPoint(session.store, 0, 0), -1) << "empty drawing";

    // Distances 0 and 1 count as equal: the higher index wins.
    Load({{9, 9}, {9, 9}, {9, 9}, {0, 0}, {9, 9}, {9, 9}, {9, 9}, {1, -1}});
    // Distance is the larger of |dx| and |dy|: (1, -1) is 1 away, and (2000, -2000) below is 2000
    // away, not 2828. Index 3 lies exactly on the pointer, yet index 7 at distance 1 ties with it
    // and wins.
    EXPECT_EQ(FindNearestPoint(session.store, 0, 0), 7);

    Load({{2000, -2000}});
    EXPECT_EQ(FindNearestPoint(session.store, 0, 0), 0) << "distance 2000 is within reach";
    Load({{2001, 0}});
    EXPECT_EQ(FindNearestPoint(session.store, 0, 0), -1) << "distance 2001 is not";

    // Among equal distances the highest index wins; a nearer point beats it.
    Load({{5, 500}, {500, 0}, {-500, 3}, {0, 499}});
    EXPECT_EQ(FindNearestPoint(session.store, 0, 0), 3);
}

TEST_F(DrawingStoreTest, SinglePassMatchesTheToleranceWalk) {
    // The fixed seed repeats the same drawings on each run with the same standard library, so the
    // trial number in a failure message is enough to find the case again.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> near(-2500, 2500);
    std::uniform_int_distribution<int> size(0, 40);
    // One drawing serves the whole loop. After a long trial a shorter one leaves old points behind
    // its count, and a search that read past the count could pick one of them.
    Drawing d;
    for (int trial = 0; trial < 3000; ++trial) {
        // A size of 0 is drawn too, which covers the empty drawing.
        d.count = size(random);
        for (int k = 0; k < d.count; ++k) {
            // Few distinct values, so that ties and distance-0/1 pairs are frequent.
            d.points[k] = {near(random) / 500 * 500 + near(random) % 3,
                           near(random) / 500 * 500 + near(random) % 3};
        }
        // The pointer stays within -2 to 2 on each axis, the same small offsets the points have
        // around multiples of 500, so exact hits and points 1 away both occur.
        const int x = near(random) % 3;
        const int y = near(random) % 3;
        ASSERT_EQ(FindNearestPointIn(d, x, y), FindNearestPointByTolerance(d, x, y))
            << "trial " << trial;
    }
}

// Long drawings, with the best points at every place in them (the first and last of a run
// of points, either side of any grouping of points the search may make), near the pointer
// or out of reach, and coordinates at the ends of the 32-bit range around it.
TEST_F(DrawingStoreTest, SinglePassMatchesTheToleranceWalkOnLongDrawings) {
    std::mt19937 random(2468);
    std::uniform_int_distribution<int> spread(-2200, 2200);
    std::uniform_int_distribution<int> small(-2, 2);
    std::uniform_int_distribution<int> size(0, 700);
    std::uniform_int_distribution<int> kind(0, 9);
    struct Query {
        std::int32_t x, y;
    };
    // The two corner queries put the pointer where a coordinate difference can need 33 bits; the
    // origin is the ordinary case. The trials take the three in turn.
    constexpr Query kQueries[] = {{0, 0}, {INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}};
    Drawing d;
    for (int trial = 0; trial < 400; ++trial) {
        const Query q = kQueries[trial % 3];
        // Trials 0, 50, 100 and so on use a completely full drawing; the others have at most 700
        // points.
        d.count = trial % 50 == 0 ? kMaxPoints : size(random);
        for (int k = 0; k < d.count; ++k) {
            // Mostly out of reach, some within it, a few exactly on the pointer or 1 away.
            const int c = kind(random);
            // For c below 6 dx is 2800 to 7200, beyond the reach of 2000 whatever dy is. For 6 to
            // 8 both offsets go up to 2200 either way, so some points fall just outside. For 9
            // both are at most 2, which makes the ties.
            const std::int64_t dx = c < 6   ? 5000 + spread(random)
                                    : c < 9 ? spread(random)
                                            : small(random);
            const std::int64_t dy = c < 9 ? spread(random) : small(random);
            // The sum is made in 64 bits and then reduced modulo 2^32, as a signed 32-bit sum
            // would overflow. From INT32_MAX, an offset of 2 lands on INT32_MIN + 1: a point
            // almost 2^32 away, which a search subtracting in 32 bits would take for one at
            // distance 2.
            const auto wrap = [](std::int64_t v) {
                return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
            };
            d.points[k] = {wrap(q.x + dx), wrap(q.y + dy)};
        }
        ASSERT_EQ(FindNearestPointIn(d, q.x, q.y), FindNearestPointByTolerance(d, q.x, q.y))
            << "trial " << trial << ", " << d.count << " points";
    }
}

TEST_F(DrawingStoreTest, NearestPointSurvivesExtremeCoordinates) {
    Load({{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}});
    // Point 0 is 2^32 - 1 away on both axes; a 32-bit difference would wrap to 1 and bring it
    // within reach.
    EXPECT_EQ(FindNearestPoint(session.store, INT32_MAX, INT32_MIN), 1);
    // Here |INT32_MIN| is 2^31, one more than a 32-bit int holds, so the distance needs a wider
    // type to come out as beyond reach.
    EXPECT_EQ(FindNearestPoint(session.store, 0, 0), -1);
}

TEST_F(DrawingStoreTest, IntermediatePoint) {
    Load({{0, 0}, {100, 50}});
    // Index 0 has no point before it, so the first segment is extended backwards by its own
    // length: 2 * 0 - 100 = -100 and 2 * 0 - 50 = -50.
    EXPECT_EQ(IntermediatePoint(session, 0), (ModelPoint{-100, -50}));
    Load({{-3, 5}, {0, 0}});
    // Other indices give the middle of the segment that ends there: (-3 + 0) / 2 is -1, where
    // rounding down would give -2, and (5 + 0) / 2 is 2.
    EXPECT_EQ(IntermediatePoint(session, 1), (ModelPoint{-1, 2})) << "sums truncate toward zero";
    Load({{7, 8}});
    EXPECT_EQ(IntermediatePoint(session, 0), (ModelPoint{7, 8}))
        << "one point: no segment to extend";
}

TEST_F(DrawingStoreTest, InsertAndDelete) {
    Load({{1, 1}, {2, 2}});
    session.store.currentPoint = 1;
    ASSERT_TRUE(ShowOutcome(session, InsertPointAfter(session, -1, 9, 9)));
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{9, 9}, {1, 1}, {2, 2}}));
    // An insertion leaves currentPoint on the anchor, the point before the new one, and not on the
    // new point; -1 means before the first.
    EXPECT_EQ(session.store.currentPoint, -1);

    ASSERT_TRUE(ShowOutcome(session, InsertPointAfter(session, 1, 5, 5)));
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{9, 9}, {1, 1}, {5, 5}, {2, 2}}));
    EXPECT_EQ(session.store.currentPoint, 1);

    // A stale anchor past the end appends instead of writing beyond the count.
    ASSERT_TRUE(ShowOutcome(session, InsertPointAfter(session, 57, 6, 6)));
    EXPECT_EQ(Points().back(), (ModelPoint{6, 6}));
    // The anchor 57 was clamped to 3, the last index of the four points there were, and
    // currentPoint takes the clamped value.
    EXPECT_EQ(session.store.currentPoint, 3);

    const int snapshots = session.journal.counter;
    ShowOutcome(session, DeletePoint(session, 4));
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{9, 9}, {1, 1}, {5, 5}, {2, 2}}));
    ShowOutcome(session, DeletePoint(session, 0));
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{1, 1}, {5, 5}, {2, 2}}));
    EXPECT_EQ(session.journal.counter, snapshots + 2) << "deleting is journaled, inserting is not";
}

TEST_F(DrawingStoreTest, FullDrawingRefusesMorePoints) {
    // Raising the count is enough to make the drawing full; the contents of the points play no
    // part in the refusal.
    ActiveDrawing(session.store).count = kMaxPoints;
    ShowOutcome(session, AddClickedPoint(session, 5, 5));
    EXPECT_EQ(ActiveDrawing(session.store).count, kMaxPoints);
    EXPECT_FALSE(ShowOutcome(session, InsertPointAfter(session, 3, 5, 5)));
    EXPECT_EQ(ActiveDrawing(session.store).count, kMaxPoints);
    // One box for the refused click and one for the refused insertion.
    ASSERT_EQ(scripted::Platform().messageBoxes.size(), 2u);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
    EXPECT_EQ(scripted::LastMessageBox().title, "Erreur");
}

TEST_F(DrawingStoreTest, AddClickedPoint) {
    ShowOutcome(session, AddClickedPoint(session, -1, 0));
    EXPECT_EQ(ActiveDrawing(session.store).count, 0) << "left of the origin";
    ShowOutcome(session, AddClickedPoint(session, 0, 7));
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{0, 7}}));
    // Unlike an insertion, a click makes the new point itself the current one. The click at x = 0
    // also shows that the limit is x >= 0.
    EXPECT_EQ(session.store.currentPoint, 0);
    EXPECT_EQ(session.journal.counter, 1);
}

TEST_F(DrawingStoreTest, MirrorDuplicate) {
    Load({{0, 0}, {100, 50}, {200, 0}});
    ShowOutcome(session, MirrorDuplicate(session, 10));
    // The gap is a percentage of the highest y: 10 % of 50 is 5. The points move up by 5, then
    // their mirror images below the axis follow in reverse order, so the outline runs on from
    // (200, 5) to (200, -5).
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{
                            {0, 5}, {100, 55}, {200, 5}, {200, -5}, {100, -55}, {0, -5}}));

    // A gap beyond the 32-bit product of the highest y and the percentage.
    Load({{0, 0}, {100, 1000000}});
    // 1000000 * 3000 is 3e9, above INT32_MAX, though the gap after the division by 100 is 30000000
    // and fits. The product has to be made in a wider type.
    ShowOutcome(session, MirrorDuplicate(session, 3000));
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{
                            {0, 30000000}, {100, 31000000}, {100, -31000000}, {0, -30000000}}));

    // More than half the capacity: refused, the drawing unchanged.
    ActiveDrawing(session.store).count = 3001;
    // Doubling 3001 points would need 6002 slots, so even a gap of 0 is refused.
    ShowOutcome(session, MirrorDuplicate(session, 0));
    EXPECT_EQ(ActiveDrawing(session.store).count, 3001);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
}

TEST_F(DrawingStoreTest, MirrorHorizontallyAndTranslate) {
    Load({{1, 2}, {3, -4}});
    ShowOutcome(session, MirrorHorizontally(session));
    TranslateDrawing(session, 10, -10);
    // The mirror negates y and keeps x: (3, -4) becomes (3, 4), then the shift by (10, -10) gives
    // (13, -6).
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{11, -12}, {13, -6}}));
}

TEST_F(DrawingStoreTest, CenterDrawing) {
    SetClientSize(session, session.frame.clientWidth, 601);
    session.view.offsetX = 77;
    Load({{100, 10}, {300, 30}, {200, -50}});
    const int snapshots = session.journal.counter;
    CenterDrawing(session);
    // The smallest x, 100, goes to 0, and y runs from -50 to 30 with its middle at -10, so each
    // point moves by (-100, +10). The view offset then puts the origin 10 from the left and at
    // half the client height, 601 / 2 = 300.
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{0, 20}, {200, 40}, {100, -40}}));
    EXPECT_EQ(session.view.offsetX, 10);
    EXPECT_EQ(session.view.offsetY, 300);
    EXPECT_EQ(session.journal.counter, snapshots) << "centring is not journaled";

    // A drawing as tall as the coordinates allow: its middle is found without overflow.
    Load({{5, INT32_MIN + 10}, {5, INT32_MAX - 10}});
    CenterDrawing(session);
    // The two y values sum to -1, so the middle is -0.5 and is taken as -1: both points move up by
    // 1. Truncating toward zero would leave them where they were.
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{0, INT32_MIN + 11}, {0, INT32_MAX - 9}}));
}

TEST_F(DrawingStoreTest, ActiveDrawingSelection) {
    Load({{1, 1}});
    session.store.active = DrawingId::kSecond;
    EXPECT_EQ(ActiveDrawing(session.store).count, 0);
    session.store.active = DrawingIdOf(7);  // any number but 1 selects Drawing #2
    EXPECT_EQ(ActiveDrawingNumber(session.store), 2);
    session.store.active = DrawingId::kFirst;
    EXPECT_EQ(ActiveDrawing(session.store).count, 1);
    ClearDrawing(session);
    EXPECT_EQ(ActiveDrawing(session.store).count, 0);
}

// One contract for every operation that takes an index: outside the points it is refused
// and nothing changes; an insertion anchor is clamped to the drawing's ends. Nothing is
// written past the count, even into the free slots behind it.
TEST(DrawingIndexContract, OutOfRangeIndicesAreRefusedAndNothingIsWrittenPast) {
    const ModelPoint kNew{77, 77};
    // Differs from a, b, c and kNew, so a stray write of one of those into a free slot shows up.
    const ModelPoint kSentinel{-5, -5};
    struct Case {
        const char* what;
        int index;
        EditResult (*operation)(Drawing&, int, ModelPoint);
        EditResult result;
        std::vector<ModelPoint> after;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case; remove
    // ignores the point it is given to share that signature.
    const auto put = [](Drawing& d, int i, ModelPoint p) { return PutPoint(d, i, p); };
    const auto remove = [](Drawing& d, int i, ModelPoint) { return RemovePoint(d, i); };
    const auto insert = [](Drawing& d, int i, ModelPoint p) { return InsertPoint(d, i, p); };
    const ModelPoint a{1, 1}, b{2, 2}, c{3, 3};
    const Case cases[] = {
        {"put at 0", 0, put, EditResult::kDone, {kNew, b, c}},
        {"put at the last", 2, put, EditResult::kDone, {a, b, kNew}},
        {"put at the count", 3, put, EditResult::kOutOfRange, {a, b, c}},
        {"put at -1", -1, put, EditResult::kOutOfRange, {a, b, c}},
        {"put far away", 5999, put, EditResult::kOutOfRange, {a, b, c}},
        {"remove 0", 0, remove, EditResult::kDone, {b, c}},
        {"remove the last", 2, remove, EditResult::kDone, {a, b}},
        {"remove at the count", 3, remove, EditResult::kOutOfRange, {a, b, c}},
        {"remove 5 of 3", 5, remove, EditResult::kOutOfRange, {a, b, c}},
        {"remove -1", -1, remove, EditResult::kOutOfRange, {a, b, c}},
        {"insert before all", -1, insert, EditResult::kDone, {kNew, a, b, c}},
        {"insert after 1", 1, insert, EditResult::kDone, {a, b, kNew, c}},
        {"insert after a stale anchor", 57, insert, EditResult::kDone, {a, b, c, kNew}},
        {"insert after -9", -9, insert, EditResult::kDone, {kNew, a, b, c}},
    };
    for (const Case& t : cases) {
        Drawing d;
        d.points.fill(kSentinel);
        d.points[0] = a;
        d.points[1] = b;
        d.points[2] = c;
        d.count = 3;
        EXPECT_EQ(t.operation(d, t.index, kNew), t.result) << t.what;
        EXPECT_EQ(PointsOf(d), t.after) << t.what;
        // Looks at the slots from the new count up to 7. After "remove 0" the points are b, c and
        // slot 2 still holds the old c, which is why that one slot is passed over.
        for (int k = d.count; k < 8; ++k) {
            // A removal leaves its last point behind the count; nothing else is touched.
            if (t.operation == remove && t.result == EditResult::kDone && k == d.count) continue;
            EXPECT_EQ(d.points[k], kSentinel) << t.what << ", slot " << k;
        }
    }
    Drawing empty;
    EXPECT_EQ(RemovePoint(empty, 0), EditResult::kOutOfRange);
    EXPECT_EQ(PutPoint(empty, 0, kNew), EditResult::kOutOfRange);
    // With no points there is nothing to come before an index, so the result is empty for 0 as
    // well as for -1.
    EXPECT_FALSE(PointBefore(empty, 0));
    EXPECT_FALSE(PointBefore(empty, -1));

    Drawing full;
    full.count = kMaxPoints;
    int anchor = 10;
    // The anchor is valid here, so the refusal comes from the capacity alone and is told apart
    // from kOutOfRange.
    EXPECT_EQ(InsertPoint(full, anchor, kNew), EditResult::kFull);
    EXPECT_EQ(PushPoint(full, kNew), EditResult::kFull);
    EXPECT_EQ(full.count, kMaxPoints);
}

TEST_F(DrawingStoreTest, EditsOutsideTheDrawingJournalNothing) {
    Load({{1, 1}, {2, 2}, {3, 3}});
    const int snapshots = session.journal.counter;
    ShowOutcome(session, DeletePoint(session, 5));  // once a memmove of a negative size
    // Index 3 equals the count: the first free slot is already outside, and setting it does not
    // append.
    ShowOutcome(session, SetPoint(session, 3, 9, 9));
    ShowOutcome(session, SetPoint(session, -1, 9, 9));
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(session.journal.counter, snapshots);
    EXPECT_FALSE(IntermediatePoint(session, 3));
}

}  // namespace
}  // namespace vf
