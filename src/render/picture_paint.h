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

// Where the paint puts the picture, in window pixels: the rectangle it is stretched onto
// and the window pixels per picture pixel across and down. Destination pixel (x, y) of the
// rectangle shows picture pixel ((x - left) / scaleX, (y - top) / scaleY), truncated.
struct PicturePlacement {
    int left = 1;  // the top-left corner
    int top = 0;
    // width / picture width and height / picture height; 1 when nothing is painted, so that
    // positions through the placement stay finite.
    double scaleX = 1;
    double scaleY = 1;
    int width = 0;  // nothing is painted unless both are above 0
    int height = 0;
};

// The picture's top-left corner at (1, top margin), at its own size, or when fitted in the
// free area keeping its proportion: the window's width, or its height less the top margin
// twice and the bottom margin once, whichever the proportion allows, the other size
// truncated toward zero (and held to +-2^30, so that a tall, thin picture in a window too
// small to fit it cannot overflow).
PicturePlacement PlacePicture(const MonoBitmap& picture, const PictureArea& area);

// ANDs the picture onto the surface where PlacePicture puts it.
void PaintPicture(Surface& surface, const MonoBitmap& picture, const PictureArea& area);
// Erases the surface to `background` and paints the picture as PaintPicture does, in one
// pass over the rows.
void EraseAndPaintPicture(Surface& surface, Colour background, const MonoBitmap& picture,
                          const PictureArea& area);

}  // namespace vf
