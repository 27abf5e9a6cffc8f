/*
 * Checks painting pixel by pixel on a white 200 by 150 surface, along with the thinning and chord
 * end that go with it. The painting tests put points in the session, run SettleDrawings, which may
 * remove some, and only then take the scene from the session for PaintDrawings, so the scene holds
 * the thinned drawings. Exact colour counts make a stray pixel fail as surely as a missing one.
 * The later tests call OnPaint instead, which adds grids, axes and the placing of the origin, and
 * which settles only after a change.
 */
#include "app/session/paint.h"

#include <algorithm>
#include <vector>

#include "app/session/interaction.h"
#include "app/session/preferences.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "model/thinning.h"
#include "render/grids.h"
#include "render/render_fixture.h"

namespace vf {
namespace {

// The model point drawn at window pixel (x, y) with the fixture's view (origin at (10, 100)).
ModelPoint ModelAt(int x, int y) { return {(x - 10) * 1000, (100 - y) * 1000}; }

using RendererTest = RenderTest;

TEST_F(RendererTest, OnePointIsOneEndCrossWithoutLine) {
    // The colours seen below are green for points, blue for the line and red for the end in
    // Drawing #1, and purple, teal and orange in Drawing #2.
    StoreDrawingColours();
    SetDrawing(1, {ModelAt(30, 100)});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    for (int k = -5; k < 5; ++k) {
        EXPECT_EQ(At(30, 100 + k), kRed) << k;
        EXPECT_EQ(At(30 + k, 100), kRed) << k;
    }
    // Each arm stops one pixel short of its end.
    EXPECT_EQ(At(30, 105), kWhite);
    EXPECT_EQ(At(35, 100), kWhite);
    // Each arm covers offsets -5 to 4, ten pixels, and the two share the centre: 10 + 10 - 1 = 19.
    EXPECT_EQ(Count(kRed), 19);
    EXPECT_EQ(Count(kWhite), 200 * 150 - 19);
}

TEST_F(RendererTest, TwoPointsAreOneSegmentBetweenAPointCrossAndAnEndCross) {
    StoreDrawingColours();
    SetDrawing(1, {ModelAt(30, 100), ModelAt(60, 100)});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    // The segment is drawn after the start cross and before the end cross.
    EXPECT_EQ(At(29, 100), kGreen);
    EXPECT_EQ(At(30, 99), kGreen);
    EXPECT_EQ(At(30, 100), kBlue);
    EXPECT_EQ(At(54, 100), kBlue);
    EXPECT_EQ(At(55, 100), kRed);
    EXPECT_EQ(At(60, 95), kRed);
    // The start cross has 19 pixels, and the segment covers the five at x = 30 to 34, leaving 14.
    EXPECT_EQ(Count(kGreen), 14);
    // The segment fills x = 30 to 59, its far end left out. The end cross covers x = 55 to 59, so
    // 25 of the 30 pixels stay blue.
    EXPECT_EQ(Count(kBlue), 25);
    EXPECT_EQ(Count(kRed), 19);
}

TEST_F(RendererTest, AbsentColoursTakeTheOneReadBeforeThemInThePaintsOrder) {
    // Read as end 1, end 2, point 1, point 2, line 1, line 2: all after end 2 follow it.
    StoreColour("Couleur_Croix_Fin2", kOrange);
    SetDrawing(1, {ModelAt(30, 100), ModelAt(60, 100)});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    EXPECT_EQ(At(29, 100), kOrange) << "point cross";
    EXPECT_EQ(At(45, 100), kOrange) << "line";
    EXPECT_EQ(At(60, 95), kBlack) << "end cross, first of the order";
}

TEST_F(RendererTest, CrossSizeComesFromTheSettings) {
    scripted::Platform().stored["Taille_Croix"] = "2";
    SetDrawing(1, {ModelAt(30, 100)});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    EXPECT_EQ(At(30, 98), kBlack);
    EXPECT_EQ(At(30, 97), kWhite);
    // Size 2 covers offsets -2 to 1, four pixels an arm, so 4 + 4 - 1 = 7.
    EXPECT_EQ(Count(kBlack), 7);
}

TEST_F(RendererTest, HandEditedCrossSizeIsHeldToItsRange) {
    scripted::Platform().stored["Taille_Croix"] = "2147483647";
    SetDrawing(1, {ModelAt(30, 100)});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    // Twenty pixels each way, the largest size the parameters allow, short of the window.
    EXPECT_EQ(CountInColumn(30, kBlack), 40);
    // Offsets -20 to 19 give 40 pixels, here x = 10 to 49. Both arms end inside the surface, so
    // the count shows the held size and not clipping at an edge.
    EXPECT_EQ(CountInRow(100, kBlack), 40);
}

TEST_F(RendererTest, CurrentPointIndexIsMarkedThickInBothDrawings) {
    StoreDrawingColours();
    SetSuppressUseless(session, false);  // keep the aligned points
    SetDrawing(
        1, {ModelAt(20, 50), ModelAt(40, 50), ModelAt(60, 50), ModelAt(80, 50), ModelAt(100, 50)});
    SetDrawing(2, {ModelAt(20, 120), ModelAt(40, 120), ModelAt(60, 120), ModelAt(80, 120),
                   ModelAt(100, 120)});
    // The index counts from zero and applies to both drawings, so 3 is the point at x = 80 in
    // each. Had the aligned points been thinned, it would no longer name that point.
    session.store.currentPoint = 3;
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    // The 3-pixel pen widens each arm by one pixel on every side.
    EXPECT_EQ(At(79, 44), kRed);
    EXPECT_EQ(At(81, 55), kRed);
    EXPECT_EQ(At(79, 114), kOrange);
    EXPECT_EQ(At(85, 121), kOrange);
    EXPECT_EQ(At(86, 121), kWhite);
    // Other points keep thin crosses; the last one is in the end colour.
    EXPECT_EQ(At(61, 47), kWhite);
    EXPECT_EQ(At(60, 47), kGreen);
    EXPECT_EQ(At(60, 117), kPurple);
    EXPECT_EQ(At(100, 46), kRed);
    EXPECT_EQ(At(101, 46), kWhite);
    EXPECT_EQ(At(100, 116), kOrange);
}

TEST_F(RendererTest, PlainViewDrawsOnlyThePolylines) {
    StoreDrawingColours();
    SetPlainView(session, true);
    SetDrawing(1, {ModelAt(30, 100), ModelAt(60, 100)});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    // The line covers x = 30 to 59. With no end cross drawn, the pixel at x = 60 stays white, so
    // the count is 30 and not 31.
    EXPECT_EQ(Count(kBlue), 30);
    EXPECT_EQ(Count(kWhite), 200 * 150 - 30);
}

// One input for ThinDrawings and the points that must be left after a single call.
struct ThinningCase {
    const char* name;
    std::vector<ModelPoint> points;
    // Governs aligned points only: a repeated point in the middle of a drawing goes whether this
    // is set or not.
    bool suppress;
    std::vector<ModelPoint> expected;
};

TEST_F(RendererTest, ThinDrawings) {
    const ThinningCase cases[] = {
        {"aligned point goes",
         {{0, 0}, {1000, 0}, {2000, 0}, {3000, 500}},
         true,
         {{0, 0}, {2000, 0}, {3000, 500}}},
        {"aligned point stays without suppression",
         {{0, 0}, {1000, 0}, {2000, 0}, {3000, 500}},
         false,
         {{0, 0}, {1000, 0}, {2000, 0}, {3000, 500}}},
        {"repetition goes",
         {{0, 0}, {1000, 0}, {1000, 0}, {2000, 500}},
         false,
         {{0, 0}, {1000, 0}, {2000, 500}}},
        {"repetition goes with suppression",
         {{0, 0}, {1000, 0}, {1000, 0}, {2000, 500}},
         true,
         {{0, 0}, {1000, 0}, {2000, 500}}},
        {"last repetition stays",
         {{0, 0}, {1000, 500}, {1000, 500}},
         false,
         {{0, 0}, {1000, 500}, {1000, 500}}},
        {"one of three equal points per pass",
         {{0, 0}, {5, 5}, {5, 5}, {5, 5}, {9, 0}},
         false,
         {{0, 0}, {5, 5}, {5, 5}, {9, 0}}},
        {"two points are never thinned", {{7, 7}, {7, 7}}, true, {{7, 7}, {7, 7}}},
        {"turning back on a line", {{0, 0}, {2000, 0}, {1000, 0}}, true, {{0, 0}, {1000, 0}}},
        {"up and down are one vertical", {{0, 0}, {0, 1000}, {0, -500}}, true, {{0, 0}, {0, -500}}},
        {"same start retested after a removal",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}},
         true,
         {{0, 0}, {3, 0}, {4, 1}}},
    };
    for (const ThinningCase& c : cases) {
        SetSuppressUseless(session, c.suppress);
        SetDrawing(1, c.points);
        SetDrawing(2, c.points);
        // Thinning must not renumber the current point, even when a point before it goes. In the
        // first case index 2 names (2000, 0) before the call and (3000, 500) after it.
        session.store.currentPoint = 2;
        ThinDrawings(session);
        EXPECT_EQ(Points(1), c.expected) << c.name;
        EXPECT_EQ(Points(2), c.expected) << c.name;
        EXPECT_EQ(session.store.currentPoint, 2) << c.name;
    }
}

