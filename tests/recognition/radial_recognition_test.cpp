// The radial recognition and command 40060 on window surfaces painted by the tests.
#include "recognition/radial_recognition.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "app/commands/recognition_commands.h"
#include "app/session/document.h"
#include "app/session/preferences.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "recognition/window_fixture.h"
#include "render/surface.h"
#include "support/scripted_platform.h"

namespace {

using vf::WindowPoint;

// Puts the ray origin in the middle of a 400 by 300 window, so expected positions can be worked
// out by hand: a circle of radius 80 meets the axes at x 120 and 280 and at y 70 and 230.
class RadialTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        Window(400, 300);
        vf::SetRadialGridOrigin(session, 200, 150);
    }
    // A closed 1-pixel circle around the origin.
    void Circle(int radius) {
        // 4000 samples are about eight to a pixel at radius 80 (circumference about 503), so the
        // rounded positions leave no gap a ray could slip through.
        for (int i = 0; i < 4000; ++i) {
            const double a = i * 6.283185307 / 4000;
            Paint(static_cast<int>(std::lround(200 + radius * std::cos(a))),
                  static_cast<int>(std::lround(150 + radius * std::sin(a))));
        }
    }
    // The count goes into the session first, because the recognition takes no count of its own.
    // Zero makes it fall back on the stored setting.
    void Trace(int rays) {
        vf::SetRadialRayCount(session, rays);
        vf::RecognizeAlongRays(session);
    }
};

