// Command 114 on window surfaces painted by the tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/journal.h"
#include "app/commands/recognition_commands.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/picture.h"
#include "model/view_transform.h"
#include "recognition/outline_recognition.h"
#include "recognition/window_fixture.h"
#include "render/surface.h"
#include "support/scripted_platform.h"

namespace {

using vf::ModelPoint;

class OutlineCommandTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        Window(200, 150);
        vf::SetPictureLoaded(session, true);
        vf::ShowPicture(session, vf::MonoBitmap{1, 1, {0}});
    }
    void Black(int x, int y) { Paint(x, y); }
    void Row(int y, int fromX, int toX) {
        for (int x = fromX; x <= toX; ++x) Black(x, y);
    }
    static std::string Count(int n) { return "Nombre de points : " + std::to_string(n); }
    void Run() { vf::AutomaticRecognitionCommand(session); }
};

TEST_F(OutlineCommandTest, TracesTheBlackLineMarksItAndReports) {
    vf::SetLanguage(session, vf::Language::kEnglish);  // the reports stay French
    vf::DrawingNumber(session.store, 2).count = 3;
    Row(60, 100, 104);
    Black(100, 61);
    vf::SetPixel(session.surface, 90, 60, vf::Rgb(1, 1, 1));  // near-black is background

    Run();

    EXPECT_EQ(Traced(), At({{104, 60}, {103, 60}, {102, 60}, {101, 60}, {100, 60}, {100, 61}}));
    EXPECT_EQ(vf::DrawingNumber(session.store, 2).count, 3);
    auto& p = scripted::Platform();
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].title, "Test");
    EXPECT_EQ(p.messageBoxes[0].body, Count(6));
    EXPECT_EQ(p.messageBoxes[0].style, platform::kMbIconExclamation);
    EXPECT_EQ(p.beeps, std::vector<unsigned>{platform::kMbIconExclamation});
    EXPECT_EQ(p.cursors, std::vector<int>{platform::kCursorRecognition});
    EXPECT_GE(p.presents, 1);
    EXPECT_EQ(p.invalidations, 1) << "one repaint, after the reports: the marks stay until then";
    EXPECT_EQ(vf::GetPixel(session.surface, 100, 61), vf::kMarkColour);
    EXPECT_EQ(vf::GetPixel(session.surface, 104, 60), vf::kMarkColour);
    EXPECT_EQ(vf::GetPixel(session.surface, 90, 60), vf::Rgb(1, 1, 1));
    EXPECT_TRUE(session.doc.modified);
    EXPECT_FALSE(session.toggles.plainView);
    EXPECT_EQ(session.journal.counter, 0);  // cannot be undone
}

TEST_F(OutlineCommandTest, RefusedWithoutAPictureEverLoaded) {
    vf::SetPictureLoaded(session, false);
    vf::ActiveDrawing(session.store).count = 4;
    Black(50, 50);

    Run();

    EXPECT_EQ(scripted::LastMessageBox().body, vf::MessageText(session, 12));
    EXPECT_EQ(scripted::Platform().messageBoxes.size(), 1u);
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, 4);
    EXPECT_FALSE(session.doc.modified);
    EXPECT_TRUE(scripted::Platform().cursors.empty());
    EXPECT_EQ(scripted::Platform().invalidations, 0);
    EXPECT_EQ(vf::GetPixel(session.surface, 50, 50), vf::kBlack);
}

TEST_F(OutlineCommandTest, ClosedPictureLeavesTheDrawingEmptySilently) {
    vf::ShowPicture(session, std::nullopt);
    vf::ActiveDrawing(session.store).count = 4;
    Black(50, 50);

    Run();

    EXPECT_EQ(vf::ActiveDrawing(session.store).count, 0);
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
    EXPECT_TRUE(scripted::Platform().beeps.empty());
    EXPECT_TRUE(session.doc.modified);
    EXPECT_FALSE(session.toggles.plainView);
}

TEST_F(OutlineCommandTest, ReadsOnlyTheBandBetweenTheMargins) {
    // An all-black window: rows 33 ... H - 34 are read, every column of them.
    struct Case {
        int height;
        int found;
    };
    for (const Case c : {Case{40, 0}, Case{66, 0}, Case{67, 8}, Case{70, 32}}) {
        ResetProgram();
        SetUp();
        Window(8, c.height);
        vf::Fill(session.surface, vf::kBlack);

        Run();

        EXPECT_EQ(scripted::LastMessageBox().body, Count(c.found)) << c.height;
        EXPECT_EQ(vf::ActiveDrawing(session.store).count, c.found) << c.height;
        EXPECT_EQ(scripted::Platform().beeps.size(), 1u) << c.height;
        EXPECT_EQ(vf::GetPixel(session.surface, 0, 32), vf::kBlack) << c.height;
        EXPECT_EQ(vf::GetPixel(session.surface, 0, c.height - 33), vf::kBlack) << c.height;
        if (c.found > 0) {
            EXPECT_EQ(vf::GetPixel(session.surface, 7, 33), vf::kMarkColour);
            EXPECT_EQ(vf::GetPixel(session.surface, 7, c.height - 34), vf::kMarkColour);
        }
    }
}

