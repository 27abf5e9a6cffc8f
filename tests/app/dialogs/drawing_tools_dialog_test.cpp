// Dialog 162, driven through the scripted platform.
#include "app/dialogs/drawing_tools_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "resources/command_ids.h"
#include "resources/drawing_tools_dialog.h"
#include "support/drawing_points.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;
using scripted::ScriptedDialog;

// Fixture that plays scripts into dialog 162. A test fills the active drawing with Give, plays its
// clicks through Run, then compares what Active reads back with the points it expects. Lengths
// typed in the dialog are a thousandth of model units, so a segment of 40 moves the point by
// 40000.
class DrawingToolsTest : public ProgramTest {
  protected:
    Points Active() const { return PointsOf(ActiveDrawing(session.store)); }
    // Writes from index 0 and counts up as it goes, so the old points are replaced. The current
    // index is stored unchecked, which lets the refusal tests put it at -1 or past the end.
    void Give(const Points& points, int current) {
        Drawing& d = ActiveDrawing(session.store);
        d.count = 0;
        for (const ModelPoint& p : points) d.points[d.count++] = p;
        session.store.currentPoint = current;
    }
    // The script has to be queued before the call, because the dialog plays it while it runs and
    // returns only when it is over.
    int Run(scripted::DialogScript script) {
        scripted::Platform().dialogScripts.push_back(std::move(script));
        return DrawingToolsDialog(session);
    }
    // Both fields are filled before the click, since the click is what reads them.
    static void Segment(ScriptedDialog& d, const char* length, const char* degrees) {
        d.SetText(res::kSegmentLengthEdit, length);
        d.SetText(res::kSegmentOrientationEdit, degrees);
        d.Click(res::kDrawSegment);
    }
};

