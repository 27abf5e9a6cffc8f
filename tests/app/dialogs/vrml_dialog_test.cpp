// Dialog 163, the VRML import, driven through the scripted platform.
#include "app/dialogs/vrml_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "app/window/main_window.h"
#include "formats/file_fixture.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "resources/vrml_dialog.h"
#include "support/vrml_models.h"

namespace vf {
namespace {

using scripted::ScriptedDialog;
using Points = std::vector<ModelPoint>;

std::vector<std::string> Lines(ScriptedDialog& d, int control) { return d.Control(control).lines; }

// Two square couples: x = 1 spans [-1, 1] in y and z, x = 2 spans [-0.5, 0.5].
constexpr const char* kSquares =
    "#VRML V2.0 utf8\n# Fuselage\npoint [\n"
    "1 1 1,\n1 -1 1,\n1 -1 -1,\n1 1 -1,\n"
    "2 0.5 0.5,\n2 -0.5 0.5,\n2 -0.5 -0.5,\n2 0.5 -0.0015,\n]\n";

// Drawing one starts with three known points, which the dialog empties while it is open. Comparing
// with `before_` afterwards tells whether it was put back.
class VrmlDialogTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        // The sizes and offsets expected from Generate are worked out from this 800 x 600 client
        // area.
        SetClientSize(session, 800, 600);
        // PushPoint adds to what is there, so the drawing is emptied first; it then holds (0, 7),
        // (1000, 7) and (2000, 7).
        DrawingNumber(session.store, 1).count = 0;
        for (int k = 0; k < 3; ++k) PushPoint(DrawingNumber(session.store, 1), {k * 1000, 7});
        before_ = DrawingOne();
    }
    // Runs command 164 on `file`, answering the file dialog with it (nullopt: cancelled).
    void Run(std::optional<std::string> file, scripted::DialogScript script = {}) {
        // The answer has to be queued before the command runs, since the command asks for the
        // file. A test that clicks Read queues a further answer from inside its script.
        scripted::Platform().fileAnswers.push_back(file);
        if (script) scripted::Platform().dialogScripts.push_back(std::move(script));
        OnCommand(session, cmd::kOpenVrml);
    }
    std::string Model(const std::string& text, const std::string& name = "model.wrl") {
        Write(name, text);
        return Path(name);
    }
    void SetEnglish(bool english) {
        SetLanguage(session, english ? Language::kEnglish : Language::kFrench);
    }
    Points DrawingOne() { return PointsOf(1); }
    Points before_;
};

TEST_F(VrmlDialogTest, OpensWithItsTextsAndListsTheFuselageCouples) {
    // Both languages run on the same fixture, so the second pass also relies on the first having
    // restored drawing one.
    for (bool english : {true, false}) {
        SetEnglish(english);
        vrml_models::Fuselage twelve;
        twelve.couples = 12;
        const std::string path = Model(vrml_models::Text(twelve));
        std::vector<std::string> parts, couples;
        std::string title, summary, generate, read, opened;
        Run(path, [&](ScriptedDialog& d) {
            title = d.title;
            generate = d.Text(res::kVrmlGenerate);
            read = d.Text(res::kVrmlRead);
            opened = d.Text(res::kVrmlSummary);
            parts = Lines(d, res::kVrmlParts);
            // Opening the file lists no couple yet; the scan comes with the choice of a part.
            EXPECT_TRUE(Lines(d, res::kVrmlCouples).empty());
            d.Select(res::kVrmlParts, 0);  // any entry lists the fuselage
            summary = d.Text(res::kVrmlSummary);
            couples = Lines(d, res::kVrmlCouples);
        });
        EXPECT_EQ(title, english ? "Open VRML" : "Ouverture VRML");
        EXPECT_EQ(generate, english ? "Generate .DAT" : "Génération du DAT");
        EXPECT_EQ(read, english ? "Read" : "Lire");
        EXPECT_EQ(opened, path) << "the chosen file";
        const std::vector<std::string> englishParts = {"Left Wing",  "Right Wing", "Left Stab",
                                                       "Right Stab", "Fuselage",   "Rudder",
                                                       "Equipement"};
        const std::vector<std::string> frenchParts = {"Aile Gauche", "Aile Droite", "Stab Gauche",
                                                      "Stab Droit",  "Fuselage",    "Dérive",
                                                      "Equipement"};
        EXPECT_EQ(parts, english ? englishParts : frenchParts);
        // This text is the same in both languages, as is the filter's description further down.
        EXPECT_EQ(summary, "Fuselage : 12 élément(s)");
        ASSERT_EQ(couples.size(), 12u);
        // The numbers are padded to three characters: "  1", " 12", and "300" at the limit of the
        // list.
        EXPECT_EQ(couples.front(), "  1");
        EXPECT_EQ(couples.back(), " 12");
        EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
        const platform::FileDialogRequest& request =
            scripted::Platform().fileDialogs.back().request;
        EXPECT_EQ(request.title, english ? "Open a .WRL" : "Ouvrir un .WRL");
        ASSERT_EQ(request.filters.size(), 1u);
        EXPECT_EQ(request.filters[0].description, "Fichiers VRML (*.WRL)");
        EXPECT_EQ(request.fileName, "*.WRL");
        EXPECT_EQ(session.vrmlPath, path);
        // The script ends without closing the dialog, and the drawing is back all the same.
        EXPECT_EQ(DrawingOne(), before_) << "closed: restored";
    }
}

