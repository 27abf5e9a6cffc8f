// The airfoil menu's dialogs, driven through the scripted platform from the command table:
// values read with a decimal point whatever the locale, held to their ranges, remembered
// once applied; each tool one undo step; a former refused before any dialog opens.
#include "app/dialogs/airfoil_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/commands/airfoil_commands.h"
#include "app/commands/journal.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "app/shell_fixture.h"
#include "base/c_locale.h"
#include "model/drawing_store.h"
#include "resources/airfoil_dialogs.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "support/decimal_comma_locale.h"
#include "support/drawing_points.h"
#include "support/naca.h"

namespace vf {
namespace {

// Radians in one degree; the 2 degrees of GiveAirfoil come to about 0.0349.
constexpr double kDegree = 3.14159265358979323846 / 180;

// Each test fills drawings with GiveAirfoil or GiveFormer, then drives one dialog with Run.
// Figures and Points read a drawing back, drawing 1 unless told otherwise. Both Give helpers take
// a snapshot, so the first undo after a tool returns to the outline they left.
class AirfoilDialogsTest : public ShellTest {
  protected:
    // A NACA section 600000 model units long, tilted by 2 degrees and moved, as a traced
    // scan leaves it; the state taken as a step, as opening a file does.
    void GiveAirfoil(int number, const char* digits) {
        const std::vector<PlanePoint> outline = test::NacaOutline({digits, false}, 121);
        Drawing& d = DrawingNumber(session.store, number);
        // Emptying the drawing first lets the loop below append from index 0, whatever it held
        // before.
        d.count = 0;
        const double c = std::cos(2 * kDegree), s = std::sin(2 * kDegree);
        for (const PlanePoint& q : outline) {
            // Turn, enlarge, then move, in that order, so that the shift is not turned as well.
            // The section's origin lands on {40000, -90000}, and the chord's end (1, 0) on
            // {639634, -69060}. Rounding to whole model units is why later checks on measured
            // figures need a tolerance.
            d.points[d.count++] = {
                static_cast<std::int32_t>(std::lround(40000 + 600000 * (q.x * c - q.y * s))),
                static_cast<std::int32_t>(std::lround(-90000 + 600000 * (q.x * s + q.y * c)))};
        }
        // Without this step a tool's undo would have no record of the airfoil to go back to.
        ASSERT_TRUE(TakeSnapshot(session).Done());
    }
    void GiveFormer(int number) {
        // A square whose fifth point repeats the first: a closed outline with no trailing edge,
        // which the airfoil tools must refuse.
        GivePoints(number, {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}, {0, 0}});
        ASSERT_TRUE(TakeSnapshot(session).Done());
    }
    // Runs the menu command with `script` acting on the dialog it opens.
    void Run(int command, scripted::DialogScript script) {
        // The script is queued first because OnCommand opens the dialog and plays it before
        // returning, so whatever the script captures by reference is still alive.
        p.dialogScripts.push_back(std::move(script));
        OnCommand(session, command);
    }
    // Measures the drawing as it is now. EXPECT_TRUE and not ASSERT_TRUE, which cannot be used in
    // a function that returns a value; a drawing that is no airfoil fails the test and gives
    // default figures instead of reading an empty optional.
    ThicknessAndCamber Figures(int number = 1) const {
        const std::optional<AirfoilProperties> properties =
            DrawingAirfoilProperties(session, number);
        EXPECT_TRUE(properties.has_value());
        return properties ? properties->figures : ThicknessAndCamber{};
    }
    // Returns a copy, so a result kept from before a command can be compared with the drawing
    // after it.
    std::vector<ModelPoint> Points(int number = 1) const {
        return PointsOf(DrawingNumber(session.store, number));
    }
};

// Three visits to one dialog: cancelled on the defaults in both languages, applied with new
// values, then opened again on those values.
TEST_F(AirfoilDialogsTest, RepanelOpensOnItsDefaultsAndRemembersWhatWasApplied) {
    DecimalCommaLocale comma;  // as the program runs for a French user
    GiveAirfoil(1, "2412");
    // French comes first, so the titles are expected in that order below.
    for (Language language : {Language::kFrench, Language::kEnglish}) {
        SetLanguage(session, language);
        Run(cmd::kAirfoilRepanel, [&](scripted::ScriptedDialog& d) {
            EXPECT_EQ(d.Text(res::kRepanelNodesEdit), "160");
            EXPECT_EQ(d.Text(res::kRepanelBunchingEdit), "1");
            EXPECT_EQ(d.Text(res::kRepanelRatioEdit), "0.15");
            EXPECT_EQ(d.focus, res::kRepanelNodesEdit);
            d.Click(res::kAirfoilCancel);
            EXPECT_TRUE(d.ended);
        });
    }
    EXPECT_EQ(p.dialogTitles, (std::vector<std::string>{"Répartir les points", "Repanel"}));
    // find, because [] would add the very entry whose absence is being checked.
    EXPECT_TRUE(p.stored.find("PROFIL_NBPTS") == p.stored.end()) << "Cancel remembers nothing";

    Run(cmd::kAirfoilRepanel, [&](scripted::ScriptedDialog& d) {
        // Spaces around a number are accepted, and the trimmed "120" is what gets stored.
        d.SetText(res::kRepanelNodesEdit, " 120 ");
        d.SetText(res::kRepanelBunchingEdit, "0,8");  // a comma is taken for the point
        d.SetText(res::kRepanelRatioEdit, "0.2");
        d.Click(res::kAirfoilOk);
        EXPECT_TRUE(d.ended);
    });
    EXPECT_EQ(ActiveDrawing(session.store).count, 120);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_TRUE(p.messageBoxes.empty());
    EXPECT_EQ(p.stored["PROFIL_NBPTS"], "120");
    // The comma typed is stored as a point, so the value reads back the same under any locale.
    EXPECT_EQ(p.stored["PROFIL_RESSERREMENT"], "0.8");
    EXPECT_EQ(p.stored["PROFIL_RAPPORT_BF_BA"], "0.2");
    Run(cmd::kAirfoilRepanel, [&](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.Text(res::kRepanelNodesEdit), "120");
        EXPECT_EQ(d.Text(res::kRepanelBunchingEdit), "0.8");
        EXPECT_EQ(d.Text(res::kRepanelRatioEdit), "0.2");
        d.Close(platform::kEscapeKey);
        EXPECT_TRUE(d.ended) << "Escape cancels";
    });
    EXPECT_EQ(ActiveDrawing(session.store).count, 120);
}

