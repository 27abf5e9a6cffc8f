#include "render/picture_paint.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/view_transform.h"
#include "recognition/picture.h"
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

void PaintPicture(Surface& surface) {
    const std::optional<MonoBitmap>& picture = Picture().displayed;
    if (!picture) return;
    const MainWindowState& m = Main();
    const int top = TopMargin();
    View().offsetX = 1;
    View().offsetY = top;

    int width = picture->width;
    int height = picture->height;
    if (m.fitMode && width > 0 && height > 0) {
        const int freeHeight = m.clientHeight - top - BottomMargin();
        // The fitting height leaves the top margin once more below the picture.
        const int fitHeight = freeHeight - top;
        const double p = static_cast<double>(width) / height;
        const double q = static_cast<double>(m.clientWidth) / fitHeight;
        if (p > q) {
            width = m.clientWidth;
            height = TruncatedSize(m.clientWidth / p);
        } else {
            height = fitHeight;
            width = TruncatedSize(fitHeight * p);
        }
    }
    StretchAndBlit(surface, *picture, 1, top, width, height);
}

}  // namespace vf
