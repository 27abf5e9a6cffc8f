// The picture step of the paint: the displayed picture behind the grids and drawings.
#pragma once

#include <cstdint>

#include "model/picture.h"
#include "render/surface.h"

namespace vf {

struct PictureArea {
    int clientWidth = 0, clientHeight = 0;
    int topMargin = 0, bottomMargin = 0;  // rows under the toolbar and above the status bar
    bool fit = false;                     // "Zoom BMP"
    // The view. At zoom 1 the picture pins the model origin to (1, top margin), so the
    // offsets are not read there; at other zooms the picture follows the origin they place.
    float zoom = 1.0f;
    int offsetX = 1, offsetY = 0;  // window pixels at zoom 1
};

// Where the paint puts the picture, in window pixels, window pixel x covering [x, x + 1):
// the picture's top-left corner and the window pixels per picture pixel across and down.
// Window pixel (x, y) shows the picture position ((x + 0.5 - left) / scaleX - 0.5,
// (y + 0.5 - top) / scaleY - 0.5) (PictureFromWindow); at zoom 1 the corner is a whole
// pixel and the rectangle width x height is the blit's.
struct PicturePlacement {
    double left = 1;  // the top-left corner
    double top = 0;
    // The zoom times width / picture width and height / picture height; the zoom alone when
    // nothing is painted, so that positions through the placement stay finite.
    double scaleX = 1;
    double scaleY = 1;
    int width = 0;  // the size at zoom 1; nothing is painted unless both are above 0
    int height = 0;
};

// At zoom 1: the picture's top-left corner at (1, top margin), at its own size, or when
// fitted in the free area keeping its proportion: the window's width, or its height less the
// top margin twice and the bottom margin once, whichever the proportion allows, the other
// size truncated toward zero (and held to +-2^30, so that a tall, thin picture in a window
// too small to fit it cannot overflow).
// At zoom z: that picture scaled by z about the model origin, so that the picture position
// under a model point stays under it: a picture pixel's centre lies where the drawings put
// the model point of its centre, z x (offset + point / 1000).
PicturePlacement PlacePicture(const MonoBitmap& picture, const PictureArea& area);

// The erased surface with the picture at a zoom other than 1, as the last paint made it:
// the next paint copies it while the picture and where it goes stay the same.
struct ScaledPictureCache {
    Surface layer;  // no pixels: nothing kept
    PicturePlacement placement;
    Colour background = kWhite;
    const MonoBitmap* picture = nullptr;
    const std::uint8_t* pixels = nullptr;  // the picture's black pixels when it was made
};
// Drops what the cache keeps: the picture it was made from changed.
void ForgetScaledPicture(ScaledPictureCache& cache);

// ANDs the picture onto the surface where PlacePicture puts it.
void PaintPicture(Surface& surface, const MonoBitmap& picture, const PictureArea& area);
// Erases the surface to `background` and paints the picture as PaintPicture does, in one
// pass over the rows.
void EraseAndPaintPicture(Surface& surface, Colour background, const MonoBitmap& picture,
                          const PictureArea& area);
// The same pixels, at a zoom other than 1 copied from the cache when it holds them, else made
// there first. At zoom 1 the cache is not needed and is emptied.
void EraseAndPaintPicture(Surface& surface, Colour background, const MonoBitmap& picture,
                          const PictureArea& area, ScaledPictureCache& cache);

}  // namespace vf