// Settings can hold anything, so each value is checked again on opening. What is out of range or
// not a number gives way to the default, except the number of points, which is held to the nearest
// limit: 99999 opens as 1000.
TEST_F(AirfoilDialogsTest, HandEditedValuesOutsideTheirRangesOpenOnTheDefaults) {
    GiveAirfoil(1, "2412");
    GiveAirfoil(2, "0012");
    p.stored["PROFIL_NBPTS"] = "99999";  // held to the node range by the store
    p.stored["PROFIL_RESSERREMENT"] = "abc";
    p.stored["PROFIL_RAPPORT_BF_BA"] = "9";
    // Above the 50 % the field accepts, so the dialog falls back on the airfoil's measured
    // thickness and not on a fixed default.
    p.stored["PROFIL_EPAISSEUR"] = "70";
    p.stored["PROFIL_BF_RACCORD"] = "1e9";
    p.stored["PROFIL_MELANGE"] = "-3";
    Run(cmd::kAirfoilRepanel, [](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.Text(res::kRepanelNodesEdit), "1000");
        EXPECT_EQ(d.Text(res::kRepanelBunchingEdit), "1");
        EXPECT_EQ(d.Text(res::kRepanelRatioEdit), "0.15");
    });
    // Figures are fractions of the chord while the dialog shows per cent: 0.12 reads as "12.00".
    const std::string thickness = FormatInCLocale("%.2f", Figures().thickness * 100);
    Run(cmd::kAirfoilThicknessCamber, [&](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.Text(res::kNewThicknessEdit), thickness) << "the airfoil's own";
    });
    Run(cmd::kAirfoilTrailingEdgeGap,
        [](scripted::ScriptedDialog& d) { EXPECT_EQ(d.Text(res::kGapBlendEdit), "0.8"); });
    Run(cmd::kAirfoilBlend,
        [](scripted::ScriptedDialog& d) { EXPECT_EQ(d.Text(res::kFractionEdit), "0.5"); });
    // One entry for each Run above, in order: repanel, thickness and camber, trailing edge gap,
    // blend. No command opened a second dialog.
    EXPECT_EQ(p.dialogsRun, (std::vector<int>{170, 171, 172, 173}));
}

