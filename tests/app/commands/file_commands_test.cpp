/*
 * Runs the open and save commands of the window through OnCommand against a scripted platform,
 * then looks at the session, the recorded dialogs and the files on disk. Answers to file dialogs
 * and message boxes are queued before the command that uses them, and the recorded boxes are
 * cleared between cases so that their count belongs to one command. An opened path goes through a
 * reader into the active drawing, then to its label and the title; a save can be stopped by a
 * question or a refusal, which must leave drawing, label and modified flag alone. The last test
 * opens a file by its path, without a dialog.
 */
#include "app/commands/file_commands.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/commands/file_readers.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "app/shell_fixture.h"
#include "formats/file_fixture.h"
#include "formats/text_file.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

using FileCommandsTest = ShellTest;

// One row for each command, with its title in both languages; the other texts are the same in the
// two.
struct DialogCase {
    int command;
    bool save;
    const char* french;
    const char* english;
    const char* initialName;
    const char* description;
    const char* pattern;
    const char* defaultExtension;  // save only
};

// The commands whose reader or writer exists.
const DialogCase kDialogCases[] = {
    {cmd::kOpenVfm, false, "Ouvrir un .VFM", "Open a .VFM", "*.VFM", "VFM (*.VFM)", "*.vfm", ""},
    {cmd::kOpenDat, false, "Ouvrir un .DAT", "Open a .DAT", "*.DAT", "DAT (*.DAT)", "*.dat", ""},
    {cmd::kOpenVisuaero, false, "Ouvrir un .DAT (Visuaero)", "Open a .DAT (Visuaero)", "*.DAT",
     "DAT (*.DAT)", "*.dat", ""},
    {cmd::kOpenKoo, false, "Ouvrir un .KOO", "Open a .KOO", "*.KOO", "KOO (*.KOO)", "*.koo", ""},
    {cmd::kGenerateDat, true, "Sauvegarder le .DAT", "Save the .DAT", "*.dat", "DAT (*.DAT)",
     "*.dat", "dat"},
};

TEST_F(FileCommandsTest, DialogsShowTheirTitlesFiltersAndTheDefaultFolder) {
    WriteSetting("REP_INSTALL", "/data/profiles");
    // The numbers are those of the stored setting, 1 for French and 2 for English;
    // LanguageOfSetting turns them into the enum that SetLanguage takes.
    for (int language : {1, 2}) {
        SetLanguage(session, LanguageOfSetting(language));
        for (const DialogCase& c : kDialogCases) {
            SCOPED_TRACE(c.command);
            // Without this the first entry would stay that of the first command, and the size
            // check would fail from the second row on.
            p.fileDialogs.clear();
            OnCommand(session, c.command);  // cancelled
            ASSERT_EQ(p.fileDialogs.size(), 1u);
            const scripted::FileDialogCall& call = p.fileDialogs[0];
            EXPECT_EQ(call.save, c.save);
            EXPECT_EQ(call.request.title, language == 1 ? c.french : c.english);
            EXPECT_EQ(call.request.fileName, c.initialName);
            ASSERT_EQ(call.request.filters.size(), 1u);
            EXPECT_EQ(call.request.filters[0].description, c.description);
            EXPECT_EQ(call.request.filters[0].pattern, c.pattern);
            // The folder reaches the dialog as it was set, for opening and saving alike.
            EXPECT_EQ(call.request.initialFolder, "/data/profiles");
            if (c.save) {
                EXPECT_EQ(call.request.defaultExtension, c.defaultExtension);
            }
        }
    }
}

TEST_F(FileCommandsTest, DefaultFolderIsTheHomeFolderUntilOneIsSet) {
    const char* home = std::getenv("HOME");
    // The test needs HOME in its environment. It stops here without one, as comparing a string
    // with a null pointer is undefined.
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(DefaultFolder(), home);
    WriteSetting("REP_INSTALL", "/srv/wings/");
    // The closing slash is kept as written, so InFolder has to cope with folders of both
    // spellings.
    EXPECT_EQ(DefaultFolder(), "/srv/wings/");
    EXPECT_EQ(InFolder("/srv/wings/", "*.BMP"), "/srv/wings/*.BMP");
    EXPECT_EQ(InFolder("/srv/wings", "*.BMP"), "/srv/wings/*.BMP");
    EXPECT_EQ(InFolder("", "*.BMP"), "*.BMP");
}

