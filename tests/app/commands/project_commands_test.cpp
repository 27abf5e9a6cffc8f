// The scale as a journaled step of the drawings' state, and "Save project" with the scale
// it keeps.
#include "app/commands/project_commands.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/session.h"
#include "app/shell_fixture.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

using ProjectCommandsTest = ShellTest;

constexpr DrawingScale kA{1000000, 250000};  // 4 picture pixels a mm
constexpr DrawingScale kB{1000000, 125000};

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scale walks the history with the points it was set on: set on an empty window (a
// scan calibrated before tracing), then points, then another scale; each undo takes one
// step back, down to the empty window, and the redos bring every step again.
TEST_F(ProjectCommandsTest, ScaleStepsAreUndoneAndRedoneWithTheDrawings) {
    ASSERT_TRUE(ShowOutcome(session, ApplyScale(session, kA)));
    EXPECT_TRUE(session.doc.modified);
    GivePoints(1, {{0, 0}, {4000, 0}});
    ASSERT_TRUE(ShowOutcome(session, TakeSnapshot(session)));
    ASSERT_TRUE(ShowOutcome(session, ApplyScale(session, kB)));

    const struct {
        DrawingScale scale;
        int points;
    } back[] = {{kA, 2}, {kA, 0}, {{}, 0}};
    for (const auto& state : back) {
        Undo(session);
        EXPECT_EQ(session.doc.scale, state.scale) << state.points;
        EXPECT_EQ(DrawingNumber(session.store, 1).count, state.points);
    }
    Undo(session);  // below the first step: nothing
    EXPECT_FALSE(IsKnown(session.doc.scale));
    for (int k = 0; k < 4; ++k) Redo(session);
    EXPECT_EQ(session.doc.scale, kB);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 2);
    EXPECT_TRUE(p.messageBoxes.empty());
}

TEST_F(ProjectCommandsTest, OnlyAScaleThatChangesIsAStep) {
    GivePoints(1, {{0, 0}, {4000, 0}});
    ASSERT_TRUE(ShowOutcome(session, ApplyScale(session, kA)));
    const int counter = session.journal.counter;
    SetModified(session, false);
    ASSERT_TRUE(ShowOutcome(session, ApplyScale(session, kA)));
    EXPECT_EQ(session.journal.counter, counter);
    EXPECT_FALSE(session.doc.modified);
    // A count not above 0 is no scale: the one set is taken off, as a step undo takes back.
    ASSERT_TRUE(ShowOutcome(session, ApplyScale(session, {1000, 0})));
    EXPECT_EQ(session.doc.scale, DrawingScale{});
    Undo(session);
    EXPECT_EQ(session.doc.scale, kA);
}

// The snapshot the journal keeps for crash recovery holds the scale, and the recovery reads
// it back with the points.
TEST_F(ProjectCommandsTest, TheSnapshotOnDiskHoldsTheScale) {
    GivePoints(1, {{0, 0}, {4000, 0}});
    ASSERT_TRUE(ShowOutcome(session, ApplyScale(session, kA)));
    const std::string snapshot = SnapshotPath(session, session.journal.counter - 1);
    EXPECT_NE(Contents(snapshot).find("\nEchelle 1000000 250000\n"), std::string::npos)
        << Contents(snapshot);
    Undo(session);
    EXPECT_EQ(Contents(SnapshotPath(session, session.journal.counter - 1)).find("Echelle"),
              std::string::npos);
}

// After a crash, the work recovered has the scale it was journaled with.
TEST_F(ProjectCommandsTest, RecoveredWorkKeepsItsScale) {
    GivePoints(1, {{0, 0}, {4000, 0}});
    ASSERT_TRUE(ShowOutcome(session, ApplyScale(session, kA)));
    // This run's folder left as a crash leaves it: under an ended instance's name, unlocked.
    std::filesystem::copy(JournalFolder(session), p.dataFolder + "/journal/999999999");
    session = Session{};
    p.messageBoxAnswers = {platform::kIdYes};
    RecoverUnsavedWork(session);
    EXPECT_EQ(session.doc.scale, kA);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 2);
}

TEST_F(ProjectCommandsTest, SaveProjectWritesEverythingAndOpenBringsItBack) {
    SetLanguage(session, Language::kFrench);
    OnCommand(session, cmd::kSaveProject);
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body, "Rien à enregistrer : les deux tracés sont vides");
    EXPECT_TRUE(p.fileDialogs.empty());

    GivePoints(1, {{0, 0}, {4000, 0}});
    GivePoints(2, {{5, 6}});
    session.view.offsetX = 10;
    session.view.offsetY = 250;
    SetPictureOffset(session, -3, 4);
    ASSERT_TRUE(ShowOutcome(session, ApplyScale(session, kA)));
    p.fileAnswers.push_back(p.dataFolder + "/rib.vfm");
    OnCommand(session, cmd::kSaveProject);
    ASSERT_EQ(p.fileDialogs.size(), 1u);
    const platform::FileDialogRequest& request = p.fileDialogs[0].request;
    EXPECT_TRUE(p.fileDialogs[0].save);
    EXPECT_EQ(request.title, "Enregistrer le projet");
    EXPECT_EQ(request.fileName, "*.vfm");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].description, "VFM (*.VFM)");
    EXPECT_EQ(request.defaultExtension, "vfm");
    EXPECT_EQ(Contents(p.dataFolder + "/rib.VFM"),
              "OffsetZero 10 250 4000\n"
              "OffsetImage -3 4\n"
              "Echelle 1000000 250000\n"
              "ECRAN1 0 0\n"
              "ECRAN1 4000 0\n"
              "ECRAN2 5 6\n");
    EXPECT_FALSE(session.doc.modified);
    EXPECT_EQ(p.messageBoxes.size(), 1u);

    // Everything changed, then the project opened again: its state is back, as one step.
    GivePoints(1, {{7, 7}});
    SetPictureOffset(session, 0, 0);
    ASSERT_TRUE(ShowOutcome(session, ApplyScale(session, kB)));
    p.fileAnswers.push_back(p.dataFolder + "/rib.VFM");
    OnCommand(session, cmd::kOpenVfm);
    EXPECT_EQ(session.doc.scale, kA);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 2);
    EXPECT_EQ(DrawingNumber(session.store, 2).count, 1);
    EXPECT_EQ(session.doc.pictureOffsetX, -3);
    Undo(session);
    EXPECT_EQ(session.doc.scale, kB);
}

// The project's name rule (the last three characters become "VFM") may name another file
// than the one chosen: it is asked about, and a No writes nothing.
TEST_F(ProjectCommandsTest, AnotherFileOfTheWrittenNameIsAskedAbout) {
    GivePoints(1, {{0, 0}, {4000, 0}});
    std::ofstream(p.dataFolder + "/work.VFM") << "mine\n";
    SetModified(session, true);
    p.fileAnswers.push_back(p.dataFolder + "/work.vfm");
    p.messageBoxAnswers.push_back(platform::kIdNo);
    OnCommand(session, cmd::kSaveProject);
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body, "Replace the existing file " + p.dataFolder + "/work.VFM ?");
    EXPECT_EQ(Contents(p.dataFolder + "/work.VFM"), "mine\n");
    EXPECT_TRUE(session.doc.modified);
}

}  // namespace
}  // namespace vf
