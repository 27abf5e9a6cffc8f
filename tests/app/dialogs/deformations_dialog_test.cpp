// Dialog 105, driven through the scripted platform.
#include "app/dialogs/deformations_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "model/drawing_store.h"
#include "resources/command_ids.h"
#include "resources/deformations_dialog.h"
#include "settings/settings_store.h"
#include "support/drawing_points.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;

// Drives the deformations dialog, which changes the active drawing while it is open. Most checks
// therefore sit inside the script, between one click and the next; what OK or Cancel leaves behind
// is checked after Run returns.
class DeformationsDialogTest : public ProgramTest {
  protected:
    Points Active() const { return PointsOf(ActiveDrawing(session.store)); }
    // Fills the drawing without the editing commands, so the modified flag and the journal counter
    // reflect the dialog alone. Tests that undo back to their starting points use AppendPoint
    // instead, as these points have no journal entries.
    void Load(const Points& points) {
        Drawing& d = ActiveDrawing(session.store);
        d.count = 0;
        for (const ModelPoint& p : points) d.points[d.count++] = p;
    }
    // Queues the script and opens the dialog at once, so anything the dialog reads at opening,
    // such as settings, language or points, must be in place before this call. The script has to
    // end the dialog.
    void Run(scripted::DialogScript script) {
        scripted::Platform().dialogScripts.push_back(std::move(script));
        DeformationsDialog(session);
    }
};

TEST_F(DeformationsDialogTest, EachStepChangesThePointsAndRepaintsAtOnce) {
    struct Case {
        int bar;
        int code;
        ModelPoint after;  // of (1000, 5)
    };
    const Case cases[] = {
        {res::kHorizontalStretch, platform::kLineDown, {1100, 5}},
        {res::kHorizontalStretch, platform::kLineUp, {909, 5}},
        {res::kHorizontalStretch, platform::kPageDown, {1500, 5}},
        {res::kHorizontalStretch, platform::kPageUp, {667, 5}},
        {res::kVerticalStretch, platform::kLineUp, {1000, 6}},
        {res::kVerticalStretch, platform::kPageUp, {1000, 8}},
        {res::kVerticalStretch, platform::kLineDown, {1000, 5}},
        {res::kVerticalStretch, platform::kPageDown, {1000, 3}},
        {res::kHorizontalMove, platform::kLineUp, {0, 5}},
        {res::kHorizontalMove, platform::kPageDown, {11000, 5}},
        {res::kVerticalMove, platform::kLineUp, {1000, 1005}},
        {res::kVerticalMove, platform::kPageDown, {1000, -9995}},
        {res::kZoomSteps, platform::kLineDown, {1100, 6}},
        {res::kZoomSteps, platform::kPageUp, {667, 3}},
        {res::kZoomSteps, platform::kThumbTrack, {1000, 5}},  // the thumb does nothing
    };
    for (const Case& c : cases) {
        Load({{1000, 5}});
        Run([&](scripted::ScriptedDialog& d) {
            EXPECT_EQ(d.Control(c.bar).scrollPos, 50);
            const int repaints = scripted::Platform().invalidations;
            d.Scroll(c.bar, c.code);
            EXPECT_EQ(Active(), (Points{c.after})) << c.bar << " " << c.code;
            if (c.code != platform::kThumbTrack) {
                // Exactly one repaint is expected for a step, even where rounding hides the
                // change: 5 / 1.1 = 4.55 goes back to 5 and the window is still repainted.
                EXPECT_EQ(scripted::Platform().invalidations, repaints + 1) << c.bar;
            }
            EXPECT_EQ(d.Control(c.bar).scrollPos, 50) << "the thumb stays";
            d.Click(res::kDeformationsOk);
        });
    }
}

// The clicks build on one another, so their order matters. Recentring shifts the points until the
// lowest x and y are 0: here by -100 and +20. Reversing swaps the order of the points and leaves
// their positions alone.
TEST_F(DeformationsDialogTest, ButtonsActOnTheActiveDrawing) {
    Load({{300, -20}, {100, 40}});
    Run([this](scripted::ScriptedDialog& d) {
        d.Click(res::kRecentre);
        EXPECT_EQ(Active(), (Points{{200, 0}, {0, 60}}));
        d.Click(res::kReverse);
        EXPECT_EQ(Active(), (Points{{0, 60}, {200, 0}}));
        // The projection multiplies by the sine of the angle: sin 30° is 0.5, so x = 200 becomes
        // 100 and y is untouched.
        d.SetText(res::kHorizontalProjectionEdit, "30");
        d.Click(res::kHorizontalProjection);
        EXPECT_EQ(Active(), (Points{{0, 60}, {100, 0}}));
        d.SetText(res::kVerticalProjectionEdit, "");  // reads as 0: flat
        d.Click(res::kVerticalProjection);
        EXPECT_EQ(Active(), (Points{{0, 0}, {100, 0}}));
        // The rotation turns about the middle of the drawing, here (50, 0), and counterclockwise:
        // (100, 0) goes to (50, 50).
        d.SetText(res::kRotationEdit, "90");
        d.Click(res::kRotation);
        EXPECT_EQ(Active(), (Points{{50, -50}, {50, 50}}));
        d.Click(res::kMirror);
        EXPECT_EQ(Active(), (Points{{50, 50}, {50, -50}}));
        d.Click(res::kDeformationsOk);
    });
    EXPECT_TRUE(session.doc.modified);
    EXPECT_EQ(session.journal.counter, 1) << "only the mirror is journaled";
}

