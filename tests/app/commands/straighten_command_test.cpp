// Straightening a photo in the window: four clicks, the size dialog, the picture replaced,
// the scale set as one undoable step, and the tracing on the result; and what is refused.
#include "app/commands/straighten_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/commands/journal.h"
#include "app/commands/picture_commands.h"
#include "app/commands/project_commands.h"
#include "app/dialogs/straighten_dialog.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/shell_fixture.h"
#include "app/window/commands.h"
#include "app/window/main_window.h"
#include "model/drawing_scale.h"
#include "model/drawing_store.h"
#include "recognition/accurate_tracing.h"
#include "render/picture_paint.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "resources/straighten_dialog.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"
#include "support/synthetic_photo.h"

namespace vf {
namespace {

// A shell test whose picture files are PPM images. OpenPhoto must run before Click: Click finds
// its window pixel through WindowOf, which reads the picture and its placement without a check.
// AnswerSize queues the answer for a size dialog that a later fourth click opens, and TraceLineAt
// reads its result back through the scale that straightening has set.
class StraightenCommandTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // OpenPhoto writes PPM bytes, so this decoder has to be in place before the first picture
        // is opened.
        p.decoder = scripted::DecodePpm;
    }
    void OpenPhoto(const outlines::Picture& picture) {
        const std::string path =
            WriteFile("photo.ppm", scripted::PpmBytes(photos::ImageOf(picture)));
        // ASSERT_TRUE leaves only this helper when it fails; the test that called it goes on.
        ASSERT_TRUE(OpenPicture(session, path, "photo.ppm").Done());
        OnPaint(session, session.surface);
    }
    // The window pixel showing picture position `q`.
    std::pair<int, int> WindowOf(PicturePoint q) const {
        // The placement is worked out anew for each call, so a click still lands right after
        // straightening has replaced the picture with one of another size.
        const PicturePlacement placement =
            PlacePicture(*session.doc.picture, *PictureAreaOf(session));
        // A whole number in `q` is the centre of a picture pixel. Adding 0.5 measures from the
        // picture's edge, where scaling is exact, and taking 0.5 off returns to the centre of a
        // window pixel. With left 10 and scale 0.5, q.x = 3 gives 10 + 1.75 - 0.5 = 11.25, so
        // window pixel 11. Without the halves the click would drift as the scale moves away from
        // 1.
        return {
            static_cast<int>(std::lround(placement.left + (q.x + 0.5) * placement.scaleX - 0.5)),
            static_cast<int>(std::lround(placement.top + (q.y + 0.5) * placement.scaleY - 0.5))};
    }
    // Press and release fall on the same window pixel, so the pair is a click and not a drag.
    void Click(PicturePoint q) {
        const auto [x, y] = WindowOf(q);
        OnLeftDown(session, x, y, false, false);
        OnLeftUp(session, x, y, false, false);
    }
    void AnswerSize(const std::string& width, const std::string& height) {
        // The script runs only when the dialog opens, after this function has returned, so it
        // holds the two texts by value. It must be queued before the fourth corner is clicked.
        p.dialogScripts.push_back([width, height](scripted::ScriptedDialog& d) {
            d.SetText(res::kStraightenWidthEdit, width);
            d.SetText(res::kStraightenHeightEdit, height);
            d.Click(res::kStraightenOk);
        });
    }
    // The active drawing in mm, y down as on the sheet.
    outlines::Curve DrawingInMm() const {
        const Drawing& d = ActiveDrawing(session.store);
        // The scale must be known by now. With {1000, 250}, 1000 model units are 0.25 mm, so the
        // point {1000, -2000} comes out as {0.25, 0.5}: the sign of y is turned because model y
        // points up and sheet y down.
        const double mm = MillimetresPerModelUnit(session.doc.scale);
        outlines::Curve c;
        for (int i = 0; i < d.count; ++i) c.push_back({d.points[i].x * mm, -d.points[i].y * mm});
        return c;
    }
    // Traces the line through sheet point `onLine` of the straightened picture.
    outlines::Curve TraceLineAt(PicturePoint onLineMm, double pixelsPerMm) {
        // Millimetres times pixels a millimetre counts from the picture's edge, while Click takes
        // pixel centres, hence the 0.5. At 4 pixels a mm, 10 mm is 40 from the edge and position
        // 39.5. The click marks the line first; the tracing command then starts from it.
        Click({onLineMm.x * pixelsPerMm - 0.5, onLineMm.y * pixelsPerMm - 0.5});
        OnCommand(session, cmd::kAccurateTracing);
        return DrawingInMm();
    }
};

