// Dialogs 106 and 107, driven through the scripted platform.
#include "app/dialogs/coordinates_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/commands/journal.h"
#include "app/dialogs/point_dialog.h"
#include "app/session/document.h"
#include "app/session/preferences.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "resources/coordinates_dialogs.h"
#include "support/drawing_points.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;
using scripted::ScriptedDialog;

// Drives the coordinates list with scripts queued before the dialog is opened. Opening a dialog
// runs the next queued script, which acts as the user and has to end the dialog itself, so a
// script that forgets its last click leaves the dialog open. Tests copy what they see into locals
// during the script and check most of it once the dialog call has returned.
class CoordinatesListTest : public ProgramTest {
  protected:
    Points Active() const { return PointsOf(ActiveDrawing(session.store)); }
    void Give(int drawing, const Points& points) {
        // Writes straight into the store, bypassing the editing commands, so the journal counter
        // still shows just what the dialog recorded. The old points are dropped by resetting the
        // count, and nothing checks the length, so pass at most kMaxPoints points.
        Drawing& d = DrawingNumber(session.store, drawing);
        d.count = 0;
        for (const ModelPoint& p : points) d.points[d.count++] = p;
    }
    // Scripts are consumed in the order they are queued. A test where the list opens the point
    // dialog therefore queues the list's script first and the point dialog's second.
    static void Then(scripted::DialogScript script) {
        scripted::Platform().dialogScripts.push_back(std::move(script));
    }
    static const std::vector<std::string>& Lines(ScriptedDialog& list) {
        return list.Control(res::kCoordinatesLines).lines;
    }
    static int Selection(ScriptedDialog& list) {
        return list.Control(res::kCoordinatesLines).selection;
    }
};

TEST_F(CoordinatesListTest, OpensWithEveryLineOfBothDrawingsAndTheFocusOnTheFirst) {
    Give(1, {{12500, -3250}, {0, 0}});
    Give(2, {{12000, 0}, {1, 1}, {2000, -2000}});
    for (int language : {1, 2}) {
        SetLanguage(session, LanguageOfSetting(language));
        std::vector<std::string> lines;
        std::string heading, end;
        // -2 is neither a line number nor the -1 of an empty selection, so the check cannot pass
        // if the script never ran.
        int selection = -2;
        int focus = -2;
        Then([&](ScriptedDialog& list) {
            lines = Lines(list);
            selection = Selection(list);
            focus = list.focus;
            heading = list.Text(res::kListHeading);
            end = list.Text(res::kListEnd);
            list.Click(res::kListEnd);
        });
        EXPECT_EQ(CoordinatesListDialog(session), 1);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "   1    12.500   -3.250    12.000    0.000");
        EXPECT_EQ(lines[2], "   3" + std::string(19, ' ') + "     2.000   -2.000");
        EXPECT_EQ(selection, 0);
        EXPECT_EQ(focus, res::kCoordinatesLines);
        EXPECT_EQ(heading, language == 1 ? "   Tracé n°1          Tracé n° 2"
                                         : "   Draw  n°1          Draw  n° 2");
        EXPECT_EQ(end, language == 1 ? "Fin" : "End");
    }
    EXPECT_EQ(session.store.currentPoint, -1) << "End leaves no current point";
}

// The current point follows the selected line while the list is open, and returns to -1 when it
// closes. It has to be read inside the script, because after the call the mark is already gone.
TEST_F(CoordinatesListTest, SelectingALineMarksItsPointInTheMainWindow) {
    Give(1, {{0, 0}, {5000, 0}, {9000, 0}});
    int marked = -2;
    int repaints = 0;
    Then([&](ScriptedDialog& list) {
        // Counting starts after the dialog has opened, so repaints caused by the opening itself do
        // not satisfy the check.
        const int before = scripted::Platform().invalidations;
        list.Select(res::kCoordinatesLines, 2);
        marked = session.store.currentPoint;
        repaints = scripted::Platform().invalidations - before;
        list.Close();  // the close box ends it too
    });
    EXPECT_EQ(CoordinatesListDialog(session), 1);
    EXPECT_EQ(marked, 2);
    EXPECT_GE(repaints, 1);
    EXPECT_EQ(session.store.currentPoint, -1);
}