TEST_F(FileCommandsTest, CancelledOpenOnlyRecomputesTheScrollRanges) {
    GivePoints(1, {{-50000, 900000}});
    SetLabel(session, 1, "root.dat");
    // A range no computation here gives, so the values found below prove that the ranges were set
    // anew.
    p.scrollRange[platform::kHorizontalBar] = {7, 7};
    p.scrollRange[platform::kVerticalBar] = {7, 7};
    p.fileAnswers.push_back(std::nullopt);
    OnCommand(session, cmd::kOpenDat);
    // The ranges are in thousands of model units: x = -50000 gives -50 and y = 900000 gives 900.
    // The right end is 1000 although the one point lies left of zero.
    EXPECT_EQ(p.scrollRange[platform::kHorizontalBar], (std::pair{-50, 1000}));
    EXPECT_EQ(p.scrollRange[platform::kVerticalBar], (std::pair{0, 900}));
    EXPECT_EQ(session.doc.labels[0], "root.dat");
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 1);
    // Nothing drawn has changed, so no repaint is asked for.
    EXPECT_EQ(p.invalidations, 0);
}

TEST_F(FileCommandsTest, OpenedFileNamesTheActiveDrawing) {
    GivePoints(1, {{1000, 1000}});
    SetLabel(session, 1, "root.dat");
    session.store.active = DrawingId::kSecond;
    p.scrollRange[platform::kHorizontalBar] = {7, 7};
    const std::string path =
        WriteFile("naca2412.dat", "NACA 2412\n1.0 0.0\n0.5 0.1\n0.0 0.0\n0.5 -0.1\n1.0 0.0\n");
    p.fileAnswers.push_back(path);
    // Six lines give five points, as the first one is the name of the section. The label takes the
    // file's name alone, while the dialog keeps the whole path.
    OnCommand(session, cmd::kOpenDat);
    EXPECT_EQ(session.doc.labels[1], "naca2412.dat");
    EXPECT_EQ(session.doc.labels[0], "root.dat");
    EXPECT_EQ(p.title, "naca2412.dat");
    EXPECT_EQ(p.statusTexts[0], "naca2412.dat");
    EXPECT_EQ(DrawingNumber(session.store, 2).count, 5) << "Drawing #2 receives the file";
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 1) << "Drawing #1 is untouched";
    EXPECT_EQ(p.invalidations, 1);
    EXPECT_EQ(p.scrollRange[platform::kHorizontalBar], (std::pair{0, 1000}));
    EXPECT_EQ(session.fileDialog.fileName, path) << "kept for the next dialog";
}

TEST_F(FileCommandsTest, SavingNamesTheDrawingAndClearsModified) {
    GivePoints(1, {{100000, 0}, {0, 5000}, {0, -5000}});
    SetModified(session, true);
    // An empty answer is the dialog closed with Cancel.
    p.fileAnswers.push_back(std::nullopt);
    OnCommand(session, cmd::kGenerateDat);
    EXPECT_TRUE(session.doc.modified) << "a cancelled save changes nothing";
    EXPECT_EQ(p.title, "Drawing #1");

    // Chosen without an extension: the scripted dialog adds the default one, as the label shows,
    // and the file on disk gets the writer's capitals, wing.DAT.
    p.fileAnswers.push_back(p.dataFolder + "/wing");
    OnCommand(session, cmd::kGenerateDat);
    EXPECT_FALSE(session.doc.modified);
    EXPECT_EQ(session.doc.labels[0], "wing.dat") << "the dialog added the default extension";
    EXPECT_TRUE(std::filesystem::exists(p.dataFolder + "/wing.DAT"));
    EXPECT_EQ(p.title, "wing.dat");
    EXPECT_EQ(p.statusTexts[0], "wing.dat");
    // A save asks for no repaint, unlike an open.
    EXPECT_EQ(p.invalidations, 0);
}