TEST_F(VrmlDialogTest, ThePreviewShowsTheSelectedCoupleAtTheFuselageScale) {
    const std::string path = Model(kSquares);
    Run(path, [&](ScriptedDialog& d) {
        // The pixels checked below hold for this surface size only.
        Resize(d.surface, 420, 240);
        d.Select(res::kVrmlParts, 4);
        // Counted after the part was chosen, so that only the choice of the couple can raise it.
        const int invalidations = d.invalidations;
        d.Select(res::kVrmlCouples, 0);
        EXPECT_GT(d.invalidations, invalidations) << "the preview follows the selection";
        d.Paint();
        // p = 50: the largest y at 400, the largest z at 40, corners (300..400, 40..140).
        const auto black = [&](int x, int y) { return GetPixel(d.surface, x, y) == kBlack; };
        // At 50 pixels a unit, y = 1 falls on x 400 and y = -1 on x 300, while z = 1 falls on row
        // 40 and z = -1 on row 140. The three black pixels lie on the top, left and right edges;
        // (325, 65) is inside the square and stays blank, as only the outline is drawn.
        EXPECT_TRUE(black(350, 40));
        EXPECT_TRUE(black(300, 90));
        EXPECT_TRUE(black(400, 100));
        EXPECT_FALSE(black(325, 65));
        d.Paint();
        EXPECT_TRUE(black(350, 40)) << "a repaint keeps the preview";

        d.Select(res::kVrmlCouples, 1);  // same scale: the half-size square
        d.Paint();
        // The small square keeps the scale and the centre (350, 90): y = 0.5 and -0.5 fall on x
        // 375 and 325, z = 0.5 and -0.5 on rows 65 and 115. Its top edge is therefore at row 65,
        // and the big square's row 40 must be blank again.
        EXPECT_FALSE(black(350, 40));
        EXPECT_TRUE(black(350, 65));
        EXPECT_TRUE(black(325, 100));
        // The fourth point, with z taken as 0, lands on (375, 90), where the right edge starts.
        EXPECT_TRUE(black(375, 90)) << "z of -0.0015 is 0";

        d.Click(res::kVrmlClear);
        d.Paint();
        // This pixel was black just before Clear, so a blank one here shows that the outline was
        // wiped.
        EXPECT_FALSE(black(350, 65));
        d.Close();
    });
    EXPECT_EQ(DrawingOne(), before_);
}