TEST_F(AirfoilDialogsTest, AValueOutOfRangeNamesTheFieldAndItsRangeAndTheDialogStays) {
    // Each row puts one bad text into one field and leaves the others on what the dialog offers,
    // so that the refusal can only be about that field. A null message checks that a box appears
    // and the focus moves, without its wording.
    struct Case {
        int command;
        int field;
        const char* typed;
        const char* message;  // English
    };
    const Case cases[] = {
        {cmd::kAirfoilRepanel, res::kRepanelNodesEdit, "19",
         "Number of points: \"19\" will not do; a number from 20 to 1000 is needed"},
        {cmd::kAirfoilRepanel, res::kRepanelNodesEdit, "1001", nullptr},
        {cmd::kAirfoilRepanel, res::kRepanelNodesEdit, "160.5", nullptr},
        {cmd::kAirfoilRepanel, res::kRepanelNodesEdit, "", nullptr},
        {cmd::kAirfoilRepanel, res::kRepanelBunchingEdit, "-0.1",
         "Bunching: \"-0.1\" will not do; a number from 0 to 5 is needed"},
        {cmd::kAirfoilRepanel, res::kRepanelRatioEdit, "0.1.5", nullptr},
        {cmd::kAirfoilRepanel, res::kRepanelRatioEdit, "nan", nullptr},
        {cmd::kAirfoilThicknessCamber, res::kNewThicknessEdit, "0",
         "Max thickness: \"0\" will not do; a number from 0.1 to 50 is needed"},
        {cmd::kAirfoilThicknessCamber, res::kNewCamberEdit, "21", nullptr},
        {cmd::kAirfoilThicknessCamber, res::kNewThicknessXEdit, "100",
         "Station of max thickness: \"100\" will not do; a number from 1 to 99 is needed"},
        {cmd::kAirfoilTrailingEdgeGap, res::kGapEdit, "-1", nullptr},
        {cmd::kAirfoilTrailingEdgeGap, res::kGapBlendEdit, "1.2",
         "Blending distance: \"1.2\" will not do; a number from 0 to 1 is needed"},
        {cmd::kAirfoilBlend, res::kFractionEdit, "2 mm", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.field));
        // A fresh shell for each row empties the message boxes and the stored settings, which the
        // checks on exactly one box and on no stored value depend on.
        Start("English");
        GiveAirfoil(1, "2412");
        // Needed for the blend row, which is refused before its dialog opens unless both drawings
        // hold airfoils.
        GiveAirfoil(2, "0012");
        const std::vector<ModelPoint> before = Points();
        Run(c.command, [&](scripted::ScriptedDialog& d) {
            d.SetText(c.field, c.typed);
            d.Click(res::kAirfoilOk);
            EXPECT_FALSE(d.ended);
            // The focus goes to the field to be corrected, which matters in the rows where it is
            // not the one focused on opening.
            EXPECT_EQ(d.focus, c.field);
            // Inside the script, a failed ASSERT_EQ leaves only the script: Cancel is then not
            // clicked, but the checks after Run still take place.
            ASSERT_EQ(p.messageBoxes.size(), 1u);
            if (c.message) {
                EXPECT_EQ(p.messageBoxes[0].body, c.message);
            }
            // Cancel only after the refusal has been examined. The drawing and settings checked
            // next thus show that neither the refused OK nor the Cancel left anything behind.
            d.Click(res::kAirfoilCancel);
        });
        EXPECT_EQ(Points(), before);
        EXPECT_FALSE(session.doc.modified);
        for (const auto& [name, value] : p.stored) {
            // rfind with position 0 looks only at the start of the name, and gives 0 when it
            // begins with the prefix that the airfoil settings share.
            EXPECT_NE(name.rfind("PROFIL_", 0), 0u) << name << " stored";
        }
    }
    // The French message, with the French name of the field.
    SetLanguage(session, Language::kFrench);
    // The shell is still the one of the last row, so both drawings hold airfoils and the dialog
    // can open.
    Run(cmd::kAirfoilBlend, [&](scripted::ScriptedDialog& d) {
        d.SetText(res::kFractionEdit, "-1");
        d.Click(res::kAirfoilOk);
        d.Click(res::kAirfoilCancel);
    });
    EXPECT_EQ(scripted::LastMessageBox().body,
              "Fraction : « -1 » ne convient pas ; il faut un nombre de 0 à 1");
}

