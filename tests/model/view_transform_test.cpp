/*
 * Checks the arithmetic between window pixels and model coordinates, and the zoom and scroll
 * commands that change it. The tests write offsets, zoom and positions straight into the fixture's
 * session.view, call one function, then read back the view or what the scripted platform recorded:
 * bar ranges, status text, repaint requests. Model units are thousandths of a window pixel at zoom
 * 1, with y growing upwards. Several expectations rest on the fixture's starting view, such as
 * zoom 1 and offsetX 10.
 */
#include "model/view_transform.h"

#include "app/commands/view_scroll.h"
#include "app/session/frame.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using ViewTransformTest = ProgramTest;

// One window pixel seen through one view, with the model point it must give. Offsets are in
// unzoomed pixels, so the pixel is divided by the zoom before the offset is applied: 21 / 2.0 - 10
// = 0.5, which is 500 model units.
struct ConversionCase {
    int offsetX, offsetY;
    float zoom;
    int px, py;
    ModelPoint model;
};

TEST_F(ViewTransformTest, ModelFromWindow) {
    // The last row also pins truncation: 0.1f is slightly above 0.1, so 13 / 0.1f - 10 is about
    // 119.999998, giving 119999 where rounding would give 120000.
    const ConversionCase cases[] = {
        {10, 250, 1.0f, 10, 250, {0, 0}},
        {10, 250, 1.0f, 11, 249, {1000, 1000}},
        {10, 250, 2.0f, 21, 500, {500, 0}},
        {10, 0, 0.75f, 3, 0, {-6000, 0}},
        // The zoom enters as its single-precision value.
        {10, 0, 0.1f, 13, 0, {119999, 0}},
    };
    for (const auto& c : cases) {
        session.view.offsetX = c.offsetX;
        session.view.offsetY = c.offsetY;
        session.view.zoom = c.zoom;
        EXPECT_EQ(ModelFromWindow(session.view, c.px, c.py), c.model)
            << c.px << "," << c.py << " zoom " << c.zoom;
    }
}

TEST_F(ViewTransformTest, WindowFromModelRoundsHalvesAwayFromZero) {
    session.view.offsetX = 10;
    session.view.offsetY = 250;
    EXPECT_EQ(WindowFromModel(session.view, 0, 0), (WindowPoint{10, 250}));
    EXPECT_EQ(WindowFromModel(session.view, 499, 0).x, 10);
    EXPECT_EQ(WindowFromModel(session.view, 500, 0).x, 11);
    EXPECT_EQ(WindowFromModel(session.view, 1000, 1000), (WindowPoint{11, 249}));
    // A negative offset reaches the other side of zero: -1 - 0.5 = -1.5 goes to -2, not -1.
    session.view.offsetX = -1;
    EXPECT_EQ(WindowFromModel(session.view, -500, 0).x, -2);
    EXPECT_EQ(WindowFromModel(session.view, 1000, 0).x, 0) << "zero rounds as a non-positive value";
}

// The products overflow 32 bits, so each result must clamp to the nearer limit instead of
// wrapping. Zoom 8 matters for the window direction: at zoom 1 the bare offset would still fit.
TEST_F(ViewTransformTest, OffsetsFromAHandEditedProjectStopAtTheIntRange) {
    session.view.offsetX = INT32_MAX;
    session.view.offsetY = INT32_MIN;
    session.view.zoom = 8.0f;
    EXPECT_EQ(ModelFromWindow(session.view, 0, 0), (ModelPoint{INT32_MIN, INT32_MIN}));
    EXPECT_EQ(WindowFromModel(session.view, 0, 0), (WindowPoint{INT32_MAX, INT32_MIN}));
    session.view.offsetX = INT32_MIN;
    session.view.offsetY = INT32_MAX;
    EXPECT_EQ(ModelFromWindow(session.view, 0, 0), (ModelPoint{INT32_MAX, INT32_MAX}));
    EXPECT_EQ(WindowFromModel(session.view, 0, 0), (WindowPoint{INT32_MIN, INT32_MAX}));
}

TEST_F(ViewTransformTest, ZoomLadder) {
    // Each step starts from the zoom the previous one left, and the repeated last value shows that
    // the top rung holds.
    const float in[] = {1.5f, 2.0f, 4.0f, 8.0f, 8.0f};
    for (float expected : in) {
        ZoomIn(session);
        EXPECT_EQ(session.view.zoom, expected);
    }
    session.view.zoom = 1.0f;
    const float out[] = {0.75f, 0.5f, 0.25f, 0.1f, 0.05f, 0.01f, 0.01f};
    for (float expected : out) {
        ZoomOut(session);
        EXPECT_EQ(session.view.zoom, expected);
    }
    session.view.zoom = 0.3f;  // off the ladder: left alone
    ZoomIn(session);
    EXPECT_EQ(session.view.zoom, 0.3f);
}

