// The paint event of the main window. It runs in two steps:
//   1. PrepareForPaint makes every change that the paint's rules make to the program's
//      state (the picture pins the origin, the first plain paint places it, the radial
//      grid's ray count and pen, the thinning of the drawings, the chord end) and gathers
//      what is to be drawn into a plan;
//   2. PaintPlanned draws the plan with the painters of render/, which change nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/drawing_paint.h"
#include "render/grids.h"
#include "render/picture_paint.h"
#include "render/surface.h"

namespace vf {

struct Session;

// What the paint remembers between paints.
struct PaintCache {
    // Largest model x of both drawings at the last paint that had points, and its
    // single-precision copy that the readout divides by.
    std::int32_t chordEnd = 0;
    float chordEndCopy = 0.0f;
    // The radial grid's pen takes the colour once, at window creation (at the first paint if
    // the window was never created): a colour chosen later shows on the grid only from the
    // next start, while the pointer beep follows it at once.
    Colour radialGridPenColour = kNoColour;  // kNoColour: pen not made yet
    // Drawing #1 as it was drawn, when the thinning before Drawing #2 changed it afterwards:
    // the scene of the last paint points at it.
    Drawing firstAsDrawn;
};
// The radial grid's pen, made with the window from the radial grid colour.
void MakeRadialGridPen(Session& s);

struct PaintPlan {
    int width = 0, height = 0;  // client size
    const MonoBitmap* picture = nullptr;
    PictureArea pictureArea;
    bool aids = false;       // grids and axis lines (not in plain view)
    ViewTransform gridView;  // the square grid is drawn before the origin is placed
    int gridChoice = 0;
    std::optional<RadialGridScene> radialGrid;
    ViewTransform axisView;
    std::int32_t axisChordEnd = 0;  // the chord end of the paint before
    DrawingsScene drawings;
};

PaintPlan PrepareForPaint(Session& s);
void PaintPlanned(Surface& surface, const PaintPlan& plan);
// The platform's erase to white and the paint together: the pixels of Fill(surface, kWhite)
// then PaintPlanned, with the erase and the picture written in one pass.
void EraseAndPaintPlanned(Surface& surface, const PaintPlan& plan);
// The paint event with its erase: EraseAndPaintPlanned(surface, PrepareForPaint()).
void EraseAndPaint(Session& s, Surface& surface);

// The pieces of the first step, each making its own changes.
// With a picture displayed: pins the model origin to (1, top margin); the picture's area.
std::optional<PictureArea> PreparePicture(Session& s);
// The ray count (read while its working copy is 0) and the pen (made at the first paint
// when the window never made it).
RadialGridScene PrepareRadialGrid(Session& s);
// Thins the drawings before each one is drawn (a thinning that removed nothing is not run
// again) and updates the chord end; reads "Taille_Croix" and the six colours.
DrawingsScene PrepareDrawings(Session& s);

// The colours of Drawing #1 and Drawing #2 as the paint reads them: the six settings in the
// paint's order, an absent one taking the colour read before it.
std::array<DrawingColours, 2> ReadDrawingColours();

// The thinning of a paint on both drawings, with the suppression of useless points as set.
// No snapshot, no modified flag, the current point index is left as it is.
void ThinDrawings(Session& s);

}  // namespace vf