TEST_F(AirfoilDialogsTest, AFormerIsRefusedBeforeAnyDialogOpens) {
    const int commands[] = {cmd::kAirfoilNormalise, cmd::kAirfoilRepanel,
                            cmd::kAirfoilThicknessCamber, cmd::kAirfoilTrailingEdgeGap,
                            cmd::kAirfoilBlend};
    for (int command : commands) {
        SCOPED_TRACE(command);
        Start("English");
        // The former is in the active drawing and a good airfoil in the other, so a refusal can
        // only come from drawing 1.
        GiveFormer(1);
        GiveAirfoil(2, "0012");
        const std::vector<ModelPoint> before = Points();
        // No script is queued: the refusal has to come from the command itself, before there is a
        // dialog to answer.
        OnCommand(session, command);
        EXPECT_TRUE(p.dialogsRun.empty());
        ASSERT_EQ(p.messageBoxes.size(), 1u);
        EXPECT_EQ(p.messageBoxes[0].body, MessageText(session, msg::kNotAnAirfoil, "1"));
        EXPECT_EQ(Points(), before);
        EXPECT_FALSE(session.doc.modified);
    }
    // Blend names the other drawing when that one is the former.
    Start("English");
    // The roles are swapped: the active drawing is good now, and only blending looks at the second
    // one.
    GiveAirfoil(1, "0012");
    GiveFormer(2);
    OnCommand(session, cmd::kAirfoilBlend);
    EXPECT_TRUE(p.dialogsRun.empty());
    EXPECT_EQ(scripted::LastMessageBox().body, MessageText(session, msg::kNotAnAirfoil, "2"));
    // The comparison above would pass even if the text left the number out, so the drawing's name
    // is looked for as well.
    EXPECT_NE(scripted::LastMessageBox().body.find("Drawing #2"), std::string::npos);
}

TEST_F(AirfoilDialogsTest, NormaliseAndRepanelAreEachOneUndoStep) {
    GiveAirfoil(1, "2412");
    const std::vector<ModelPoint> original = Points();
    OnCommand(session, cmd::kAirfoilNormalise);
    EXPECT_TRUE(p.messageBoxes.empty());
    EXPECT_TRUE(p.dialogsRun.empty()) << "no dialog";
    const std::vector<ModelPoint> normalised = Points();
    // The leading edge is taken as the point with the smallest x, which holds only because
    // normalising has laid the chord along the x axis.
    const ModelPoint le =
        *std::min_element(normalised.begin(), normalised.end(),
                          [](const ModelPoint& a, const ModelPoint& b) { return a.x < b.x; });
    // Two model units in all, since the coordinates are whole numbers and the true leading edge
    // may lie between two points.
    EXPECT_LE(std::abs(le.x) + std::abs(le.y), 2) << "the leading edge at the origin";
    // OK on the values as offered, which gives the 160 points checked next.
    Run(cmd::kAirfoilRepanel, [](scripted::ScriptedDialog& d) { d.Click(res::kAirfoilOk); });
    EXPECT_EQ(ActiveDrawing(session.store).count, 160);
    // Undo runs backwards: the first takes back the new points and must stop at the normalised
    // airfoil, the second returns to the traced one. Had either tool taken two steps, or none, one
    // of the two comparisons would fail.
    OnCommand(session, cmd::kUndo);
    EXPECT_EQ(Points(), normalised);
    OnCommand(session, cmd::kUndo);
    EXPECT_EQ(Points(), original);
}