// Undoing the steps one by one could not give the start back, since rounding loses the exact
// values and the 1.5 stretch is never reversed: x = 1 is already 2 after the first round. Cancel
// must restore the points as they were at opening, including their number, because the mirrored
// duplication adds points.
TEST_F(DeformationsDialogTest, AbandonRestoresTheExactPointsAndKeepsTheMirrorSnapshots) {
    const Points start = {{1, 1}, {15, 15}, {-7, 300}, {100003, -20001}};
    Load(start);
    Run([](scripted::ScriptedDialog& d) {
        for (int k = 0; k < 7; ++k) {
            d.Scroll(res::kZoomSteps, platform::kLineDown);
            d.Scroll(res::kZoomSteps, platform::kLineUp);
            d.Scroll(res::kHorizontalStretch, platform::kPageDown);
        }
        d.Click(res::kMirror);
        d.Click(res::kMirrorDuplicate);
        d.SetText(res::kRotationEdit, "33");
        d.Click(res::kRotation);
        d.Click(res::kDeformationsCancel);
    });
    EXPECT_EQ(Active(), start);
    EXPECT_FALSE(session.doc.modified);
    EXPECT_EQ(session.journal.counter, 2) << "both mirror snapshots stay in the journal";
    EXPECT_TRUE(scripted::Platform().stored.empty()) << "Abandon stores no setting";
}

// One edit field serves two settings. In homothetic mode it shows the percentage with "%", in
// constant thickness mode the thickness with "% Chord". The stored numbers follow the buttons:
// chamfer 0 is none, 1 is 30 and 2 is 45; couple mode 0 is constant thickness and 1 is homothetic.
TEST_F(DeformationsDialogTest, HalfCoupleChoicesComeFromTheSettingsAndGoBackOnOk) {
    WriteSettingInt(settings::kChamfer, 2);
    WriteSettingInt(settings::kReinforcement, 1);
    WriteSettingInt(settings::kCoupleMode, 1);
    WriteSettingInt(settings::kCoupleThickness, 12);
    WriteSettingInt(settings::kCouplePercentage, 75);
    Run([](scripted::ScriptedDialog& d) {
        EXPECT_TRUE(d.Checked(res::kChamfer45));
        EXPECT_TRUE(d.Checked(res::kReinforcementMiddle));
        EXPECT_TRUE(d.Checked(res::kHomothetic));
        EXPECT_EQ(d.Text(res::kThicknessEdit), "75");
        EXPECT_EQ(d.Text(res::kThicknessUnit), "%");
        EXPECT_EQ(d.Text(res::kDuplicateGapEdit), "5");
        // Text typed here is lost on a change of mode, since each switch fills the field again
        // with the value read at opening: 12 for constant thickness, 75 for homothetic.
        d.SetText(res::kThicknessEdit, "99");
        d.Click(res::kConstantThickness);
        EXPECT_EQ(d.Text(res::kThicknessEdit), "12") << "the value read at opening";
        EXPECT_EQ(d.Text(res::kThicknessUnit), "% Chord");
        d.Click(res::kHomothetic);
        EXPECT_EQ(d.Text(res::kThicknessEdit), "75");
        d.Click(res::kConstantThickness);
        d.Click(res::kChamfer30);
        d.Click(res::kNoReinforcement);
        d.SetText(res::kThicknessEdit, "40");  // used by a generation, never stored
        d.Click(res::kDeformationsOk);
    });
    EXPECT_EQ(ReadSettingInt(settings::kChamfer), 1);
    EXPECT_EQ(ReadSettingInt(settings::kReinforcement), 0);
    EXPECT_EQ(ReadSettingInt(settings::kCoupleMode), 0);
    // OK writes back the three choices but neither number, so 12 and 75 survive although the field
    // last held 40.
    EXPECT_EQ(ReadSettingInt(settings::kCoupleThickness), 12);
    EXPECT_EQ(ReadSettingInt(settings::kCouplePercentage), 75);
}