TEST_F(VrmlDialogTest, GenerateFitsTheCoupleToTheWindowAndCentresIt) {
    const std::string path = Model(kSquares);
    // The flag, the active drawing and the toolbar are set so that each check after the run can
    // only pass if Generate changed them.
    SetModified(session, false);
    session.store.active = DrawingId::kSecond;
    scripted::Platform().toolbarCreated = true;
    // Neither a result of the dialog nor a default of 0, so a script that never ran is noticed.
    int result = -1;
    Run(path, [&](ScriptedDialog& d) {
        d.Select(res::kVrmlParts, 1);
        d.Select(res::kVrmlCouples, 0);
        d.Click(res::kVrmlGenerate);
        result = d.result;
        EXPECT_TRUE(d.ended);
    });
    EXPECT_EQ(result, 1);
    // Extent 2 x 2; room 798 x (600 - 2 - 50 - 20): S = 264 pixels per unit.
    EXPECT_EQ(
        DrawingOne(),
        (Points{{528000, 264000}, {0, 264000}, {0, -264000}, {528000, -264000}, {528000, 264000}}));
    EXPECT_EQ(ActiveDrawingNumber(session.store), 1);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_EQ(session.view.offsetX, 10);
    // Half the client height of 600, which puts the centre of the couple, z = 0, in the middle of
    // the window.
    EXPECT_EQ(session.view.offsetY, 300);
    EXPECT_EQ(scripted::Platform().toolStates[cmd::kDrawing1], platform::ToolState::EnabledPressed);

    // A double click generates the couple clicked, here the smaller one, without a bar.
    SetToolbarShown(session, false);
    // With both bars hidden, the 50 and 20 pixels they took are free again and the height to fit
    // into grows from 528 to 598.
    SetStatusBarShown(session, false);
    Run(path, [&](ScriptedDialog& d) {
        d.Select(res::kVrmlParts, 1);
        d.Select(res::kVrmlCouples, 0);
        // Row 0 is selected and row 1 double-clicked: the row under the click is the one taken.
        d.DoubleClick(res::kVrmlCouples, 1);
    });
    // Extent 1 x 0.5; room 798 x 598: S = 598, and -0.0015 taken as 0.
    EXPECT_EQ(DrawingOne(),
              (Points{{598000, 299000}, {0, 299000}, {0, -299000}, {598000, 0}, {598000, 299000}}));
}

// The title and part 0 name the file and the couple taken, as after any other read; a
// dialog closed without taking one leaves them to the drawing that was there.
TEST_F(VrmlDialogTest, TheTitleNamesTheFileAndTheCoupleTaken) {
    const std::string path = Model(kSquares, "body.wrl");
    // Each drawing gets a label of its own, so that a text from the wrong drawing would show.
    SetLabel(session, 1, "profile.dat");
    SetLabel(session, 2, "tip.dat");
    session.store.active = DrawingId::kSecond;
    scripted::Platform().title = "tip.dat";
    // The status bar has to exist for its first part to be looked at below.
    scripted::Platform().statusBarCreated = true;
    Run(path, [&](ScriptedDialog& d) {
        d.Select(res::kVrmlParts, 1);
        d.Close();
    });
    // Choosing a part lists the couples but takes none, so neither the label nor the title may
    // change.
    EXPECT_EQ(session.doc.labels[0], "profile.dat");
    EXPECT_EQ(scripted::Platform().title, "tip.dat");

    Run(path, [&](ScriptedDialog& d) {
        d.Select(res::kVrmlParts, 1);
        d.DoubleClick(res::kVrmlCouples, 1);
    });
    // The label holds the file's name without its folder, and counts the couples from 1: row 1 is
    // "couple 2".
    EXPECT_EQ(session.doc.labels[0], "body.wrl (couple 2)");
    EXPECT_EQ(session.doc.labels[1], "tip.dat");
    EXPECT_EQ(scripted::Platform().title, "body.wrl (couple 2)");
    EXPECT_EQ(scripted::Platform().statusTexts[0], "body.wrl (couple 2)");
}

// The couple taken is a step of its own: undoing the first edit after it brings it back.
TEST_F(VrmlDialogTest, GeneratedCoupleIsAnUndoStep) {
    Run(Model(kSquares), [&](ScriptedDialog& d) {
        d.Select(res::kVrmlParts, 1);
        d.Select(res::kVrmlCouples, 0);
        d.Click(res::kVrmlGenerate);
    });
    const Points couple = DrawingOne();
    // Four corners and the closing point. Checked first, so that the comparison after the undo
    // cannot pass on two empty drawings.
    ASSERT_EQ(couple.size(), 5u);
    // This edit leaves four points, and the undo has to bring back all five, not the three points
    // from before the dialog.
    ShowOutcome(session, DeletePoint(session, 2));
    Undo(session);
    EXPECT_EQ(DrawingOne(), couple);
}