TEST_F(AirfoilDialogsTest, ThicknessAndCamberShowsTheFiguresAndAppliesWhatChangedAsOneStep) {
    // With a decimal comma in force, a number formatted through the locale would show "12,00". The
    // expected texts are therefore built in the C locale.
    DecimalCommaLocale comma;
    GiveAirfoil(1, "2412");
    const ThicknessAndCamber before = Figures();
    // Kept for three comparisons: after an OK without changes, after the undo, and so for the
    // start of the last visit.
    const std::vector<ModelPoint> original = Points();
    // OK on the figures as shown changes nothing, and takes no step.
    Run(cmd::kAirfoilThicknessCamber, [&](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.title, "Thickness and camber");
        EXPECT_EQ(d.Text(res::kCurrentGroup), "Current airfoil (drawing #1)");
        EXPECT_EQ(d.Text(res::kCurrentThickness),
                  FormatInCLocale("Max thickness: %.2f%% at %.1f%% of chord",
                                  before.thickness * 100, before.thicknessX * 100));
        EXPECT_EQ(d.Text(res::kCurrentCamber),
                  FormatInCLocale("Max camber: %.2f%% at %.1f%% of chord", before.camber * 100,
                                  before.camberX * 100));
        // Only the start of the text is compared, so the label and the leading digits are fixed
        // while the last decimals may vary with the measuring.
        EXPECT_EQ(d.Text(res::kCurrentLeadingEdge).rfind("Leading edge radius: 1.", 0), 0u);
        EXPECT_EQ(d.Text(res::kCurrentTrailingEdge).rfind("Trailing edge: gap 0.", 0), 0u);
        EXPECT_EQ(d.Text(res::kCurrentArea).rfind("Area: 0.08", 0), 0u)
            << d.Text(res::kCurrentArea);
        // The figures to the dialog's decimals, with the decimal point.
        EXPECT_EQ(d.Text(res::kNewThicknessEdit), FormatInCLocale("%.2f", before.thickness * 100));
        EXPECT_EQ(d.Text(res::kNewCamberEdit), FormatInCLocale("%.2f", before.camber * 100));
        EXPECT_EQ(d.Text(res::kNewCamberXEdit), FormatInCLocale("%.1f", before.camberX * 100));
        EXPECT_EQ(d.focus, res::kNewThicknessEdit);
        // The fields hold rounded figures. Applying them as if typed would shift the airfoil by
        // the rounding, so untouched fields must count as no change.
        d.Click(res::kAirfoilOk);
        EXPECT_TRUE(d.ended);
    });
    EXPECT_EQ(Points(), original);
    EXPECT_FALSE(session.doc.modified);

    // A thickness and both stations in one go: one undo brings the airfoil back whole.
    Run(cmd::kAirfoilThicknessCamber, [&](scripted::ScriptedDialog& d) {
        d.SetText(res::kNewThicknessEdit, "9");
        d.SetText(res::kNewThicknessXEdit, "35");
        // Per cent of the chord, with a comma taken for the point: "30,5" is the station 0.305
        // checked below.
        d.SetText(res::kNewCamberXEdit, "30,5");
        d.Click(res::kAirfoilOk);
        EXPECT_TRUE(d.ended);
    });
    EXPECT_TRUE(p.messageBoxes.empty());
    const ThicknessAndCamber after = Figures();
    // Thickness and camber must hold within 0.01 % of the chord. The stations get 0.5 %, because a
    // maximum is flat and its place is found less sharply than its height.
    EXPECT_NEAR(after.thickness, 0.09, 1e-4);
    EXPECT_NEAR(after.thicknessX, 0.35, 5e-3);
    EXPECT_NEAR(after.camber, before.camber, 1e-4) << "kept";
    EXPECT_NEAR(after.camberX, 0.305, 5e-3);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_EQ(p.stored["PROFIL_EPAISSEUR"], "9");
    EXPECT_TRUE(p.stored.find("PROFIL_CAMBRURE") == p.stored.end()) << "the camber was kept";
    // Three values were changed, yet one undo must be enough to restore every point.
    OnCommand(session, cmd::kUndo);
    EXPECT_EQ(Points(), original);

    // The thickness set last comes back; an empty field keeps the camber.
    Run(cmd::kAirfoilThicknessCamber, [&](scripted::ScriptedDialog& d) {
        // Undo restored the drawing but not the setting, so the 9 stored on applying is offered
        // although the airfoil is back at its own thickness.
        EXPECT_EQ(d.Text(res::kNewThicknessEdit), "9");
        d.SetText(res::kNewCamberEdit, "");
        d.Click(res::kAirfoilOk);
    });
    EXPECT_NEAR(Figures().thickness, 0.09, 1e-4);
    EXPECT_NEAR(Figures().camber, before.camber, 1e-4);
    // The station is the airfoil's own again and not the 35 typed on the earlier visit, which was
    // undone with the rest.
    EXPECT_NEAR(Figures().thicknessX, before.thicknessX, 5e-3);
}

