// The DXF, HPGL and WNG commands of the File menu: their dialogs, and what opening and
// saving through them leaves in the window.
#include <filesystem>

#include "app/commands/file_commands.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/preferences.h"
#include "app/shell_fixture.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

using CadCommandsTest = ShellTest;

// Each row is a command cancelled at its dialog, so the request passed to the platform is all
// there is to compare. The open rows leave the default extension empty and it is not looked at for
// them.
TEST_F(CadCommandsTest, DialogsShowTheirTitlesAndFilters) {
    const struct {
        int command;
        bool save;
        const char* english;
        const char* initialName;
        const char* description;
        const char* pattern;
        const char* defaultExtension;
    } cases[] = {
        {cmd::kOpenWng, false, "Open a .WNG", "*.WNG", "WNG (*.WNG)", "*.wng", ""},
        {cmd::kOpenDxf, false, "Open a .DXF", "*.DXF", "DXF (*.DXF)", "*.dxf", ""},
        {cmd::kOpenHpgl, false, "Open a HPGL", "*.plt", "HPGL (*.PLT)", "*.plt", ""},
        {cmd::kGenerateWng, true, "Save the .WNG", "*.WNG", "WNG (*.WNG)", "*.wng", "wng"},
        {cmd::kGenerateDxf, true, "Save the .DXF", "*.DXF", "DXF (*.DXF)", "*.dxf", "dxf"},
    };
    SetLanguage(session, Language::kEnglish);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Emptied for each row, so that the first entry below is this command's dialog and a
        // second one would show in the count.
        p.fileDialogs.clear();
        OnCommand(session, c.command);  // cancelled
        ASSERT_EQ(p.fileDialogs.size(), 1u);
        const platform::FileDialogRequest& request = p.fileDialogs[0].request;
        EXPECT_EQ(p.fileDialogs[0].save, c.save);
        EXPECT_EQ(request.title, c.english);
        EXPECT_EQ(request.fileName, c.initialName);
        ASSERT_EQ(request.filters.size(), 1u);
        EXPECT_EQ(request.filters[0].description, c.description);
        EXPECT_EQ(request.filters[0].pattern, c.pattern);
        if (c.save) {
            EXPECT_EQ(request.defaultExtension, c.defaultExtension);
        }
    }
}

TEST_F(CadCommandsTest, OpenedFilesFillTheActiveDrawingAndNameIt) {
    SetClientSize(session, 810, 600);
    session.store.active = DrawingId::kSecond;
    // A single point as a marker: a reader that wrote to drawing 1 would change its count.
    GivePoints(1, {{1, 1}});
    const struct {
        int command;
        const char* name;
        const char* text;
        int points;
    } cases[] = {
        {cmd::kOpenDxf, "rib.dxf",
         "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0\n 20\n0\n 11\n5\n 21\n1\n  0\nENDSEC\n",
         2},
        {cmd::kOpenHpgl, "rib.plt", "PU0,0;\nPD1000,0;\nPD1000,500;\n", 3},
        {cmd::kOpenWng, "rib.wng", "0,0,0\n50,5,-3\n100,0,0\n", 5},
    };
    // The counts follow from the texts: the two ends of one LINE make 2, one pen-up and two
    // pen-down moves make 3, and three WNG lines make 5. Labels are indexed from 0 and drawings
    // numbered from 1, so labels[1] belongs to drawing 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.fileAnswers.push_back(WriteFile(c.name, c.text));
        OnCommand(session, c.command);
        EXPECT_EQ(DrawingNumber(session.store, 2).count, c.points);
        EXPECT_EQ(session.doc.labels[1], c.name);
        EXPECT_EQ(p.title, c.name);
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 1);
    }
    EXPECT_TRUE(std::filesystem::exists(p.dataFolder + "/rib.DAT")) << "the WNG's DAT copy";
}

TEST_F(CadCommandsTest, SavingClearsModifiedOnlyWhenWritten) {
    SetClientSize(session, 810, 600);
    GivePoints(1, {{100000, 0}, {0, 5000}, {0, -5000}});
    for (int command : {cmd::kGenerateDxf, cmd::kGenerateWng}) {
        SCOPED_TRACE(command);
        // Set again in each pass, since the successful save of the pass before has cleared it.
        SetModified(session, true);
        // The folder "missing" does not exist, so the file cannot be created and the write fails.
        p.fileAnswers.push_back(p.dataFolder + "/missing/wing.dat");
        OnCommand(session, command);
        EXPECT_TRUE(session.doc.modified) << "a failed write keeps the work unsaved";
        p.fileAnswers.push_back(p.dataFolder + "/wing.dat");
        OnCommand(session, command);
        EXPECT_FALSE(session.doc.modified);
    }
    // Both commands were given wing.dat: the extension written is the command's own, in capitals,
    // whatever was chosen in the dialog.
    EXPECT_TRUE(std::filesystem::exists(p.dataFolder + "/wing.DXF"));
    EXPECT_TRUE(std::filesystem::exists(p.dataFolder + "/wing.WNG"));
}

}  // namespace
}  // namespace vf
