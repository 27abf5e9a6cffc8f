/*
 * Drives the window's mouse and key handlers on a session and checks what they leave in the
 * drawing, the journal, the view and the recorded platform calls. A press grabs a point near the
 * pointer or appends one, and a release finishes the gesture; tests that need to change state in
 * between send the two separately and in that order. Positions are written as window pixels and
 * converted by ModelAt, which holds only while the view keeps the offsets of SetUp and a zoom of
 * 1. Key handlers take the pointer, Shift and Ctrl from the scripted platform, while mouse
 * handlers receive theirs as arguments.
 */
#include <string>
#include <vector>

#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/preferences.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "support/drawing_points.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

// The model point under window pixel (x, y) with the fixture's view: origin at (10, 300).
ModelPoint ModelAt(int x, int y) { return {(x - 10) * 1000, (300 - y) * 1000}; }

class GesturesTest : public ProgramTest {
  protected:
    scripted::State& p = scripted::Platform();

    void SetUp() override {
        ProgramTest::SetUp();
        // Neither StartUp nor OnCreate runs in this fixture, so the two bars are marked as created
        // by hand. The tests below read status texts and tool states.
        p.statusBarCreated = true;
        p.toolbarCreated = true;
        // The client size and the surface are kept equal, so a pointer position names the same
        // pixel in both.
        SetClientSize(session, 800, 600);
        Resize(session.surface, 800, 600);
        // With these offsets one pixel is 1000 model units and y grows upwards: pixel (50, 200) is
        // the model point (40000, 100000).
        session.view.offsetX = 10;
        session.view.offsetY = 300;
        // The ranges equal the client size, which makes a tenth of them 80 and 60, the steps the
        // panning test expects.
        p.scrollRange[platform::kHorizontalBar] = {0, 800};
        p.scrollRange[platform::kVerticalBar] = {0, 600};
    }

    // Points at window pixels.
    void Give(const std::vector<std::pair<int, int>>& pixels) {
        // Writes straight into the drawing, past the handlers, so neither the snapshot counter nor
        // the modified flag moves. The number of pixels is not checked against kMaxPoints.
        Drawing& d = ActiveDrawing(session.store);
        d.count = 0;
        for (auto [x, y] : pixels) d.points[d.count++] = ModelAt(x, y);
    }
    // Eight points 40 pixels apart on the row y = 300, from x = 100.
    void GiveRow() {
        std::vector<std::pair<int, int>> pixels;
        for (int k = 0; k < 8; ++k) pixels.push_back({100 + 40 * k, 300});
        Give(pixels);
    }
    std::vector<ModelPoint> Points() const { return PointsOf(ActiveDrawing(session.store)); }
    void Click(int x, int y, bool shift = false, bool ctrl = false) {
        // Press and release share one pixel and the same modifiers. A drag, or a modifier present
        // only at the release, needs the two calls written out.
        OnLeftDown(session, x, y, shift, ctrl);
        OnLeftUp(session, x, y, shift, ctrl);
    }
    // Reads the journal's counter as the number of snapshots, so a test can tell which edits are
    // recorded and which are not.
    int Snapshots() const { return session.journal.counter; }
};

TEST_F(GesturesTest, ClickAwayFromPointsAppends) {
    Click(50, 200);
    Click(90, 250);
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{ModelAt(50, 200), ModelAt(90, 250)}));
    EXPECT_EQ(session.store.currentPoint, 1);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_GT(p.invalidations, 0);
    EXPECT_EQ(p.cursor, platform::kCursorCrossHair);

    // Pixel 5 lies left of the horizontal offset 10, so its model x would be -5000. The click is
    // refused before a snapshot is taken.
    Click(5, 200);  // left of the model origin
    EXPECT_EQ(ActiveDrawing(session.store).count, 2);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(GesturesTest, ClickOnAFullDrawingShowsTheNotice) {
    // Only the count is raised; the points themselves are not filled in. The notice is expected in
    // French although the popup test, on the same fixture, reads English entries.
    ActiveDrawing(session.store).count = kMaxPoints;
    Click(50, 200);
    EXPECT_EQ(ActiveDrawing(session.store).count, kMaxPoints);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
}

