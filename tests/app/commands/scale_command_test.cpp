// The scale of a length measured on the picture, or of its resolution, as it is shown.
#include "app/commands/scale_command.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/picture_commands.h"
#include "app/commands/view_scroll.h"
#include "app/picture_measure.h"
#include "app/session/document.h"
#include "app/session/paint.h"
#include "app/session/view_toggles.h"
#include "app/shell_fixture.h"
#include "recognition/accurate_tracing.h"
#include "support/picture_headers.h"
#include "support/ppm_picture.h"

namespace vf {
namespace {

class ScaleCommandTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Whatever the file, a white picture of 200 x 100: only its header's resolution matters.
        p.decoder = scripted::WhitePictureDecoder(200, 100);
    }
    void Open(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(OpenPicture(session, WriteFile(name, bytes), name).Done());
        p.messageBoxes.clear();
    }
    double MillimetresAcross(double pixels) const {
        return MillimetresAcrossPicture(session, pixels);
    }
};

// Shown fitted to the window, a picture pixel is not 1000 model units: the scale is taken
// through the placement, so that what is traced from the picture measures true.
TEST_F(ScaleCommandTest, TheScaleHoldsForThePictureAsItIsPlaced) {
    Open("scan.bmp", scripted::BmpBytes(0, 0));
    SetFitMode(session, true);
    SettleDisplay(session);
    const std::optional<PictureArea> area = PictureAreaOf(session);
    ASSERT_NE(PlacePicture(*session.doc.picture, *area).scaleX, 1.0);
    ASSERT_TRUE(SetScaleFromResolution(session, 4).Done());
    EXPECT_NEAR(MillimetresAcross(100), 25, 1e-4);
    ASSERT_TRUE(SetScaleFromPoints(session, {10, 10}, {10, 90}, 20).Done());
    EXPECT_NEAR(MillimetresAcross(80), 20, 1e-4);
    // Zoomed in, the picture grows with the drawings: the same picture length, the same mm.
    SetFitMode(session, false);
    ZoomIn(session);
    SettleDisplay(session);
    ASSERT_NE(session.view.zoom, 1.0f);
    ASSERT_TRUE(SetScaleFromResolution(session, 4).Done());
    EXPECT_NEAR(MillimetresAcross(100), 25, 1e-4);
}

TEST_F(ScaleCommandTest, WhatCannotGiveAScaleIsRefusedWithoutAChange) {
    EXPECT_FALSE(IsKnown(ScaleOfPictureLength(session, {0, 0}, {10, 0}, 5)));
    EXPECT_EQ(SetScaleFromResolution(session, 4).notices.at(0).number, 100);
    Open("scan.bmp", scripted::BmpBytes(0, 0));
    SetModified(session, false);
    struct Case {
        const char* what;
        PicturePoint a, b;
        double millimetres;
        DrawingScale scale;
    };
    const Case cases[] = {
        {"the measure's own figures", {0, 0}, {30, 40}, 12.5, {50000, 12500}},
        {"half a micrometre at least", {0, 0}, {10, 0}, 0.0005, {10000, 1}},
        {"below it", {0, 0}, {10, 0}, 0.0004, {}},
        {"one spot", {3, 4}, {3, 4}, 10, {}},
        {"a hair apart, on one model point", {3, 4}, {3.0001, 4}, 10, {}},
        {"too long", {0, 0}, {10, 0}, 1e13, {}},
        {"not a number", {0, 0}, {10, 0}, std::nan(""), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleOfPictureLength(session, c.a, c.b, c.millimetres), c.scale) << c.what;
    }
    const Outcome together = SetScaleFromPoints(session, {3, 4}, {3, 4}, 10);
    ASSERT_FALSE(together.Done());
    EXPECT_EQ(together.notices.at(0).number, 104);
    const Outcome tooLong = SetScaleFromPoints(session, {0, 0}, {10, 0}, 1e13);
    EXPECT_EQ(tooLong.notices.at(0).number, 105);
    EXPECT_FALSE(SetScaleFromResolution(session, 0).Done());
    EXPECT_FALSE(IsKnown(session.doc.scale));
    EXPECT_FALSE(session.doc.modified);
}

}  // namespace
}  // namespace vf
