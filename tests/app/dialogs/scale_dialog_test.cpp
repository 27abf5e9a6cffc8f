// "Set scale": from the resolution the picture's file records, or from two points clicked on
// the picture and the millimetres typed between them.
#include "app/dialogs/scale_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/journal.h"
#include "app/commands/picture_commands.h"
#include "app/commands/scale_command.h"
#include "app/picture_measure.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/language.h"
#include "app/session/paint.h"
#include "app/session/picture_pick.h"
#include "app/shell_fixture.h"
#include "recognition/accurate_tracing.h"
#include "render/pick_marks.h"
#include "resources/command_ids.h"
#include "resources/scale_dialog.h"
#include "support/picture_headers.h"
#include "support/ppm_picture.h"

namespace vf {
namespace {

using scripted::ScriptedDialog;

class ScaleDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Whatever the file, a white picture of 200 x 100: only its header's resolution matters.
        p.decoder = scripted::WhitePictureDecoder(200, 100);
    }
    // The boxes are cleared so that a test counts just those its own command raises. A failed
    // ASSERT in here leaves this helper but not the test that called it.
    void Open(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(OpenPicture(session, WriteFile(name, bytes), name).Done());
        p.messageBoxes.clear();
    }
    // A press and release on picture pixel (i, j), shown at its own size.
    void Click(int i, int j) {
        // The picture starts one pixel in from the left edge of the window and below the top
        // margin, so picture pixel (0, 0) is window point (1, TopMargin). The paint test below
        // uses the same offsets.
        OnLeftDown(session, 1 + i, TopMargin(session) + j, false, false);
        OnLeftUp(session, 1 + i, TopMargin(session) + j, false, false);
    }
    // Call this before the second click, since that click opens the length dialog. The text is
    // captured by value because the script runs after this function has returned.
    void TypeLength(const std::string& text) {
        p.dialogScripts.push_back([text](ScriptedDialog& d) {
            d.SetText(res::kScaleLengthEdit, text);
            d.Click(res::kScaleLengthOk);
        });
    }
    double MillimetresAcross(double pixels) const {
        return MillimetresAcrossPicture(session, pixels);
    }
};

TEST_F(ScaleDialogTest, WithoutAPictureTheCommandSaysSoAndSetsNothing) {
    OnCommand(session, cmd::kSetScale);
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body,
              "No picture shown: open first the picture in which a length is known");
    EXPECT_FALSE(PickingPicture(session));
    EXPECT_FALSE(IsKnown(session.doc.scale));
    EXPECT_FALSE(SetScaleFromResolution(session, 4).Done());
}

TEST_F(ScaleDialogTest, TheFilesResolutionIsOfferedAndTakenOnYesAsOneStep) {
    // 7874 pixels a metre times 0.0254 is 199.9996 pixels an inch, which the question shows as 200
    // dpi.
    Open("scan.png", scripted::PngWithDensity(7874));
    // Opening the picture may leave its own mark, so the flag is cleared first; the check further
    // down then speaks for the scale alone.
    SetModified(session, false);
    p.messageBoxAnswers.push_back(platform::kIdYes);
    OnCommand(session, cmd::kSetScale);
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body,
              "The picture records its resolution: 200 dpi. Use it for the scale?\n\n"
              "No: click two points of a known length.");
    // The low four bits of a message box style hold its set of buttons; the mask drops the icon
    // and other flags.
    EXPECT_EQ(p.messageBoxes[0].style & 0xF, platform::kMbYesNoCancel);
    EXPECT_FALSE(PickingPicture(session));
    // 7874 pixels a metre: 7874 picture pixels measure a metre.
    EXPECT_NEAR(MillimetresAcross(7874), 1000, 1e-3);
    EXPECT_TRUE(session.doc.modified);

    // A single Undo must take the whole scale away, and Redo must bring back the same value.
    Undo(session);
    EXPECT_FALSE(IsKnown(session.doc.scale));
    Redo(session);
    EXPECT_NEAR(MillimetresAcross(7874), 1000, 1e-3);
}

TEST_F(ScaleDialogTest, NoGoesOnToTheClicksAndCancelEndsTheCommand) {
    // Unit 1 in a JFIF header means dots per inch, so 300 is shown without conversion.
    Open("scan.jpg",
         scripted::JpegBytes(scripted::JpegSegment(0xE0, scripted::JfifData(1, 300, 300))));
    SetLanguage(session, Language::kFrench);
    p.messageBoxAnswers = {platform::kIdCancel};
    OnCommand(session, cmd::kSetScale);
    EXPECT_EQ(p.messageBoxes.back().body,
              "L'image indique sa résolution : 300 dpi. L'utiliser pour l'échelle ?\n\n"
              "Non : cliquer deux points d'une longueur connue.");
    EXPECT_FALSE(PickingPicture(session));
    // Cancel set no scale and started no pick, so the command asks the same question again; this
    // time No leads on to the first click.
    p.messageBoxAnswers = {platform::kIdNo};
    OnCommand(session, cmd::kSetScale);
    EXPECT_TRUE(PickingPicture(session));
    EXPECT_EQ(p.statusTexts[0], "Cliquez le point 1 sur 2 sur l'image (Échap : annuler)");
    EXPECT_FALSE(IsKnown(session.doc.scale));
}