TEST_F(GesturesTest, PressAndReleaseNearAPointMovesIt) {
    GiveRow();
    // Point 5 is at 100 + 40 * 5 = 300. The press is one pixel off in both directions and must
    // still grab it.
    OnLeftDown(session, 301, 301, false, false);  // point 5 is at (300, 300)
    EXPECT_EQ(ActiveDrawing(session.store).count, 8) << "a grabbed point adds nothing";
    OnLeftUp(session, 301, 301, false, false);
    // The point takes the exact release position, so the one-pixel offset of the press is not
    // preserved: a click beside a point shifts it by that pixel.
    EXPECT_EQ(ActiveDrawing(session.store).points[5], ModelAt(301, 301));
    EXPECT_EQ(ActiveDrawing(session.store).count, 8);
    EXPECT_EQ(session.store.currentPoint, 5);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_TRUE(session.doc.modified);

    // The second drag starts where the first one left the point, at (301, 301), and ends far away
    // to show that the distance does not matter.
    OnLeftDown(session, 301, 301, false, false);
    OnLeftUp(session, 500, 100, false, false);
    EXPECT_EQ(ActiveDrawing(session.store).points[5], ModelAt(500, 100))
        << "dragged to the release";
    // A value of -1 means that no point is being dragged, and a release has to restore it.
    EXPECT_EQ(session.gesture.dragPoint, -1);
}