// The whole path at two tilts: photo, four clicks, dialog, new picture and scale, then two
// tracings measured against the known sheet. Lengths must hold within 0.3 %.
TEST_F(StraightenCommandTest, APhotoOffSquareIsStraightenedScaledAndTracedWithinTheAims) {
    for (double tilt : {30.0, 35.0}) {
        SCOPED_TRACE("tilt " + std::to_string(tilt));
        photos::Shot shot;
        shot.tiltDegrees = tilt;
        const photos::Photo photo = photos::TakePhoto(shot);
        OpenPhoto(photo.picture);
        OnCommand(session, cmd::kStraightenPhoto);
        // Queued between the command and the clicks, since the fourth click opens the dialog at
        // once.
        AnswerSize("200", "150.0");
        // Any order: the user starts wherever the hand is.
        for (int k : {2, 3, 0, 1}) Click(photo.frame[static_cast<std::size_t>(k)]);
        ASSERT_EQ(p.dialogsRun.back(), res::kStraightenDialogId);
        ASSERT_TRUE(p.messageBoxes.empty()) << p.messageBoxes.front().body;

        const MonoBitmap& straight = *session.doc.picture;
        // Both planes of the new picture must cover the same pixels, or code reading one by an
        // index of the other would run past its end.
        EXPECT_EQ(straight.grey.size(), straight.black.size());
        // The straightened picture spans exactly the frame, so its width over the frame's width
        // gives pixels a millimetre.
        const double ppm = straight.width / photos::kFrameWidthMm;
        ASSERT_TRUE(IsKnown(session.doc.scale));
        // The frame's width through the scale the window shows.
        const PicturePlacement placement = PlacePicture(straight, *PictureAreaOf(session));
        // One window pixel is 1000 model units, so the shown width times 1000 is the frame's
        // length in the drawing, which the document's scale turns into millimetres.
        const double frameMm = MillimetresOf(session.doc.scale, placement.width * 1000.0);
        EXPECT_NEAR(frameMm, photos::kFrameWidthMm, 0.003 * photos::kFrameWidthMm);

        const photos::Sheet& sheet = photo.sheet;
        // A quarter of the way along its points is where each line is clicked. TraceLineAt returns
        // a copy, so the rib's curve is kept when the former is traced next.
        const outlines::Curve rib = TraceLineAt(sheet.rib[sheet.rib.size() / 4], ppm);
        const outlines::Curve former = TraceLineAt(sheet.former[sheet.former.size() / 4], ppm);
        const photos::Figures f = photos::Measure(sheet, rib, former);
        std::printf(
            "window, tilt %.0f: scale %.4f mm a pixel wide, frame %.3f mm, chord %.3f mm, "
            "rms %.5f chord, former %.3f x %.3f mm\n",
            tilt, photos::kFrameWidthMm / straight.width, frameMm, f.chordMm, f.ribRms,
            f.formerWidthMm, f.formerHeightMm);
        EXPECT_NEAR(f.chordMm, sheet.chordMm, 0.003 * sheet.chordMm);
        // This error is a fraction of the chord and not a length: 0.001 is 0.1 % of it.
        EXPECT_LE(f.ribRms, 0.001);
        EXPECT_NEAR(f.formerWidthMm, sheet.formerWidthMm, 0.003 * sheet.formerWidthMm);
        EXPECT_NEAR(f.formerHeightMm, sheet.formerHeightMm, 0.003 * sheet.formerHeightMm);

        // The size typed is offered next time.
        EXPECT_EQ(ReadSetting(settings::kStraightenHeight), "150.0");
    }
}