TEST_F(RendererTest, ThinningRunsBeforeEachDrawingIsPainted) {
    SetSuppressUseless(session, false);
    // A pass takes only one of the three equal points, so the count left tells how many passes
    // ran: 4 after one, 3 after two.
    const std::vector<ModelPoint> triple = {{0, 0}, {5, 5}, {5, 5}, {5, 5}, {9, 0}};
    SetDrawing(1, triple);
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 4);

    // The five points are put back so that the count starts afresh. Drawing #2 now has a point as
    // well, which brings the second pass.
    SetDrawing(1, triple);
    SetDrawing(2, {ModelAt(50, 50)});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 3) << "a second pass before Drawing #2";
}

TEST_F(RendererTest, SameSlope) {
    struct Case {
        std::int32_t x0, y0, x1, y1, x2, y2;
        bool same;
    };
    // In the last case x runs from -2000000000 to 2000000000, a difference of 4000000000 that a
    // 32-bit integer cannot hold. The three points lie on one line that rises 1 for every
    // 2000000000.
    const Case cases[] = {
        {0, 0, 1, 1, 2, 2, true},
        {0, 0, 1, 1, -1, -1, true},  // opposite directions
        {0, 0, 0, 5, 0, -3, true},   // both vertical
        {0, 0, 0, 0, 0, 7, true},    // a zero dx counts as vertical
        {0, 0, 0, 5, 1, 5, false},
        {0, 0, 1, 2, 2, 3, false},
        {3, 4, 3, 5, 4, 5, false},
        // Differences beyond 32 bits are kept whole.
        {-2000000000, 0, 2000000000, 2, 0, 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameSlope(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2), c.same)
            << c.x1 << "," << c.y1 << " / " << c.x2 << "," << c.y2;
    }
}

