/*
 * Brings the session into the state the display shows, then draws that state. SettleDisplay runs
 * the rules, which may move the view's origin, thin the drawings and refill s.paint. PlanPaint
 * then takes the session as const and gathers sizes, views, colours and pointers into a PaintPlan,
 * from which the painters work. Settling has to come first, since the plan takes the pen colour,
 * the ray count and the chord end as it finds them. Painting goes from back to front: white,
 * picture, grids and axis lines, drawings, pick marks, hot-wire panel.
 */
#include "app/session/paint.h"

#include <algorithm>

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "model/drawing_store.h"
#include "model/thinning.h"
#include "platform/platform.h"
#include "render/pick_marks.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

// Passes on the result of the thinning, which SettleDrawings uses to decide whether a second run
// can still change anything.
bool Thin(Session& s) {
    return ThinDrawings(DrawingNumber(s.store, 1), DrawingNumber(s.store, 2),
                        s.prefs.suppressUseless);
}

// Only raises the chord end, so SettleDrawings zeroes it first. Points at x 120 and 340 in Drawing
// #1 and 300 in Drawing #2 give 340; points all left of 0 leave it at 0.
void ExtendChordEnd(Session& s, const Drawing& d) {
    PaintCache& cache = s.paint;
    for (int i = 0; i < d.count; ++i) cache.chordEnd = std::max(cache.chordEnd, d.points[i].x);
    cache.chordEndCopy = static_cast<float>(cache.chordEnd);
}

}  // namespace

void MakeRadialGridPen(Session& s) { s.paint.radialGridPenColour = s.prefs.radialGridColour; }

void ThinDrawings(Session& s) { Thin(s); }

std::array<DrawingColours, 2> ReadDrawingColours() {
    using namespace settings;
    // The order of the names matters, because the fallback crosses from one drawing to the other:
    // without kPointColour1, c[2] takes c[1], the end colour of Drawing #2.
    const auto c = ReadColourChain<6>({kEndColour1.name, kEndColour2.name, kPointColour1.name,
                                       kPointColour2.name, kLineColour1.name, kLineColour2.name});
    return {{{c[0], c[2], c[4]}, {c[1], c[3], c[5]}}};
}

void RequestRepaint(Session& s) {
    s.paint.settleDue = true;
    platform::InvalidateClient();
}

bool PictureHoldsOrigin(const Session& s, float zoom) {
    return s.doc.picture.has_value() && zoom == 1.0f;
}

void SettlePicture(Session& s) {
    // Leaves before the flag is cleared, so a replacement noted while no picture is open still
    // pins the origin when the next one appears.
    if (!s.doc.picture) return;
    const bool pin = PictureHoldsOrigin(s, s.view.zoom) || s.paint.pictureReplaced;
    s.paint.pictureReplaced = false;
    if (!pin) return;
    s.view.offsetX = 1;
    s.view.offsetY = TopMargin(s);
}

void NotePictureReplaced(Session& s) {
    s.paint.pictureReplaced = true;
    ForgetScaledPicture(s.paint.scaledPicture);
}

void SettleRadialGrid(Session& s) {
    // Called for its effect: it fills the working copy, which RadialGridSceneOf reads directly
    // from a const session.
    RadialRayCount(s);
    if (s.paint.radialGridPenColour == kNoColour) MakeRadialGridPen(s);
}

void SettleDrawings(Session& s) {
    Drawing& first = DrawingNumber(s.store, 1);
    Drawing& second = DrawingNumber(s.store, 2);
    // With both drawings empty the former chord end stays.
    if (first.count > 0 || second.count > 0) s.paint.chordEnd = 0;
    s.paint.firstShownAsBefore = false;
    // Thinning acts on both drawings, before each one is shown.
    bool thinningMayChange = true;
    if (first.count > 0) {
        thinningMayChange = Thin(s);
        ExtendChordEnd(s, first);
    }
    if (second.count > 0) {
        // Still true when Drawing #1 is empty, so Drawing #2 gets its thinning here.
        if (thinningMayChange) {
            if (first.count > 0) {
                // Drawing #1 is shown as it was before this second thinning.
                s.paint.firstAsShown = first;
                s.paint.firstShownAsBefore = true;
            }
            Thin(s);
        }
        ExtendChordEnd(s, second);
    }
}

void SettleDisplayNow(Session& s) {
    s.paint.settleDue = true;
    SettleDisplay(s);
}

void SettleDisplay(Session& s) {
    if (!s.paint.settleDue) return;
    s.paint.settleDue = false;
    SettlePicture(s);
    if (!s.toggles.plainView) {
        // Taken after the picture may have pinned the origin but before the -1 below is replaced.
        // With a client height of 600 the view moves to 300 while the square grid keeps -1 for
        // this paint.
        s.paint.gridView = s.view;
        if (s.toggles.radialGridShown) SettleRadialGrid(s);
        if (s.view.offsetY == -1) s.view.offsetY = s.frame.clientHeight / 2;
        // Must precede SettleDrawings, which renews chordEnd; after it, the axis line would no
        // longer lag one settling behind.
        s.paint.axisChordEnd = s.paint.chordEnd;
    }
    SettleDrawings(s);
    // Comes last, so that the cut is judged against the drawings as thinned.
    if (s.paint.hotWirePreview && !ShownHotWireCut(s)) s.paint.hotWirePreview.reset();
}

std::optional<PictureArea> PictureAreaOf(const Session& s) {
    // PlanPaint and PicturePointAt both take the area from here, so a click maps to the picture
    // point that is painted under it.
    if (!s.doc.picture) return std::nullopt;
    PictureArea area{s.frame.clientWidth, s.frame.clientHeight, TopMargin(s), BottomMargin(s),
                     s.toggles.fitMode};
    area.zoom = s.view.zoom;
    area.offsetX = s.view.offsetX;
    area.offsetY = s.view.offsetY;
    return area;
}

