#include "model/history.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace vf {
namespace {

struct WholeState {
    std::vector<ModelPoint> points[2];
    StateOffsets offsets;
};

WholeState Whole(const Drawing& a, const Drawing& b, const StateOffsets& offsets) {
    WholeState s;
    s.points[0].assign(a.points.begin(), a.points.begin() + a.count);
    s.points[1].assign(b.points.begin(), b.points.begin() + b.count);
    s.offsets = offsets;
    return s;
}

void ExpectSame(const WholeState& expected, const WholeState& got) {
    EXPECT_EQ(expected.points[0], got.points[0]);
    EXPECT_EQ(expected.points[1], got.points[1]);
    EXPECT_EQ(expected.offsets, got.offsets);
}

// Random edits of the kinds the program makes (one point set, inserted or removed, a whole
// drawing replaced, the origin moved, the scale set), recorded, undone and redone in random orders,
// held to a plain map of whole states.
TEST(HistoryTest, EveryRestoredStateIsTheOneRecordedAtItsNumber) {
    std::mt19937 random(7);
    auto drawings = std::make_unique<Drawing[]>(2);
    auto scratch = std::make_unique<Drawing[]>(2);
    StateOffsets offsets;
    History history;
    std::map<int, WholeState> reference;
    int counter = 0;
    for (int step = 0; step < 3000; ++step) {
        Drawing& d = drawings[random() % 2];
        const int what = static_cast<int>(random() % 10);
        const auto point = ModelPoint{static_cast<std::int32_t>(random() % 1000),
                                      static_cast<std::int32_t>(random() % 1000)};
        if (what < 3 && d.count < kMaxPoints) {
            int anchor = d.count == 0 ? -1 : static_cast<int>(random() % d.count);
            InsertPoint(d, anchor, point);
        } else if (what < 4 && d.count > 0) {
            RemovePoint(d, static_cast<int>(random() % d.count));
        } else if (what < 5 && d.count > 0) {
            PutPoint(d, static_cast<int>(random() % d.count), point);
        } else if (what < 6) {
            d.count = static_cast<std::int32_t>(random() % 50);
            for (int i = 0; i < d.count; ++i)
                d.points[i] = {i, static_cast<std::int32_t>(random())};
        } else if (what < 7) {
            offsets.originX = static_cast<int>(random() % 100);
            offsets.pictureY = static_cast<int>(random() % 100);
        } else if (what < 8) {
            // A scale set, changed or cleared; the points stay.
            offsets.scale = random() % 3 == 0
                                ? DrawingScale{}
                                : DrawingScale{1000000, 1 + std::int64_t(random() % 5)};
        }
        const int move = static_cast<int>(random() % 8);
        if (move < 2) {
            counter -= 2;  // an undo, as the journal does it
            StateOffsets got;
            const bool held = RestoreState(history, counter, scratch[0], scratch[1], got);
            ASSERT_EQ(held, reference.count(counter) == 1) << counter;
            if (held) ExpectSame(reference[counter], Whole(scratch[0], scratch[1], got));
            counter += 1;
        } else if (move < 3) {
            StateOffsets got;
            const bool held = RestoreState(history, counter, scratch[0], scratch[1], got);
            ASSERT_EQ(held, reference.count(counter) == 1) << counter;
            if (held) ExpectSame(reference[counter], Whole(scratch[0], scratch[1], got));
            ++counter;
        } else if (move < 4) {
            // A number that holds nothing (both drawings were empty).
            DropStates(history, counter);
            reference.erase(reference.lower_bound(counter), reference.end());
            ++counter;
        } else {
            RecordState(history, counter, drawings[0], drawings[1], offsets);
            reference.erase(reference.lower_bound(counter), reference.end());
            reference[counter] = Whole(drawings[0], drawings[1], offsets);
            ++counter;
        }
    }
    for (const auto& [number, state] : reference) {
        StateOffsets got;
        ASSERT_TRUE(RestoreState(history, number, scratch[0], scratch[1], got));
        ExpectSame(state, Whole(scratch[0], scratch[1], got));
    }
}

TEST(HistoryTest, NumbersBelowTheFirstAndGapsHoldNothing) {
    auto d = std::make_unique<Drawing[]>(2);
    History history;
    d[0].count = 1;
    RecordState(history, 0, d[0], d[1], {});
    RecordState(history, 3, d[0], d[1], {.originX = 5});
    StateOffsets got;
    EXPECT_FALSE(RestoreState(history, -1, d[0], d[1], got));
    EXPECT_FALSE(HoldsState(history, 1));
    EXPECT_FALSE(HoldsState(history, 4));
    EXPECT_TRUE(RestoreState(history, 3, d[0], d[1], got));
    EXPECT_EQ(got.originX, 5);
    // Recording below the first number starts again from there.
    RecordState(history, -2, d[0], d[1], {});
    EXPECT_TRUE(HoldsState(history, -2));
    EXPECT_FALSE(HoldsState(history, 0));
    EXPECT_FALSE(HoldsState(history, 3));
    ClearHistory(history);
    EXPECT_FALSE(HoldsState(history, -2));
}

// A scale set on unchanged drawings is a state of its own: the journal must not take it for
// the state it already holds.
TEST(HistoryTest, TheSameStateMeansTheSameScaleToo) {
    auto d = std::make_unique<Drawing[]>(2);
    d[0].count = 2;
    d[0].points[1] = {4000, 0};
    History history;
    const StateOffsets measured{.originX = 10, .scale = {4, 1}};
    RecordState(history, 0, d[0], d[1], measured);
    EXPECT_TRUE(HoldsSameState(history, 0, d[0], d[1], measured));
    EXPECT_FALSE(HoldsSameState(history, 0, d[0], d[1], {.originX = 10}));
    EXPECT_FALSE(HoldsSameState(history, 0, d[0], d[1], {.originX = 10, .scale = {4, 2}}));
    RecordState(history, 1, d[0], d[1], {.originX = 10});
    StateOffsets got;
    ASSERT_TRUE(RestoreState(history, 0, d[0], d[1], got));
    EXPECT_EQ(got.scale, (DrawingScale{4, 1}));
    ASSERT_TRUE(RestoreState(history, 1, d[0], d[1], got));
    EXPECT_FALSE(IsKnown(got.scale));
}

// The tip of the day promises 10 000 modifications: one-point edits of two drawings of 6000
// points each stay well inside 64 MB.
TEST(HistoryTest, TenThousandOnePointEditsOfFullDrawingsFitIn64MB) {
    auto d = std::make_unique<Drawing[]>(2);
    for (Drawing* drawing : {&d[0], &d[1]}) {
        drawing->count = kMaxPoints;
        for (int i = 0; i < kMaxPoints; ++i) drawing->points[i] = {i * 10, i % 7};
    }
    History history;
    for (int n = 0; n < 10000; ++n) {
        d[n % 2].points[(n * 37) % kMaxPoints].y += 1;
        RecordState(history, n, d[0], d[1], {});
    }
    EXPECT_LT(HistoryBytes(history), std::size_t{64} << 20);
    StateOffsets got;
    auto back = std::make_unique<Drawing[]>(2);
    ASSERT_TRUE(RestoreState(history, 0, back[0], back[1], got));
    EXPECT_EQ(back[0].points[0].y, 1);  // the first edit only
    EXPECT_EQ(back[1].points[37].y, 37 % 7);
}

}  // namespace
}  // namespace vf