TEST_F(VrmlDialogTest, FortyPointsBecomeFortyOneAndTheLimitsHold) {
    vrml_models::Fuselage forty;
    const std::string path = Model(vrml_models::Text(forty));
    Run(path, [&](ScriptedDialog& d) {
        d.Select(res::kVrmlParts, 4);
        d.DoubleClick(res::kVrmlCouples, 0);
    });
    // Stops the test if the count is wrong, since the next check reads the point at index 40.
    ASSERT_EQ(DrawingNumber(session.store, 1).count, 41);
    EXPECT_EQ(DrawingNumber(session.store, 1).points[40],
              DrawingNumber(session.store, 1).points[0]);

    vrml_models::Fuselage big;
    // Over the limit of 6000: the couple is still taken, cut to 6000 points, and the user is told.
    big.points = 7000;
    const std::string bigPath = Model(vrml_models::Text(big), "big.wrl");
    Run(bigPath, [&](ScriptedDialog& d) {
        d.Select(res::kVrmlParts, 4);
        d.DoubleClick(res::kVrmlCouples, 0);
    });
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 6000);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
}

TEST_F(VrmlDialogTest, ClosingRestoresDrawingOneAsItWas) {
    const std::string path = Model(kSquares);
    // Two ways to close, each with the document unmodified and modified: four runs in all.
    for (int code : {platform::kCloseBox, platform::kEscapeKey}) {
        for (bool modified : {false, true}) {
            SetModified(session, modified);
            // Needed on each pass, because closing the dialog leaves drawing one active.
            session.store.active = DrawingId::kSecond;
            Run(path, [&](ScriptedDialog& d) {
                EXPECT_EQ(ActiveDrawingNumber(session.store), 1);
                EXPECT_EQ(DrawingNumber(session.store, 1).count, 0)
                    << "emptied while the dialog is open";
                d.Select(res::kVrmlParts, 4);
                d.Select(res::kVrmlCouples, 1);
                d.Paint();
                d.Close(code);
                EXPECT_TRUE(d.ended);
            });
            EXPECT_EQ(DrawingOne(), before_);
            // Checked both ways: emptying the drawing for the preview must not leave the mark set,
            // nor may the closing clear a mark that was there.
            EXPECT_EQ(session.doc.modified, modified) << "nothing was changed";
            // The points come back but the choice of drawing does not: drawing two was active
            // before the run.
            EXPECT_EQ(ActiveDrawingNumber(session.store), 1);
        }
    }
}

TEST_F(VrmlDialogTest, CancelOrAFileThatIsNotVrmlLeavesEverythingAsItWas) {
    SetModified(session, false);
    Run(std::nullopt);
    // The dialog counts as run although no file was chosen.
    EXPECT_EQ(scripted::Platform().dialogsRun, (std::vector<int>{res::kVrmlDialogId}));
    EXPECT_EQ(DrawingOne(), before_);
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty()) << "cancelled: no word";

    // An older VRML header is refused even with a "# Fuselage" line after it, and so are binary
    // bytes and an empty file.
    for (const char* text :
         {"#VRML V1.0 ascii\n# Fuselage\n1 0 0\n", "\x01\x02\xff\xfe binary", ""}) {
        const std::string path = Model(text, "other.wrl");
        Run(path);
        EXPECT_EQ(scripted::LastMessageBox().body, "This file is not a VRML 2.0 file: " + path);
        EXPECT_EQ(DrawingOne(), before_);
    }
    EXPECT_FALSE(session.doc.modified);
    // The path is kept only for a file that was accepted; after four runs without one it is still
    // empty.
    EXPECT_TRUE(session.vrmlPath.empty());
}

