/*
 * Drives the window's handlers for resizing, commands and closing directly, then checks the
 * session and what the scripted platform p recorded: dialogs, scroll ranges, and the close and
 * destroy flags. Answers to dialogs are queued in p before the handler that consumes them runs, so
 * the order of the push_back calls matters.
 */
#include <filesystem>

#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/shell_fixture.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

using WindowCommandsTest = ShellTest;

TEST_F(WindowCommandsTest, SizeIsKeptAsSigned16BitValues) {
    GivePoints(1, {{2500000, 0}});
    OnSize(session, 1200, 800);
    EXPECT_EQ(session.frame.clientWidth, 1200);
    EXPECT_EQ(session.frame.clientHeight, 800);
    // The point at x = 2500000 lies at pixel 2500000 / 1000 = 2500, past the client width of 1200,
    // so it sets the horizontal range. Its y is 0, so the vertical range ends at the client
    // height.
    EXPECT_EQ(p.scrollRange[platform::kHorizontalBar], (std::pair{0, 2500}));
    EXPECT_EQ(p.scrollRange[platform::kVerticalBar], (std::pair{0, 800}));
    EXPECT_EQ(p.statusParts, (std::vector{300, 540, 780, 840, 900, 1020}));

    OnSize(session, 70000, 40000);  // beyond the 16-bit halves of the size word
    // 70000 - 65536 = 4464, while 40000 has the top bit of its half set and reads as 40000 - 65536
    // = -25536.
    EXPECT_EQ(session.frame.clientWidth, 4464);
    EXPECT_EQ(session.frame.clientHeight, -25536);
}

TEST_F(WindowCommandsTest, ExitPostsACloseRequest) {
    OnCommand(session, cmd::kExit);
    EXPECT_TRUE(p.closeRequested);
    EXPECT_FALSE(p.destroyed) << "the close handling runs from the event loop";
}

TEST_F(WindowCommandsTest, CloseQuestionWithItsThreeAnswers) {
    struct Case {
        int answer;
        std::optional<std::string> saveAs;  // the save dialog's answer, for Yes
        bool saveDialog;
        bool closes;
    };
    const Case cases[] = {
        {platform::kIdCancel, std::nullopt, false, false},
        {platform::kIdNo, std::nullopt, false, true},
        {platform::kIdYes, "/tmp/closing.dat", true, true},
        {platform::kIdYes, std::nullopt, true, true},  // cancelling the save still closes
    };
    for (const Case& c : cases) {
        // Each case needs a fresh start, since the checks below expect exactly one message box and
        // a destroyed flag not carried over.
        Start("English");
        SetModified(session, true);
        p.messageBoxAnswers.push_back(c.answer);
        if (c.saveDialog) p.fileAnswers.push_back(c.saveAs);
        OnClose(session);
        ASSERT_EQ(p.messageBoxes.size(), 1u) << c.answer;
        EXPECT_EQ(p.messageBoxes[0].body, "Do you want to save ?");
        // The low four bits choose the buttons; the mask keeps other style bits out of the
        // comparison.
        EXPECT_EQ(p.messageBoxes[0].style & 0xF, platform::kMbYesNoCancel);
        EXPECT_EQ(p.fileDialogs.size(), c.saveDialog ? 1u : 0u) << c.answer;
        EXPECT_EQ(p.destroyed, c.closes) << c.answer;
    }
}

TEST_F(WindowCommandsTest, AFailedSaveKeepsTheDrawingAndTheProgramOpen) {
    Start("English");
    GivePoints(1, {{0, 0}, {100000, 5000}, {200000, 0}});
    const std::string unwritable = "/nonexistent-folder/wing.dat";

    p.fileAnswers.push_back(unwritable);
    OnCommand(session, cmd::kGenerateDat);
    SetModified(session, true);
    // The one queued file answer is used up by now, and an empty queue counts as a cancelled
    // dialog.
    OnCommand(session, cmd::kGenerateDat);  // cancelled: nothing happens
    p.fileAnswers.push_back(unwritable);
    OnCommand(session, cmd::kGenerateDat);
    EXPECT_TRUE(session.doc.modified) << "the drawing was not saved";
    EXPECT_EQ(scripted::LastMessageBox().body, "Creation failed : /nonexistent-folder/wing.DAT");

    p.messageBoxAnswers.push_back(platform::kIdYes);
    p.fileAnswers.push_back(unwritable);
    OnClose(session);
    // Cancelling the save dialog lets the program close, but a save that was tried and failed must
    // not, or the drawing would be lost.
    EXPECT_FALSE(p.destroyed);
    EXPECT_EQ(ActiveDrawing(session.store).count, 4) << "rotated and closed, but all there";
}

TEST_F(WindowCommandsTest, CloseSaveDialogStartsFromTheLastChosenPath) {
    p.fileAnswers.push_back("/home/me/wings/naca2412.dat");
    OnCommand(session, cmd::kOpenKoo);
    SetModified(session, true);
    p.messageBoxAnswers.push_back(platform::kIdYes);
    OnClose(session);
    ASSERT_EQ(p.fileDialogs.size(), 2u);
    const scripted::FileDialogCall& save = p.fileDialogs[1];
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.request.fileName, "/home/me/wings/naca2412.dat");
    EXPECT_EQ(save.request.title, "Save the .DAT");
    ASSERT_EQ(save.request.filters.size(), 1u);
    EXPECT_EQ(save.request.filters[0].description, "DAT (*.DAT)");
    EXPECT_EQ(save.request.filters[0].pattern, "*.dat");
    EXPECT_EQ(save.request.initialFolder, p.fileDialogs[0].request.initialFolder);
}

TEST_F(WindowCommandsTest, UnmodifiedCloseAsksNothingAndDeletesTheSnapshots) {
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // OnClose runs.
    std::ofstream(SnapshotPath(session, 0)) << "snapshot";
    OnClose(session);
    EXPECT_FALSE(std::filesystem::exists(SnapshotPath(session, 0)));
    EXPECT_TRUE(p.messageBoxes.empty());
    EXPECT_TRUE(p.fileDialogs.empty());
    EXPECT_TRUE(p.destroyed);
}

}  // namespace
}  // namespace vf
