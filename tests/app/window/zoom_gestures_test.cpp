// Zooming with the wheel and the + and - keys about the pointer, panning with the middle
// button, and the picture under a zoom: a click picks the pixel it shows and a tracing
// gives the model points it gives at zoom 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "app/commands/accurate_tracing_command.h"
#include "app/commands/editing.h"
#include "app/session/document.h"
#include "app/session/interaction.h"
#include "app/session/paint.h"
#include "app/session/picture_pick.h"
#include "app/session/session.h"
#include "app/shell_fixture.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"
#include "support/outline_pictures.h"

namespace vf {
namespace {

class ZoomGesturesTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        session.view.offsetX = 10;
        session.view.offsetY = 300;
        OnPaint(session, session.surface);
    }
    // The model point under a window pixel, in pixels at zoom 1 (not truncated).
    double ModelX(int x) const { return x / double{session.view.zoom} - session.view.offsetX; }
    double ModelY(int y) const { return y / double{session.view.zoom} - session.view.offsetY; }
    // An offset and its remembered scroll position move together, the bar's thumb with them.
    void ExpectBarsFollow(int sumX, int sumY) const {
        EXPECT_EQ(session.view.offsetX + session.view.horizontalPosition, sumX);
        EXPECT_EQ(session.view.offsetY + session.view.verticalPosition, sumY);
        EXPECT_EQ(p.scrollPos[platform::kHorizontalBar], session.view.horizontalPosition);
        EXPECT_EQ(p.scrollPos[platform::kVerticalBar], session.view.verticalPosition);
    }
    // A picture of 120 x 90 pixels shown, pinned, and drawn on.
    void ShowSpeckles() {
        MonoBitmap picture{120, 90, std::vector<std::uint8_t>(120 * 90, 0)};
        picture.black[21 * 120 + 37] = 1;
        ShowPicture(session, picture);
        OnPaint(session, session.surface);
    }
};

TEST_F(ZoomGesturesTest, TheWheelStepsTheLadderKeepingThePointUnderThePointer) {
    const int sumX = session.view.offsetX + session.view.horizontalPosition;
    const int sumY = session.view.offsetY + session.view.verticalPosition;
    const int x = 613, y = 257;
    // Up to the top of the ladder and past it, then down to the bottom and past it.
    const float up[] = {1.5f, 2.0f, 4.0f, 8.0f, 8.0f};
    const float down[] = {4.0f, 2.0f, 1.5f, 1.0f, 0.75f, 0.5f, 0.25f, 0.1f, 0.05f, 0.01f, 0.01f};
    std::vector<float> steps(std::begin(up), std::end(up));
    steps.insert(steps.end(), std::begin(down), std::end(down));
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const int direction = k < std::size(up) ? +1 : -1;
        const double mx = ModelX(x), my = ModelY(y);
        p.invalidations = 0;
        OnWheel(session, x, y, direction);
        ASSERT_EQ(session.view.zoom, steps[k]) << k;
        // The offsets are whole pixels at zoom 1: the point stays to half of one.
        EXPECT_LE(std::abs(ModelX(x) - mx), 0.5) << steps[k];
        EXPECT_LE(std::abs(ModelY(y) - my), 0.5) << steps[k];
        ExpectBarsFollow(sumX, sumY);
        const bool moved = steps[k] != (k == 0 ? 1.0f : steps[k - 1]);
        EXPECT_EQ(p.invalidations > 0, moved) << "no repaint at the end of the ladder";
    }
    EXPECT_EQ(p.statusTexts[5], "Zoom     1%");
    // Several notches at once: one step each.
    OnWheel(session, x, y, 3);
    EXPECT_EQ(session.view.zoom, 0.25f);
}

