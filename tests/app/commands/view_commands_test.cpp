/*
 * Sends view commands through OnCommand and checks that the session's state, the menu marks, the
 * toolbar buttons, the stored settings and the repaint requests agree afterwards. On/off toggles
 * run from one table, each switched twice so that it ends where it began. The grids are tested as
 * an exclusive choice, and the drawing buttons as a switch between two drawings. The last tests
 * cover commands that change the drawings themselves: reset, with its effect on labels and
 * snapshots, and centring. `p` is the scripted platform that records what the shell asked of it.
 */
#include <filesystem>
#include <functional>

#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/preferences.h"
#include "app/session/view_toggles.h"
#include "app/shell_fixture.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

using platform::ToolState;
using ViewCommandsTest = ShellTest;

TEST_F(ViewCommandsTest, EveryToggleOffAndOnAgain) {
    // One row for each toggle, naming the places where its state must show. A null flag, setting
    // or `follows` skips that check, and `button` false means the toolbar must have heard nothing
    // about the command.
    struct Case {
        int command;
        bool inMenu;
        std::function<bool()> flag;  // null: none
        const char* setting;         // null: none
        bool button;
        bool repaints;
        std::function<void(bool on)> follows;  // what the platform shows besides
    };
    const Case cases[] = {
        {cmd::kShowToolbar, true, [this] { return session.frame.toolbarShown; }, nullptr, false,
         false,
         [&](bool on) {
             EXPECT_EQ(p.toolbarShown, on);
             // The margin changes with the bar: 33 with it and 1 without, so the drawing area
             // gains 32.
             EXPECT_EQ(TopMargin(session), on ? 33 : 1);
         }},
        {cmd::kShowStatusBar, true, [this] { return session.frame.statusBarShown; }, nullptr, false,
         false,
         [&](bool on) {
             EXPECT_EQ(p.statusBarShown, on);
             EXPECT_EQ(BottomMargin(session), on ? 33 : 1);
         }},
        {cmd::kTipsAtStartup, true, nullptr, "Tips", false, false, nullptr},
        {cmd::kSuppressUseless, true, [this] { return session.prefs.suppressUseless; }, "SUPPR",
         true, false, nullptr},
        {cmd::kRadialGrid, true, [this] { return session.toggles.radialGridShown; }, nullptr, true,
         true, [&](bool on) { EXPECT_EQ(p.menuItems[cmd::kRadialGridOrigin].greyed, !on); }},
        {cmd::kReticule, false, [this] { return session.toggles.reticule; }, nullptr, true, true,
         nullptr},
        {cmd::kZoomBmp, false, [this] { return session.toggles.fitMode; }, nullptr, true, true,
         nullptr},
        {cmd::kZoom, false, [this] { return session.toggles.zoomMode; }, nullptr, true, true,
         [&](bool on) {
             // The cursor tells the user which mode the next click will act in, so it has to
             // change back when zoom mode ends.
             EXPECT_EQ(p.cursor, on ? platform::kCursorMagnifier : platform::kCursorCrossHair);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The starting state is read, not assumed. Menu rows take it from the check mark, because
        // the tips row has no flag to call; the rows outside the menu all have one, and calling an
        // empty std::function would throw.
        bool on = c.inMenu ? p.menuItems[c.command].checked : c.flag();
        // Two steps cover both directions and leave the toggle as it was found, so that one row
        // does not alter the start of the next.
        for (int step = 0; step < 2; ++step) {
            // The platform's count runs on through the whole test, so each step is judged by the
            // difference.
            const int invalidations = p.invalidations;
            OnCommand(session, c.command);
            on = !on;
            if (c.inMenu) {
                EXPECT_EQ(p.menuItems[c.command].checked, on);
            }
            if (c.flag) {
                EXPECT_EQ(c.flag(), on);
            }
            if (c.setting) {
                // The fallback "?" matches neither "1" nor "0", so a setting that was never
                // written fails in both states.
                EXPECT_EQ(ReadSetting(c.setting, "?"), on ? "1" : "0");
            }
            if (c.button) {
                EXPECT_EQ(p.toolStates[c.command],
                          on ? ToolState::EnabledPressed : ToolState::Enabled);
            } else {
                // count, because reading through [] would itself add an entry for the command.
                EXPECT_EQ(p.toolStates.count(c.command), 0u);
            }
            EXPECT_EQ(p.invalidations - invalidations, c.repaints ? 1 : 0);
            if (c.follows) c.follows(on);
        }
    }
}

TEST_F(ViewCommandsTest, MenuTogglesFollowTheCheckMarkNotTheFlag) {
    // The check call's answer is the truth: a flag out of step with it is put right.
    p.menuItems[cmd::kShowToolbar].checked = false;
    // Only the mark was cleared. The command turns what the mark says, off into on, so the mark,
    // the flag and the bar end up shown together.
    OnCommand(session, cmd::kShowToolbar);
    EXPECT_TRUE(session.frame.toolbarShown);
    EXPECT_TRUE(p.toolbarShown);
    EXPECT_TRUE(p.menuItems[cmd::kShowToolbar].checked);
}

TEST_F(ViewCommandsTest, GridsAreExclusiveAndTheChosenButtonCannotBeClickedAgain) {
    OnCommand(session, cmd::kGrid20);
    EXPECT_EQ(session.toggles.gridChoice, cmd::kGrid20);
    EXPECT_FALSE(p.menuItems[cmd::kNoGrid].checked);
    EXPECT_TRUE(p.menuItems[cmd::kGrid20].checked);
    EXPECT_EQ(p.toolStates[cmd::kNoGrid], ToolState::Enabled);
    // Pressed without Enabled: the chosen grid cannot be clicked off, since one of the four
    // choices has to hold. The buttons of the others stay Enabled.
    EXPECT_EQ(p.toolStates[cmd::kGrid20], ToolState::Pressed);
    EXPECT_EQ(p.invalidations, 1);

    OnCommand(session, cmd::kGrid20);  // harmless from the menu
    EXPECT_TRUE(p.menuItems[cmd::kGrid20].checked);
    EXPECT_EQ(p.toolStates[cmd::kGrid20], ToolState::Pressed);

    // Two changes in a row, so that the button to release is kGrid100, the latest choice, and not
    // the one set at startup.
    OnCommand(session, cmd::kGrid100);
    OnCommand(session, cmd::kGrid50);
    EXPECT_EQ(session.toggles.gridChoice, cmd::kGrid50);
    for (int grid : {cmd::kNoGrid, cmd::kGrid20, cmd::kGrid100}) {
        EXPECT_FALSE(p.menuItems[grid].checked) << grid;
        EXPECT_EQ(p.toolStates[grid], ToolState::Enabled) << grid;
    }
    EXPECT_TRUE(p.menuItems[cmd::kGrid50].checked);
    EXPECT_EQ(p.toolStates[cmd::kGrid50], ToolState::Pressed);
}

TEST_F(ViewCommandsTest, EitherDrawingButtonSwitchesToTheOtherDrawing) {
    SetLabel(session, 2, "tip.dat");
    // A value other than the start, to show that switching drawings leaves the current point
    // alone.
    session.store.currentPoint = 4;
    OnCommand(session, cmd::kDrawing1);  // pressed while Drawing #1 is active
    // The button pressed does not say which drawing is wanted: kDrawing1 leads to drawing 2 here
    // and back to drawing 1 when sent again below.
    EXPECT_EQ(ActiveDrawingNumber(session.store), 2);
    EXPECT_EQ(p.title, "tip.dat");
    EXPECT_EQ(p.statusTexts[0], "tip.dat");
    EXPECT_EQ(p.toolStates[cmd::kDrawing2], ToolState::EnabledPressed);
    EXPECT_EQ(p.toolStates[cmd::kDrawing1], ToolState::Enabled);
    EXPECT_EQ(session.store.currentPoint, 4);
    // The switch changes the title, status text and buttons, but asks for no repaint.
    EXPECT_EQ(p.invalidations, 0);

    OnCommand(session, cmd::kDrawing1);
    EXPECT_EQ(ActiveDrawingNumber(session.store), 1);
    EXPECT_EQ(p.title, "Drawing #1");
    EXPECT_EQ(p.toolStates[cmd::kDrawing1], ToolState::EnabledPressed);
    EXPECT_EQ(p.toolStates[cmd::kDrawing2], ToolState::Enabled);
}

TEST_F(ViewCommandsTest, ResetEmptiesOnlyTheActiveDrawing) {
    struct Case {
        const char* system;
        const char* label;
    };
    for (const Case& c : {Case{"English", "Drawing #2"}, Case{"French", "Tracé #2"}}) {
        // Each language starts from a fresh shell, which also sets the repaint count checked at
        // the end back to zero.
        Start(c.system);
        GivePoints(1, {{1000, 0}, {2000, 0}});
        GivePoints(2, {{5000, 5000}});
        SetLabel(session, 1, "root.dat");
        SetLabel(session, 2, "tip.dat");
        SetModified(session, true);
        SetDatComment(session, "NACA 2412");
        // The second drawing is made active, so that a reset that always emptied the first would
        // be caught.
        session.store.active = DrawingId::kSecond;
        OnCommand(session, cmd::kResetCoordinates);
        // `labels` counts from 0 while SetLabel and DrawingNumber count from 1, so labels[1]
        // belongs to drawing 2. It returns to the default name in the shell's language.
        EXPECT_EQ(session.doc.labels[1], c.label);
        EXPECT_EQ(session.doc.labels[0], "root.dat");
        EXPECT_EQ(p.title, c.label);
        EXPECT_EQ(p.statusTexts[0], c.label);
        EXPECT_EQ(DrawingNumber(session.store, 2).count, 0);
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 2);
        // The modified mark and the comment belong to the document, not to one drawing, yet
        // resetting one drawing clears both.
        EXPECT_FALSE(session.doc.modified);
        EXPECT_EQ(session.doc.datComment, "");
        EXPECT_EQ(p.invalidations, 1);
    }
}

TEST_F(ViewCommandsTest, ResetDeletesTheSnapshots) {
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the command runs.
    std::ofstream(SnapshotPath(session, 0)) << "snapshot";
    session.journal.counter = 5;
    OnCommand(session, cmd::kResetCoordinates);
    EXPECT_FALSE(std::filesystem::exists(SnapshotPath(session, 0)));
    EXPECT_EQ(session.journal.counter, 5) << "the next snapshots continue the numbering";
}

TEST_F(ViewCommandsTest, CenterDrawingMovesTheActiveDrawingAndRepaints) {
    GivePoints(1, {{5000, 2000}, {9000, -4000}});
    OnCommand(session, cmd::kCenterDrawing);
    // The leftmost x, 5000, moves to 0. The y values run from -4000 to 2000 with their middle at
    // -1000, so all rise by 1000: {5000, 2000} becomes {0, 3000} and {9000, -4000} becomes {4000,
    // -3000}.
    EXPECT_EQ(DrawingNumber(session.store, 1).points[0], (ModelPoint{0, 3000}));
    EXPECT_EQ(DrawingNumber(session.store, 1).points[1], (ModelPoint{4000, -3000}));
    EXPECT_EQ(session.view.offsetY, 350);
    EXPECT_EQ(p.invalidations, 1);
}

}  // namespace
}  // namespace vf