TEST_F(RendererTest, ChordEndIsTheLargestXOfTheLastPaintWithPoints) {
    SetDrawing(1, {{0, 0}, {50000, 0}, {20000, 1000}});
    SetDrawing(2, {{80000, 5000}, {10000, 0}});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    // The largest x is neither the last point's nor the first drawing's: 50000 is in the middle of
    // Drawing #1, and 80000 opens Drawing #2.
    EXPECT_EQ(session.paint.chordEnd, 80000);
    EXPECT_EQ(session.paint.chordEndCopy, 80000.0f);

    // A drawing that shrinks gives a shorter chord at once.
    SetDrawing(2, {{10000, 0}});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    EXPECT_EQ(session.paint.chordEnd, 50000);
    EXPECT_EQ(session.paint.chordEndCopy, 50000.0f);

    SetDrawing(1, {});
    SetDrawing(2, {});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    EXPECT_EQ(session.paint.chordEnd, 50000) << "no points: kept";

    SetDrawing(1, {{-3000, 0}, {0, 0}});
    SettleDrawings(session);
    PaintDrawings(surface, DrawingsSceneOf(session));
    // The largest of -3000 and 0 replaces the kept 50000, so a chord end of zero counts as a
    // result and not as the absence of points.
    EXPECT_EQ(session.paint.chordEnd, 0);
}

TEST_F(RendererTest, ReticulePenIsTheLastDrawingsPen) {
    StoreDrawingColours();
    SetReticule(session, true);
    SetReticulePosition(session, 150, 20);
    // Paints afresh on white, so that no colour is left from the call before, and reads the pixel
    // ten to the left of the reticule's centre, on its horizontal line and beyond the gap around
    // the centre.
    const auto reticuleColour = [&] {
        Fill(surface, kWhite);
        SettleDrawings(session);
        PaintDrawings(surface, DrawingsSceneOf(session));
        return At(150 - 10, 20);
    };
    EXPECT_EQ(reticuleColour(), kBlack) << "no points: the thin black pen";

    SetDrawing(1, {ModelAt(30, 100), ModelAt(60, 100)});
    EXPECT_EQ(reticuleColour(), kBlue);

    SetDrawing(2, {ModelAt(30, 120), ModelAt(60, 120)});
    // Drawing #2 is painted after Drawing #1, so its line pen is the one left for the reticule.
    EXPECT_EQ(reticuleColour(), kTeal);

    session.store.currentPoint = 1;
    EXPECT_EQ(reticuleColour(), kOrange) << "the last point is current: the thin end pen";
    // A 3-pixel pen on row 20 would also colour row 21. White here shows that the thick pen of the
    // current point's cross is not the one passed on.
    EXPECT_EQ(At(140, 21), kWhite);

    SetPlainView(session, true);
    session.store.currentPoint = -1;
    EXPECT_EQ(reticuleColour(), kTeal) << "drawn in plain view too";
}