// Straightening changes what a model unit stands for in millimetres, never the stored coordinates,
// and undo must bring back the earlier scale with the points intact.
TEST_F(StraightenCommandTest, TheScaleIsOneUndoableStepAndTheDrawingsKeepTheirUnits) {
    photos::Shot shot;
    shot.jpegQuality = 0;
    const photos::Photo photo = photos::TakePhoto(shot);
    OpenPhoto(photo.picture);
    const DrawingScale before{1000, 250};
    ASSERT_TRUE(ApplyScale(session, before).Done());
    GivePoints(1, {{1000, -2000}, {30000, -40000}});
    // The snapshot comes after both the scale and the points, so that the step undo returns to
    // holds them together.
    ASSERT_TRUE(TakeSnapshot(session).Done());
    ASSERT_TRUE(StraightenShownPicture(session, photo.frame, 200, 150).Done());
    const DrawingScale straightened = session.doc.scale;
    EXPECT_NE(straightened, before);
    // The same integers as before, though they now stand for other millimetres.
    EXPECT_EQ(ActiveDrawing(session.store).points[1], (ModelPoint{30000, -40000}));
    OnCommand(session, cmd::kUndo);
    EXPECT_EQ(session.doc.scale, before);
    EXPECT_EQ(ActiveDrawing(session.store).count, 2);
    OnCommand(session, cmd::kRedo);
    EXPECT_EQ(session.doc.scale, straightened);
}

TEST_F(StraightenCommandTest, WithoutAPictureTellsSoAndAsksNothing) {
    OnCommand(session, cmd::kStraightenPhoto);
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body, MessageText(session, msg::kStraightenNeedsPicture));
    // A click after the refusal must not count as a first corner. Window coordinates are given
    // directly because Click needs a picture to place its point.
    OnLeftDown(session, 100, 100, false, false);
    EXPECT_TRUE(p.dialogsRun.empty());
}

TEST_F(StraightenCommandTest, RefusesCornersOnALineAndEscapeCancelsThePick) {
    photos::Shot shot;
    shot.jpegQuality = 0;
    OpenPhoto(photos::TakePhoto(shot).picture);
    // A copy, since the document's own picture is what a wrong straightening would replace.
    const MonoBitmap photo = *session.doc.picture;
    OnCommand(session, cmd::kStraightenPhoto);
    // Four spots at the same height span no area. The refusal comes on the fourth click, before
    // any size is asked for.
    for (double x : {50.0, 150.0, 250.0, 350.0}) Click({x, 100});
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body, MessageText(session, msg::kCornersNotConvex));
    EXPECT_TRUE(p.dialogsRun.empty());
    EXPECT_EQ(session.doc.picture->grey, photo.grey);
    EXPECT_FALSE(IsKnown(session.doc.scale));

    // 80 picture pixels for 0.1 mm: 800 pixels a mm along 1000 mm.
    const PictureCorners square = {{{10, 10}, {90, 10}, {90, 90}, {10, 90}}};
    const Outcome huge = StraightenShownPicture(session, square, 0.1, 1000);
    ASSERT_FALSE(huge.Done());
    ASSERT_EQ(huge.notices.size(), 1u);
    EXPECT_EQ(huge.notices[0].number, msg::kStraightenedTooLarge);
    // Width and height, split by a tab: the square's 80 pixels across, and 1000 mm at 800 pixels a
    // mm, which is 800000 down.
    EXPECT_EQ(huge.notices[0].detail, "80\t800000");
    EXPECT_EQ(session.doc.picture->grey, photo.grey);

    OnCommand(session, cmd::kStraightenPhoto);
    Click({50, 50});
    OnKeyDown(session, Key::Escape);
    // Three clicks only: had Escape left the corner at {50, 50} in place, these would complete
    // four and end the pick.
    for (double x : {150.0, 250.0, 350.0}) Click({x, 60});
    EXPECT_TRUE(p.dialogsRun.empty());
    EXPECT_EQ(session.doc.picture->grey, photo.grey);
}

