#include "app/commands/file_commands.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/preferences.h"
#include "app/shell_fixture.h"
#include "formats/file_fixture.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

using FileCommandsTest = ShellTest;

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
    for (int language : {1, 2}) {
        SetLanguage(session, LanguageOfSetting(language));
        for (const DialogCase& c : kDialogCases) {
            SCOPED_TRACE(c.command);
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
            EXPECT_EQ(call.request.initialFolder, "/data/profiles");
            if (c.save) {
                EXPECT_EQ(call.request.defaultExtension, c.defaultExtension);
            }
        }
    }
}

TEST_F(FileCommandsTest, DefaultFolderIsTheHomeFolderUntilOneIsSet) {
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(DefaultFolder(), home);
    WriteSetting("REP_INSTALL", "/srv/wings/");
    EXPECT_EQ(DefaultFolder(), "/srv/wings/");
    EXPECT_EQ(InFolder("/srv/wings/", "*.BMP"), "/srv/wings/*.BMP");
    EXPECT_EQ(InFolder("/srv/wings", "*.BMP"), "/srv/wings/*.BMP");
    EXPECT_EQ(InFolder("", "*.BMP"), "*.BMP");
}

TEST_F(FileCommandsTest, CancelledOpenOnlyRecomputesTheScrollRanges) {
    GivePoints(1, {{-50000, 900000}});
    SetLabel(session, 1, "root.dat");
    p.scrollRange[platform::kHorizontalBar] = {7, 7};
    p.scrollRange[platform::kVerticalBar] = {7, 7};
    p.fileAnswers.push_back(std::nullopt);
    OnCommand(session, cmd::kOpenDat);
    EXPECT_EQ(p.scrollRange[platform::kHorizontalBar], (std::pair{-50, 1000}));
    EXPECT_EQ(p.scrollRange[platform::kVerticalBar], (std::pair{0, 900}));
    EXPECT_EQ(session.doc.labels[0], "root.dat");
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 1);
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
    p.fileAnswers.push_back(std::nullopt);
    OnCommand(session, cmd::kGenerateDat);
    EXPECT_TRUE(session.doc.modified) << "a cancelled save changes nothing";
    EXPECT_EQ(p.title, "Drawing #1");

    p.fileAnswers.push_back(p.dataFolder + "/wing");
    OnCommand(session, cmd::kGenerateDat);
    EXPECT_FALSE(session.doc.modified);
    EXPECT_EQ(session.doc.labels[0], "wing.dat") << "the dialog added the default extension";
    EXPECT_TRUE(std::filesystem::exists(p.dataFolder + "/wing.DAT"));
    EXPECT_EQ(p.title, "wing.dat");
    EXPECT_EQ(p.statusTexts[0], "wing.dat");
    EXPECT_EQ(p.invalidations, 0);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The name rule writes e387.v2.dat as e387.DAT: only that other, existing file is asked
// about, and a refusal is a save not done.
TEST_F(FileCommandsTest, SavingOverAnotherExistingFileAsksFirst) {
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
        const std::string e387 = WriteFile("e387.DAT", "kept\n");
        GivePoints(1, {{100000, 0}, {0, 5000}, {0, -5000}});
        SetModified(session, true);
        p.messageBoxes.clear();
        if (c.answer) p.messageBoxAnswers = {*c.answer};
        p.fileAnswers.push_back(p.dataFolder + "/" + c.chosen);
        OnCommand(session, cmd::kGenerateDat);

        ASSERT_EQ(p.messageBoxes.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(p.messageBoxes[0].body, "Replace the existing file " + e387 + " ?");
            EXPECT_EQ(p.messageBoxes[0].style & 0xF, platform::kMbYesNoCancel);
        }
        EXPECT_EQ(session.doc.modified, !c.saved);
        EXPECT_EQ(ReadFile(e387) == "kept\n", c.e387Kept);
        // Refused before the outline is prepared: the drawing is neither rotated nor closed.
        EXPECT_EQ(DrawingNumber(session.store, 1).count, c.saved ? 4 : 3);
    }
    SetLanguage(session, Language::kFrench);
    p.messageBoxAnswers = {platform::kIdNo};
    p.fileAnswers.push_back(p.dataFolder + "/e387.v2.dat");
    OnCommand(session, cmd::kGenerateDat);
    EXPECT_EQ(scripted::LastMessageBox().body,
              "Remplacer le fichier existant " + p.dataFolder + "/e387.DAT ?");
}

TEST_F(FileCommandsTest, LongFileTitlesAreShortenedToALabel) {
    const std::string name = std::string(300, 'w') + ".dat";
    p.fileAnswers.push_back(p.dataFolder + "/" + name);
    OnCommand(session, cmd::kOpenVfm);
    EXPECT_EQ(session.doc.labels[0], name.substr(0, 255));
}

}  // namespace
}  // namespace vf

namespace vf {
namespace {

class GivenFileTest : public FileTest {};

TEST_F(GivenFileTest, AFileGivenAtStartOpensAsItsCommandWould) {
    Write("naca.dat", "NACA\n1.0 0.0\n0.5 0.05\n0.0 0.0\n0.5 -0.05\n1.0 0.0\n");
    Write("notes.txt", "nothing to read\n");
    Write("WING.KOO", "100 0\n");
    Write("scan.JPEG", "");
    Write("plane.wrl", "#VRML V2.0 utf8\n");  // its couple is chosen in its dialog
    struct Case {
        std::string argument;
        bool opens;
    };
    const Case cases[] = {
        {Path("naca.dat"), true}, {Path("notes.txt"), false}, {Path("missing.dat"), false},
        {"convert", false},       {"--help", false},          {Path(""), false},
        {Path("WING.KOO"), true}, {Path("scan.JPEG"), true},  {Path("plane.wrl"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsFileToOpen(c.argument), c.opens) << c.argument;
    SetClientSize(session, 800, 600);
    ASSERT_TRUE(OpenGivenFile(session, Path("naca.dat")));
    EXPECT_EQ(ActiveDrawing(session.store).count, 5);
    EXPECT_EQ(session.doc.labels[0], "naca.dat");
    EXPECT_EQ(session.doc.datComment, "NACA");
    EXPECT_FALSE(OpenGivenFile(session, Path("notes.txt")));
}

}  // namespace
}  // namespace vf
