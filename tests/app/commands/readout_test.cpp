#include "app/commands/readout.h"

#include <clocale>
#include <cstdio>

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/paint.h"
#include "app/session/picture_pick.h"
#include "app/session/preferences.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "render/render_fixture.h"
#include "support/decimal_comma_locale.h"

namespace vf {
namespace {

class ReadoutTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        scripted::Platform().statusBarCreated = true;
    }
};

std::string Part(int part) { return scripted::Platform().statusTexts[part]; }

TEST_F(ReadoutTest, LengthAndAngleFromTheLastPoint) {
    struct Case {
        const char* name;
        std::vector<ModelPoint> points;
        ModelPoint pointer;
        const char* part0;
    };
    const Case cases[] = {
        {"empty drawing", {}, {3000, 4000}, ""},
        {"one point: length alone, right-aligned", {{0, 0}}, {3000, 4000}, "Lg =   5.000"},
        {"straight on", {{0, 0}, {10000, 0}}, {20000, 0}, "Lg =  10.000, Angle =  180.0\u00B0"},
        {"left turn", {{0, 0}, {10000, 0}}, {10000, 10000}, "Lg =  10.000, Angle =   90.0\u00B0"},
        {"right turn", {{0, 0}, {10000, 0}}, {10000, -10000}, "Lg =  10.000, Angle =  270.0\u00B0"},
        {"on the last point", {{0, 0}, {10000, 0}}, {10000, 0}, "Lg =   0.000"},
        {"last two points together",
         {{0, 0}, {10000, 0}, {10000, 0}},
         {13000, 4000},
         "Lg =   5.000"},
        {"back along the last segment",
         {{0, 0}, {10000, 0}},
         {4000, 0},
         "Lg =   6.000, Angle =    0.0\u00B0"},
        {"coming from above",
         {{0, 10000}, {0, 0}},
         {-3000, -4000},
         "Lg =   5.000, Angle =  216.9\u00B0"},
    };
    for (const Case& c : cases) {
        SetDrawing(1, c.points);
        scripted::Platform().statusTexts[0] = "label";
        ShowReadout(session, c.pointer, -1);
        EXPECT_EQ(Part(0), c.part0) << c.name;
    }
}

TEST_F(ReadoutTest, PointerPositionAndCount) {
    SetDrawing(1, {{0, 0}, {1000, 0}});
    struct Case {
        ModelPoint pointer;
        const char* part1;
    };
    const Case cases[] = {
        {{3999, 4000}, "\t     x:00003 y:00004 nb pts:     2     "},
        {{-1500, 2500}, "\t     x:-0001 y:00002 nb pts:     2     "},  // truncated toward zero
        {{123456789, -999}, "\t     x:123456 y:00000 nb pts:     2     "},
    };
    for (const Case& c : cases) {
        ShowReadout(session, c.pointer, -1);
        EXPECT_EQ(Part(1), c.part1);
    }
    SetDrawing(1, {});
    ShowReadout(session, {0, 0}, -1);
    EXPECT_EQ(Part(1), "\t     x:00000 y:00000 nb pts:     0     ");
    EXPECT_EQ(Part(0), "");
}

TEST_F(ReadoutTest, PositionRelativeToTheChordOnlyOnceThereIsAChordEnd) {
    scripted::Platform().statusTexts[2] = "before";
    ShowReadout(session, {50000, -20000}, -1);
    EXPECT_EQ(Part(2), "before");

    session.paint.chordEnd = 200000;
    session.paint.chordEndCopy = 200000.0f;
    ShowReadout(session, {50000, -20000}, -1);
    EXPECT_EQ(Part(2), "\tx : 0.25000    y : -0.10000");
    ShowReadout(session, {200000, 0}, -1);
    EXPECT_EQ(Part(2), "\tx : 1.00000    y : 0.00000");
}

TEST_F(ReadoutTest, PointUnderThePointerAndInsertMode) {
    SetDrawing(1, {{0, 0}, {10000, 0}, {20000, 0}});
    ShowReadout(session, {20000, 0}, 2);
    EXPECT_EQ(Part(3), "\tPt 3    ");
    EXPECT_EQ(Part(4), "RFP");
    ShowReadout(session, {90000, 0}, -1);
    EXPECT_EQ(Part(3), std::string(26, ' '));
    SetInsertMode(session, true);
    ShowReadout(session, {90000, 0}, -1);
    EXPECT_EQ(Part(4), "INS");
}

TEST_F(ReadoutTest, SoundChoicePlaysOverAPointOnly) {
    SetDrawing(1, {{0, 0}});
    const std::pair<int, std::vector<unsigned>> cases[] = {
        {0, {}},  {1, {0xFFFFFFFF}}, {2, {0x40}}, {3, {0x30}}, {4, {0x10}},
        {5, {0}}, {6, {0x20}},       {7, {}},     {-1, {}},
    };
    for (const auto& [choice, sounds] : cases) {
        SetPointSound(session, PointSoundOfSetting(choice));
        scripted::Platform().beeps.clear();
        ShowReadout(session, {0, 0}, -1);
        EXPECT_TRUE(scripted::Platform().beeps.empty()) << "away from points, choice " << choice;
        ShowReadout(session, {0, 0}, 0);
        EXPECT_EQ(scripted::Platform().beeps, sounds) << "choice " << choice;
    }
}