TEST_F(ScaleDialogTest, TwoClicksAndTheLengthBetweenThemSetTheScale) {
    Open("scan.bmp", scripted::BmpBytes(0, 0));  // records no resolution: no question
    OnCommand(session, cmd::kSetScale);
    EXPECT_TRUE(p.messageBoxes.empty());
    ASSERT_TRUE(PickingPicture(session));
    EXPECT_EQ(p.statusTexts[0], "Click point 1 of 2 on the picture (Esc: cancel)");
    Click(20, 10);
    // The pointer moves between the clicks, and the status line must then ask for the second
    // point.
    OnPointerMove(session, 60, 60);
    EXPECT_EQ(p.statusTexts[0], "Click point 2 of 2 on the picture (Esc: cancel)");
    TypeLength(" 25.4 ");
    // The clicks are 120 - 20 = 100 pixels apart on one row, so 100 pixels measure 25.4 mm. The
    // blanks around the typed number are ignored.
    Click(120, 10);
    EXPECT_EQ(p.dialogsRun, std::vector<int>{res::kScaleLengthId});
    EXPECT_FALSE(PickingPicture(session));
    EXPECT_NEAR(MillimetresAcross(100), 25.4, 1e-9);
    EXPECT_EQ(ActiveDrawing(session.store).count, 0) << "the clicks add no point";
}

TEST_F(ScaleDialogTest, ALengthThatIsNotAPositiveDecimalKeepsTheDialogOpen) {
    Open("scan.bmp", scripted::BmpBytes(0, 0));
    OnCommand(session, cmd::kSetScale);
    Click(0, 0);
    // Keep "25,4" fourth, because bodies[3] below quotes it. "1e999" is beyond the range of a
    // double, while "12 mm" has text after its number.
    const std::vector<std::string> refused = {"0", "-2",    "abc",   "25,4",
                                              "",  "12 mm", "1e999", "nan"};
    std::vector<std::string> bodies;
    bool endedEarly = false;
    p.dialogScripts.push_back([&](ScriptedDialog& d) {
        for (const std::string& text : refused) {
            d.SetText(res::kScaleLengthEdit, text);
            d.Click(res::kScaleLengthOk);
            // The result is gathered over the whole loop and checked once the dialog is done, so
            // one early end among the eight texts is enough to fail.
            endedEarly = endedEarly || d.ended;
            bodies.push_back(scripted::LastMessageBox().body);
        }
        d.Click(res::kScaleLengthCancel);
    });
    Click(50, 50);
    EXPECT_FALSE(endedEarly);
    ASSERT_EQ(bodies.size(), refused.size());
    EXPECT_EQ(bodies[3],
              "Length refused: \"25,4\"; a number of millimetres above 0 is needed, with a "
              "decimal point (25.4)");
    // One box for each refused text; Cancel adds none.
    EXPECT_EQ(p.messageBoxes.size(), refused.size());
    EXPECT_FALSE(IsKnown(session.doc.scale));
    EXPECT_EQ(LengthFromText("0.5"), 0.5);
    // Exponents are accepted, so "1e999" is refused for its size and not for its form.
    EXPECT_EQ(LengthFromText("1e2"), 100);
}

TEST_F(ScaleDialogTest, TwoClicksOnOneSpotAreRefusedAndThePickStartsAgain) {
    Open("scan.bmp", scripted::BmpBytes(0, 0));
    OnCommand(session, cmd::kSetScale);
    Click(30, 30);
    Click(30, 30);
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body,
              "The two points are on the same spot: click both ends of a known length");
    EXPECT_TRUE(p.dialogsRun.empty());
    EXPECT_TRUE(PickingPicture(session));
    // The function refuses equal points by itself, even with a valid length: a distance of 0
    // pixels can give no scale.
    EXPECT_FALSE(SetScaleFromPoints(session, {3, 4}, {3, 4}, 10).Done());
    // Escape ends it with nothing set.
    OnKeyDown(session, Key::Escape);
    EXPECT_FALSE(PickingPicture(session));
    EXPECT_FALSE(IsKnown(session.doc.scale));
}

TEST_F(ScaleDialogTest, ThePointsPickedSoFarAreMarkedUntilThePickEnds) {
    Open("scan.bmp", scripted::BmpBytes(0, 0));
    OnCommand(session, cmd::kSetScale);
    Click(40, 20);
    Surface surface;
    // The surface takes the size of the client area, so window points can be used as pixel
    // positions in it.
    Resize(surface, session.frame.clientWidth, session.frame.clientHeight);
    SettleDisplay(session);
    EraseAndPaint(session, surface);
    const int x = 1 + 40, y = TopMargin(session) + 20;
    EXPECT_EQ(GetPixel(surface, x + 3, y), kPickMarkColour);
    EXPECT_EQ(GetPixel(surface, x, y - 7), kPickMarkColour);
    // The mark is drawn around the spot and leaves the picked pixel itself showing the white
    // picture.
    EXPECT_EQ(GetPixel(surface, x, y), kWhite);
    OnKeyDown(session, Key::Escape);
    EraseAndPaint(session, surface);
    // Escape ends the pick, and the next paint must show the bare picture where the mark was.
    EXPECT_EQ(GetPixel(surface, x + 3, y), kWhite);
}

}  // namespace
}  // namespace vf