TEST_F(ZoomGesturesTest, PlusAndMinusZoomAboutThePointerOrTheCentre) {
    struct Case {
        platform::Point pointer;
        int aboutX, aboutY;
    };
    // The client is 1000 x 700 less the bars' room; outside it the centre holds still.
    const int w = session.frame.clientWidth, h = session.frame.clientHeight;
    const Case cases[] = {
        {{300, 200}, 300, 200}, {{-5, 40}, w / 2, h / 2}, {{40, h}, w / 2, h / 2}};
    for (const Case& c : cases) {
        session.view.zoom = 1.0f;
        p.pointer = c.pointer;
        const double mx = ModelX(c.aboutX), my = ModelY(c.aboutY);
        EXPECT_TRUE(OnKeyDown(session, Key::Plus));
        EXPECT_EQ(session.view.zoom, 1.5f);
        EXPECT_LE(std::abs(ModelX(c.aboutX) - mx), 0.5);
        EXPECT_LE(std::abs(ModelY(c.aboutY) - my), 0.5);
        EXPECT_TRUE(OnKeyDown(session, Key::Minus));
        EXPECT_TRUE(OnKeyDown(session, Key::Minus));
        EXPECT_EQ(session.view.zoom, 0.75f);
        EXPECT_LE(std::abs(ModelX(c.aboutX) - mx), 1.5) << "three steps, half a pixel each";
    }
}

TEST_F(ZoomGesturesTest, AMiddleDragPansTheViewAndTheBarsWithIt) {
    const int sumX = session.view.offsetX + session.view.horizontalPosition;
    const int sumY = session.view.offsetY + session.view.verticalPosition;
    session.view.zoom = 2.0f;
    OnMiddleDown(session, 100, 100);
    OnPointerMove(session, 160, 70);
    EXPECT_EQ(session.view.offsetX, 10 + 30) << "60 pixels at 2x";
    EXPECT_EQ(session.view.offsetY, 300 - 15);
    ExpectBarsFollow(sumX, sumY);
    // The model point pressed is under the pointer again wherever the drag goes.
    OnPointerMove(session, 104, 96);
    OnMiddleUp(session, 104, 96);
    EXPECT_EQ(session.view.offsetX, 10 + 2);
    EXPECT_EQ(session.view.offsetY, 300 - 2);
    ExpectBarsFollow(sumX, sumY);
    OnPointerMove(session, 400, 400);
    EXPECT_EQ(session.view.offsetX, 12) << "released: moves no longer pan";
    EXPECT_TRUE(ActiveDrawing(session.store).count == 0) << "no point placed";
}

TEST_F(ZoomGesturesTest, AtZoomOneThePictureHoldsTheOriginElsewhereItFollowsIt) {
    ShowSpeckles();
    const int sumX = session.view.offsetX + session.view.horizontalPosition;
    const int sumY = session.view.offsetY + session.view.verticalPosition;
    OnMiddleDown(session, 100, 100);
    OnPointerMove(session, 160, 70);
    OnMiddleUp(session, 160, 70);
    OnPaint(session, session.surface);
    EXPECT_EQ(session.view.offsetX, 1);
    EXPECT_EQ(session.view.offsetY, 33);
    ExpectBarsFollow(sumX, sumY);  // the bars did not wander off either
    OnWheel(session, 500, 300, 1);
    OnMiddleDown(session, 100, 100);
    OnPointerMove(session, 160, 70);
    OnMiddleUp(session, 160, 70);
    OnPaint(session, session.surface);
    EXPECT_EQ(session.view.zoom, 1.5f);
    // About (500, 300): 1 + 500 / 1.5 - 500 rounds to -166, 33 + 300 / 1.5 - 300 is -67; then
    // the drag's (60, -30) pixels are (40, -20) at 1.5x.
    EXPECT_EQ(session.view.offsetX, -166 + 40);
    EXPECT_EQ(session.view.offsetY, -67 - 20);
    // Back at zoom 1 the picture takes its place again, the bars with it.
    OnWheel(session, 500, 300, -1);
    OnPaint(session, session.surface);
    EXPECT_EQ(session.view.offsetX, 1);
    EXPECT_EQ(session.view.offsetY, 33);
    ExpectBarsFollow(sumX, sumY);
}

