// Points clicked on the picture for a command: taken from the presses, their releases
// swallowed, handed over with the last one, marked until the command has asked what it needs.
#include "app/session/picture_pick.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "app/commands/picture_commands.h"
#include "app/session/session.h"
#include "app/shell_fixture.h"
#include "app/window/main_window.h"
#include "support/ppm_picture.h"

namespace vf {
namespace {

// What the pick handed to its command. It lives outside the tests because Record receives nothing
// but the session and the points.
struct Handed {
    std::vector<PicturePoint> points;
    std::size_t markedMeanwhile = 0;
};
Handed handed;

void Record(Session& s, std::span<const PicturePoint> points) {
    // The span only refers to the points, so they are copied to be still there after the call.
    handed.points.assign(points.begin(), points.end());
    handed.markedMeanwhile = s.gesture.pick.points.size();
}

class PicturePickTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The file written below holds just the word "any", so the scripted decoder must be in
        // place before the open to supply a 200 by 100 picture.
        p.decoder = scripted::WhitePictureDecoder(200, 100);
        ASSERT_TRUE(OpenPicture(session, WriteFile("scan.png", "any"), "scan.png").Done());
        // The record outlives each test, so it is emptied before the next.
        handed = {};
    }
};

TEST_F(PicturePickTest, TheLastPressHandsThePointsOverStillMarkedAndNoPointIsDrawn) {
    BeginPicturePick(session, 2, Record);
    // Worked out apart from the clicks, to be compared with the point that the first press yields.
    const std::optional<PicturePoint> first = PicturePointAt(session, 30, 60);
    ASSERT_TRUE(first);
    for (const auto& [x, y] : {std::pair{30, 60}, std::pair{130, 80}}) {
        OnLeftDown(session, x, y, false, false);
        OnLeftUp(session, x, y, false, false);
    }
    ASSERT_EQ(handed.points.size(), 2u);
    EXPECT_EQ(handed.points[0], *first);
    EXPECT_EQ(handed.markedMeanwhile, 2u) << "marked while the command asks for its values";
    EXPECT_FALSE(PickingPicture(session));
    EXPECT_TRUE(session.gesture.pick.points.empty()) << "the marks go once it is done";
    EXPECT_EQ(ActiveDrawing(session.store).count, 0) << "the clicks were the pick's";
}

TEST_F(PicturePickTest, EscapeEndsThePickWithNothing) {
    // Four points are asked for and one is given, so the pick is still waiting when Escape
    // arrives.
    BeginPicturePick(session, 4, Record);
    OnLeftDown(session, 30, 60, false, false);
    OnLeftUp(session, 30, 60, false, false);
    OnKeyDown(session, Key::Escape);
    EXPECT_FALSE(PickingPicture(session));
    EXPECT_TRUE(handed.points.empty());
    OnLeftDown(session, 40, 60, false, false);
    OnLeftUp(session, 40, 60, false, false);
    EXPECT_EQ(ActiveDrawing(session.store).count, 1) << "a click after Escape adds a point";
}

}  // namespace
}  // namespace vf