TEST_F(GesturesTest, ShiftAtTheReleaseInsertsAfterTheGrabbedPoint) {
    GiveRow();
    const ModelPoint oldSix = ActiveDrawing(session.store).points[6];
    // Shift is absent at the press and present at the release, so the handler has to decide
    // between moving and inserting at the release.
    OnLeftDown(session, 300, 300, false, false);
    OnLeftUp(session, 310, 280, true, false);
    EXPECT_EQ(ActiveDrawing(session.store).count, 9);
    EXPECT_EQ(ActiveDrawing(session.store).points[5], ModelAt(300, 300));
    EXPECT_EQ(ActiveDrawing(session.store).points[6], ModelAt(310, 280));
    // The grabbed point keeps index 5 and its position, the new one takes 6 and the old point 6
    // moves up to 7. The current point stays on the grabbed one, and this path takes no snapshot.
    EXPECT_EQ(ActiveDrawing(session.store).points[7], oldSix);
    EXPECT_EQ(session.store.currentPoint, 5);
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(GesturesTest, EscapeCancelsADrag) {
    GiveRow();
    OnLeftDown(session, 300, 300, false, false);
    // Escape has to forget the grabbed point on key down. The release that follows still arrives
    // and would otherwise move point 5 to (500, 100).
    EXPECT_TRUE(OnKeyDown(session, Key::Escape));
    OnLeftUp(session, 500, 100, false, false);
    EXPECT_EQ(ActiveDrawing(session.store).points[5], ModelAt(300, 300));
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(GesturesTest, ClickOnThePointZeroClosesTheOutline) {
    Give({{100, 300}, {200, 250}, {300, 300}});
    // Grabbing point 0 and releasing it moves it to the release pixel and also appends a copy
    // there. Three points become four, with indices 0 and 3 equal, so the outline stays closed
    // exactly even though the click was one pixel off.
    Click(101, 299);
    ASSERT_EQ(ActiveDrawing(session.store).count, 4);
    EXPECT_EQ(ActiveDrawing(session.store).points[0], ModelAt(101, 299));
    EXPECT_EQ(ActiveDrawing(session.store).points[3], ModelAt(101, 299));
    EXPECT_EQ(session.store.currentPoint, 0);
}

TEST_F(GesturesTest, ReleaseAfterTheDrawingShrankWritesNothing) {
    GiveRow();
    OnLeftDown(session, 300, 300, false, false);
    // Shrinking the drawing while point 5 is held leaves the grabbed index beyond the count. The
    // release with Shift would insert at index 6, outside the three points left, so it must do
    // nothing.
    ActiveDrawing(session.store).count = 3;
    OnLeftUp(session, 300, 300, true, false);
    EXPECT_EQ(ActiveDrawing(session.store).count, 3);
    OnLeftDown(session, 300, 300, false, false);  // no point there now: appends at (300, 300)
    // The press has just appended index 3. Setting the count back to 3 makes that index stale too,
    // this time for a plain release without Shift.
    ActiveDrawing(session.store).count = 3;
    OnLeftUp(session, 300, 300, false, false);
    EXPECT_EQ(ActiveDrawing(session.store).count, 3);
    EXPECT_EQ(session.gesture.dragPoint, -1);
}

TEST_F(GesturesTest, InsertModeInsertsAfterTheCurrentPointInClickOrder) {
    Give({{100, 300}, {140, 300}, {180, 300}, {220, 300}});
    // Insert mode toggles on key up; the key-down handler reports Insert as not handled.
    OnKeyUp(session, Key::Insert);
    EXPECT_TRUE(session.gesture.insertMode);
    EXPECT_EQ(p.statusTexts[4], "INS");
    // The current point advances with each insertion: starting from 2, the clicks land at indices
    // 3, 4 and 5. If it stayed at 2, the points would come out in reverse click order.
    session.store.currentPoint = 2;
    Click(150, 100);
    Click(160, 100);
    Click(180, 300);  // over a point: still an insertion, nothing is grabbed
    const std::vector<ModelPoint> expected = {
        ModelAt(100, 300), ModelAt(140, 300), ModelAt(180, 300), ModelAt(150, 100),
        ModelAt(160, 100), ModelAt(180, 300), ModelAt(220, 300)};
    EXPECT_EQ(Points(), expected);
    EXPECT_EQ(session.store.currentPoint, 5);
    // Insertions in this mode neither take a snapshot nor set the modified flag, unlike an
    // appending click.
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_FALSE(session.doc.modified);

    OnKeyUp(session, Key::Insert);
    EXPECT_FALSE(session.gesture.insertMode);
    EXPECT_EQ(p.statusTexts[4], "RFP");
}

TEST_F(GesturesTest, InsertModeWithAStaleCurrentPointStaysInsideTheDrawing) {
    Give({{100, 300}, {140, 300}});
    SetInsertMode(session, true);
    // Index 9 lies far beyond the two points. Inserting after it would write at index 10, so the
    // position is limited to the end of the drawing: the new point gets index 2, which also
    // becomes the current point.
    session.store.currentPoint = 9;
    Click(150, 100);
    EXPECT_EQ(ActiveDrawing(session.store).count, 3);
    EXPECT_EQ(ActiveDrawing(session.store).points[2], ModelAt(150, 100));
    EXPECT_EQ(session.store.currentPoint, 2);
}

TEST_F(GesturesTest, PopupMenuOverAPoint) {
    Give({{100, 300}, {200, 250}, {300, 300}});
    // Answers are queued before the click because the menu runs inside the handler. Here 3 picks
    // the insertion and, further down, 1 the deletion.
    p.popupAnswers = {3};
    OnRightUp(session, 101, 300, false, false);
    ASSERT_EQ(p.popups.size(), 1u);
    const std::vector<std::string> texts = {p.popups[0][0].text, p.popups[0][1].text,
                                            p.popups[0][2].text};
    EXPECT_EQ(texts, (std::vector<std::string>{"&Delete the point", "&Show coordinates",
                                               "&Insert an intermediate point"}));
    // Before point 0: on the prolongation of the first segment.
    const std::vector<ModelPoint> expected = {ModelAt(0, 350), ModelAt(100, 300), ModelAt(200, 250),
                                              ModelAt(300, 300)};
    // Point 0 has no predecessor, so the first segment is extended backwards by its own length:
    // 100 - (200 - 100) = 0 and 300 - (250 - 300) = 350. The result lies left of the model origin,
    // which is accepted here although a click there is not.
    EXPECT_EQ(Points(), expected);
    EXPECT_EQ(session.store.currentPoint, 0);
    EXPECT_EQ(session.gesture.pointUnderPointer, 0);
    EXPECT_EQ(scripted::LastMessageBox().body, "Suppresssion of useless points is activated !");
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_FALSE(session.doc.modified);

    // The message depends on the suppression being active. With it off, the same menu choice
    // inserts without a message box.
    SetSuppressUseless(session, false);
    p.messageBoxes.clear();
    p.popupAnswers = {3};
    OnRightUp(session, 200, 250, false, false);  // point 2: between points 1 and 2
    // With a predecessor the new point is the midpoint: (100 + 200) / 2 = 150 and (300 + 250) / 2
    // = 275. It takes index 2 and pushes the clicked point to 3.
    EXPECT_EQ(ActiveDrawing(session.store).points[2], ModelAt(150, 275));
    EXPECT_EQ(session.store.currentPoint, 2);
    EXPECT_TRUE(p.messageBoxes.empty());

    p.popupAnswers = {1};
    OnRightUp(session, 300, 300, false, false);
    // The drawing held five points after the two insertions, so four remain. Of the menu's edits
    // tested here, the deletion is the one that takes a snapshot and sets the modified flag.
    EXPECT_EQ(ActiveDrawing(session.store).count, 4);
    EXPECT_EQ(ActiveDrawing(session.store).points[3], ModelAt(200, 250));
    EXPECT_TRUE(session.doc.modified);
    EXPECT_EQ(Snapshots(), 1);

    const int invalidations = p.invalidations;
    const std::vector<ModelPoint> before = Points();
    // The queue of answers is used up, which stands for closing the menu without a choice. The
    // point under the pointer is still looked up, now index 1, because an earlier insertion moved
    // (100, 300) up by one.
    OnRightUp(session, 100, 300, false, false);  // dismissed
    EXPECT_EQ(Points(), before);
    EXPECT_EQ(p.invalidations, invalidations);
    EXPECT_EQ(session.gesture.pointUnderPointer, 1);
}

TEST_F(GesturesTest, PopupMenuSpeaksTheInterfaceLanguage) {
    // The language is set before the click, and no answer is queued because only the recorded
    // texts matter.
    SetLanguage(session, Language::kFrench);
    Give({{100, 300}});
    OnRightUp(session, 100, 300, false, false);
    ASSERT_EQ(p.popups.size(), 1u);
    EXPECT_EQ(p.popups[0][0].text, "&Supprimer le point");
    EXPECT_EQ(p.popups[0][1].text, "&Afficher les coordonnées");
    EXPECT_EQ(p.popups[0][2].text, "&Insérer un point intermédiaire");
}

TEST_F(GesturesTest, RightClickAwayFromPointsPansByATenthOfTheRange) {
    struct Case {
        int x, y;
        int dx, dy;  // change of the origin offsets; the remembered positions move the other way
    };
    // Panning starts strictly outside the middle half of the window. For a width of 800 the limits
    // are 200 and 600, so 200 and 600 do nothing while 199 and 601 pan; for the height of 600 the
    // lower limit is 450. The two axes are decided separately, so a corner pans both.
    const Case cases[] = {
        {790, 300, 80, 0},  {10, 300, -80, 0},  {400, 590, 0, 60}, {400, 10, 0, -60},
        {790, 10, 80, -60}, {400, 300, 0, 0},   {600, 300, 0, 0},  {601, 300, 80, 0},
        {200, 300, 0, 0},   {199, 300, -80, 0}, {400, 450, 0, 0},  {400, 451, 0, 60},
    };
    for (const Case& c : cases) {
        // Offsets and positions are set anew for each case, since a pan changes them relative to
        // their present values.
        session.view.offsetX = 10;
        session.view.offsetY = 300;
        session.view.horizontalPosition = 400;
        session.view.verticalPosition = 300;
        p.invalidations = 0;
        OnRightUp(session, c.x, c.y, false, false);
        EXPECT_EQ(session.view.offsetX, 10 + c.dx) << c.x << "," << c.y;
        EXPECT_EQ(session.view.offsetY, 300 + c.dy) << c.x << "," << c.y;
        EXPECT_EQ(session.view.horizontalPosition, 400 - c.dx) << c.x << "," << c.y;
        EXPECT_EQ(session.view.verticalPosition, 300 - c.dy) << c.x << "," << c.y;
        // One repaint is expected even for a click in the middle, where nothing moves.
        EXPECT_EQ(p.invalidations, 1);
        EXPECT_TRUE(p.popups.empty());
    }
}

TEST_F(GesturesTest, DeleteKeyActsAsARightClickAtThePointer) {
    // The pointer is in the middle zone and the drawing is empty, so the right-click path pans by
    // nothing and leaves just its repaint as a trace.
    p.pointer = {400, 300};
    EXPECT_TRUE(OnKeyDown(session, Key::Delete));
    EXPECT_EQ(session.view.offsetX, 10);
    EXPECT_EQ(session.view.offsetY, 300);
    EXPECT_EQ(p.invalidations, 1);

    Give({{400, 300}});
    // Now a point lies under the same pointer position, so the key opens the menu and the queued
    // answer deletes the point.
    p.popupAnswers = {1};
    OnKeyDown(session, Key::Delete);
    EXPECT_EQ(ActiveDrawing(session.store).count, 0);
}

TEST_F(GesturesTest, ZoomModeClicks) {
    Give({{100, 300}});
    SetZoomMode(session, true);
    EXPECT_EQ(CursorForClient(session), platform::kCursorMagnifier);
    // The click is right on a point. Zoom mode has to win, so nothing is grabbed, moved or
    // appended.
    Click(100, 300);
    EXPECT_EQ(session.view.zoom, 1.5f);
    EXPECT_EQ(ActiveDrawing(session.store).count, 1);
    EXPECT_EQ(p.statusTexts[5], "Zoom   150%");
    OnRightUp(session, 100, 300, false, false);
    OnRightUp(session, 100, 300, false, false);
    // Two steps lead from 1.5 to 0.75 and one more to 0.5, so the steps follow neither a fixed
    // factor nor a fixed amount. These values are exact in a float, which permits comparing for
    // equality.
    EXPECT_EQ(session.view.zoom, 0.75f);
    EXPECT_TRUE(p.popups.empty());
    p.pointer = {100, 300};
    OnKeyDown(session, Key::Delete);
    EXPECT_EQ(session.view.zoom, 0.5f);

    // Leaving zoom mode happens on key up, whereas a drag is cancelled on key down. The tool
    // button and the cursor have to follow the mode.
    OnKeyUp(session, Key::Escape);
    EXPECT_FALSE(session.toggles.zoomMode);
    EXPECT_EQ(p.toolStates[cmd::kZoom], platform::ToolState::Enabled);
    EXPECT_EQ(p.cursor, platform::kCursorCrossHair);
    EXPECT_EQ(CursorForClient(session), platform::kCursorCrossHair);
}

TEST_F(GesturesTest, ArrowKeys) {
    struct Case {
        Key key;
        bool shift, ctrl;
        platform::Point pointer;  // where the pointer is placed
        ModelPoint point;         // the drawing's point afterwards
        int pictureX, pictureY;
    };
    // Without Ctrl the pointer moves by 1 pixel, or by 10 with Shift. Ctrl alone moves the point
    // by 10 model units, and Ctrl with Shift moves the picture offset by 1. Up is positive for the
    // model and the picture but lowers the pointer's y.
    const Case cases[] = {
        {Key::Up, false, false, {400, 299}, {5000, 5000}, 0, 0},
        {Key::Up, true, false, {400, 290}, {5000, 5000}, 0, 0},
        {Key::Up, false, true, {400, 300}, {5000, 5010}, 0, 0},
        {Key::Up, true, true, {400, 300}, {5000, 5000}, 0, 1},
        {Key::Down, false, false, {400, 301}, {5000, 5000}, 0, 0},
        {Key::Down, true, false, {400, 310}, {5000, 5000}, 0, 0},
        {Key::Down, false, true, {400, 300}, {5000, 4990}, 0, 0},
        {Key::Down, true, true, {400, 300}, {5000, 5000}, 0, -1},
        {Key::Left, false, false, {399, 300}, {5000, 5000}, 0, 0},
        {Key::Left, true, false, {390, 300}, {5000, 5000}, 0, 0},
        {Key::Left, false, true, {400, 300}, {4990, 5000}, 0, 0},
        {Key::Left, true, true, {400, 300}, {5000, 5000}, -1, 0},
        {Key::Right, false, false, {401, 300}, {5000, 5000}, 0, 0},
        {Key::Right, true, false, {410, 300}, {5000, 5000}, 0, 0},
        {Key::Right, false, true, {400, 300}, {5010, 5000}, 0, 0},
        {Key::Right, true, true, {400, 300}, {5000, 5000}, 1, 0},
    };
    for (const Case& c : cases) {
        ActiveDrawing(session.store).points[0] = {5000, 5000};
        ActiveDrawing(session.store).count = 1;
        // The offset is reset before the repaint counter is cleared, so that only repaints caused
        // by the key are counted.
        SetPictureOffset(session, 0, 0);
        p.pointer = {400, 300};
        p.pointerPlacements.clear();
        p.invalidations = 0;
        p.shift = c.shift;
        p.ctrl = c.ctrl;
        EXPECT_TRUE(OnKeyDown(session, c.key));
        const std::string name = std::to_string(static_cast<int>(c.key)) +
                                 (c.shift ? " shift" : "") + (c.ctrl ? " ctrl" : "");
        // The pointer is placed once in all cases; with Ctrl it is put back where it already was.
        ASSERT_EQ(p.pointerPlacements.size(), 1u) << name;
        EXPECT_EQ(p.pointerPlacements[0].x, c.pointer.x) << name;
        EXPECT_EQ(p.pointerPlacements[0].y, c.pointer.y) << name;
        EXPECT_EQ(ActiveDrawing(session.store).points[0], c.point) << name;
        EXPECT_EQ(session.doc.pictureOffsetX, c.pictureX) << name;
        EXPECT_EQ(session.doc.pictureOffsetY, c.pictureY) << name;
        // Moving the pointer alone needs no repaint, while moving the point or the picture needs
        // one.
        EXPECT_EQ(p.invalidations, c.ctrl ? 1 : 0) << name;
    }
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(GesturesTest, CtrlSpaceMovesTheOriginUnderThePointer) {
    p.pointer = {123, 77};
    p.ctrl = true;
    EXPECT_TRUE(OnKeyDown(session, Key::Space));
    EXPECT_EQ(session.view.offsetX, 123);
    EXPECT_EQ(session.view.offsetY, 77);
    EXPECT_EQ(p.invalidations, 1);
    // The view has moved, so ModelAt no longer applies. A click on the new origin must give
    // exactly (0, 0), which also shows that x = 0 is still accepted.
    p.ctrl = false;
    Click(123, 77);
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{{0, 0}}));
}

TEST_F(GesturesTest, SpaceAddsAPointAtThePointerWithoutTheModifiedFlag) {
    p.pointer = {50, 200};
    EXPECT_TRUE(OnKeyDown(session, Key::Space));
    EXPECT_EQ(Points(), (std::vector<ModelPoint>{ModelAt(50, 200)}));
    // Space appends with a snapshot like a click does, but leaves the modified flag alone.
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_FALSE(session.doc.modified);
    EXPECT_EQ(p.invalidations, 1);
}

TEST_F(GesturesTest, F2TogglesTheCrossHairAndPlacesThePointerAgain) {
    p.pointer = {50, 60};
    EXPECT_TRUE(OnKeyDown(session, Key::F2));
    EXPECT_TRUE(session.toggles.crossHairShown);
    // The pixel in column 0 of the pointer's row shows that the horizontal line reaches the left
    // edge of the window. It is drawn directly and presented once.
    EXPECT_EQ(GetPixel(session.surface, 0, 60), kBlack);
    EXPECT_EQ(p.presents, 1);
    ASSERT_EQ(p.pointerPlacements.size(), 1u);
    EXPECT_EQ(p.pointerPlacements[0].x, 50);
    EXPECT_EQ(p.pointerPlacements[0].y, 60);
    OnKeyDown(session, Key::F2);
    EXPECT_FALSE(session.toggles.crossHairShown);
    // The counter covers both key presses, so switching the cross hair on and off costs a single
    // repaint in total.
    EXPECT_EQ(p.invalidations, 1);
}

TEST_F(GesturesTest, OtherKeysAreNotHandled) {
    // A false result tells the caller that the key was not used. Insert belongs here because it
    // acts on key up.
    EXPECT_FALSE(OnKeyDown(session, Key::Other));
    EXPECT_FALSE(OnKeyDown(session, Key::Insert));
    OnKeyUp(session, Key::Other);
    EXPECT_EQ(p.invalidations, 0);
}

TEST_F(GesturesTest, PointerMovement) {
    Give({{100, 300}, {200, 250}});
    OnPointerMove(session, 201, 251);
    // The text gives pixels from the model origin: 201 - 10 = 191 and 300 - 251 = 49. The point
    // number in part 3 counts from one, so index 1 reads as Pt 2.
    EXPECT_EQ(p.statusTexts[1], "\t     x:00191 y:00049 nb pts:     2     ");
    EXPECT_EQ(p.statusTexts[3], "\tPt 2    ");
    EXPECT_EQ(p.beeps, (std::vector<unsigned>{0xFFFFFFFF})) << "the sound choice over a point";
    // Merely passing over a point does not choose it; that takes Shift.
    EXPECT_EQ(session.store.currentPoint, -1);
    EXPECT_EQ(p.invalidations, 0);

    p.shift = true;
    OnPointerMove(session, 101, 300);
    EXPECT_EQ(session.store.currentPoint, 0) << "Shift over a point chooses the current point";
    EXPECT_EQ(p.invalidations, 1);
    // Shift stays held, but away from the points the earlier choice is kept.
    OnPointerMove(session, 400, 400);
    EXPECT_EQ(session.store.currentPoint, 0);

    p.shift = false;
    SetReticule(session, true);
    // The counter is cleared after the reticule is switched on, so the repaint counted below
    // belongs to the movement.
    p.invalidations = 0;
    OnPointerMove(session, 420, 410);
    EXPECT_EQ(session.gesture.reticuleX, 420);
    EXPECT_EQ(session.gesture.reticuleY, 410);
    EXPECT_EQ(p.invalidations, 1);
}

TEST_F(GesturesTest, PointerOverARadialGridRayBeeps) {
    // The ray is recognised by the colour of the surface pixel under the pointer, and the match
    // has to be exact: a difference of 1 in one component stays silent.
    SetRadialGridColour(session, Rgb(178, 178, 178));
    SetPixel(session.surface, 400, 200, Rgb(178, 178, 178));
    SetPixel(session.surface, 401, 200, Rgb(178, 178, 179));
    OnPointerMove(session, 401, 200);
    EXPECT_TRUE(p.beeps.empty());
    OnPointerMove(session, 400, 200);
    EXPECT_EQ(p.beeps, (std::vector<unsigned>{platform::kMbIconExclamation}));
}

TEST_F(GesturesTest, CtrlClickLooksUpThePointForTheDialog) {
    GiveRow();
    // Point 3 is at 100 + 40 * 3 = 220. The press grabs it, so the count stays at 8 and the lookup
    // finds the same point.
    Click(220, 300, false, true);  // point 3
    EXPECT_EQ(session.gesture.pointUnderPointer, 3);
    EXPECT_EQ(ActiveDrawing(session.store).count, 8);

    // Away from points the click appends first, and the new point is the one looked up.
    Click(500, 100, false, true);
    EXPECT_EQ(ActiveDrawing(session.store).count, 9);
    EXPECT_EQ(session.gesture.pointUnderPointer, 8);
}

}  // namespace
}  // namespace vf