// Binary, so that line ends are compared as written. A file that cannot be opened gives an empty
// string, which then fails the comparison in the calling test instead of stopping it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The name rule writes e387.v2.dat as e387.DAT: only that other, existing file is asked
// about, and a refusal is a save not done.
TEST_F(FileCommandsTest, SavingOverAnotherExistingFileAsksFirst) {
    // answer decides both what is queued and how many questions are expected; saved and e387Kept
    // are separate because the last row saves under another name and leaves e387.DAT alone.
    struct Case {
        const char* what;
        const char* chosen;
        std::optional<int> answer;  // none: no question
        bool saved;
        bool e387Kept;
    } cases[] = {
        {"No keeps the other file", "e387.v2.dat", platform::kIdNo, false, true},
        {"Cancel keeps it too", "e387.v2.dat", platform::kIdCancel, false, true},
        {"Yes replaces it", "e387.v2.dat", platform::kIdYes, true, false},
        {"the file chosen itself: the dialog asked", "e387.DAT", std::nullopt, true, false},
        {"no file of that other name", "new.v2.dat", std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written again for each row, as a row that saves replaces it.
        const std::string e387 = WriteFile("e387.DAT", "kept\n");
        // Three points, not closed: a save closes the outline and leaves four, so the count tells
        // whether the drawing was touched. It is given anew because an earlier row may have closed
        // it.
        GivePoints(1, {{100000, 0}, {0, 5000}, {0, -5000}});
        SetModified(session, true);
        p.messageBoxes.clear();
        // Queued just for the rows that expect a question, so no answer is left over for the next
        // row.
        if (c.answer) p.messageBoxAnswers = {*c.answer};
        p.fileAnswers.push_back(p.dataFolder + "/" + c.chosen);
        OnCommand(session, cmd::kGenerateDat);

        ASSERT_EQ(p.messageBoxes.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(p.messageBoxes[0].body, "Replace the existing file " + e387 + " ?");
            // The low four bits of a message box style hold the set of buttons, as in Win32; icon
            // and other flags lie above them and are masked off.
            EXPECT_EQ(p.messageBoxes[0].style & 0xF, platform::kMbYesNoCancel);
        }
        // Yes and the rows without a question end in a written file, which alone clears the flag;
        // No and Cancel leave it set.
        EXPECT_EQ(session.doc.modified, !c.saved);
        EXPECT_EQ(ReadFile(e387) == "kept\n", c.e387Kept);
        // Refused before the outline is prepared: the drawing is neither rotated nor closed.
        EXPECT_EQ(DrawingNumber(session.store, 1).count, c.saved ? 4 : 3);
    }
    // The last row of the loop left e387.DAT in place, so the same choice raises the question
    // again, now in French.
    SetLanguage(session, Language::kFrench);
    p.messageBoxAnswers = {platform::kIdNo};
    p.fileAnswers.push_back(p.dataFolder + "/e387.v2.dat");
    OnCommand(session, cmd::kGenerateDat);
    EXPECT_EQ(scripted::LastMessageBox().body,
              "Remplacer le fichier existant " + p.dataFolder + "/e387.DAT ?");
}

// Coordinates in percent of the chord: the line "50 6" becomes "0.50000 0.06000" in the DAT copy.
const char* const kKoo = "E387\n100 0\n50 6\n0 0\n50 -4\n100 0\n";
// Each line carries one x and two ordinates; the three lines are read as five points.
const char* const kWng = "0,0,0\n50,5,-3\n100,0,0\n";

// A reader's side copy replaces unasked only a file this run wrote; a No leaves the file
// there and the read done.
TEST_F(FileCommandsTest, ASideCopyAsksBeforeReplacingAFileThisRunDidNotWrite) {
    const std::string koo = WriteFile("e387.koo", kKoo);
    // The copy's name is the source's with a C before the extension. It is written by the test and
    // not by a command, so it counts as the user's.
    const std::string copy = WriteFile("e387C.DAT", "the user's\n");
    const std::string converted = "1.00000 0.00000\n0.50000 0.06000\n";
    // The order of the steps matters: the first two leave the user's file, the third replaces it
    // with a copy of this run, and the fourth depends on that copy being known as the run's own.
    const struct {
        const char* what;
        std::optional<int> answer;  // none: no question
        bool replaced;
    } steps[] = {
        {"No keeps the user's file", platform::kIdNo, false},
        {"Cancel keeps it too", platform::kIdCancel, false},
        {"Yes replaces it", platform::kIdYes, true},
        {"the copy this run wrote is replaced unasked", std::nullopt, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        p.messageBoxes.clear();
        if (step.answer) p.messageBoxAnswers = {*step.answer};
        // One point and an offset of 77 are markers: five points and 350 afterwards show that the
        // read and the centring both took place, even after No or Cancel.
        GivePoints(1, {{1, 1}});
        session.view.offsetY = 77;
        p.fileAnswers.push_back(koo);
        OnCommand(session, cmd::kOpenKoo);
        ASSERT_EQ(p.messageBoxes.size(), step.answer ? 1u : 0u);
        if (step.answer) {
            EXPECT_EQ(p.messageBoxes[0].body, "Replace the existing file " + copy + "?");
            EXPECT_EQ(p.messageBoxes[0].style & 0xF, platform::kMbYesNoCancel);
        }
        // A replaced file is compared by its beginning, the first two converted lines, as more
        // follow; a kept one is compared whole, through npos, so an addition at its end would show
        // as well.
        EXPECT_EQ(ReadFile(copy).substr(0, step.replaced ? converted.size() : std::string::npos),
                  step.replaced ? converted : "the user's\n");
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 5) << "read whatever the answer";
        EXPECT_EQ(session.view.offsetY, 350) << "and centred";
        EXPECT_EQ(session.doc.labels[0], "e387.koo");
    }

    // A DAT this run saved, under another spelling of its folder, is the WNG copy's to
    // replace; no copy is made where none exists without a question either.
    GivePoints(1, {{100000, 0}, {0, 5000}, {0, -5000}});
    // The folder has to exist for the path through sub/.. to lead anywhere.
    std::filesystem::create_directory(p.dataFolder + "/sub");
    // The file saved is wing.DAT in the data folder, spelled by a detour. The list of files
    // written by this run has to recognise it under the plain path, or the WNG copy below would
    // raise a question.
    p.fileAnswers.push_back(p.dataFolder + "/sub/../wing.dat");
    OnCommand(session, cmd::kGenerateDat);
    ASSERT_TRUE(std::filesystem::exists(p.dataFolder + "/wing.DAT"));
    const std::string wng = WriteFile("wing.WNG", kWng);
    WriteFile("new.WNG", kWng);
    p.messageBoxes.clear();
    for (const char* name : {"wing.WNG", "new.WNG"}) {
        p.fileAnswers.push_back(p.dataFolder + "/" + name);
        OnCommand(session, cmd::kOpenWng);
    }
    // The body is streamed when the check fails, and then there is a first box to read; on success
    // the index is not evaluated.
    EXPECT_TRUE(p.messageBoxes.empty()) << p.messageBoxes[0].body;
    // The length of the line compared: two numbers of seven characters, a space and the line end
    // make 16. It shows that the DAT saved above gave way to the copy of the WNG.
    EXPECT_EQ(ReadFile(p.dataFolder + "/wing.DAT").substr(0, 16), "0.00000 0.00000\n");
    EXPECT_TRUE(std::filesystem::exists(p.dataFolder + "/new.DAT"));

    // Asked in French as well, for the WNG copy.
    WriteFile("other.WNG", kWng);
    // Again written by the test, so the copy of other.WNG may not replace it unasked; the No must
    // leave its text as it was.
    const std::string other = WriteFile("other.DAT", "the user's\n");
    SetLanguage(session, Language::kFrench);
    p.messageBoxAnswers = {platform::kIdNo};
    p.fileAnswers.push_back(p.dataFolder + "/other.WNG");
    OnCommand(session, cmd::kOpenWng);
    EXPECT_EQ(scripted::LastMessageBox().body, "Remplacer le fichier existant " + other + " ?");
    EXPECT_EQ(ReadFile(other), "the user's\n");
}

// A copy that cannot be written (a folder, a link, a full disk at its name) leaves the read
// whole: the drawing is read and centred, and the missing copy is named.
TEST_F(FileCommandsTest, ASideCopyNotWrittenNeverUndoesTheRead) {
    const struct {
        const char* what;
        int command;
        const char* source;
        const char* text;
        const char* copy;
    } cases[] = {
        {"KOO", cmd::kOpenKoo, "e387.koo", kKoo, "e387C.DAT"},
        {"Visuaero", cmd::kOpenVisuaero, "wing.dat", kKoo, "wingC.DAT"},
        {"WNG", cmd::kOpenWng, "rib.wng", kWng, "rib.DAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder with the copy's name makes the creation of the file fail on the spot, with no
        // need for access rights or a full disk. The three names differ, so the cases do not meet.
        std::filesystem::create_directory(p.dataFolder + "/" + c.copy);
        p.messageBoxes.clear();
        GivePoints(1, {{1, 1}});
        session.view.offsetY = 77;
        p.fileAnswers.push_back(WriteFile(c.source, c.text));
        OnCommand(session, c.command);
        // Exactly one box: the notice that the copy is missing, with no question about replacing
        // what stands there.
        ASSERT_EQ(p.messageBoxes.size(), 1u);
        EXPECT_EQ(p.messageBoxes[0].body,
                  "The copy " + p.dataFolder + "/" + c.copy + " could not be written");
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 5);
        EXPECT_EQ(session.view.offsetY, 350) << "centred all the same";
        EXPECT_EQ(session.doc.labels[0], c.source);
    }
}

// "Generate .DAT file" of an outline without a chord would write a file of its comment
// alone: refused, and the drawing, its label and the modified flag stay as they were.
TEST_F(FileCommandsTest, GenerateDatRefusesAnOutlineWithoutAChord) {
    SetLabel(session, 1, "root.koo");
    // Three ways to have no extent in x: two points one above the other, a single point, and the
    // same point twice. The height of 900 in the first makes no difference, as the chord is
    // measured along x.
    for (const auto& points :
         {std::vector<ModelPoint>{{500, 0}, {500, 900}}, std::vector<ModelPoint>{{500, 0}},
          std::vector<ModelPoint>{{500, 7}, {500, 7}}}) {
        SCOPED_TRACE(points.size());
        Drawing& drawing = DrawingNumber(session.store, 1);
        drawing.count = 0;
        for (const ModelPoint& point : points) drawing.points[drawing.count++] = point;
        SetModified(session, true);
        // Brings the label into the title before the command, so that the title compared below is
        // a known one and a change of it would show.
        ShowActiveLabel(session);
        p.messageBoxes.clear();
        p.fileAnswers.push_back(p.dataFolder + "/flat.dat");
        OnCommand(session, cmd::kGenerateDat);
        ASSERT_EQ(p.messageBoxes.size(), 1u);
        EXPECT_EQ(p.messageBoxes[0].body, "Zero chord: no file written");
        EXPECT_FALSE(std::filesystem::exists(p.dataFolder + "/flat.DAT"));
        EXPECT_TRUE(session.doc.modified);
        EXPECT_EQ(session.doc.labels[0], "root.koo");
        EXPECT_EQ(p.title, "root.koo");
        // The valid points are copied out and compared by value. A count alone would miss a
        // rotation, which moves points without adding one.
        EXPECT_EQ(
            std::vector<ModelPoint>(drawing.points.begin(), drawing.points.begin() + drawing.count),
            points)
            << "neither rotated nor closed";
    }
    // Nor does the close question's save: the window stays open with the work.
    p.messageBoxAnswers = {platform::kIdYes};
    p.fileAnswers.push_back(p.dataFolder + "/flat.dat");
    // The drawing is still the last of the three and modified, so closing asks; Yes leads to the
    // save, the save is refused, and the window must not be destroyed over unsaved work.
    OnClose(session);
    EXPECT_FALSE(p.destroyed);
    EXPECT_FALSE(std::filesystem::exists(p.dataFolder + "/flat.DAT"));
}

// A DXF of points that lie on one another at its three decimals would read back as no
// drawing: refused as the zero chord is, the label and the modified flag kept.
TEST_F(FileCommandsTest, GenerateDxfRefusesADrawingWithoutALine) {
    SetLabel(session, 1, "rib.dat");
    // One model unit is 0.0001 in the file. (500, 7) and (503, 9) are 0.0500, 0.0007 and 0.0503,
    // 0.0009, and both are written 0.050, 0.001. In the third case -0.0003 and 0.0002 both round
    // to zero, the first with a minus sign that must not count as a difference.
    for (const auto& points :
         {std::vector<ModelPoint>{{500, 0}}, std::vector<ModelPoint>{{500, 7}, {503, 9}},
          std::vector<ModelPoint>{{-3, 0}, {2, 0}}}) {  // "-0.000" is "0.000"
        SCOPED_TRACE(points.size());
        Drawing& drawing = DrawingNumber(session.store, 1);
        drawing.count = 0;
        for (const ModelPoint& point : points) drawing.points[drawing.count++] = point;
        SetModified(session, true);
        p.messageBoxes.clear();
        p.fileAnswers.push_back(p.dataFolder + "/rib.dxf");
        OnCommand(session, cmd::kGenerateDxf);
        ASSERT_EQ(p.messageBoxes.size(), 1u);
        EXPECT_EQ(p.messageBoxes[0].body,
                  "No line to write (the points lie on one another): no file written");
        EXPECT_FALSE(std::filesystem::exists(p.dataFolder + "/rib.DXF"));
        EXPECT_TRUE(session.doc.modified);
        EXPECT_EQ(session.doc.labels[0], "rib.dat");
    }
    // Ten model units apart is a thousandth, which the file keeps.
    DrawingNumber(session.store, 1).points[1] = {510, 7};
    // The drawing now holds (-3, 0), left by the last pass, and (510, 7), which are written as
    // different points; the same command that was refused above goes through.
    p.fileAnswers.push_back(p.dataFolder + "/rib.dxf");
    OnCommand(session, cmd::kGenerateDxf);
    EXPECT_TRUE(std::filesystem::exists(p.dataFolder + "/rib.DXF"));
}

// The lines a reader left out for a number not finite or out of range are told after the
// read, after the point limit when both happened.
TEST_F(FileCommandsTest, LinesLeftOutAreToldAfterTheRead) {
    // A parse that met nothing unusual has nothing to tell, so no box is shown after a plain read.
    EXPECT_TRUE(ReadOutcome(ParseStop{}).notices.empty());
    // The last number is the count of lines left out. The outcome is still Done: both notices tell
    // about a read that took place, unlike a refusal.
    const Outcome both = ReadOutcome(ParseStop{ParseStatus::kPointLimit, 6002, 3});
    EXPECT_TRUE(both.Done());
    EXPECT_TRUE(ShowOutcome(session, both));
    ASSERT_EQ(p.messageBoxes.size(), 2u);
    EXPECT_EQ(p.messageBoxes[0].body, "Pas plus de 6000 points");
    EXPECT_EQ(p.messageBoxes[1].body, "3 line(s) skipped (not a finite number)");
    SetLanguage(session, Language::kFrench);
    ShowOutcome(session, ReadOutcome(ParseStop{ParseStatus::kComplete, 0, 1}));
    EXPECT_EQ(scripted::LastMessageBox().body, "1 ligne(s) ignorée(s) (nombre non fini)");
}

// Every reader of the window passes on what its parse left out: a file of each with one such
// line tells it after the read.
TEST_F(FileCommandsTest, EveryReaderTellsTheLinesItLeftOut) {
    // A complete LINE with finite ends, placed before the faulty one, so that the DXF still has
    // two points to keep.
    const std::string dxfLine = "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n10\n 21\n5\n";
    const struct {
        int command;
        const char* name;
        std::string text;
    } cases[] = {
        {cmd::kOpenDat, "nan.dat", "NACA\n1.0 0.0\nnan 0.5\n0.5 0.05\n0.0 0.0\n"},
        {cmd::kOpenKoo, "nan.koo", "100 0\n50 inf\n0 0\n"},
        {cmd::kOpenVisuaero, "visu.dat", "100,0\n50,1e31\n0,0\n"},
        {cmd::kOpenWng, "nan.wng", "0,0,0\nnan,1,1\n100,0,0\n"},
        {cmd::kOpenVfm, "nan.vfm", "ECRAN1 5 5\nECRAN1 nan 5\nECRAN1 9 9\n"},
        {cmd::kOpenDxf, "nan.dxf",
         "  0\nSECTION\n  2\nENTITIES\n" + dxfLine +
             "  0\nLINE\n  8\n0\n 10\nnan\n 20\n0\n 11\n1\n 21\n1\n  0\nENDSEC\n  0\nEOF\n"},
        {cmd::kOpenHpgl, "nan.plt", "PU0,0;\nPD1000,0;\nPD2147483648,0;\nPD1000,500;\n"},
    };
    // The faulty values are of two kinds: nan and inf are not finite, while 1e31 and 2147483648,
    // one more than a signed 32-bit number holds, are finite but out of range. They share one
    // message. The DAT keeps three of its four points.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.messageBoxes.clear();
        p.fileAnswers.push_back(WriteFile(c.name, c.text));
        OnCommand(session, c.command);
        // A lower bound, since the formats keep different numbers of points; two is the least that
        // is left among them.
        EXPECT_GE(ActiveDrawing(session.store).count, 2) << "the rest is read";
        ASSERT_EQ(p.messageBoxes.size(), 1u);
        EXPECT_EQ(p.messageBoxes[0].body, "1 line(s) skipped (not a finite number)");
    }
}