// New points go in right behind the current one. The trailing {9, 9} shows this: it stays last
// while the current index moves on to the newest point.
TEST_F(DrawingToolsTest, SegmentsChainFromTheCurrentPointAndShowAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> segments;  // length, orientation
        Points after;
        int current;
    };
    // In "twice", the first segment of 10 goes from (0, 0) to (10000, 0) and the second starts
    // there, so it ends at (20000, 0) with index 2 current. An empty orientation counts as 0
    // degrees, hence (5000, 0).
    const Case cases[] = {
        {"up", {{"40", "90"}}, {{0, 0}, {0, 40000}, {9, 9}}, 1},
        {"right", {{"40", "0"}}, {{0, 0}, {40000, 0}, {9, 9}}, 1},
        {"left", {{"40", "180"}}, {{0, 0}, {-40000, 0}, {9, 9}}, 1},
        {"twice", {{"10", "0"}, {"10", "0"}}, {{0, 0}, {10000, 0}, {20000, 0}, {9, 9}}, 2},
        {"length 0", {{"0", "0"}}, {{0, 0}, {9, 9}}, 0},
        {"letters", {{"abc", "0"}}, {{0, 0}, {9, 9}}, 0},  // read as 0: nothing
        {"no orientation", {{"5", ""}}, {{0, 0}, {5000, 0}, {9, 9}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        Give({{0, 0}, {9, 9}}, 0);
        std::vector<int> repaints;
        Run([&](ScriptedDialog& d) {
            for (const auto& [length, degrees] : c.segments) {
                // Taken around the one click, so that a repaint caused by OK cannot stand in for
                // the one the segment must cause itself.
                const int before = scripted::Platform().invalidations;
                Segment(d, length, degrees);
                repaints.push_back(scripted::Platform().invalidations - before);
            }
            d.Click(res::kToolsOk);
        });
        EXPECT_EQ(Active(), c.after);
        EXPECT_EQ(session.store.currentPoint, c.current);
        // The drawing starts with two points, so more than two expected means that the case adds
        // something.
        if (c.after.size() > 2) {
            EXPECT_GE(repaints.front(), 1);
        }
        // The pieces are not journaled one by one; OK makes them one undo step.
        EXPECT_EQ(session.journal.counter, c.after.size() > 2 ? 1 : 0);
    }
}

TEST_F(DrawingToolsTest, OneUndoTakesBackEverythingAddedBeforeOk) {
    Give({{0, 0}}, 0);
    // The state the dialog opens on, as the click that made it left it.
    ShowOutcome(session, TakeSnapshot(session));
    Run([](ScriptedDialog& d) {
        Segment(d, "10", "0");
        Segment(d, "10", "90");
        d.Click(res::kDrawArc);
        d.Click(res::kToolsOk);
    });
    // One starting point, two segments and an arc of the default 30 points make 33.
    EXPECT_EQ(ActiveDrawing(session.store).count, 33);
    // A single call has to take back three clicks, which works because OK recorded them as one
    // step.
    Undo(session);
    EXPECT_EQ(Active(), (Points{{0, 0}}));
}

// The arc leaves along the direction from the previous point to the current one, here straight to
// the right. With -90 degrees and radius 10 it turns clockwise round (0, -10000), and its two
// points lie at 45 and 90 degrees of the turn. The first is (7071.07, -2928.93), cut towards zero
// to (7071, -2928).
TEST_F(DrawingToolsTest, AnArcFollowsTheCurrentPointAndTheNextSegmentLeavesItsEnd) {
    Give({{-10000, 0}, {0, 0}, {50000, 50000}}, 1);
    Run([](ScriptedDialog& d) {
        d.SetText(res::kArcAmplitudeEdit, "-90");
        d.SetText(res::kArcRadiusEdit, "10");
        d.SetText(res::kArcPointsEdit, "2");
        d.Click(res::kDrawArc);
        Segment(d, "5", "270");  // on along the arc's end tangent, straight down
        d.Click(res::kToolsOk);
    });
    EXPECT_EQ(Active(), (Points{{-10000, 0},
                                {0, 0},
                                {7071, -2928},
                                {10000, -10000},
                                {9999, -15000},  // cos 270 is not quite 0: truncated
                                {50000, 50000}}));
    // From index 1, two arc points and one segment point lead to 4, and the old last point moves
    // to index 5.
    EXPECT_EQ(session.store.currentPoint, 4);
}

// An arc needs a point before the current one to get its direction. Index 0 and -1 are passed over
// without a word, while an index past the end and unusable values are told in a message box. The
// drawing must stay as it was in both kinds of case.
TEST_F(DrawingToolsTest, ArcsWithoutAUsableCurrentPointOrValuesAddNothing) {
    struct Case {
        const char* name;
        int current;
        const char* amplitude;
        const char* radius;
        const char* points;
        const char* message;  // empty: none
    };
    const Case cases[] = {
        {"current 0", 0, "90", "10", "5", ""},
        {"no current point", -1, "90", "10", "5", ""},
        {"current past the end", 7, "90", "10", "5",
         "No current point: pick a point of the drawing first"},
        {"amplitude 0", 1, "0", "10", "5",
         "Arc: the amplitude must not be 0, the radius and the "
         "number of points must be at least 1"},
        {"no points", 1, "90", "10", "0",
         "Arc: the amplitude must not be 0, the radius and the "
         "number of points must be at least 1"},
        {"letters", 1, "90", "ten", "5",
         "Arc: the amplitude must not be 0, the radius and the "
         "number of points must be at least 1"},
        {"too many", 1, "90", "10", "999999999", "Pas plus de 6000 points"},
        {"huge radius", 1, "90", "2147483647", "5",
         "Drawing impossible: points would go out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        Give({{-10000, 0}, {0, 0}}, c.current);
        Run([&](ScriptedDialog& d) {
            d.SetText(res::kArcAmplitudeEdit, c.amplitude);
            d.SetText(res::kArcRadiusEdit, c.radius);
            d.SetText(res::kArcPointsEdit, c.points);
            d.Click(res::kDrawArc);
            d.Click(res::kToolsOk);
        });
        EXPECT_EQ(Active(), (Points{{-10000, 0}, {0, 0}}));
        const auto& boxes = scripted::Platform().messageBoxes;
        // Looks at the first character only: an empty text stands for a case where no box may
        // appear.
        if (*c.message) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].body, c.message);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

// A segment takes its direction from the orientation field, so index 0 is enough here, where an
// arc would need a point before it. Unlike the arc, it does report -1. Index 2 is the first one
// past a drawing of two points, and the huge length times 1000 no longer fits a 32-bit coordinate.
TEST_F(DrawingToolsTest, SegmentsWithoutACurrentPointOrBeyondTheRangeAreRefused) {
    const struct {
        int current;
        const char* length;
        const char* message;
    } cases[] = {
        {-1, "10", "No current point: pick a point of the drawing first"},
        {2, "10", "No current point: pick a point of the drawing first"},
        {0, "2147483647", "Drawing impossible: points would go out of range"},
    };
    for (const auto& c : cases) {
        ResetProgram();
        Give({{0, 0}, {9, 9}}, c.current);
        Run([&](ScriptedDialog& d) {
            Segment(d, c.length, "0");
            d.Click(res::kToolsOk);
        });
        EXPECT_EQ(Active(), (Points{{0, 0}, {9, 9}}));
        EXPECT_EQ(scripted::LastMessageBox().body, c.message);
    }
}

TEST_F(DrawingToolsTest, CancelRestoresTheExactDrawingAfterManyUses) {
    Points original;
    for (int k = 0; k < 500; ++k) original.push_back({k * 1000, (k * 37) % 9000 - 4500});
    // Starting in the middle means the 250 or so points behind the insertions get shifted, so
    // Cancel has to put back positions as well as the count.
    Give(original, 250);
    // Drawing 2 gets a point of its own to show that Cancel leaves the other drawing's count
    // alone.
    DrawingNumber(session.store, 2).count = 1;
    DrawingNumber(session.store, 2).points[0] = {7, 7};
    Run([this](ScriptedDialog& d) {
        for (int k = 0; k < 200; ++k) {
            Segment(d, "3", std::to_string(k * 7).c_str());
            // True for k = 0, 20, up to 180, which gives ten arcs, turning left and right by
            // turns.
            if (k % 20 == 0) {
                d.SetText(res::kArcAmplitudeEdit, k % 40 ? "-75" : "120");
                d.Click(res::kDrawArc);
            }
        }
        // 500 original points, 200 segments and ten arcs of 30 points make 1000.
        EXPECT_EQ(ActiveDrawing(session.store).count, 1000);
        d.Click(res::kToolsCancel);
    });
    EXPECT_EQ(Active(), original);
    EXPECT_EQ(DrawingNumber(session.store, 2).count, 1);
    EXPECT_FALSE(session.doc.modified);
}

// Lengths, radius and number of points survive the dialog, but the two angles start again at 90
// whatever was typed. Here 45 and -30 are typed to tell a reset from a kept value.
TEST_F(DrawingToolsTest, OkKeepsTheValuesAndReopeningShowsThemWithBothAnglesAt90) {
    for (int language : {1, 2}) {
        ResetProgram();
        SetLanguage(session, LanguageOfSetting(language));
        std::string title, length;
        Run([&](ScriptedDialog& d) {
            title = d.title;
            length = d.Text(1056);
            EXPECT_EQ(d.Text(res::kSegmentLengthEdit), "40");
            EXPECT_EQ(d.Text(res::kArcRadiusEdit), "40");
            EXPECT_EQ(d.Text(res::kArcPointsEdit), "30");
            d.SetText(res::kSegmentLengthEdit, "25");
            d.SetText(res::kSegmentOrientationEdit, "45");
            d.SetText(res::kArcAmplitudeEdit, "-30");
            d.SetText(res::kArcRadiusEdit, "12");
            d.SetText(res::kArcPointsEdit, "7");
            d.Click(res::kToolsOk);
        });
        EXPECT_EQ(title, language == 1 ? "Tracé" : "Drawing");
        EXPECT_EQ(length, language == 1 ? "Longueur" : "Length");
        // The script draws nothing, and the document still counts as modified after OK.
        EXPECT_TRUE(session.doc.modified);
        Run([](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(res::kSegmentLengthEdit), "25");
            EXPECT_EQ(d.Text(res::kSegmentOrientationEdit), "90");
            EXPECT_EQ(d.Text(res::kArcAmplitudeEdit), "90");
            EXPECT_EQ(d.Text(res::kArcRadiusEdit), "12");
            EXPECT_EQ(d.Text(res::kArcPointsEdit), "7");
            d.Click(res::kToolsCancel);
        });
        // The second run ends with Cancel, so these are the values that the first OK stored.
        EXPECT_EQ(scripted::Platform().stored["SEGMENT_LG"], "25");
        EXPECT_EQ(scripted::Platform().stored["ARC_RAYON"], "12");
        EXPECT_EQ(scripted::Platform().stored["ARC_NBPTS"], "7");
    }
}

TEST_F(DrawingToolsTest, TheCommandsOpenTheirDialogs) {
    Give({{0, 0}}, 0);
    OnCommand(session, cmd::kDrawingTools);
    OnCommand(session, cmd::kCoordinatesList);
    // The list keeps the order of opening, so it also shows that the first command had returned
    // before the second ran.
    EXPECT_EQ(scripted::Platform().dialogsRun, (std::vector<int>{res::kDrawingToolsId, 106}));
}

}  // namespace
}  // namespace vf
