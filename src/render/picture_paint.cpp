/*
 * Works out where the picture lands in the window and paints it there. Every paint starts from the
 * same placement and splits on the zoom: at exactly 1 a stretch blit draws at a whole-pixel
 * corner, while at other zooms the scaled painter takes the fractional placement. The cached
 * variant keeps that scaled result in a layer the size of the surface and copies it for as long as
 * its inputs match.
 */
#include "render/picture_paint.h"

#include <algorithm>

#include "render/surface.h"
#include "render/zoomed_picture.h"

namespace vf {
namespace {

// Truncated toward zero; a tall, thin picture in a window too small to fit it must not
// overflow.
int TruncatedSize(double size) {
    // Clamped before the cast, as converting a double beyond the range of int is undefined.
    constexpr double kLargest = 1 << 30;
    return static_cast<int>(std::clamp(size, -kLargest, kLargest));
}

}  // namespace

PicturePlacement PlacePicture(const MonoBitmap& picture, const PictureArea& area) {
    PicturePlacement placement;
    placement.left = 1;
    placement.top = area.topMargin;
    placement.width = picture.width;
    placement.height = picture.height;
    if (area.fit && picture.width > 0 && picture.height > 0) {
        const int freeHeight = area.clientHeight - area.topMargin - area.bottomMargin;
        // The fitting height leaves the top margin once more below the picture.
        const int fitHeight = freeHeight - area.topMargin;
        const double p = static_cast<double>(picture.width) / picture.height;
        const double q = static_cast<double>(area.clientWidth) / fitHeight;
        // With a client width of 800 and a fitHeight of 520, q is about 1.54: a 1000 x 500 picture
        // (p = 2) takes the width and becomes 800 x 400, while a square one takes the height and
        // becomes 520 x 520.
        if (p > q) {
            placement.width = area.clientWidth;
            placement.height = TruncatedSize(area.clientWidth / p);
        } else {
            placement.height = fitHeight;
            placement.width = TruncatedSize(fitHeight * p);
        }
    }
    if (placement.width > 0 && placement.height > 0) {
        // Taken from the truncated size, so the two can differ slightly: 1000 x 333 fitted to a
        // width of 800 becomes 800 x 266, with scales of 0.8 and about 0.799.
        placement.scaleX = static_cast<double>(placement.width) / picture.width;
        placement.scaleY = static_cast<double>(placement.height) / picture.height;
    }
    if (area.zoom != 1.0f) {
        // Window = zoom x (offset + model / 1000), with the centre of window pixel x at
        // x + 0.5 and model point 1000 i at the centre of picture pixel i.
        const double z = area.zoom;
        // Replaces the corner set from the margin. With z = 2, offsetX = 10 and the picture at its
        // own size, left is 19.5 and the centre of picture pixel 0 falls at 19.5 + 0.5 x 2 = 20.5,
        // the centre of window pixel 20.
        placement.left = z * (area.offsetX - 0.5) + 0.5;
        placement.top = z * (area.offsetY - 0.5) + 0.5;
        placement.scaleX *= z;
        placement.scaleY *= z;
    }
    return placement;
}

void PaintPicture(Surface& surface, const MonoBitmap& picture, const PictureArea& area) {
    const PicturePlacement p = PlacePicture(picture, area);
    if (area.zoom != 1.0f) {
        PaintScaledPicture(surface, picture, p, std::nullopt);
        return;
    }
    StretchAndBlit(surface, picture, static_cast<int>(p.left), static_cast<int>(p.top), p.width,
                   p.height);
}

void EraseAndPaintPicture(Surface& surface, Colour background, const MonoBitmap& picture,
                          const PictureArea& area) {
    const PicturePlacement p = PlacePicture(picture, area);
    if (area.zoom != 1.0f) {
        PaintScaledPicture(surface, picture, p, background);
        return;
    }
    FillAndStretchAndBlit(surface, background, picture, static_cast<int>(p.left),
                          static_cast<int>(p.top), p.width, p.height);
}

void ForgetScaledPicture(ScaledPictureCache& cache) { cache = ScaledPictureCache{}; }

void EraseAndPaintPicture(Surface& surface, Colour background, const MonoBitmap& picture,
                          const PictureArea& area, ScaledPictureCache& cache) {
    if (area.zoom == 1.0f) {
        if (!cache.layer.pixels.empty()) ForgetScaledPicture(cache);
        EraseAndPaintPicture(surface, background, picture, area);
        return;
    }
    const PicturePlacement p = PlacePicture(picture, area);
    const PicturePlacement& q = cache.placement;
    // Exact comparison works because equal inputs give an equal placement. Pixels edited in place
    // leave both pointers the same and go unnoticed here, so ForgetScaledPicture has to be called
    // after such a change.
    const bool kept = !cache.layer.pixels.empty() && cache.layer.width == surface.width &&
                      cache.layer.height == surface.height && cache.background == background &&
                      cache.picture == &picture && cache.pixels == picture.black.data() &&
                      q.left == p.left && q.top == p.top && q.scaleX == p.scaleX &&
                      q.scaleY == p.scaleY && q.width == p.width && q.height == p.height;
    if (!kept) {
        if (cache.layer.width != surface.width || cache.layer.height != surface.height)
            Resize(cache.layer, surface.width, surface.height);
        PaintScaledPicture(cache.layer, picture, p, background);
        cache.placement = p;
        cache.background = background;
        cache.picture = &picture;
        cache.pixels = picture.black.data();
    }
    // Replaces the surface's pixels whether or not the layer was just remade, so anything to be
    // seen over the picture has to be drawn afterwards.
    std::copy(cache.layer.pixels.begin(), cache.layer.pixels.end(), surface.pixels.begin());
}

}  // namespace vf
