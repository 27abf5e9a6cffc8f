// Dialog 183, "Trace all outlines", through the scripted platform: the dialog's list and name, the
// ticks, the files written beside the picture, the questions before replacing, the refusals, and
// the drawings left as they were.
#include "app/dialogs/trace_all_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/trace_all_command.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/shell_fixture.h"
#include "app/window/commands.h"
#include "model/drawing_scale.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "resources/trace_all_dialog.h"
#include "support/ppm_picture.h"
#include "support/rib_sheet.h"

namespace vf {
namespace {

using scripted::ScriptedDialog;

// The sheet's picture file, made once: the ten parts in reading order, eight airfoils.
const std::string& SheetBytes() {
    static const std::string bytes = outlines::PpmOf(outlines::RibSheet().picture);
    return bytes;
}

// Entry k - 1 belongs to outline k. The two false entries, at 2 and 9, are the formers 03 and 10,
// which are written as DXF; the other eight outlines are airfoils and are written as DAT.
constexpr bool kAirfoils[] = {true, true, false, true, true, true, true, true, true, false};

class TraceAllDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        // The sheet's file holds PPM bytes under a .png name, so the decoder has to be the PPM one
        // whatever the extension says.
        ShellTest::SetUp();
        p.decoder = scripted::DecodePpm;
    }
    // Opens the sheet as command 103 does, with its file named `name`.
    std::string OpenSheet(const std::string& name = "sheet.v2.png") {
        const std::string path = WriteFile(name, SheetBytes());
        // The answer is queued before the command, which asks for its file while it runs.
        p.fileAnswers.push_back(path);
        OnCommand(session, cmd::kOpenPicture);
        // Boxes shown while the picture opened are dropped, so a test counts only those of the
        // dialog's own command.
        p.messageBoxes.clear();
        return path;
    }
    void Run(scripted::DialogScript script = {}) {
        // Without a script nothing is queued; the tests that expect a refusal before any dialog
        // call it this way.
        if (script) p.dialogScripts.push_back(std::move(script));
        OnCommand(session, cmd::kTraceAllOutlines);
    }
    std::string At(const std::string& name) const { return p.dataFolder + "/" + name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(At(name)); }
    std::string Read(const std::string& name) const {
        // Read in binary, so the line ends are compared as they stand in the file.
        std::ifstream in(At(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Lists what was written under the picture's own name: "sheet01.DAT" is listed, "sheet.v2.png"
    // is not. Files written under another name, such as "rib01.DAT", are not seen here and need
    // Exists().
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(p.dataFolder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("sheet", 0) == 0 && name.find(".png") == std::string::npos)
                names.push_back(name);
        }
        // A directory is walked in no given order; sorted, the two-digit numbers come out in the
        // order of the list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(TraceAllDialogTest, ListsEveryOutlineTickedAndWritesEachBesideThePicture) {
    OpenSheet();
    GivePoints(2, {{5, 5}, {900, 40}});
    // Copies rather than references, so that the checks at the end compare with the drawings as
    // they were before the command.
    const Drawing first = DrawingNumber(session.store, 1), second = DrawingNumber(session.store, 2);
    const std::string label = session.doc.labels[0];
    // Cleared here so that the last check can tell whether the command marked the document as
    // changed.
    SetModified(session, false);
    std::vector<std::string> lines;
    std::string name, title;
    Run([&](ScriptedDialog& d) {
        title = d.title;
        lines = d.Control(res::kTraceAllList).lines;
        name = d.Text(res::kTraceAllName);
        d.Click(res::kTraceAllOk);
    });
    EXPECT_EQ(title, "Trace all outlines");
    EXPECT_EQ(name, "sheet") << "the picture's name up to its first dot";
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "[x] 01  airfoil  500 x 61 px  1 hole");
    EXPECT_EQ(lines[2], "[x] 03  former   200 x 260 px  1 hole");
    // Sixteen characters reach to the end of the kind column: "[x] 05" is six, two blanks make
    // eight, and the kind with its padding fills the other eight.
    EXPECT_EQ(lines[4].substr(0, 16), "[x] 05  airfoil ");
    EXPECT_NE(lines[4].find("2 holes"), std::string::npos) << lines[4];
    EXPECT_EQ(lines[9].substr(0, 16), "[x] 10  former  ");

    std::vector<std::string> expected;
    // The file numbers start at 1 and the table at 0: k = 3 reads kAirfoils[2], which is false,
    // and so expects "sheet03" with DXF.
    for (int k = 1; k <= 10; ++k) {
        expected.push_back(OutlineFileName("sheet", k, kAirfoils[k - 1] ? "DAT" : "DXF"));
    }
    EXPECT_EQ(Files(), expected);
    // An airfoil normalised, labelled with its name; a former as Generate .DXF writes it.
    const std::string dat = Read("sheet01.DAT");
    EXPECT_EQ(dat.substr(0, dat.find('\n')), "sheet01");
    // The line breaks on both sides make this match a whole line, not a part of a longer one.
    EXPECT_NE(dat.find("\n1.00000 0.00000\n"), std::string::npos);
    EXPECT_NE(Read("sheet03.DXF").find("ENTITIES"), std::string::npos);

    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body,
              "10 file(s) written: sheet01.DAT, sheet02.DAT, sheet03.DXF, sheet04.DAT, "
              "sheet05.DAT, sheet06.DAT, sheet07.DAT, sheet08.DAT, sheet09.DAT, sheet10.DXF");
    // The drawings shown are those of before.
    EXPECT_EQ(DrawingNumber(session.store, 1).count, first.count);
    EXPECT_EQ(DrawingNumber(session.store, 2).count, second.count);
    // Only the first `count` points belong to the drawing, so the comparison stops there.
    EXPECT_TRUE(std::equal(second.points.begin(), second.points.begin() + second.count,
                           DrawingNumber(session.store, 2).points.begin()));
    EXPECT_EQ(session.doc.labels[0], label);
    EXPECT_FALSE(session.doc.modified);
}

