// The paint of the main window: picture, grids, both drawings with their point crosses, and
// the reticule. Everything is drawn again from the store, the view and the settings.
#pragma once

#include <array>
#include <cstdint>

#include "render/surface.h"

namespace vf {

// The mark and line colours of one drawing.
struct DrawingColours {
    Colour end = kBlack;
    Colour point = kBlack;
    Colour line = kBlack;
};
// The colours of Drawing #1 and Drawing #2 as the paint reads them: the six settings in the
// paint's order, an absent one taking the colour read before it.
std::array<DrawingColours, 2> ReadDrawingColours();

// The drawing pass: thins the store, draws both drawings (window pixels through the view
// transform), updates the chord end, then the reticule. Reads "Taille_Croix" and the six
// colours of the drawings at every call.
void PaintDrawings(Surface& surface);

// Removes repeated points from both drawings, then, with the suppression of useless points
// on, the points aligned with their neighbours. No snapshot, no modified flag, the current
// point index is left as it is.
void ThinDrawings();

// Whether the slope from point 0 to point 1 equals the slope from point 0 to point 2, each
// the double quotient dy / dx; a zero dx counts as the largest float value (so up and down
// are the same vertical direction).
bool SameSlope(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
               std::int32_t x2, std::int32_t y2);

// The chord end: largest model x of both drawings at the last paint that had points.
std::int32_t ChordEnd();
float ChordEndCopy();

}  // namespace vf