std::vector<PicturePoint> g_picked;
void KeepPicked(Session&, std::span<const PicturePoint> points) {
    g_picked.assign(points.begin(), points.end());
}

TEST_F(ZoomGesturesTest, AClickAtFourTimesPicksThePixelItShows) {
    ShowSpeckles();
    session.view.zoom = 4.0f;
    session.view.offsetX = -12;
    session.view.offsetY = 5;
    OnPaint(session, session.surface);
    // Picture pixel (37, 21) has its centre at window (100, 104) and the 4 x 4 window pixels
    // around it: a click on any of them picks it. Its black shows there (interpolated, so
    // without the corners) and on the pixels exactly half-way to the next centres, where
    // the grey is 127.5.
    std::vector<std::pair<int, int>> block;
    for (int y = 102; y < 106; ++y) {
        for (int x = 98; x < 102; ++x) block.push_back({x, y});
    }
    int black = 0;
    for (int y = 0; y < session.surface.height; ++y) {
        for (int x = 0; x < session.surface.width; ++x) {
            if (GetPixel(session.surface, x, y) != kBlack) continue;
            EXPECT_TRUE(x >= 98 && x <= 102 && y >= 102 && y <= 106) << x << ", " << y;
            ++black;
        }
    }
    EXPECT_GE(black, 9);
    for (auto [x, y] : block) {
        const std::optional<PicturePoint> at = PicturePointAt(session, x, y);
        ASSERT_TRUE(at);
        EXPECT_EQ(std::lround(at->x), 37) << x;
        EXPECT_EQ(std::lround(at->y), 21) << y;
    }
    g_picked.clear();
    BeginPicturePick(session, 1, KeepPicked);
    OnLeftDown(session, block[5].first, block[5].second, false, false);
    OnLeftUp(session, block[5].first, block[5].second, false, false);
    ASSERT_EQ(g_picked.size(), 1u);
    EXPECT_EQ(std::lround(g_picked[0].x), 37);
    EXPECT_EQ(std::lround(g_picked[0].y), 21);
}

TEST_F(ZoomGesturesTest, ATracingAtFourTimesGivesThePointsOfOneTime) {
    outlines::Curve truth = outlines::Naca("2412", 400, 1);  // moved onto the picture
    const outlines::Frame f = outlines::FitPicture(truth, 30);
    const outlines::Picture picture = outlines::Stroke(truth, f.width, f.height, 3);
    MonoBitmap bitmap{picture.width, picture.height, {}, picture.grey};
    for (std::uint8_t g : picture.grey) bitmap.black.push_back(g < 128);
    ShowPicture(session, bitmap);
    SetPictureLoaded(session, true);
    OnPaint(session, session.surface);
    // The same picture point clicked: the centre of a pixel on the line.
    const int px = static_cast<int>(truth[0].x), py = static_cast<int>(truth[0].y);
    SetLastClick(session, 1 + px, 33 + py);
    OnCommand(session, cmd::kAccurateTracing);
    const Drawing atOne = ActiveDrawing(session.store);
    ASSERT_GT(atOne.count, 100);

    ClearDrawing(session);
    session.view.zoom = 4.0f;
    session.view.offsetX = -20;
    session.view.offsetY = 7;
    OnPaint(session, session.surface);
    SetLastClick(session, 4 * (-20 + px), 4 * (7 + py));
    OnCommand(session, cmd::kAccurateTracing);
    const Drawing& atFour = ActiveDrawing(session.store);
    ASSERT_EQ(atFour.count, atOne.count);
    EXPECT_TRUE(std::equal(atOne.points.begin(), atOne.points.begin() + atOne.count,
                           atFour.points.begin()));
}

}  // namespace
}  // namespace vf