RadialGridScene RadialGridSceneOf(const Session& s) {
    RadialGridScene grid;
    grid.rayCount = s.prefs.radialRayCount;
    // The pen's colour, not the preference, which may have changed since the pen was made.
    grid.colour = s.paint.radialGridPenColour;
    grid.originX = s.prefs.radialGridX;
    grid.originY = s.prefs.radialGridY;
    grid.clientHeight = s.frame.clientHeight;
    return grid;
}

DrawingsScene DrawingsSceneOf(const Session& s) {
    DrawingsScene scene;
    scene.crossSize = ReadSettingInt(settings::kCrossSize);  // held to its range by the store
    const auto colours = ReadDrawingColours();
    scene.colours[0] = colours[0];
    scene.colours[1] = colours[1];
    const Drawing& first = DrawingNumber(s.store, 1);
    const Drawing& second = DrawingNumber(s.store, 2);
    if (first.count > 0)
        scene.drawings[0] = s.paint.firstShownAsBefore ? &s.paint.firstAsShown : &first;
    // The scene holds pointers, not copies: the session must stay in place and unchanged while the
    // scene is in use.
    if (second.count > 0) scene.drawings[1] = &second;
    scene.view = s.view;
    scene.currentPoint = s.store.currentPoint;
    scene.plainView = s.toggles.plainView;
    scene.reticule = s.toggles.reticule;
    scene.reticuleX = s.gesture.reticuleX;
    scene.reticuleY = s.gesture.reticuleY;
    scene.width = s.frame.clientWidth;
    scene.height = s.frame.clientHeight;
    return scene;
}

PaintPlan PlanPaint(const Session& s) {
    PaintPlan plan;
    plan.width = s.frame.clientWidth;
    plan.height = s.frame.clientHeight;
    if (const auto area = PictureAreaOf(s)) {
        plan.picture = &*s.doc.picture;
        plan.pictureArea = *area;
    }
    plan.aids = !s.toggles.plainView;
    if (plan.aids) {
        plan.gridView = s.paint.gridView;
        plan.gridStep = GridStep(s.toggles.gridChoice);
        if (s.toggles.radialGridShown) plan.radialGrid = RadialGridSceneOf(s);
        // The axis lines follow the current view, unlike the square grid, which uses the one saved
        // by SettleDisplay.
        plan.axisView = s.view;
        plan.axisChordEnd = s.paint.axisChordEnd;
    }
    plan.drawings = DrawingsSceneOf(s);
    if (plan.picture && !s.gesture.pick.points.empty()) {
        // A view of the pick's own vector, so adding or clearing points makes it invalid; the plan
        // has to be drawn before that.
        plan.pickMarks = s.gesture.pick.points;
        plan.pickPlacement = PlacePicture(*plan.picture, plan.pictureArea);
    }
    plan.hotWireCut = ShownHotWireCut(s);
    plan.hotWireRect = HotWirePreviewRect(plan.width, plan.height);
    return plan;
}

namespace {

// The cut on white inside a black frame, so that it reads over drawings and picture alike.
void PaintHotWirePanel(Surface& surface, const PreviewRect& r, const HotWireCut& cut) {
    // Clips the white to the surface: a panel at x 500, 200 wide, on a surface of 640 gives runs
    // of 140 pixels.
    const int right = std::min(r.x + r.width, surface.width);
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, surface.height); ++y) {
        if (r.x < right) FillRun(&surface.pixels[y * surface.width + r.x], right - r.x, kWhite);
    }
    SelectPen(surface, Pen{PenStyle::Solid, 1, kBlack});
    // One stroke from the bottom left corner up the left side, then along the top.
    MoveTo(surface, r.x, r.y + r.height - 1);
    LineTo(surface, r.x, r.y);
    LineTo(surface, r.x + r.width, r.y);
    PaintHotWirePreview(surface, r, cut);
}

// Everything the plan draws over the picture.
void PaintOverPicture(Surface& surface, const PaintPlan& plan) {
    if (plan.aids) {
        PaintSquareGrid(surface, plan.gridView, plan.gridStep, plan.width, plan.height);
        if (plan.radialGrid) PaintRadialGrid(surface, *plan.radialGrid);
        PaintAxisLines(surface, plan.axisView, plan.width, plan.height, plan.axisChordEnd);
    }
    PaintDrawings(surface, plan.drawings);
    PaintPickMarks(surface, plan.pickPlacement, plan.pickMarks);
    if (plan.hotWireCut) PaintHotWirePanel(surface, plan.hotWireRect, *plan.hotWireCut);
}

}  // namespace

void PaintPlanned(Surface& surface, const PaintPlan& plan) {
    if (plan.picture) PaintPicture(surface, *plan.picture, plan.pictureArea);
    PaintOverPicture(surface, plan);
}

void EraseAndPaintPlanned(Surface& surface, const PaintPlan& plan) {
    if (plan.picture && plan.pictureCache) {
        EraseAndPaintPicture(surface, kWhite, *plan.picture, plan.pictureArea, *plan.pictureCache);
    } else if (plan.picture) {
        EraseAndPaintPicture(surface, kWhite, *plan.picture, plan.pictureArea);
    } else {
        Fill(surface, kWhite);
    }
    PaintOverPicture(surface, plan);
}

void EraseAndPaint(Session& s, Surface& surface) {
    PaintPlan plan = PlanPaint(s);
    // Set here because PlanPaint sees a const session and cannot hand out a cache that the painter
    // writes to.
    plan.pictureCache = &s.paint.scaledPicture;
    EraseAndPaintPlanned(surface, plan);
}

}  // namespace vf