TEST_F(VrmlDialogTest, AScanThatListsNothingSaysWhatItFound) {
    struct Case {
        std::string text;
        std::string message;
    };
    // In the first text, "0 1 2, 3 4 5," and "1 1 1" are two point lines, of which one holds
    // several points. In the second, the points follow "point [" on the same line, so no line
    // begins with a number and the fuselage stays empty.
    const Case cases[] = {
        {"#VRML V2.0 utf8\npoint [\n0 1 2, 3 4 5,\n1 1 1\n]\n",
         "No \"# Fuselage\" line in this file: no couple to list. Found: 2 point line(s), 1 with "
         "several points"},
        {"#VRML V2.0 utf8\n# Fuselage\npoint [ 1 2 3, 4 5 6 ]\n",
         "The fuselage holds no point (a line that begins with three numbers)"},
    };
    for (const Case& c : cases) {
        std::string summary;
        Run(Model(c.text), [&](ScriptedDialog& d) {
            d.Select(res::kVrmlParts, 4);
            summary = d.Text(res::kVrmlSummary);
            EXPECT_TRUE(Lines(d, res::kVrmlCouples).empty());
        });
        EXPECT_EQ(summary, "Fuselage : 0 élément(s)");
        EXPECT_EQ(scripted::LastMessageBox().body, c.message);
    }
    // The peer written by MeshLab: four points a line and no part comments.
    std::string text;
    {
        // A fixture that cannot be opened leaves the text empty. An empty file gets the message
        // for a file that is not VRML, so the check below fails instead of passing unnoticed.
        std::ifstream in(std::string(VOLIFORM_SOURCE_DIR) +
                         "/tests/fixtures/peers/meshlab_body.wrl");
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    Run(Model(text, "meshlab.wrl"), [&](ScriptedDialog& d) { d.Select(res::kVrmlParts, 4); });
    EXPECT_EQ(scripted::LastMessageBox().body,
              "No \"# Fuselage\" line in this file: no couple to list. Found: 12 point line(s), 12 "
              "with several points");

    vrml_models::Fuselage many;
    // A hundred couples more than the list takes. The first 300 are kept in order, and the message
    // gives the full number.
    many.couples = 400;
    many.points = 3;
    std::vector<std::string> couples;
    Run(Model(vrml_models::Text(many)), [&](ScriptedDialog& d) {
        d.Select(res::kVrmlParts, 4);
        couples = Lines(d, res::kVrmlCouples);
    });
    EXPECT_EQ(couples.size(), 300u);
    EXPECT_EQ(couples.back(), "300");
    EXPECT_EQ(scripted::LastMessageBox().body,
              "Only the first 300 couples are listed. Couples in the file: 400");
}

TEST_F(VrmlDialogTest, GenerateNeedsACoupleWithAnExtent) {
    // Three equal points make one couple whose extent is zero both ways, so no scale can be worked
    // out for it.
    const std::string path = Model("#VRML V2.0 utf8\n# Fuselage\n1 2 3\n1 2 3\n1 2 3\n]\n");
    Run(path, [&](ScriptedDialog& d) {
        d.Click(res::kVrmlGenerate);  // before any couple: nothing
        EXPECT_FALSE(d.ended);
        EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
        d.Select(res::kVrmlParts, 4);
        d.Select(res::kVrmlCouples, 0);
        d.Paint();  // all at one point: drawn, not divided by zero
        d.Click(res::kVrmlGenerate);
        // The refusal leaves the dialog open, so the user can choose another couple; the script
        // has to close it itself.
        EXPECT_FALSE(d.ended);
        EXPECT_EQ(scripted::LastMessageBox().body,
                  "This couple has no extent: it cannot be fitted to the window");
        d.Close();
    });
    EXPECT_EQ(DrawingOne(), before_);
}

TEST_F(VrmlDialogTest, ReadChoosesAnotherFileAndForgetsTheOldCouples) {
    const std::string first = Model(kSquares, "first.wrl");
    vrml_models::Fuselage three;
    three.couples = 3;
    const std::string second = Model(vrml_models::Text(three), "second.wrl");
    Run(first, [&](ScriptedDialog& d) {
        d.Select(res::kVrmlParts, 4);
        EXPECT_EQ(Lines(d, res::kVrmlCouples).size(), 2u);
        // The first file's answer was used up when the dialog opened, so each click on Read needs
        // one of its own.
        scripted::Platform().fileAnswers.push_back(std::nullopt);
        d.Click(res::kVrmlRead);  // cancelled: nothing changes
        EXPECT_EQ(Lines(d, res::kVrmlCouples).size(), 2u);
        scripted::Platform().fileAnswers.push_back(second);
        d.Click(res::kVrmlRead);
        // The old couples go at once, before the new file is scanned, so no row can stand for a
        // couple of the file before.
        EXPECT_TRUE(Lines(d, res::kVrmlCouples).empty());
        EXPECT_EQ(d.Text(res::kVrmlSummary), second);
        EXPECT_EQ(d.Control(res::kVrmlParts).selection, -1) << "a part click rescans";
        d.Select(res::kVrmlParts, 4);
        EXPECT_EQ(Lines(d, res::kVrmlCouples).size(), 3u);
        d.Close();
    });
    // The path follows the file read last, not the one the dialog was opened with.
    EXPECT_EQ(session.vrmlPath, second);
}

}  // namespace
}  // namespace vf