TEST_F(ReadoutTest, NumbersKeepTheirPointUnderADecimalCommaLocale) {
    DecimalCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "the fr_FR.UTF-8 test locale is not built";
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5") << "the locale must trip a plain snprintf";

    SetDrawing(1, {{0, 10000}, {0, 0}});
    session.paint.chordEnd = 200000;
    session.paint.chordEndCopy = 200000.0f;
    ShowReadout(session, {-3000, -4000}, 1);
    EXPECT_EQ(Part(0), "Lg =   5.000, Angle =  216.9\u00B0");
    EXPECT_EQ(Part(1), "\t     x:-0003 y:-0004 nb pts:     2     ");
    EXPECT_EQ(Part(2), "\tx : -0.01500    y : -0.02000");
    EXPECT_EQ(Part(3), "\tPt 2    ");
    SetDrawing(1, {{0, 0}});
    ShowReadout(session, {595190, 0}, -1);
    EXPECT_EQ(Part(0), "Lg = 595.190");
}

// 1000 model units (a pixel at zoom 1) measure 0.25 mm.
TEST_F(ReadoutTest, WithAKnownScaleLengthAndPointerAreInMillimetres) {
    SetScale(session, {1000, 250});
    SetDrawing(1, {{0, 0}, {40000, 0}});
    ShowReadout(session, {40000, 30000}, -1);
    EXPECT_EQ(Part(0), "Lg =    7.50 mm, Angle =   90.0\u00B0");
    EXPECT_EQ(Part(1), "\tx 10.00 mm  y 7.50 mm  nb pts: 2");
    ShowReadout(session, {-49400, -12810}, -1);
    EXPECT_EQ(Part(1), "\tx -12.35 mm  y -3.20 mm  nb pts: 2");
    SetDrawing(1, {{0, 0}});
    ShowReadout(session, {4000, 0}, -1);
    EXPECT_EQ(Part(0), "Lg =    1.00 mm");
    {
        DecimalCommaLocale comma;
        ShowReadout(session, {4000, 2000}, -1);
        EXPECT_EQ(Part(1), "\tx 1.00 mm  y 0.50 mm  nb pts: 1");
    }
    // The chord fractions have no unit: as without a scale.
    session.paint.chordEnd = 200000;
    session.paint.chordEndCopy = 200000.0f;
    ShowReadout(session, {50000, -20000}, -1);
    EXPECT_EQ(Part(2), "\tx : 0.25000    y : -0.10000");
}

TEST_F(ReadoutTest, WhilePointsArePickedOnThePictureTheLengthGivesWayToWhichToClick) {
    SetDrawing(1, {{0, 0}});
    BeginPicturePick(session, 4, nullptr);
    session.gesture.pick.points = {{1, 1}};
    ShowReadout(session, {3000, 4000}, -1);
    EXPECT_EQ(Part(0), "Click point 2 of 4 on the picture (Esc: cancel)");
    EXPECT_EQ(Part(1), "\t     x:00003 y:00004 nb pts:     1     ");
    CancelPicturePick(session);
    ShowReadout(session, {3000, 4000}, -1);
    EXPECT_EQ(Part(0), "Lg =   5.000");
}

class CrossHairTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        Resize(session.surface, 200, 150);
        scripted::Platform().pointer = {50, 60};
    }
    int Black() const {
        int n = 0;
        for (Colour c : session.surface.pixels) n += c == kBlack;
        return n;
    }
};

TEST_F(CrossHairTest, DrawnThroughThePointerThenRemovedByARepaint) {
    ToggleCrossHair(session);
    const Surface& window = session.surface;
    EXPECT_EQ(GetPixel(window, 0, 60), kBlack);
    EXPECT_EQ(GetPixel(window, 199, 60), kBlack);
    // Between the toolbar (top 32) and the status bar (bottom H - 20).
    EXPECT_EQ(GetPixel(window, 50, 31), kWhite);
    EXPECT_EQ(GetPixel(window, 50, 32), kBlack);
    EXPECT_EQ(GetPixel(window, 50, 129), kBlack);
    EXPECT_EQ(GetPixel(window, 50, 130), kWhite);
    EXPECT_EQ(Black(), 200 + 98 - 1);
    EXPECT_EQ(scripted::Platform().presents, 1) << "shown at once, without a paint";
    EXPECT_EQ(scripted::Platform().invalidations, 0);
    EXPECT_TRUE(session.toggles.crossHairShown);

    ToggleCrossHair(session);
    EXPECT_EQ(scripted::Platform().invalidations, 1);
    EXPECT_FALSE(session.toggles.crossHairShown);
}

TEST_F(CrossHairTest, WithoutToolbarAndStatusBarItSpansTheHeight) {
    SetToolbarShown(session, false);
    SetStatusBarShown(session, false);
    ToggleCrossHair(session);
    EXPECT_EQ(GetPixel(session.surface, 50, 0), kBlack);
    EXPECT_EQ(GetPixel(session.surface, 50, 149), kBlack);
    EXPECT_EQ(Black(), 200 + 150 - 1);
}

}  // namespace
}  // namespace vf