TEST_F(FileCommandsTest, LongFileTitlesAreShortenedToALabel) {
    // 304 characters with the extension. No file is made, as many file systems end a name at 255;
    // the label comes from the path chosen. Cut to 255 characters it is all w, the extension gone.
    const std::string name = std::string(300, 'w') + ".dat";
    p.fileAnswers.push_back(p.dataFolder + "/" + name);
    OnCommand(session, cmd::kOpenVfm);
    EXPECT_EQ(session.doc.labels[0], name.substr(0, 255));
}

}  // namespace
}  // namespace vf

namespace vf {
namespace {

// Works with FileTest's Write and Path, since the path is handed over directly and no dialog
// answer is needed.
class GivenFileTest : public FileTest {};

TEST_F(GivenFileTest, AFileGivenAtStartOpensAsItsCommandWould) {
    Write("naca.dat", "NACA\n1.0 0.0\n0.5 0.05\n0.0 0.0\n0.5 -0.05\n1.0 0.0\n");
    Write("notes.txt", "nothing to read\n");
    // Capitals in an extension must not matter, here and for scan.JPEG.
    Write("WING.KOO", "100 0\n");
    // Left empty on purpose: whether a file is one to open is settled without a readable content.
    Write("scan.JPEG", "");
    Write("plane.wrl", "#VRML V2.0 utf8\n");  // its couple is chosen in its dialog
    struct Case {
        std::string argument;
        bool opens;
    };
    // Two things are needed: the file exists, which rules out missing.dat, and its extension is
    // one opened directly, which rules out notes.txt. Words of the command line such as "convert"
    // and "--help" must not be taken for files.
    const Case cases[] = {
        {Path("naca.dat"), true}, {Path("notes.txt"), false}, {Path("missing.dat"), false},
        {"convert", false},       {"--help", false},          {Path(""), false},
        {Path("WING.KOO"), true}, {Path("scan.JPEG"), true},  {Path("plane.wrl"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsFileToOpen(c.argument), c.opens) << c.argument;
    SetClientSize(session, 800, 600);
    // ASSERT, as the count, the label and the comment checked next come from this read. The first
    // line of the file becomes datComment and is not counted among the five points.
    ASSERT_TRUE(OpenGivenFile(session, Path("naca.dat")));
    EXPECT_EQ(ActiveDrawing(session.store).count, 5);
    EXPECT_EQ(session.doc.labels[0], "naca.dat");
    EXPECT_EQ(session.doc.datComment, "NACA");
    // A file that IsFileToOpen turns down is reported as not opened by the return value, even
    // though it exists.
    EXPECT_FALSE(OpenGivenFile(session, Path("notes.txt")));
}

}  // namespace
}  // namespace vf