TEST_F(RadialTest, ThirtySixRaysCloseTheOutline) {
    Circle(80);
    // Points left from before must be replaced, not added to: the trace gives 37 points, not 42.
    vf::ActiveDrawing(session.store).count = 5;
    Trace(36);

    const auto traced = Traced();
    // Rays run from 36 down to 0 inclusive. The first and the last point in the same direction,
    // which is what closes the outline.
    ASSERT_EQ(traced.size(), 37u);
    EXPECT_EQ(traced.front(), traced.back());
    // Rays 36, 27, 18, 9 and 0: right, up, left, down, right. A walk along a row also sees
    // the pixel just behind its position, so the rows end one pixel outside the circle.
    EXPECT_EQ(traced[0], At({{281, 150}})[0]);
    // Column walks end on the hit itself: 150 - 80 = 70 here and 150 + 80 = 230 for ray 27. Row
    // walks end one further out, at 281 and 119.
    EXPECT_EQ(traced[9], At({{200, 70}})[0]);
    EXPECT_EQ(traced[18], At({{119, 150}})[0]);
    EXPECT_EQ(traced[27], At({{200, 230}})[0]);
    EXPECT_EQ(scripted::Platform().beeps, std::vector<unsigned>{platform::kMbIconExclamation});
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(RadialTest, EachRayKeepsItsFarthestHit) {
    struct Case {
        const char* what;
        int rays;
        std::vector<WindowPoint> pixels;
        std::vector<WindowPoint> expected;
    };
    // With four rays the order is right, up, left, down, right. A hit on the right ray is
    // therefore listed twice, as {301, 150} is, while one on the down ray appears once.
    const Case cases[] = {
        {"farther of two on the down ray", 4, {{200, 200}, {200, 250}}, {{200, 250}}},
        {"right neighbour of a walked position", 4, {{201, 200}}, {{200, 200}}},
        {"left neighbour of a walked position", 4, {{199, 200}}, {{200, 200}}},
        {"two pixels aside is missed", 4, {{202, 200}}, {}},
        {"a row walk ends one pixel behind the hit", 4, {{300, 150}}, {{301, 150}, {301, 150}}},
        {"a hit beyond the band is not walked", 4, {{200, 285}}, {}},
        {"a slanted walk probes inside the band", 8, {{329, 279}}, {{329, 279}}},
        {"and not below it", 8, {{335, 285}}, {}},
        {"ray 7 of 30 is walked straight down", 30, {{200, 210}}, {{200, 210}}},
        {"ray 22 of 30 is walked straight up", 30, {{200, 90}}, {{200, 90}}},
        {"a pixel on the origin is seen one step along the row",
         4,
         {{200, 150}},
         {{201, 150}, {199, 150}, {201, 150}}},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so each starts from a reset program, and SetUp then has to
        // bring back the window and the origin.
        ResetProgram();
        SetUp();
        for (auto p : c.pixels) Paint(p.x, p.y);
        Trace(c.rays);
        EXPECT_EQ(Traced(), At(c.expected)) << c.what;
    }
}

TEST_F(RadialTest, OutlineColourIsBlackOrTheActiveLineColour) {
    auto& stored = scripted::Platform().stored;
    // Colours are stored as decimal numbers with red in the lowest byte: 255 is pure red, and
    // 16711680 = 255 * 65536 is pure blue.
    stored["Couleur_Trait1"] = "255";       // red
    stored["Couleur_Trait2"] = "16711680";  // blue
    // Drawing 1 must stop at the red pixel although the blue one lies farther out, and drawing 2
    // must take the blue one. The grey pixel is the farthest of all, so it would win if the grid's
    // colour counted as ink.
    for (int active : {1, 2}) {
        vf::Resize(session.surface, 400, 300);
        session.store.active = vf::DrawingIdOf(active);
        Paint(200, 200, vf::Rgb(255, 0, 0));
        Paint(200, 250, vf::Rgb(0, 0, 255));
        Paint(200, 270, vf::Rgb(178, 178, 178));  // the radial grid's own colour
        Trace(4);
        EXPECT_EQ(Traced(), At({{200, active == 1 ? 200 : 250}})) << active;
    }
    // There is no reset between the two passes, so this shows that tracing into drawing 2 left
    // drawing 1's single point alone.
    EXPECT_EQ(vf::DrawingNumber(session.store, 1).count, 1);
}

TEST_F(RadialTest, OriginOnTheLeftEdgeHasNoLeftRay) {
    vf::SetRadialGridOrigin(session, 0, session.prefs.radialGridY);
    Paint(50, 150);
    Paint(0, 100);
    Paint(0, 200);
    Trace(4);
    // Right, up, down, right: the left ray adds no point, not even a placeholder, so four points
    // remain instead of five.
    EXPECT_EQ(Traced(), At({{51, 150}, {0, 100}, {0, 200}, {51, 150}}));
}

TEST_F(RadialTest, RayCountComesFromTheSettingWhileTheWorkingCopyIsZero) {
    struct Case {
        int working;
        const char* stored;  // nullptr: absent
        int count;
        int workingAfter;
    };
    // The circle is met by every ray, so the count is the rays used plus one. A working copy other
    // than zero wins over the setting ({8, "4"} gives 9 points), and a value read from the setting
    // is kept as the working copy.
    const Case cases[] = {
        {0, nullptr, 37, 36},
        {0, "4", 5, 4},
        {8, "4", 9, 8},
        // A stored count is held to 1 ... 100, a text without a number reads as 36.
        {0, "0", 2, 1},
        {0, "3600", 101, 100},
        {0, "abc", 37, 36},
        {-3, nullptr, 0, -3},  // no ray at all: the drawing is emptied, the run ends with its beep
    };
    for (const Case& c : cases) {
        ResetProgram();
        SetUp();
        Circle(80);
        if (c.stored) scripted::Platform().stored["VALEURGR"] = c.stored;
        // Two old points make the -3 row meaningful: its count of 0 shows that the drawing was
        // emptied even though no ray was walked.
        vf::ActiveDrawing(session.store).count = 2;
        Trace(c.working);
        EXPECT_EQ(vf::ActiveDrawing(session.store).count, c.count)
            << c.working << " " << (c.stored ? c.stored : "-");
        EXPECT_EQ(session.prefs.radialRayCount, c.workingAfter);
        EXPECT_EQ(scripted::Platform().beeps.size(), 1u);
    }
}

TEST_F(RadialTest, FullDrawingTakesNoMorePoints) {
    vf::ActiveDrawing(session.store).count = vf::kMaxPoints;
    EXPECT_FALSE(vf::AppendWindowPoint(session, 10, 40));
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, vf::kMaxPoints);
    EXPECT_EQ(scripted::LastMessageBox().title, "Nombre de points > 6000");
    EXPECT_EQ(scripted::LastMessageBox().body, "Nombre de points : 6000");

    // More rays than a drawing holds (a working copy the setting cannot give): one box, then
    // the run stops.
    ResetProgram();
    SetUp();
    // On an all-black surface the rays find hits, so the drawing fills up long before 100000 rays
    // are done. A run that went on after the first refusal would show a box for each further
    // point.
    vf::Fill(session.surface, vf::kBlack);
    Trace(100000);
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, vf::kMaxPoints);
    EXPECT_EQ(scripted::Platform().messageBoxes.size(), 1u);
    EXPECT_EQ(scripted::Platform().beeps.size(), 1u);
}