// No setting is written first, so this also fixes the defaults: no chamfer, constant thickness and
// a thickness of 10. The title is checked after Run, from the platform's record of opened dialogs.
TEST_F(DeformationsDialogTest, OpensInEnglishWithItsTexts) {
    SetLanguage(session, Language::kEnglish);
    Run([](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.Text(res::kMirror), "Horizontal mirroring");
        EXPECT_EQ(d.Text(res::kReverse), "Invert cuting");
        EXPECT_EQ(d.Text(res::kDeformationsCancel), "Cancel");
        EXPECT_EQ(d.Text(res::kChamferGroup), "chamfer");
        EXPECT_EQ(d.Text(res::kThicknessUnit), "% Chord") << "constant thickness by default";
        EXPECT_EQ(d.Text(res::kThicknessEdit), "10");
        EXPECT_TRUE(d.Checked(res::kNoChamfer));
        d.Close(platform::kEscapeKey);
        d.Close(platform::kCloseBox);
        EXPECT_FALSE(d.ended) << "only its buttons end it";
        d.Click(res::kDeformationsOk);
    });
    EXPECT_EQ(scripted::Platform().dialogTitles, (std::vector<std::string>{"Stretching"}));
}

// A diamond couple drawn point by point, each click journaled as in the window.
const Points kCouple = {{100000, 100000},  {30000, 70000},   {0, 0},      {30000, -70000},
                        {100000, -100000}, {170000, -70000}, {200000, 0}, {170000, 70000}};

// Generation fills both drawings, makes the first one active, stores the choices and closes the
// dialog without a click on OK. It is journaled in many small steps, so going back takes as many
// undos as there were snapshots.
TEST_F(DeformationsDialogTest, HalfCouplesAreGeneratedAndUndoneStepByStep) {
    scripted::Platform().toolbarCreated = true;
    for (const ModelPoint& p : kCouple) ShowOutcome(session, AppendPoint(session, p.x, p.y));
    // Taken after the couple is drawn, so the eight clicks are not counted and the undo loop stops
    // before removing any of them.
    const int before = session.journal.counter;
    // Starting on the second drawing makes the later check meaningful: finding drawing 1 active
    // proves that generation switched to it.
    session.store.active = DrawingId::kSecond;
    Run([](scripted::ScriptedDialog& d) {
        d.Click(res::kChamfer45);
        d.Click(res::kGenerateHalfCouple);
        EXPECT_TRUE(d.ended);
    });
    EXPECT_EQ(ActiveDrawingNumber(session.store), 1);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 13);
    EXPECT_EQ(DrawingNumber(session.store, 2).count, 13);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_EQ(ReadSettingInt(settings::kChamfer), 2) << "Validate stores the choices";
    EXPECT_EQ(scripted::Platform().toolStates[cmd::kDrawing1], platform::ToolState::EnabledPressed);
    const int edits = session.journal.counter - before;
    EXPECT_EQ(edits, 3 + 7 + 2) << "one snapshot per point removed and appended";
    for (int k = 0; k < edits; ++k) Undo(session);
    EXPECT_EQ(Active(), kCouple) << "back to the couple as drawn";
    EXPECT_EQ(DrawingNumber(session.store, 2).count, 0);
}

// Two points are one short of the minimum of three. The refusal comes before any snapshot or
// change, and the dialog stays open, so the script still has to cancel it.
TEST_F(DeformationsDialogTest, ARefusedGenerationChangesNothingAndKeepsTheDialog) {
    Load({{0, 1}, {5, 0}});
    Run([](scripted::ScriptedDialog& d) {
        d.Click(res::kGenerateHalfCouple);
        EXPECT_FALSE(d.ended);
        d.Click(res::kDeformationsCancel);
    });
    EXPECT_EQ(Active(), (Points{{0, 1}, {5, 0}}));
    EXPECT_EQ(scripted::LastMessageBox().body,
              "Half couple: Drawing #1 must hold at least 3 points");
    EXPECT_EQ(session.journal.counter, 0);
}

// The points are appended through the journaled command, not loaded, so there is a real history
// below the duplication. Three points become six, and a single undo removes all the added ones
// together.
TEST_F(DeformationsDialogTest, MirroredDuplicationIsUndone) {
    for (const ModelPoint& p : Points{{0, 0}, {1000, 200}, {2000, 0}})
        ShowOutcome(session, AppendPoint(session, p.x, p.y));
    Run([this](scripted::ScriptedDialog& d) {
        d.Click(res::kMirrorDuplicate);
        EXPECT_EQ(ActiveDrawing(session.store).count, 6);
        d.Click(res::kDeformationsOk);
    });
    Undo(session);
    EXPECT_EQ(Active(), (Points{{0, 0}, {1000, 200}, {2000, 0}}));
}

// 2000000000 x 1.5 is 3000000000, above the 32-bit maximum of 2147483647. The whole step is
// refused with a message and the point is not moved to the limit, which would distort the shape.
TEST_F(DeformationsDialogTest, AStepOutOfRangeSaysSoAndChangesNothing) {
    Load({{2000000000, 0}});
    Run([](scripted::ScriptedDialog& d) {
        d.Scroll(res::kHorizontalStretch, platform::kPageDown);
        d.Click(res::kDeformationsOk);
    });
    EXPECT_EQ(Active(), (Points{{2000000000, 0}}));
    EXPECT_EQ(scripted::LastMessageBox().body,
              "Stretching impossible: points would go out of range");
}

}  // namespace
}  // namespace vf