// These tests go through OnPaint, the paint of the whole window, where the ones above call its
// steps themselves.
class PaintEventTest : public RenderTest {};

TEST_F(PaintEventTest, GridsUnderDrawingsAndReticuleOverThem) {
    StoreDrawingColours();
    SetGridChoice(session, cmd::kGrid20);
    SetDrawing(1, {ModelAt(20, 72), ModelAt(60, 72)});
    session.store.currentPoint = 1;  // the reticule takes the end colour
    SetReticule(session, true);
    SetReticulePosition(session, 40, 80);
    OnPaint(session, surface);
    // The grid's column x = 30 is dotted 3 on, 3 off from the top: on at y = 72 and 73.
    EXPECT_EQ(At(30, 73), kGridRed);
    EXPECT_EQ(At(30, 72), kBlue) << "the polyline over the grid";
    EXPECT_EQ(At(30, 100), kAxisBlue) << "the x axis over the grid";
    // Row 72 is eight pixels above the reticule's centre, past the gap, and x = 40 lies on the
    // polyline between 20 and 60, so both would colour this pixel.
    EXPECT_EQ(At(40, 72), kRed) << "the reticule over the polyline";
    EXPECT_EQ(At(40, 77), kWhite) << "the reticule's gap";
}

TEST_F(PaintEventTest, FirstPlainPaintPlacesTheOriginOnTheMiddleLine) {
    // A vertical offset of -1 stands for an origin not placed yet. The paint replaces it with half
    // the surface's height, 150 / 2 = 75.
    session.view.offsetY = -1;
    OnPaint(session, surface);
    EXPECT_EQ(session.view.offsetY, 75);
    EXPECT_EQ(At(0, 75), kAxisBlue);
}

TEST_F(PaintEventTest, PlainViewLeavesOutGridsAxesAndCrosses) {
    SetPlainView(session, true);
    SetGridChoice(session, cmd::kGrid20);
    SetRadialGridShown(session, true);
    session.view.offsetY = -1;
    OnPaint(session, surface);
    EXPECT_EQ(session.view.offsetY, -1) << "the origin waits for a paint that is not plain";
    EXPECT_EQ(Count(kWhite), 200 * 150);

    session.view.offsetY = 100;
    SetDrawing(1, {ModelAt(30, 100), ModelAt(60, 100)});
    OnPaint(session, surface);
    // No colours are stored here, so the line is black. It covers x = 30 to 59.
    EXPECT_EQ(Count(kBlack), 30) << "the polyline alone";
    EXPECT_EQ(Count(kWhite), 200 * 150 - 30);
}

// The display's rules run once after a change, not at every paint: a repaint of a state
// already settled changes no point, no offset and no chord end, and paints the same pixels.
TEST_F(PaintEventTest, ARepaintOfASettledStateChangesOnlyTheSurface) {
    // Four equal points in a row: each thinning takes one, so a paint that thinned would
    // keep changing the drawing.
    SetDrawing(
        1, {ModelAt(30, 90), ModelAt(30, 90), ModelAt(30, 90), ModelAt(30, 90), ModelAt(80, 60)});
    RequestRepaint(session);
    OnPaint(session, surface);
    // Copied, not referenced, because the repaints below act on the same drawing in the store and
    // the comparison needs its earlier state.
    const Drawing settled = DrawingNumber(session.store, 1);
    const ViewTransform view = session.view;
    const std::int32_t chordEnd = session.paint.chordEnd;
    const std::vector<Colour> pixels = surface.pixels;
    ASSERT_LT(settled.count, 5) << "the rules ran once";
    // Nothing requests a repaint between these calls, so the rules must not run again.
    for (int k = 0; k < 3; ++k) OnPaint(session, surface);
    const Drawing& now = DrawingNumber(session.store, 1);
    ASSERT_EQ(now.count, settled.count);
    // Only the first count entries belong to the drawing, so the comparison stops there.
    EXPECT_TRUE(
        std::equal(now.points.begin(), now.points.begin() + now.count, settled.points.begin()));
    EXPECT_EQ(session.view.offsetX, view.offsetX);
    EXPECT_EQ(session.view.offsetY, view.offsetY);
    EXPECT_EQ(session.paint.chordEnd, chordEnd);
    EXPECT_EQ(surface.pixels, pixels);
    // The next change settles again.
    RequestRepaint(session);
    OnPaint(session, surface);
    EXPECT_LT(DrawingNumber(session.store, 1).count, settled.count);
}

}  // namespace
}  // namespace vf
