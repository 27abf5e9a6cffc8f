/*
 * Painting runs in two steps: PrepareForPaint gathers document, view, preferences and toggles into
 * a PaintPlan, then PaintPlanned or EraseAndPaintPlanned draws it, picture first, then grids and
 * axis lines, then the drawings. Preparing is not read-only: it can move the view offsets, thin
 * the stored drawings and recompute the cached chord end. A plan points at the picture, the stored
 * drawings and the cached copy of the first one, so it must be drawn before these change or
 * another plan is prepared.
 */
#include "app/paint.h"

#include <algorithm>

#include "app/document.h"
#include "app/frame.h"
#include "app/interaction.h"
#include "app/main_window.h"
#include "app/preferences.h"
#include "app/view_toggles.h"
#include "model/drawing_store.h"
#include "model/thinning.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

struct CacheState {
    PaintCache cache;
    // Drawing #1 as it was drawn, when the thinning before Drawing #2 changed it afterwards.
    Drawing firstAsDrawn;
};

CacheState& State() {
    static CacheState state;
    return state;
}

bool Thin() { return ThinDrawings(DrawingNumber(1), DrawingNumber(2), Prefs().suppressUseless); }

// The end only grows here, so PrepareDrawings zeroes it first: from 0, drawings whose largest x
// are 120 and 95 give 120, and points that are all negative leave 0.
void ExtendChordEnd(const Drawing& d) {
    PaintCache& cache = State().cache;
    for (int i = 0; i < d.count; ++i) cache.chordEnd = std::max(cache.chordEnd, d.points[i].x);
    cache.chordEndCopy = static_cast<float>(cache.chordEnd);
}

}  // namespace

const PaintCache& LastPaint() { return State().cache; }
void ResetPaintCache() { State().cache = PaintCache{}; }
// PrepareRadialGrid reads the preference only while the cached colour is kNoColour; after a change
// of preference, this call brings in the new colour.
void MakeRadialGridPen() { State().cache.radialGridPenColour = Prefs().radialGridColour; }

void SetChordEnd(std::int32_t chordEnd) {
    State().cache.chordEnd = chordEnd;
    State().cache.chordEndCopy = static_cast<float>(chordEnd);
}

void ThinDrawings() { Thin(); }

std::array<DrawingColours, 2> ReadDrawingColours() {
    using namespace settings;
    // The names alternate between the drawings: even results go to the first and odd ones to the
    // second, each in the order end, point, line.
    const auto c = ReadColourChain<6>({kEndColour1.name, kEndColour2.name, kPointColour1.name,
                                       kPointColour2.name, kLineColour1.name, kLineColour2.name});
    return {{{c[0], c[2], c[4]}, {c[1], c[3], c[5]}}};
}

std::optional<PictureArea> PreparePicture() {
    if (!Doc().picture) return std::nullopt;
    View().offsetX = 1;
    View().offsetY = TopMargin();
    return PictureArea{Frame().clientWidth, Frame().clientHeight, TopMargin(), BottomMargin(),
                       Toggles().fitMode};
}

RadialGridScene PrepareRadialGrid() {
    RadialGridScene grid;
    grid.rayCount = RadialRayCount();
    PaintCache& cache = State().cache;
    if (cache.radialGridPenColour == kNoColour) MakeRadialGridPen();
    grid.colour = cache.radialGridPenColour;
    grid.originX = Prefs().radialGridX;
    grid.originY = Prefs().radialGridY;
    grid.clientHeight = Frame().clientHeight;
    return grid;
}

DrawingsScene PrepareDrawings() {
    DrawingsScene scene;
    // A hand-edited size must not overflow the pixel arithmetic.
    scene.crossSize = std::clamp(ReadSettingInt(settings::kCrossSize), -100000, 100000);
    const auto colours = ReadDrawingColours();
    scene.colours[0] = colours[0];
    scene.colours[1] = colours[1];

    Drawing& first = DrawingNumber(1);
    Drawing& second = DrawingNumber(2);
    // With both drawings empty the previous chord end stays in the cache.
    if (first.count > 0 || second.count > 0) State().cache.chordEnd = 0;
    // Thinning acts on both drawings, before each one is drawn.
    bool thinningMayChange = true;
    if (first.count > 0) {
        thinningMayChange = Thin();
        scene.drawings[0] = &first;
        ExtendChordEnd(first);
    }
    if (second.count > 0) {
        // An empty first drawing leaves the flag true, so the second still gets its thinning pass;
        // a first pass that returned false spares both the copy and the repeat.
        if (thinningMayChange) {
            if (scene.drawings[0]) {
                // Drawing #1 is drawn as it was before this second thinning.
                State().firstAsDrawn = first;
                scene.drawings[0] = &State().firstAsDrawn;
            }
            thinningMayChange = Thin();
        }
        scene.drawings[1] = &second;
        ExtendChordEnd(second);
    }

    scene.view = View();
    scene.currentPoint = Store().currentPoint;
    scene.plainView = Toggles().plainView;
    scene.reticule = Toggles().reticule;
    scene.reticuleX = Gesture().reticuleX;
    scene.reticuleY = Gesture().reticuleY;
    scene.width = Frame().clientWidth;
    scene.height = Frame().clientHeight;
    return scene;
}

PaintPlan PrepareForPaint() {
    PaintPlan plan;
    plan.width = Frame().clientWidth;
    plan.height = Frame().clientHeight;
    // PreparePicture also sets the view offsets, so it must run before View() is copied into the
    // plan.
    if (const auto area = PreparePicture()) {
        plan.picture = &*Doc().picture;
        plan.pictureArea = *area;
    }
    plan.aids = !Toggles().plainView;
    if (plan.aids) {
        plan.gridView = View();
        plan.gridChoice = Toggles().gridChoice;
        if (Toggles().radialGridShown) plan.radialGrid = PrepareRadialGrid();
        // An offset of -1 becomes the middle of the window, 300 for a height of 600. This has to
        // precede the copies of the view for the axis lines and the drawings.
        if (View().offsetY == -1) View().offsetY = plan.height / 2;
        plan.axisView = View();
        // Read before PrepareDrawings recomputes it, so the axis lines use the chord end that was
        // cached before this paint.
        plan.axisChordEnd = LastPaint().chordEnd;
    }
    plan.drawings = PrepareDrawings();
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

// Expects a surface already erased: without a picture, nothing here clears it.
void PaintPlanned(Surface& surface, const PaintPlan& plan) {
    if (plan.picture) PaintPicture(surface, *plan.picture, plan.pictureArea);
    PaintOverPicture(surface, plan);
}

void EraseAndPaintPlanned(Surface& surface, const PaintPlan& plan) {
    if (plan.picture) {
        EraseAndPaintPicture(surface, kWhite, *plan.picture, plan.pictureArea);
    } else {
        Fill(surface, kWhite);
    }
    PaintOverPicture(surface, plan);
}

void OnPaint(Surface& surface) { PaintPlanned(surface, PrepareForPaint()); }

void EraseAndPaint(Surface& surface) { EraseAndPaintPlanned(surface, PrepareForPaint()); }

}  // namespace vf