// Space, a double click and the button tick and untick; the numbers stay those of the list.
TEST_F(TraceAllDialogTest, UntickedOutlinesLeaveTheirNumbersUnused) {
    OpenSheet();
    std::vector<std::string> lines;
    Run([&](ScriptedDialog& d) {
        // Rows count from 0 and the printed numbers from 1: row 1 is outline 02.
        d.Select(res::kTraceAllList, 1);
        d.Key(res::kTraceAllList, platform::kKeySpace);
        d.DoubleClick(res::kTraceAllList, 2);
        d.Select(res::kTraceAllList, 5);
        d.Click(res::kTraceAllTick);
        d.Click(res::kTraceAllTick);  // ticked again
        d.DoubleClick(res::kTraceAllList, 9);
        lines = d.Control(res::kTraceAllList).lines;
        // The blanks around the name are dropped: the files come out as "rib01.DAT" and so on.
        d.SetText(res::kTraceAllName, "  rib ");
        d.Click(res::kTraceAllOk);
    });
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1].substr(0, 6), "[ ] 02");
    EXPECT_EQ(lines[2].substr(0, 6), "[ ] 03");
    EXPECT_EQ(lines[5].substr(0, 6), "[x] 06");
    EXPECT_EQ(lines[9].substr(0, 6), "[ ] 10");
    EXPECT_TRUE(Exists("rib01.DAT"));
    EXPECT_FALSE(Exists("rib02.DAT"));
    EXPECT_FALSE(Exists("rib03.DXF"));
    // Outline 04 keeps its number although 02 and 03 were left out; nothing moves up to fill the
    // gap.
    EXPECT_TRUE(Exists("rib04.DAT"));
    EXPECT_TRUE(Exists("rib09.DAT"));
    EXPECT_FALSE(Exists("rib10.DXF"));
    // Ten outlines less 02, 03 and 10 leave seven.
    EXPECT_EQ(p.messageBoxes.back().body.substr(0, 20), "7 file(s) written: r");
}