TEST_F(OutlineCommandTest, SixThousandPixelsAreTracedOneMoreIsRefused) {
    // Six rows of 1000 pixels, two rows apart: one serpentine chain through all of them.
    for (int extra : {0, 1}) {
        ResetProgram();
        SetUp();
        Window(1010, 100);
        for (int y = 40; y <= 50; y += 2) Row(y, 0, 999);
        if (extra) Black(1005, 60);
        vf::ActiveDrawing(session.store).count = 2;

        Run();

        auto& p = scripted::Platform();
        if (!extra) {
            EXPECT_EQ(vf::ActiveDrawing(session.store).count, 6000);
            EXPECT_EQ(vf::ActiveDrawing(session.store).points[0], At(999, 50));
            EXPECT_EQ(vf::ActiveDrawing(session.store).points[5999], At(999, 40));
            ASSERT_EQ(p.messageBoxes.size(), 1u);
            EXPECT_EQ(p.beeps.size(), 1u);
        } else {
            EXPECT_EQ(vf::ActiveDrawing(session.store).count, 0);
            ASSERT_EQ(p.messageBoxes.size(), 2u);
            EXPECT_EQ(p.messageBoxes[0].body, Count(6001));
            EXPECT_EQ(p.messageBoxes[1].title, "Nombre de points > 6000");
            EXPECT_EQ(p.messageBoxes[1].body, Count(6001));
            EXPECT_TRUE(p.beeps.empty());
            EXPECT_TRUE(session.doc.modified);
            // Every pixel found is marked, beyond the limit too.
            EXPECT_EQ(vf::GetPixel(session.surface, 1005, 60), vf::kMarkColour);
        }
    }
}

TEST_F(OutlineCommandTest, StartsAtTheLowestOfTheRightmostPixels) {
    Black(50, 80);
    for (int y = 40; y <= 45; ++y) Black(120, y);
    Black(119, 40);

    Run();

    ASSERT_EQ(vf::ActiveDrawing(session.store).count, 7);  // the pixel at x = 50 is far away
    EXPECT_EQ(Traced(),
              At({{120, 45}, {120, 44}, {120, 43}, {120, 42}, {120, 41}, {120, 40}, {119, 40}}));
}

TEST_F(OutlineCommandTest, SinglePixelGivesOnePoint) {
    Black(10, 100);
    Run();
    EXPECT_EQ(Traced(), At({{10, 100}}));
}

TEST_F(OutlineCommandTest, AShapeMoreThanTenPixelsAwayIsDropped) {
    // Gap of 10 pixels between the shapes' nearest pixels: too far; 9: joined.
    struct Case {
        int gap;
        int count;
    };
    for (const Case c : {Case{10, 5}, Case{9, 10}}) {
        ResetProgram();
        SetUp();
        Row(60, 150, 154);
        Row(60, 150 - c.gap - 4, 150 - c.gap);
        Run();
        EXPECT_EQ(vf::ActiveDrawing(session.store).count, c.count) << c.gap;
        EXPECT_EQ(vf::ActiveDrawing(session.store).points[0], At(154, 60));
    }
}

TEST_F(OutlineCommandTest, TiesGoBelowAboveAndLeft) {
    struct Case {
        const char* what;
        std::vector<vf::WindowPoint> pixels;
        std::vector<vf::WindowPoint> expected;
    };
    // The chain reaches the current point C from below along x = 20, so that both
    // candidates are still there when it arrives.
    const std::vector<vf::WindowPoint> climb = {{21, 56}, {20, 55}, {20, 54}, {20, 53},
                                                {20, 52}, {20, 51}, {20, 50}};
    auto with = [&](std::vector<vf::WindowPoint> extra) {
        extra.insert(extra.begin(), climb.begin(), climb.end());
        return extra;
    };
    const Case cases[] = {
        {"left or below: below",
         {{12, 50}, {11, 50}, {10, 50}, {11, 51}},
         {{12, 50}, {11, 50}, {11, 51}, {10, 50}}},
        {"above or right: above", with({{20, 49}, {21, 50}}), with({{20, 49}, {21, 50}})},
        {"left or right: left", with({{19, 50}, {21, 50}}), with({{19, 50}, {21, 50}})},
    };
    for (const Case& c : cases) {
        ResetProgram();
        SetUp();
        for (auto p : c.pixels) Black(p.x, p.y);
        Run();
        EXPECT_EQ(Traced(), At(c.expected)) << c.what;
    }
}

TEST_F(OutlineCommandTest, JoinDistanceIsInModelUnits) {
    // Two pixels `gap` apart on one row, at several zooms.
    struct Case {
        float zoom;
        int gap;
        int count;
    };
    const Case cases[] = {{1.0f, 9, 2},  {1.0f, 15, 1}, {2.0f, 15, 2},
                          {2.0f, 19, 2}, {2.0f, 20, 1}, {0.05f, 1, 1}};
    for (const Case& c : cases) {
        ResetProgram();
        SetUp();
        session.view.zoom = c.zoom;
        Black(150, 60);
        Black(150 - c.gap, 60);
        Run();
        EXPECT_EQ(vf::ActiveDrawing(session.store).count, c.count) << c.zoom << " " << c.gap;
        EXPECT_EQ(vf::ActiveDrawing(session.store).points[0], At(150, 60)) << c.zoom;
    }
}

TEST_F(OutlineCommandTest, WideLineGivesOnePointPerPixelVisited) {
    Row(60, 100, 109);
    Row(61, 100, 109);
    Row(62, 100, 109);
    Run();
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, 30);
    EXPECT_EQ(vf::ActiveDrawing(session.store).points[0], At(109, 62));
}

}  // namespace
