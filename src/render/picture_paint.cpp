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

struct Placement {
    int x, y, width, height;
};

Placement Place(const MonoBitmap& picture, const PictureArea& area) {
    const int top = area.topMargin;
    int width = picture.width;
    int height = picture.height;
    if (area.fit && width > 0 && height > 0) {
        const int freeHeight = area.clientHeight - top - area.bottomMargin;
        // The fitting height leaves the top margin once more below the picture.
        const int fitHeight = freeHeight - top;
        const double p = static_cast<double>(width) / height;
        const double q = static_cast<double>(area.clientWidth) / fitHeight;
        if (p > q) {
            width = area.clientWidth;
            height = TruncatedSize(area.clientWidth / p);
        } else {
            height = fitHeight;
            width = TruncatedSize(fitHeight * p);
        }
    }
    return {1, top, width, height};
}

}  // namespace

void PaintPicture(Surface& surface, const MonoBitmap& picture, const PictureArea& area) {
    const Placement p = Place(picture, area);
    StretchAndBlit(surface, picture, p.x, p.y, p.width, p.height);
}

void EraseAndPaintPicture(Surface& surface, Colour background, const MonoBitmap& picture,
                          const PictureArea& area) {
    const Placement p = Place(picture, area);
    FillAndStretchAndBlit(surface, background, picture, p.x, p.y, p.width, p.height);
}

}  // namespace vf
