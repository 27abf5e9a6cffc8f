#include "render/pick_marks.h"

#include <cmath>

namespace vf {

void PaintPickMarks(Surface& surface, const PicturePlacement& placement,
                    std::span<const PicturePoint> points) {
    for (const PicturePoint& p : points) {
        // The window pixel whose centre shows the point: the inverse of PictureFromWindow.
        const double wx = std::round(placement.left + (p.x + 0.5) * placement.scaleX - 0.5);
        const double wy = std::round(placement.top + (p.y + 0.5) * placement.scaleY - 0.5);
        if (!(std::fabs(wx) < 1e9) || !(std::fabs(wy) < 1e9)) continue;
        const int x = static_cast<int>(wx);
        const int y = static_cast<int>(wy);
        for (int d = kPickMarkGap; d <= kPickMarkReach; ++d) {
            // Thin near the point, so that the ink under it stays in sight; bold outside.
            const int side = d >= kPickMarkBold ? 1 : 0;
            for (int t = -side; t <= side; ++t) {
                SetPixel(surface, x - d, y + t, kPickMarkColour);
                SetPixel(surface, x + d, y + t, kPickMarkColour);
                SetPixel(surface, x + t, y - d, kPickMarkColour);
                SetPixel(surface, x + t, y + d, kPickMarkColour);
            }
        }
    }
}

}  // namespace vf
