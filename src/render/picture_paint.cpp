#include "render/picture_paint.h"

#include <algorithm>

#include "render/surface.h"

namespace vf {
namespace {

// Truncated toward zero; a tall, thin picture in a window too small to fit it must not
// overflow.
int TruncatedSize(double size) {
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
        if (p > q) {
            placement.width = area.clientWidth;
            placement.height = TruncatedSize(area.clientWidth / p);
        } else {
            placement.height = fitHeight;
            placement.width = TruncatedSize(fitHeight * p);
        }
    }
    if (placement.width > 0 && placement.height > 0) {
        placement.scaleX = static_cast<double>(placement.width) / picture.width;
        placement.scaleY = static_cast<double>(placement.height) / picture.height;
    }
    return placement;
}

void PaintPicture(Surface& surface, const MonoBitmap& picture, const PictureArea& area) {
    const PicturePlacement p = PlacePicture(picture, area);
    StretchAndBlit(surface, picture, p.left, p.top, p.width, p.height);
}

void EraseAndPaintPicture(Surface& surface, Colour background, const MonoBitmap& picture,
                          const PictureArea& area) {
    const PicturePlacement p = PlacePicture(picture, area);
    FillAndStretchAndBlit(surface, background, picture, p.left, p.top, p.width, p.height);
}

}  // namespace vf
