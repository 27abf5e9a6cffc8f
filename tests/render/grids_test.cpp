/*
 * Paints the square grid, the radial grid, the axis lines and the reticule onto a surface and
 * reads back which pixels took their colour. Straight lines are compared as lists of columns and
 * rows, the rays and crosses by single pixels and by a total count that rules out stray ones. The
 * radial grid needs a fixed order: the preferences or stored settings first, then the settling,
 * then a scene taken from the session, and the painting last.
 */
#include "render/grids.h"

#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "base/c_locale.h"
#include "render/render_fixture.h"
#include "resources/command_ids.h"
#include "settings/setting_names.h"

namespace vf {
namespace {

// What the radial grid is painted in when a test chooses no colour for it.
constexpr Colour kGrey = Rgb(178, 178, 178);

// Works on its own copy of the list; a value that is not in it changes nothing, so it also suits
// steps whose rows miss the origin.
std::vector<int> Without(std::vector<int> values, int value) {
    std::erase(values, value);
    return values;
}

using GridsTest = RenderTest;

TEST_F(GridsTest, TwentyStepGridAtZoomOne) {
    SetClient(800, 600);
    session.view.offsetX = 10;
    session.view.offsetY = 300;
    PaintSquareGrid(surface, session.view, 20, 800, 600);
    // A dotted line across the surface holds half its pixels; a crossing line adds one.
    EXPECT_EQ(Columns(kGridRed, 100), Range(30, 790, 20)) << "none at or left of the origin";
    // The rows run both ways from the origin, unlike the columns, which lie only to its right.
    EXPECT_EQ(Rows(kGridRed, 200), Without(Range(0, 580, 20), 300)) << "none on the origin";
    // The dots start at the very edge: the first pixel of column 30 and of row 320 is a painted
    // one.
    EXPECT_EQ(At(30, 0), kGridRed);
    EXPECT_EQ(At(0, 320), kGridRed);
}

TEST_F(GridsTest, StepFollowsTheZoomAndVanishesUnderTenPixels) {
    SetClient(800, 600);
    struct Case {
        float zoom;
        int choice;
        int step;  // 0: no grid
    };
    // The step is the choice times the zoom, truncated, and 10 is the smallest that is drawn: 100
    // at 0.1 gives 10 and stays, 20 at 0.25 gives 5 and vanishes.
    const Case cases[] = {
        {0.25f, cmd::kGrid50, 12},  // trunc(12.5)
        {0.1f, cmd::kGrid50, 0},   {0.1f, cmd::kGrid100, 10}, {0.05f, cmd::kGrid100, 0},
        {0.5f, cmd::kGrid20, 10},  {0.25f, cmd::kGrid20, 0},  {2.0f, cmd::kGrid100, 200},
        {1.0f, cmd::kNoGrid, 0},
    };
    for (const Case& c : cases) {
        Fill(surface, kWhite);
        session.view.zoom = c.zoom;
        // The model origin at window (10, 300) whatever the zoom.
        session.view.offsetX = static_cast<int>(10 / c.zoom + 0.5f);
        // The offset is multiplied by the zoom on its way to the window, so at 0.25 it has to be
        // 300 / 0.25 = 1200. Adding 0.5 makes the cast round to the nearest.
        session.view.offsetY = static_cast<int>(300 / c.zoom + 0.5f);
        PaintSquareGrid(surface, session.view, GridStep(c.choice), 800, 600);
        if (c.step == 0) {
            EXPECT_EQ(Count(kGridRed), 0) << c.zoom << " " << c.choice;
            continue;
        }
        EXPECT_EQ(Columns(kGridRed, 100), Range(10 + c.step, 799, c.step)) << c.zoom;
        // The topmost row in step with the origin, by whole division: step 12 gives 300 - 25 x 12
        // = 0, step 200 gives 300 - 1 x 200 = 100.
        std::vector<int> rows = Range(300 - (300 / c.step) * c.step, 599, c.step);
        EXPECT_EQ(Rows(kGridRed, 200), Without(rows, 300)) << c.zoom;
    }
}

// The first column is -1000005 + 50001 x 20 = 15 and the first row 1000005 - 50000 x 20 = 5. The
// origin's own row is out of sight, so none is left out.
TEST_F(GridsTest, OriginFarOutsideTheWindowKeepsTheLinePositions) {
    SetClient(800, 600);
    session.view.offsetX = -1000005;
    session.view.offsetY = 1000005;
    PaintSquareGrid(surface, session.view, 20, 800, 600);
    EXPECT_EQ(Columns(kGridRed, 100), Range(15, 795, 20));
    EXPECT_EQ(Rows(kGridRed, 200), Range(5, 585, 20));
}

TEST_F(GridsTest, FourRayRadialGrid) {
    // Wider than the client so that the far ends of the rays right and down are seen.
    SetClientSize(session, 800, 500);
    Resize(surface, 1100, 1200);
    // The ray count is still unset here, so the settling takes it from this stored text.
    scripted::Platform().stored["VALEURGR"] = "4";
    SettleRadialGrid(session);
    PaintRadialGrid(surface, RadialGridSceneOf(session));
    EXPECT_EQ(session.prefs.radialRayCount, 4);
    struct Expect {
        int x, y;
        Colour colour;
    };
    const Expect pixels[] = {
        // Ray 0, right: from (35, 150) to (1020, 150); the hole runs to the cross's arm.
        {35, 150, kGrey},
        {34, 150, kWhite},
        {30, 150, kWhite},
        {1019, 150, kGrey},
        {1020, 150, kWhite},
        // Ray 1, down on the screen: from (20, 165) to (20, 1150).
        {20, 165, kGrey},
        {20, 164, kWhite},
        {20, 160, kWhite},
        {20, 1149, kGrey},
        {20, 1150, kWhite},
        // Ray 2, left: from (5, 150) out of the window.
        {5, 150, kGrey},
        {6, 150, kWhite},
        {9, 150, kWhite},
        {0, 150, kGrey},
        // Ray 3, up: from (20, 135) out of the window.
        {20, 135, kGrey},
        {20, 136, kWhite},
        {20, 139, kWhite},
        {20, 0, kGrey},
        // The origin cross, 10 pixels each way, stopping one short.
        {10, 150, kGrey},
        {29, 150, kGrey},
        {20, 140, kGrey},
        {20, 159, kGrey},
    };
    for (const Expect& e : pixels) EXPECT_EQ(At(e.x, e.y), e.colour) << e.x << "," << e.y;
    // The two long rays are 1020 - 35 and 1150 - 165 pixels, the left one covers columns 0 to 5
    // and the upper one rows 0 to 135. The cross is 20 + 20 pixels less the one its arms share.
    EXPECT_EQ(Count(kGrey), 985 + 985 + 6 + 136 + 39) << "nothing else drawn";
}

TEST_F(GridsTest, RadialGridHiddenOrWithoutRays) {
    // The origin's usual Y of 150 is just below a surface 150 pixels high, so it is moved up to
    // where the cross can be seen.
    SetRadialGridOrigin(session, session.prefs.radialGridX, 50);
    EXPECT_FALSE(PlanPaint(session).radialGrid) << "hidden: not painted";
    EXPECT_EQ(Count(kWhite), 200 * 150);
    for (const char* rays : {"0", "-3"}) {
        Fill(surface, kWhite);
        // Back to unset, or the second pass would keep the count settled in the first and not read
        // the stored text.
        SetRadialRayCount(session, 0);
        scripted::Platform().stored["VALEURGR"] = rays;
        SettleRadialGrid(session);
        EXPECT_EQ(session.prefs.radialRayCount, 1) << "held to the setting's range";
        RadialGridScene scene = RadialGridSceneOf(session);
        // The settled count is already 1, so the raw number is put into the scene by hand to show
        // that the painter itself copes with 0 and -3.
        scene.rayCount = ParseInt(rays);
        PaintRadialGrid(surface, scene);
        EXPECT_EQ(Count(kGrey), 39) << "the origin cross alone, with " << rays << " rays";
    }
}

TEST_F(GridsTest, HandEditedRadialSettingsStillPaint) {
    SetRadialGridOrigin(session, session.prefs.radialGridX, 50);
    for (const char* rays : {"3600", "2147483647"}) {
        Fill(surface, kWhite);
        SetRadialRayCount(session, 0);
        scripted::Platform().stored["VALEURGR"] = rays;
        SettleRadialGrid(session);
        EXPECT_EQ(session.prefs.radialRayCount, settings::kRayCount.maximum) << rays;
        PaintRadialGrid(surface, RadialGridSceneOf(session));
        // One pixel beyond the start of the rays, which begin 15 from the origin: 20 + 15 = 35 to
        // the right and 50 + 15 = 65 downwards.
        EXPECT_EQ(At(36, 50), kGrey);
        EXPECT_EQ(At(20, 66), kGrey);
        // Half-way between the first two rays, 100 pixels out: a fan of thousands of rays
        // would cover it.
        EXPECT_EQ(At(120, 53), kWhite) << rays;
    }
    // The largest int: adding the length of a ray to it no longer fits, and a sum that wrapped
    // round could bring lines back into the window.
    SetRadialGridOrigin(session, 2147483647, session.prefs.radialGridY);
    SetRadialRayCount(session, 4);
    Fill(surface, kWhite);
    SettleRadialGrid(session);
    PaintRadialGrid(surface, RadialGridSceneOf(session));
    EXPECT_EQ(Count(kGrey), 0) << "the origin far to the right";
}

TEST_F(GridsTest, RadialGridPenKeepsTheColourOfItsFirstPaint) {
    SetRadialGridOrigin(session, session.prefs.radialGridX, 50);
    SetRadialGridColour(session, kGreen);
    SetRadialRayCount(session, 1);
    SettleRadialGrid(session);
    PaintRadialGrid(surface, RadialGridSceneOf(session));
    SetRadialGridColour(session, kBlue);  // chosen later in the parameters
    Fill(surface, kWhite);
    SettleRadialGrid(session);
    PaintRadialGrid(surface, RadialGridSceneOf(session));
    EXPECT_EQ(At(35, 50), kGreen);
    EXPECT_EQ(Count(kBlue), 0);
}

TEST_F(GridsTest, RadialGridPenIsMadeWithTheWindow) {
    // Stored before the start, because the pen takes its colour when the window is created; the
    // blue set afterwards comes too late for it.
    StoreColour("Couleur_GR", kGreen);
    StartUp(session);
    OnCreate(session);
    SetRadialGridOrigin(session, session.prefs.radialGridX, 50);
    SetRadialRayCount(session, 1);
    SetRadialGridColour(session, kBlue);  // chosen in the parameters before the grid is first shown
    SettleRadialGrid(session);
    PaintRadialGrid(surface, RadialGridSceneOf(session));
    EXPECT_EQ(At(35, 50), kGreen);
    EXPECT_EQ(Count(kBlue), 0);
}

TEST_F(GridsTest, AxisLines) {
    struct Case {
        const char* name;
        int offsetX, offsetY;
        float zoom;
        std::int32_t chordEnd;
        std::vector<int> columns, rows;
    };
    // A pixel at zoom 1 is 1000 model units, so a chord end of 50000 lies 50 pixels right of the
    // origin: 10 + 50 = 60, and at zoom 2 (10 + 50) x 2 = 120. A chord end of 0 adds no second
    // line. The window is 200 x 150, so column 310 and row 151 fall outside.
    const Case cases[] = {
        {"origin inside", 10, 100, 1.0f, 0, {10}, {100}},
        {"chord end line", 10, 100, 1.0f, 50000, {10, 60}, {100}},
        {"zoom scales the origin", 10, 30, 2.0f, 50000, {20, 120}, {60}},
        {"origin on the left edge", 0, 0, 1.0f, 0, {0}, {0}},
        {"origin left of and below the window", -5, 151, 1.0f, 0, {}, {}},
        {"chord end out of the window", 10, 100, 1.0f, 300000, {10}, {100}},
        {"chord end left of the window", -100, 100, 1.0f, 50000, {}, {100}},
    };
    for (const Case& c : cases) {
        Fill(surface, kWhite);
        session.view.offsetX = c.offsetX;
        session.view.offsetY = c.offsetY;
        session.view.zoom = c.zoom;
        PaintAxisLines(surface, session.view, session.frame.clientWidth, session.frame.clientHeight,
                       c.chordEnd);
        EXPECT_EQ(Columns(kAxisBlue, 50), c.columns) << c.name;
        EXPECT_EQ(Rows(kAxisBlue, 50), c.rows) << c.name;
    }
}

TEST_F(GridsTest, ReticuleCrossesTheWindowWithAGapAroundThePointer) {
    SetClient(800, 600);
    SetReticulePosition(session, 300, 200);
    // The reticule is painted without being given a colour, so the pen is selected first; a
    // default one draws black.
    SelectPen(surface, Pen{});
    PaintReticule(surface, session.gesture.reticuleX, session.gesture.reticuleY,
                  session.frame.clientWidth, session.frame.clientHeight);
    // Segments from -500 to 295 and from 305 to 1100 at y = 200, and the same vertically.
    for (int x : {0, 294, 305, 799}) EXPECT_EQ(At(x, 200), kBlack) << x;
    for (int x = 295; x < 305; ++x) EXPECT_EQ(At(x, 200), kWhite) << x;
    for (int y : {0, 194, 205, 599}) EXPECT_EQ(At(300, y), kBlack) << y;
    for (int y = 195; y < 205; ++y) EXPECT_EQ(At(300, y), kWhite) << y;
    // The width and the height less the gap of 10 each; the lines never meet at the pointer, so no
    // shared pixel is taken off.
    EXPECT_EQ(Count(kBlack), 790 + 590);
}

}  // namespace
}  // namespace vf