TEST_F(RadialTest, OddGeometryNeitherFailsNorHangs) {
    struct Case {
        int width, height, originX, originY, rays;
    };
    // Origins at the ends of the int range would overflow in plain sums of origin and ray length.
    // The other rows cover tiny and empty windows, origins at or near an edge, and fewer than four
    // rays.
    const Case cases[] = {
        {10, 3, 5, 1, 100},  // rays so short that a slanted end point falls on the origin
        {400, 300, 2000000000, -2000000000, 36},
        {400, 300, INT_MAX, INT_MIN, 36},
        {400, 300, INT_MIN, INT_MAX, 36},
        {400, 300, 0, 150, 36},
        {400, 300, 200, 10, 36},
        {0, 0, 0, 0, 36},
        {400, 300, 200, 150, 1},
        {400, 300, 200, 150, 2},
        {400, 300, 200, 150, 3},
    };
    for (const Case& c : cases) {
        ResetProgram();
        SetUp();
        // The size must be set before the fill, so that the black covers the new surface, and
        // after SetUp, which would put back 400 by 300.
        Window(c.width, c.height);
        vf::Fill(session.surface, vf::kBlack);
        vf::SetRadialGridOrigin(session, c.originX, c.originY);
        Trace(c.rays);
        // Points are not compared here, since reaching this line shows that the run ended. The
        // bound is one point for each ray from the count down to 0.
        EXPECT_LE(vf::ActiveDrawing(session.store).count, c.rays + 1)
            << c.originX << "," << c.originY;
    }
}

// Ray numbers turn clockwise on the screen because y grows downwards: ray 5 of 36 is at 50
// degrees, right and down.
TEST(RayClass, StraightRaysAtQuartersOfTheCount) {
    using vf::RayClass;
    EXPECT_EQ(vf::ClassOfRay(36, 36), RayClass::Right);
    EXPECT_EQ(vf::ClassOfRay(0, 36), RayClass::Right);
    EXPECT_EQ(vf::ClassOfRay(9, 36), RayClass::Down);
    EXPECT_EQ(vf::ClassOfRay(18, 36), RayClass::Left);
    EXPECT_EQ(vf::ClassOfRay(27, 36), RayClass::Up);
    EXPECT_EQ(vf::ClassOfRay(5, 36), RayClass::RightDown);
    EXPECT_EQ(vf::ClassOfRay(10, 36), RayClass::LeftDown);
    EXPECT_EQ(vf::ClassOfRay(26, 36), RayClass::LeftUp);
    EXPECT_EQ(vf::ClassOfRay(35, 36), RayClass::RightUp);
    // Fewer than four rays: the later tests overrule the earlier ones.
    EXPECT_EQ(vf::ClassOfRay(0, 1), RayClass::Up);
    // In whole numbers half of 2 is 1 and three quarters of 2 is also 1, so ray 1 fits both Left
    // and Up, and Up stands.
    EXPECT_EQ(vf::ClassOfRay(1, 2), RayClass::Up);
}

class RadialCommandTest : public RadialTest {};

// The command works in two steps. With the grid showing, a press switches to the plain view and
// asks for a repaint, leaving drawing, cursor and modified flag alone; from the plain view, the
// next press traces and brings the grid back.
TEST_F(RadialCommandTest, FirstPressClearsTheViewSecondTraces) {
    Circle(80);
    vf::SetRadialGridShown(session, true);
    vf::ActiveDrawing(session.store).count = 3;

    vf::RadialRecognitionCommand(session);
    auto& p = scripted::Platform();
    EXPECT_FALSE(session.toggles.radialGridShown);
    EXPECT_TRUE(session.toggles.plainView);
    EXPECT_EQ(p.invalidations, 1);
    // The three old points survive the first press and are replaced by the second.
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, 3);
    EXPECT_TRUE(p.beeps.empty());
    EXPECT_TRUE(p.cursors.empty());
    EXPECT_FALSE(session.doc.modified);

    vf::RadialRecognitionCommand(session);
    EXPECT_TRUE(session.toggles.radialGridShown);
    EXPECT_FALSE(session.toggles.plainView);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_EQ(p.invalidations, 2);
    EXPECT_EQ(p.cursors, std::vector<int>{platform::kCursorRecognition});
    EXPECT_EQ(p.beeps.size(), 1u);
    // No ray count was set and none is stored, so the default of 36 applies and gives 37 points.
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, 37);
}

}  // namespace
