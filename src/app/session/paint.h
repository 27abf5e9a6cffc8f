// The paint of the main window, in two parts:
//   1. SettleDisplay makes the changes that the display's rules make to the program's state
//      (a picture pins the origin, the first plain display places it, the radial grid's ray
//      count and pen, the thinning of the drawings, the chord end). It runs once after the
//      state changed (RequestRepaint, or a setter of what the rules read, marks it due):
//      before the window's next paint, or before the command line writes.
//   2. The paint draws the state with the painters of render/ and changes nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "app/session/hot_wire_shown.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/drawing_paint.h"
#include "render/grids.h"
#include "render/picture_paint.h"
#include "render/surface.h"

namespace vf {

struct Session;

// What the display's rules keep between two settlings.
struct PaintCache {
    bool settleDue = true;  // the state changed since the last settling
    // Largest model x of both drawings at the last settling that had points, and its
    // single-precision copy that the readout divides by.
    std::int32_t chordEnd = 0;
    float chordEndCopy = 0.0f;
    // The axis line shows the chord end of the settling before.
    std::int32_t axisChordEnd = 0;
    // The square grid is drawn with the view as it was before the origin was placed.
    ViewTransform gridView;
    // The radial grid's pen takes the colour once, at window creation (at the first paint if
    // the window was never created): a colour chosen later shows on the grid only from the
    // next start, while the pointer beep follows it at once.
    Colour radialGridPenColour = kNoColour;  // kNoColour: pen not made yet
    // Drawing #1 as it is shown, when the thinning before Drawing #2 changed it afterwards.
    bool firstShownAsBefore = false;
    Drawing firstAsShown;
    // A picture was shown since the last settling: it pins the origin whatever the zoom.
    bool pictureReplaced = false;
    // The picture as the last paint at a zoom other than 1 scaled it.
    ScaledPictureCache scaledPicture;
    // The planned hot-wire cut shown over the drawings; dropped when they change.
    std::optional<HotWireShown> hotWirePreview;
};
// The radial grid's pen, made with the window from the radial grid colour.
void MakeRadialGridPen(Session& s);

// Marks the display's rules due and asks the platform for a repaint.
void RequestRepaint(Session& s);
// The display's rules, now; nothing when they are not due.
void SettleDisplay(Session& s);
// The display's rules made due and applied at once, as the window's next repaint applies them
// after a change: for the command line, which has no repaint.
void SettleDisplayNow(Session& s);
// The rules one by one, as SettleDisplay runs them (the tests of one painter use them).
// With a picture displayed at zoom 1, or just shown: pins the model origin to (1, top margin).
// At other zooms the picture follows the origin, which the wheel, the keys and the pans move.
void SettlePicture(Session& s);
// Whether a picture shown pins the origin at `zoom` (the picture's own zoom, 1), so that a pan
// or a zoom step to there would be undone by the next settling.
bool PictureHoldsOrigin(const Session& s, float zoom);
// The picture shown changed (replaced or closed): the next settling pins the origin to it
// and the scaled picture is made again.
void NotePictureReplaced(Session& s);
// The ray count (read while its working copy is 0) and the pen (made at the first paint
// when the window never made it).
void SettleRadialGrid(Session& s);
// Thins the drawings before each one is shown (a thinning that removed nothing is not run
// again) and updates the chord end.
void SettleDrawings(Session& s);

struct PaintPlan {
    int width = 0, height = 0;  // client size
    const MonoBitmap* picture = nullptr;
    PictureArea pictureArea;
    bool aids = false;  // grids and axis lines (not in plain view)
    ViewTransform gridView;
    int gridStep = 0;  // window pixels at zoom 1; 0: no square grid
    std::optional<RadialGridScene> radialGrid;
    ViewTransform axisView;
    std::int32_t axisChordEnd = 0;
    DrawingsScene drawings;
    // Where the paint keeps the picture it scaled; null: scaled again at each paint.
    ScaledPictureCache* pictureCache = nullptr;
    // The points picked so far on the picture, marked over everything.
    std::span<const PicturePoint> pickMarks;
    PicturePlacement pickPlacement;
    // The planned hot-wire cut, on a framed white panel over everything; null: none.
    const HotWireCut* hotWireCut = nullptr;
    PreviewRect hotWireRect;
};

// What the paint draws, from the state alone. The plan points into the session.
PaintPlan PlanPaint(const Session& s);
std::optional<PictureArea> PictureAreaOf(const Session& s);
RadialGridScene RadialGridSceneOf(const Session& s);
// Reads "Taille_Croix" and the six colours.
DrawingsScene DrawingsSceneOf(const Session& s);

void PaintPlanned(Surface& surface, const PaintPlan& plan);
// The platform's erase to white and the paint together: the pixels of Fill(surface, kWhite)
// then PaintPlanned, with the erase and the picture written in one pass.
void EraseAndPaintPlanned(Surface& surface, const PaintPlan& plan);
// EraseAndPaintPlanned(surface, PlanPaint(s)), with the session's scaled picture kept.
void EraseAndPaint(Session& s, Surface& surface);

// The colours of Drawing #1 and Drawing #2 as the paint reads them: the six settings in the
// paint's order, an absent one taking the colour read before it.
std::array<DrawingColours, 2> ReadDrawingColours();

// The thinning of a settling on both drawings, with the suppression of useless points as
// set. No snapshot, no modified flag, the current point index is left as it is.
void ThinDrawings(Session& s);

}  // namespace vf
