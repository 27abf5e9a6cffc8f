// The picture step of the paint: the displayed picture behind the grids and drawings.
#pragma once

#include "model/picture.h"
#include "render/surface.h"

namespace vf {

struct PictureArea {
    int clientWidth = 0, clientHeight = 0;
    int topMargin = 0, bottomMargin = 0;  // rows under the toolbar and above the status bar
    bool fit = false;                     // "Zoom BMP"
};

// ANDs the picture onto the surface with its top-left corner at (1, top margin), at its own
// size, or when fitted in the free area keeping its proportion (sizes truncated).
void PaintPicture(Surface& surface, const MonoBitmap& picture, const PictureArea& area);
// Erases the surface to `background` and paints the picture as PaintPicture does, in one
// pass over the rows.
void EraseAndPaintPicture(Surface& surface, Colour background, const MonoBitmap& picture,
                          const PictureArea& area);

}  // namespace vf