TEST_F(AirfoilDialogsTest, ThicknessAndCamberInFrench) {
    SetLanguage(session, Language::kFrench);
    GiveAirfoil(1, "0012");
    Run(cmd::kAirfoilThicknessCamber, [&](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.Text(res::kCurrentGroup), "Profil actuel (dessin n°1)");
        // The text compared stops after the first digit of the station, which is expected in the
        // thirties. French wording still uses the decimal point, "12.00".
        EXPECT_EQ(d.Text(res::kCurrentThickness).rfind("Épaisseur maxi : 12.00 % à 3", 0), 0u)
            << d.Text(res::kCurrentThickness);
        EXPECT_EQ(d.Text(res::kCurrentCamber).rfind("Cambrure maxi : 0.00 % à ", 0), 0u);
        EXPECT_EQ(d.Text(res::kCurrentTrailingEdge).rfind("Bord de fuite : épaisseur 0.", 0), 0u);
        EXPECT_EQ(d.Text(res::kCurrentArea).rfind("Aire : 0.08", 0), 0u);
        d.Click(res::kAirfoilCancel);
    });
    EXPECT_EQ(p.dialogTitles, std::vector<std::string>{"Épaisseur et cambrure"});
}

TEST_F(AirfoilDialogsTest, TrailingEdgeGapShowsTheGapAndSetsTheNewOne) {
    GiveAirfoil(1, "0012");
    const std::vector<ModelPoint> original = Points();
    Run(cmd::kAirfoilTrailingEdgeGap, [&](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.title, "Trailing edge gap");
        EXPECT_EQ(d.Text(res::kCurrentGap).rfind("Current trailing edge gap: 0.", 0), 0u)
            << d.Text(res::kCurrentGap);
        EXPECT_EQ(d.Text(res::kGapBlendEdit), "0.8");
        // In per cent of the chord, so "1" is the gap of 0.01 measured afterwards.
        d.SetText(res::kGapEdit, "1");
        d.Click(res::kAirfoilOk);
        EXPECT_TRUE(d.ended);
    });
    EXPECT_TRUE(p.messageBoxes.empty()) << scripted::LastMessageBox().body;
    // Measured again from the drawing, so the check covers the outline itself and not just the
    // number the dialog took in.
    const std::optional<AirfoilProperties> after = DrawingAirfoilProperties(session, 1);
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->trailingEdgeGap, 0.01, 1e-4);
    EXPECT_EQ(p.stored["PROFIL_BF_EPAISSEUR"], "1");
    // The blending distance was left as offered, and is stored all the same once the tool has been
    // applied.
    EXPECT_EQ(p.stored["PROFIL_BF_RACCORD"], "0.8");
    OnCommand(session, cmd::kUndo);
    EXPECT_EQ(Points(), original);
}

TEST_F(AirfoilDialogsTest, BlendPutsTheSectionBetweenTheTwoInTheActiveDrawing) {
    GiveAirfoil(1, "0012");
    GiveAirfoil(2, "4415");
    // Taken before the blend, which must write to the active drawing only.
    const std::vector<ModelPoint> other = Points(2);
    Run(cmd::kAirfoilBlend, [&](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.Text(res::kBlendEnds), "0: drawing #1 as it is; 1: drawing #2");
        EXPECT_EQ(d.Text(res::kBlendResult), "The result replaces drawing #1");
        EXPECT_EQ(d.Text(res::kFractionEdit), "0.5");
        d.SetText(res::kFractionEdit, "0.25");
        d.Click(res::kAirfoilOk);
        EXPECT_TRUE(d.ended);
    });
    EXPECT_TRUE(p.messageBoxes.empty()) << scripted::LastMessageBox().body;
    const ThicknessAndCamber blended = Figures();
    // A quarter of the way from 12 % to 15 % thick: 0.12 + 0.25 * 0.03 = 0.1275.
    EXPECT_NEAR(blended.thickness, 0.12 + 0.25 * 0.03, 2e-3);
    // The first section has no camber and the second 4 %, so a quarter of that is 0.01.
    EXPECT_NEAR(blended.camber, 0.25 * 0.04, 2e-3);
    EXPECT_EQ(Points(2), other) << "the other drawing stays as it was";
    EXPECT_EQ(p.stored["PROFIL_MELANGE"], "0.25");
}

}  // namespace
}  // namespace vf