TEST_F(TraceAllDialogTest, ExistingFilesAreReplacedOnlyOnYes) {
    OpenSheet();
    // `replaced` is about the file that was already there, `restWritten` about the outlines that
    // come after it.
    struct Case {
        const char* what;
        int answer;
        bool replaced, restWritten;
    } cases[] = {
        {"Yes", platform::kIdYes, true, true},
        {"No", platform::kIdNo, false, true},
        {"Cancel", platform::kIdCancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the case before wrote has to go, or those files would bring up questions of their
        // own.
        for (const std::string& file : Files()) std::filesystem::remove(At(file));
        // Only outline 02 meets an existing file. Outline 01 is written before the question comes
        // up, so it is there even after Cancel, while 03 shows whether the writing went on.
        WriteFile("sheet02.DAT", "kept\n");
        p.messageBoxes.clear();
        p.messageBoxAnswers = {c.answer};
        Run([](ScriptedDialog& d) { d.Click(res::kTraceAllOk); });
        // The question is followed by at least one more message, after Cancel too.
        ASSERT_GE(p.messageBoxes.size(), 2u);
        EXPECT_EQ(p.messageBoxes[0].body, "Replace the existing file " + At("sheet02.DAT"));
        EXPECT_EQ(Read("sheet02.DAT") == "kept\n", !c.replaced);
        EXPECT_TRUE(Exists("sheet01.DAT"));
        EXPECT_EQ(Exists("sheet03.DXF"), c.restWritten);
    }
}

TEST_F(TraceAllDialogTest, ABadNameOrNothingTickedKeepsTheDialogOpen) {
    OpenSheet();
    std::vector<std::string> told;
    bool openAfterwards = false;
    Run([&](ScriptedDialog& d) {
        // Each refused name gives one message and leaves the dialog open for the next try.
        for (const char* name : {"", "a.b", "out/rib"}) {
            d.SetText(res::kTraceAllName, name);
            d.Click(res::kTraceAllOk);
        }
        d.SetText(res::kTraceAllName, "rib");
        // All ten rows start ticked, so one double click on each leaves none ticked.
        for (int i = 0; i < 10; ++i) d.DoubleClick(res::kTraceAllList, i);
        d.Click(res::kTraceAllOk);
        // Taken before Cancel, which ends the dialog itself.
        openAfterwards = !d.ended;
        d.Click(res::kTraceAllCancel);
        for (const auto& box : p.messageBoxes) told.push_back(box.body);
    });
    EXPECT_TRUE(openAfterwards);
    // Three refused names and one refusal for want of a tick.
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[1],
              "Name of the files refused: \"a.b\"; a name without \"/\" or \".\" is needed, the "
              "numbers and the extension are added to it");
    EXPECT_NE(told[2].find("\"out/rib\""), std::string::npos);
    EXPECT_EQ(told[3], "No outline ticked: tick those to write");
    EXPECT_TRUE(Files().empty());
    // Files() looks only at names that begin with "sheet", so the last name tried is checked by
    // itself.
    EXPECT_FALSE(Exists("rib01.DAT"));
    EXPECT_EQ(p.messageBoxes.size(), 4u) << "cancelled: nothing written, nothing told";
}

TEST_F(TraceAllDialogTest, NoPictureOrNoClosedLine) {
    Run();
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body,
              "No picture shown: open first the sheet whose outlines to trace");
    const std::string blank =
        WriteFile("blank.png", scripted::PpmBytes(scripted::Plain(200, 100, 0xF0F0F0)));
    p.fileAnswers.push_back(blank);
    OnCommand(session, cmd::kOpenPicture);
    p.messageBoxes.clear();
    Run();
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body, "No closed line in the picture: nothing to trace");
    // Covers both runs above: each was refused before a dialog came up.
    EXPECT_TRUE(p.dialogsRun.empty());
}

TEST_F(TraceAllDialogTest, InFrenchAndInMillimetres) {
    SetLanguage(session, Language::kFrench);
    OpenSheet("Planche.png");
    // At 4 pixels a millimetre the first outline's 500 x 61 px become 125.0 x 15.25 mm, shown as
    // 15.2, and the third's 200 x 260 px become 50.0 x 65.0 mm.
    SetScale(session, ScaleFromPixelsPerMm(4));
    std::vector<std::string> lines;
    std::string title, tick, name;
    Run([&](ScriptedDialog& d) {
        title = d.title;
        tick = d.Text(res::kTraceAllTick);
        name = d.Text(res::kTraceAllName);
        lines = d.Control(res::kTraceAllList).lines;
        d.Click(res::kTraceAllOk);
    });
    EXPECT_EQ(title, "Tracer tous les contours");
    EXPECT_EQ(tick, "&Cocher / décocher");
    EXPECT_EQ(name, "Planche");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "[x] 01  profil   125.0 x 15.2 mm  1 trou");
    EXPECT_EQ(lines[2], "[x] 03  couple   50.0 x 65.0 mm  1 trou");
    // The length is in bytes: the "é" takes two in UTF-8, so these 24 characters make 25.
    EXPECT_EQ(p.messageBoxes.back().body.substr(0, 25), "10 fichier(s) écrit(s) :");
}

}  // namespace
}  // namespace vf