TEST_F(StraightenCommandTest, TheDialogRefusesABadSizeNamingTheFieldAndCancelChangesNothing) {
    photos::Shot shot;
    shot.jpegQuality = 0;
    const photos::Photo taken = photos::TakePhoto(shot);
    OpenPhoto(taken.picture);
    const MonoBitmap photo = *session.doc.picture;
    // `field` is the label the message must name and `typed` the text it must quote back, as
    // entered. A decimal comma is refused here, and so are zero, a negative number and an empty
    // field.
    struct Case {
        const char* width;
        const char* height;
        const char* field;
        const char* typed;
    } cases[] = {{"0", "150", "Width", "0"},
                 {"200", "12,5", "Height", "12,5"},
                 {"-3", "150", "Width", "-3"},
                 {"200", "", "Height", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        p.messageBoxes.clear();
        std::string seen;
        // Everything is captured by reference, which holds because the script runs inside this
        // turn of the loop, during the fourth click.
        p.dialogScripts.push_back([&](scripted::ScriptedDialog& d) {
            d.SetText(res::kStraightenWidthEdit, c.width);
            d.SetText(res::kStraightenHeightEdit, c.height);
            d.Click(res::kStraightenOk);
            // Noted between OK and Cancel: Cancel closes the dialog as well, so a later look could
            // not tell whether OK had been refused.
            seen = d.ended ? "ended" : "open";
            d.Click(res::kStraightenCancel);
        });
        OnCommand(session, cmd::kStraightenPhoto);
        for (const PicturePoint& q : taken.frame) Click(q);
        EXPECT_EQ(seen, "open");
        ASSERT_EQ(p.messageBoxes.size(), 1u);
        // The message takes the field's name and the typed text as one detail, split by a tab.
        EXPECT_EQ(p.messageBoxes[0].body, MessageText(session, msg::kBadStraightenSize,
                                                      std::string(c.field) + "\t" + c.typed));
        EXPECT_EQ(session.doc.picture->grey, photo.grey);
        EXPECT_FALSE(IsKnown(session.doc.scale));
    }
}

TEST_F(StraightenCommandTest, InFrenchTheDialogAndItsRefusalSpeakFrench) {
    Start("French");
    // Start sets the shell up afresh, so the decoder chosen in SetUp has to be given again.
    p.decoder = scripted::DecodePpm;
    photos::Shot shot;
    shot.jpegQuality = 0;
    const photos::Photo taken = photos::TakePhoto(shot);
    OpenPhoto(taken.picture);
    std::string title, widthLabel;
    p.dialogScripts.push_back([&](scripted::ScriptedDialog& d) {
        title = d.title;
        widthLabel = d.Text(res::kStraightenWidthLabel);
        // Zero written with a decimal is still zero, and the message must quote it as "0.0", not
        // as a reformatted number.
        d.SetText(res::kStraightenWidthEdit, "0.0");
        d.Click(res::kStraightenOk);
        d.Click(res::kStraightenCancel);
    });
    OnCommand(session, cmd::kStraightenPhoto);
    for (const PicturePoint& q : taken.frame) Click(q);
    EXPECT_EQ(title, "Redresser la photo");
    EXPECT_EQ(widthLabel, "Largeur (mm)");
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body,
              "Largeur : « 0.0 » refusé ; il faut un nombre de millimètres au-dessus de 0, avec "
              "un point décimal (210.5)");
}

}  // namespace
}  // namespace vf