TEST_F(CoordinatesListTest, InsertAndDeleteByButtonOrKeyRefillTheList) {
    struct Case {
        const char* name;
        std::function<void(ScriptedDialog&)> act;
        Points after;
        int selection;
    };
    const Case cases[] = {
        {"Insert button",
         [](ScriptedDialog& l) { l.Click(res::kListInsert); },
         {{0, 0}, {1, 1}, {5000, 0}},
         0},
        {"Insert key",
         [](ScriptedDialog& l) { l.Key(res::kCoordinatesLines, platform::kKeyInsert); },
         {{0, 0}, {1, 1}, {5000, 0}},
         0},
        {"Delete button", [](ScriptedDialog& l) { l.Click(res::kListDelete); }, {{5000, 0}}, 0},
        {"Delete key",
         [](ScriptedDialog& l) { l.Key(res::kCoordinatesLines, platform::kKeyDelete); },
         {{5000, 0}},
         0},
        {"Delete line 2",
         [](ScriptedDialog& l) {
             l.Select(res::kCoordinatesLines, 1);
             l.Click(res::kListDelete);
         },
         {{0, 0}},
         0},
        {"nothing selected",
         [](ScriptedDialog& l) {
             // With the selection cleared, the three commands have no point to work on: both
             // points stay and the selection remains -1.
             l.Select(res::kCoordinatesLines, -1);
             l.Click(res::kListInsert);
             l.Click(res::kListDelete);
             l.Click(res::kListEdit);
         },
         {{0, 0}, {5000, 0}},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset has to come before Give, since each case starts from the same two points and
        // must not inherit the result of the previous one.
        ResetProgram();
        Give(1, {{0, 0}, {5000, 0}});
        std::size_t lines = 0;
        int selection = -2;
        Then([&](ScriptedDialog& list) {
            c.act(list);
            lines = Lines(list).size();
            selection = Selection(list);
            list.Click(res::kListEnd);
        });
        CoordinatesListDialog(session);
        EXPECT_EQ(Active(), c.after);
        EXPECT_EQ(lines, c.after.size());
        EXPECT_EQ(selection, c.selection);
    }
}

// Two edits are made but the counter reaches 1, so inserting takes no snapshot while deleting
// takes one. An insertion made here therefore has no journal step of its own to undo.
TEST_F(CoordinatesListTest, OnlyDeleteIsJournaled) {
    Give(1, {{0, 0}, {5000, 0}, {7000, 0}});
    Then([](ScriptedDialog& list) {
        list.Click(res::kListInsert);
        list.Click(res::kListDelete);
        list.Click(res::kListEnd);
    });
    CoordinatesListDialog(session);
    EXPECT_EQ(session.journal.counter, 1);
    EXPECT_TRUE(session.doc.modified);
}

TEST_F(CoordinatesListTest, LinesPastTheActiveDrawingChangeNothing) {
    Give(1, {{0, 0}});
    Give(2, {{1, 1}, {2, 2}, {3, 3}});
    Then([](ScriptedDialog& list) {
        list.Select(res::kCoordinatesLines, 2);
        list.Click(res::kListInsert);
        list.Click(res::kListDelete);
        list.Click(res::kListEdit);
        list.Click(res::kListEnd);
    });
    CoordinatesListDialog(session);
    EXPECT_EQ(Active(), (Points{{0, 0}}));
    EXPECT_EQ(DrawingNumber(session.store, 2).count, 3);
    EXPECT_EQ(scripted::Platform().dialogsRun, (std::vector<int>{res::kCoordinatesListId}));
    EXPECT_EQ(scripted::Platform().beeps.size(), 3u);
}

// Setting the count alone is enough to make the drawing full; the values of the points play no
// part. The insertion must be refused before the count passes kMaxPoints, the capacity of the
// drawing.
TEST_F(CoordinatesListTest, InsertIntoAFullDrawingSaysSoAndKeepsIt) {
    Drawing& d = ActiveDrawing(session.store);
    d.count = kMaxPoints;
    Then([](ScriptedDialog& list) {
        list.Click(res::kListInsert);
        list.Click(res::kListEnd);
    });
    CoordinatesListDialog(session);
    EXPECT_EQ(d.count, kMaxPoints);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
}

// Two dialogs are nested here. The space key opens the point dialog from within the list's script,
// the second script runs to its end, and then the first one resumes and reads the refreshed line.
// The point dialog appears 20 pixels right of and below the list: 300, 200 gives 320, 220.
TEST_F(CoordinatesListTest, EditOpensThePointDialogBesideTheListAndShowsTheAcceptedValue) {
    Give(1, {{0, 0}, {5000, 0}});
    std::string line;
    int movedX = 0, movedY = 0;
    Then([&](ScriptedDialog& list) {
        // The scripted platform uses the address of the ScriptedDialog as its handle, hence the
        // cast. The list must be moved before the key press, because the point dialog takes its
        // place from the list when it opens.
        platform::MoveDialog(reinterpret_cast<platform::DialogHandle>(&list), 300, 200);
        list.Select(res::kCoordinatesLines, 1);
        list.Key(res::kCoordinatesLines, platform::kKeySpace);
        line = Lines(list)[1];
        list.Click(res::kListEnd);
    });
    Then([&](ScriptedDialog& point) {
        movedX = point.movedX;
        movedY = point.movedY;
        EXPECT_EQ(point.Text(res::kPointXEdit), "   5.000");
        point.Type(res::kPointXEdit, "12.5");
        point.Click(res::kPointOk);
    });
    CoordinatesListDialog(session);
    EXPECT_EQ(movedX, 320);
    EXPECT_EQ(movedY, 220);
    EXPECT_EQ(line, "   2    12.500    0.000");
    EXPECT_EQ(Active()[1], (ModelPoint{12500, 0}));
}

// The page step moves the point while the dialog is open, so Cancel has something to put back. The
// line is read after the point dialog has closed, which shows that the list displays the restored
// value and not the moved one.
TEST_F(CoordinatesListTest, ADoubleClickEditsAndACancelledEditLeavesTheListAsItWas) {
    Give(1, {{0, 0}, {5000, 0}});
    std::string line;
    Then([&](ScriptedDialog& list) {
        list.DoubleClick(res::kCoordinatesLines, 0);
        line = Lines(list)[0];
        list.Click(res::kListEnd);
    });
    Then([](ScriptedDialog& point) {
        point.Scroll(res::kPointHorizontalSteps, platform::kPageDown);
        point.Click(res::kPointCancel);
    });
    CoordinatesListDialog(session);
    EXPECT_EQ(line, "   1     0.000    0.000");
    EXPECT_EQ(Active()[0], (ModelPoint{0, 0}));
    EXPECT_EQ(scripted::Platform().dialogsRun.back(), res::kPointDialogId);
}

// The scale maps 1000 pixels to 500 mm, or 0.5 mm a pixel. 12500 is 12.5 pixels and shows as
// 6.250; -3250 shows as -1.625. The stored points are not converted, just their display.
TEST_F(CoordinatesListTest, WithAKnownScaleTheListIsInMillimetres) {
    Give(1, {{12500, -3250}});
    SetScale(session, {1000, 500});
    std::string columns, line;
    Then([&](ScriptedDialog& list) {
        columns = list.Text(res::kListColumns);
        line = Lines(list)[0];
        list.Click(res::kListEnd);
    });
    CoordinatesListDialog(session);
    EXPECT_EQ(columns, "Point     X mm     Y mm      X mm     Y mm");
    EXPECT_EQ(line, "   1     6.250   -1.625");
}

// ---- The point dialog -----------------------------------------------------------------------

class PointDialogTest : public CoordinatesListTest {};

// A field is read as the number it starts with, and what follows is ignored: "  7.5 px" gives
// 7500. Text without a number, or no text, reads as 0. Halves round away from zero, so -0.0005,
// half a stored unit, becomes -1.
TEST_F(PointDialogTest, TypedValuesBecomeThePointWhenTheFieldIsLeft) {
    struct Case {
        const char* x;
        const char* y;
        ModelPoint point;
    };
    const Case cases[] = {
        {"12.5", "-3.25", {12500, -3250}},
        {"-0.0005", "0.0005", {-1, 1}},
        {"abc", "", {0, 0}},
        {"  7.5 px", "1e3", {7500, 1000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ResetProgram();
        Give(1, {{4000, 4000}});
        ModelPoint live;
        Then([&](ScriptedDialog& point) {
            // SetText does not leave the field, so Y is filled first; Type on X then leaves its
            // field, and both values are taken together. In the other order Y would not yet be
            // filled when the point is read.
            point.SetText(res::kPointYEdit, c.y);
            point.Type(res::kPointXEdit, c.x);
            live = Active()[0];
            point.Click(res::kPointCancel);
        });
        EXPECT_EQ(PointDialog(session, 0), 0);
        EXPECT_EQ(live, c.point);
        EXPECT_EQ(Active()[0], (ModelPoint{4000, 4000})) << "CANCEL puts the point back";
        EXPECT_EQ(session.journal.counter, 0);
    }
}

// 0.25 mm a pixel: the fields show millimetres rounded to a micrometre, finer than that.
TEST_F(PointDialogTest, WithAKnownScaleTheFieldsAreMillimetresAndAnUneditedOneKeepsThePoint) {
    // At 0.25 mm a pixel, 4001 is 1.00025 mm and shows as 1.000. Reading that text back would give
    // 4000, so a field whose text is unchanged must keep the stored value. The edited Y converts
    // normally: 2.5 mm is 10 pixels, stored as 10000.
    Give(1, {{4001, -4003}});
    SetScale(session, {1000, 250});
    std::string title, x, y;
    ModelPoint typed;
    Then([&](ScriptedDialog& point) {
        title = point.title;
        x = point.Text(res::kPointXEdit);
        y = point.Text(res::kPointYEdit);
        point.Type(res::kPointXEdit, x);  // left as shown
        point.Type(res::kPointYEdit, "2.5");
        typed = Active()[0];
        point.Click(res::kPointOk);
    });
    EXPECT_EQ(PointDialog(session, 0), 1);
    EXPECT_EQ(title, "X, Y in mm");
    EXPECT_EQ(x, "   1.000");
    EXPECT_EQ(y, "  -1.001");
    EXPECT_EQ(typed, (ModelPoint{4001, 10000}));
    EXPECT_EQ(Active()[0], (ModelPoint{4001, 10000}));
}

// Coordinates are stored as 32-bit thousandths, so -9999999 would need -9999999000, far below the
// minimum of -2147483648. Infinity and NaN have no stored form at all. A refusal names the typed
// text, shows the old value again and leaves the journal untouched.
TEST_F(PointDialogTest, AValueBeyondTheRangeIsRefusedAndThePointStays) {
    for (const char* text : {"1e12", "-9999999", "inf", "nan"}) {
        SCOPED_TRACE(text);
        ResetProgram();
        Give(1, {{4000, 4000}});
        std::string shown;
        bool open = false;
        Then([&](ScriptedDialog& point) {
            point.Type(res::kPointXEdit, text);
            point.SetText(res::kPointYEdit, text);
            point.Click(res::kPointOk);
            open = !point.ended;
            shown = point.Text(res::kPointXEdit);
            point.Click(res::kPointCancel);
        });
        PointDialog(session, 0);
        EXPECT_EQ(Active()[0], (ModelPoint{4000, 4000}));
        EXPECT_TRUE(open) << "OK with a refused value keeps the dialog open";
        EXPECT_EQ(shown, "   4.000");
        EXPECT_EQ(scripted::LastMessageBox().body, std::string("Coordinate out of range: ") + text);
        EXPECT_EQ(session.journal.counter, 0);
    }
}

// A line step is 1 stored unit and a page step 1000. Up lowers x but raises y, as y grows upwards
// in a drawing. Steps come in opposite pairs, so each pair returns to (4000, 4000), and the final
// end-of-scroll message moves nothing.
TEST_F(PointDialogTest, StepsMoveThePointLiveAndOkJournalsIt) {
    Give(1, {{4000, 4000}});
    std::vector<ModelPoint> seen;
    std::string x, y;
    Then([&](ScriptedDialog& point) {
        EXPECT_EQ(point.Control(res::kPointVerticalSteps).scrollPos, 50);
        EXPECT_EQ(point.Control(res::kPointHorizontalSteps).scrollMax, 100);
        EXPECT_EQ(point.focus, res::kPointXEdit);
        const struct {
            int bar, code;
        } steps[] = {
            {res::kPointHorizontalSteps, platform::kLineUp},
            {res::kPointHorizontalSteps, platform::kLineDown},
            {res::kPointHorizontalSteps, platform::kPageUp},
            {res::kPointHorizontalSteps, platform::kPageDown},
            {res::kPointVerticalSteps, platform::kLineUp},
            {res::kPointVerticalSteps, platform::kLineDown},
            {res::kPointVerticalSteps, platform::kPageUp},
            {res::kPointVerticalSteps, platform::kPageDown},
            {res::kPointVerticalSteps, platform::kEndScroll},
        };
        for (const auto& s : steps) {
            point.Scroll(s.bar, s.code);
            seen.push_back(Active()[0]);
        }
        point.Scroll(res::kPointHorizontalSteps, platform::kPageDown);
        x = point.Text(res::kPointXEdit);
        y = point.Text(res::kPointYEdit);
        EXPECT_EQ(session.store.currentPoint, 0) << "the point under edit stays marked";
        point.Click(res::kPointOk);
    });
    EXPECT_EQ(PointDialog(session, 0), 1);
    EXPECT_EQ(seen, (std::vector<ModelPoint>{{3999, 4000},
                                             {4000, 4000},
                                             {3000, 4000},
                                             {4000, 4000},
                                             {4000, 4001},
                                             {4000, 4000},
                                             {4000, 5000},
                                             {4000, 4000},
                                             {4000, 4000}}));
    EXPECT_EQ(x, "   5.000");
    EXPECT_EQ(y, "   4.000");
    EXPECT_EQ(Active()[0], (ModelPoint{5000, 4000}));
    // All the scrolling of one edit makes a single journal step, taken at OK. The first snapshot
    // has number 0, while the counter already stands at 1.
    EXPECT_EQ(session.journal.counter, 1);
    EXPECT_TRUE(std::filesystem::exists(SnapshotPath(session, 0)));
    EXPECT_EQ(session.store.currentPoint, -1);
    EXPECT_TRUE(session.doc.modified);
}

// Unlike typed values, which are refused, a step that would overflow stops at the limit.
// 2147483000 + 1000 exceeds the 32-bit maximum and becomes 2147483647; y stops at -2147483648 in
// the same way.
TEST_F(PointDialogTest, StepsStopAtTheEndsOfTheRange) {
    Give(1, {{2147483000, -2147483000}});
    Then([](ScriptedDialog& point) {
        point.Scroll(res::kPointHorizontalSteps, platform::kPageDown);
        point.Scroll(res::kPointVerticalSteps, platform::kPageDown);
        point.Click(res::kPointOk);
    });
    PointDialog(session, 0);
    EXPECT_EQ(Active()[0], (ModelPoint{2147483647, -2147483648}));
}

TEST_F(PointDialogTest, OpensBesideThePointTowardsTheMiddleOfTheWindow) {
    // Client area at (100, 50), 800 x 600 on the screen; the dialog is 162 x 146 pixels.
    session.view.offsetX = 10;
    // A point at y = 100000, 100 pixels, lies at 300 - 100 = 200 in the window, since window y
    // grows downwards. The offsets are set once and serve both cases.
    session.view.offsetY = 300;
    struct Case {
        ModelPoint point;  // window position: x + 10, 300 - y
        int left, top;
    };
    // Expected places are screen pixels. The first point is at 610, 200 in the window, so the
    // dialog ends 10 pixels to its left and starts 5 below: left 538, top 255. The second is at
    // 60, 400 and gets 15 pixels to its right and 5 above: left 175, top 299.
    const Case cases[] = {
        {{600000, 100000}, 100 + 610 - 10 - 162, 50 + 200 + 5},  // right half: to its left
        {{50000, -100000}, 100 + 60 + 15, 50 + 400 - 5 - 146},   // lower half: above it
    };
    for (const Case& c : cases) {
        Give(1, {c.point});
        int left = 0, top = 0, marked = -2;
        Then([&](ScriptedDialog& point) {
            left = point.movedX;
            top = point.movedY;
            marked = session.store.currentPoint;
            point.Click(res::kPointCancel);
        });
        PointDialog(session, 0);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(marked, 0);
    }
}

// Index 1 is one past the single point and -1 is the value for no current point. Both return 0,
// the same result as Cancel, without opening a dialog, so no script is queued.
TEST_F(PointDialogTest, NoDialogForAPointThatIsNotThere) {
    Give(1, {{0, 0}});
    EXPECT_EQ(PointDialog(session, 1), 0);
    EXPECT_EQ(PointDialog(session, -1), 0);
    EXPECT_TRUE(scripted::Platform().dialogsRun.empty());
}

// The coordinates list ends on its close box, but this dialog does not: it ends through OK or
// Cancel, which decide whether the live changes are kept. The Cancel click is needed to finish the
// script.
TEST_F(PointDialogTest, EscapeAndCloseRequestsLeaveItOpen) {
    Give(1, {{0, 0}});
    bool open = false;
    Then([&](ScriptedDialog& point) {
        point.Close(platform::kEscapeKey);
        point.Close(platform::kCloseBox);
        open = !point.ended;
        point.Click(res::kPointCancel);
    });
    PointDialog(session, 0);
    EXPECT_TRUE(open);
}

}  // namespace
}  // namespace vf
