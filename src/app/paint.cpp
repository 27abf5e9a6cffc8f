/*
 * Prepares a repaint as a plan and then draws from it: the picture, the grids and axis lines, the
 * drawings on top. The state changes belong to the preparation: it thins the drawings, moves the
 * view origin and updates the chord end and pen colour in the paint cache. The painters take just
 * the surface and the plan. The plan points into the session's picture and drawings, so it must be
 * painted before either is changed or replaced.
 */
#include "app/paint.h"

#include <algorithm>

#include "app/document.h"
#include "app/frame.h"
#include "app/interaction.h"
#include "app/main_window.h"
#include "app/preferences.h"
#include "app/session.h"
#include "app/view_toggles.h"
#include "model/drawing_store.h"
#include "model/thinning.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

// Works on both drawings whichever one is about to be drawn; PrepareDrawings uses the result to
// decide whether another pass is needed.
bool Thin(Session& s) {
    return ThinDrawings(DrawingNumber(s.store, 1), DrawingNumber(s.store, 2),
                        s.prefs.suppressUseless);
}

// Raises a running maximum, so the caller clears it first and then calls this for each drawing.
// Starting from 0, points at x = -5 and x = 120 leave 120, and a drawing wholly left of 0 leaves
// 0.
void ExtendChordEnd(Session& s, const Drawing& d) {
    PaintCache& cache = s.paint;
    for (int i = 0; i < d.count; ++i) cache.chordEnd = std::max(cache.chordEnd, d.points[i].x);
    cache.chordEndCopy = static_cast<float>(cache.chordEnd);
}

}  // namespace

// The colour is cached, so a changed preference shows only after this has run again.
void MakeRadialGridPen(Session& s) { s.paint.radialGridPenColour = s.prefs.radialGridColour; }

void ThinDrawings(Session& s) { Thin(s); }

std::array<DrawingColours, 2> ReadDrawingColours() {
    using namespace settings;
    // The names alternate between the drawings: even indices are Drawing #1's, odd ones Drawing
    // #2's.
    const auto c = ReadColourChain<6>({kEndColour1.name, kEndColour2.name, kPointColour1.name,
                                       kPointColour2.name, kLineColour1.name, kLineColour2.name});
    return {{{c[0], c[2], c[4]}, {c[1], c[3], c[5]}}};
}

std::optional<PictureArea> PreparePicture(Session& s) {
    if (!s.doc.picture) return std::nullopt;
    // While a picture is loaded, every preparation puts the origin back here, overriding any
    // panning.
    s.view.offsetX = 1;
    s.view.offsetY = TopMargin(s);
    return PictureArea{s.frame.clientWidth, s.frame.clientHeight, TopMargin(s), BottomMargin(s),
                       s.toggles.fitMode};
}

RadialGridScene PrepareRadialGrid(Session& s) {
    RadialGridScene grid;
    grid.rayCount = RadialRayCount(s);
    PaintCache& cache = s.paint;
    if (cache.radialGridPenColour == kNoColour) MakeRadialGridPen(s);
    grid.colour = cache.radialGridPenColour;
    grid.originX = s.prefs.radialGridX;
    grid.originY = s.prefs.radialGridY;
    grid.clientHeight = s.frame.clientHeight;
    return grid;
}

DrawingsScene PrepareDrawings(Session& s) {
    DrawingsScene scene;
    // A hand-edited size must not overflow the pixel arithmetic.
    scene.crossSize = std::clamp(ReadSettingInt(settings::kCrossSize), -100000, 100000);
    const auto colours = ReadDrawingColours();
    scene.colours[0] = colours[0];
    scene.colours[1] = colours[1];

    Drawing& first = DrawingNumber(s.store, 1);
    Drawing& second = DrawingNumber(s.store, 2);
    // With both drawings empty the previous chord end is kept.
    if (first.count > 0 || second.count > 0) s.paint.chordEnd = 0;
    // Thinning acts on both drawings, before each one is drawn.
    bool thinningMayChange = true;
    if (first.count > 0) {
        // A false result here spares the second pass below. With Drawing #1 empty the flag stays
        // true, so Drawing #2 is still thinned.
        thinningMayChange = Thin(s);
        scene.drawings[0] = &first;
        ExtendChordEnd(s, first);
    }
    if (second.count > 0) {
        if (thinningMayChange) {
            if (scene.drawings[0]) {
                // Drawing #1 is drawn as it was before this second thinning.
                s.paint.firstAsDrawn = first;
                scene.drawings[0] = &s.paint.firstAsDrawn;
            }
            thinningMayChange = Thin(s);
        }
        scene.drawings[1] = &second;
        ExtendChordEnd(s, second);
    }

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

PaintPlan PrepareForPaint(Session& s) {
    PaintPlan plan;
    plan.width = s.frame.clientWidth;
    plan.height = s.frame.clientHeight;
    // Comes before the views are copied below, because it may move the origin they hold.
    if (const auto area = PreparePicture(s)) {
        plan.picture = &*s.doc.picture;
        plan.pictureArea = *area;
    }
    plan.aids = !s.toggles.plainView;
    if (plan.aids) {
        plan.gridView = s.view;
        plan.gridChoice = s.toggles.gridChoice;
        if (s.toggles.radialGridShown) plan.radialGrid = PrepareRadialGrid(s);
        // An offset of -1 stands for mid-height: a client height of 600 gives 300. The square
        // grid's view was copied before this, the axis view after it.
        if (s.view.offsetY == -1) s.view.offsetY = plan.height / 2;
        plan.axisView = s.view;
        // Read before PrepareDrawings recomputes it, so the axis lines use the chord end left by
        // the preceding preparation.
        plan.axisChordEnd = s.paint.chordEnd;
    }
    plan.drawings = PrepareDrawings(s);
    return plan;
}

namespace {

// Everything the plan draws over the picture.
void PaintOverPicture(Surface& surface, const PaintPlan& plan) {
    if (plan.aids) {
        PaintSquareGrid(surface, plan.gridView, plan.gridChoice, plan.width, plan.height);
        if (plan.radialGrid) PaintRadialGrid(surface, *plan.radialGrid);
        PaintAxisLines(surface, plan.axisView, plan.width, plan.height, plan.axisChordEnd);
    }
    PaintDrawings(surface, plan.drawings);
}

}  // namespace

void PaintPlanned(Surface& surface, const PaintPlan& plan) {
    if (plan.picture) PaintPicture(surface, *plan.picture, plan.pictureArea);
    PaintOverPicture(surface, plan);
}

void EraseAndPaintPlanned(Surface& surface, const PaintPlan& plan) {
    if (plan.picture) {
        // The picture painter is given the background colour and does the erasing itself; without
        // a picture the whole surface is filled.
        EraseAndPaintPicture(surface, kWhite, *plan.picture, plan.pictureArea);
    } else {
        Fill(surface, kWhite);
    }
    PaintOverPicture(surface, plan);
}

// Expects a surface already erased to white, unlike EraseAndPaint.
void OnPaint(Session& s, Surface& surface) { PaintPlanned(surface, PrepareForPaint(s)); }

void EraseAndPaint(Session& s, Surface& surface) {
    EraseAndPaintPlanned(surface, PrepareForPaint(s));
}

}  // namespace vf