TEST_F(ViewTransformTest, ZoomTextAndRepaint) {
    scripted::Platform().statusBarCreated = true;
    ZoomOut(session);
    EXPECT_EQ(scripted::Platform().statusTexts[5], "Zoom    75%");
    // Already on the lowest rung, so the zoom cannot change, yet the text is written and a repaint
    // requested again, hence two invalidations below.
    session.view.zoom = 0.01f;
    ZoomOut(session);
    EXPECT_EQ(scripted::Platform().statusTexts[5], "Zoom     1%");
    EXPECT_EQ(scripted::Platform().invalidations, 2);
    EXPECT_EQ(session.view.offsetX, 10) << "zooming keeps the offsets";
}

TEST_F(ViewTransformTest, ScrollRangesFollowClientAndDrawings) {
    auto& p = scripted::Platform();
    SetClientSize(session, 800, 600);
    UpdateScrollRanges(session);
    EXPECT_EQ(p.scrollRange[platform::kHorizontalBar], (std::pair{0, 800}));
    EXPECT_EQ(p.scrollPos[platform::kHorizontalBar], 400);
    EXPECT_EQ(p.scrollRange[platform::kVerticalBar], (std::pair{0, 600}));
    EXPECT_EQ(p.scrollPos[platform::kVerticalBar], 300);

    // Model units become whole pixels by truncation: -50000 gives -50 and 700999 gives 700. The
    // range stretches to take in the point but never shrinks below the client area, and the
    // position returns to the middle: (-50 + 800) / 2 = 375.
    DrawingNumber(session.store, 2).points[0] = {-50000, 700999};
    DrawingNumber(session.store, 2).count = 1;
    UpdateScrollRanges(session);
    EXPECT_EQ(p.scrollRange[platform::kHorizontalBar], (std::pair{-50, 800}));
    EXPECT_EQ(p.scrollPos[platform::kHorizontalBar], 375);
    EXPECT_EQ(p.scrollRange[platform::kVerticalBar], (std::pair{0, 700}));
    EXPECT_EQ(session.view.horizontalPosition, 375);
}

// Position and offset move by equal amounts in opposite directions, so their sum stays 110 in
// every row. A page is a tenth of the range, truncated: 25 / 10 = 2. Tracking the thumb moves
// nothing; only its release at 4 does, shifting the offset by 6.
TEST_F(ViewTransformTest, ScrollEvents) {
    struct Case {
        int code, thumb;
        int position, offset;  // after the event, from position 10 and offset 100
    };
    const Case cases[] = {
        {platform::kLineUp, 0, 9, 101},        {platform::kLineDown, 0, 11, 99},
        {platform::kPageUp, 0, 8, 102},        {platform::kPageDown, 0, 12, 98},
        {platform::kThumbPosition, 4, 4, 106}, {platform::kThumbTrack, 4, 10, 100},
        {platform::kEndScroll, 0, 10, 100},
    };
    for (const auto& c : cases) {
        // A fresh program for each row restarts the invalidation count, which is compared with
        // exactly 0 or 1.
        ResetProgram();
        platform::SetScrollRange(platform::kVerticalBar, 0, 25, false);  // a page is 2
        platform::SetScrollPos(platform::kVerticalBar, 10, true);
        session.view.verticalPosition = 10;
        session.view.offsetY = 100;
        OnScroll(session, platform::kVerticalBar, c.code, c.thumb);
        EXPECT_EQ(session.view.verticalPosition, c.position) << "code " << c.code;
        EXPECT_EQ(session.view.offsetY, c.offset) << "code " << c.code;
        EXPECT_EQ(scripted::Platform().scrollPos[platform::kVerticalBar], c.position);
        EXPECT_EQ(scripted::Platform().invalidations, c.position != 10 ? 1 : 0);
    }
    ResetProgram();
    session.view.offsetX = 10;
    platform::SetScrollRange(platform::kHorizontalBar, 0, 800, false);
    // The horizontal bar follows the same rule with a page of 800 / 10 = 80: the position goes
    // from 0 to 80 and the offset from 10 to -70.
    OnScroll(session, platform::kHorizontalBar, platform::kPageDown, 0);
    EXPECT_EQ(session.view.offsetX, -70);
    EXPECT_EQ(session.view.horizontalPosition, 80);
}

}  // namespace
}  // namespace vf
