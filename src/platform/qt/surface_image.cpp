/*
 * Clips the requested area to the surface, then converts it one band at a time to Qt's pixel order
 * and paints each band before the next overwrites it. The caller owns the band image, so later
 * calls reuse it unless it is too small or in another format.
 */
#include "platform/qt/surface_image.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

#include "render/surface.h"

namespace platform::qt {
namespace {

// About 256 KB of pixels a band, at least one row.
constexpr int kBandPixels = 64 * 1024;

}  // namespace

QRect DrawSurface(QPainter& painter, const vf::Surface& surface, QRect area, QImage& band) {
    const QRect shown = area & QRect(0, 0, surface.width, surface.height);
    // An empty clip must leave here, since its width is a divisor below.
    if (shown.isEmpty() ||
        surface.pixels.size() < static_cast<std::size_t>(surface.width) * surface.height) {
        return {};
    }
    // A width of 1000 gives 65 rows; beyond 65536 the quotient is 0 and is raised to 1.
    const int rows = std::clamp(kBandPixels / shown.width(), 1, shown.height());
    if (band.width() < shown.width() || band.height() < rows ||
        band.format() != QImage::Format_RGB32) {
        band = QImage(shown.width(), rows, QImage::Format_RGB32);
    }
    for (int top = shown.top(); top <= shown.bottom(); top += rows) {
        const int count = std::min(rows, shown.bottom() + 1 - top);
        for (int k = 0; k < count; ++k) {
            const vf::Colour* from = surface.pixels.data() +
                                     static_cast<std::size_t>(top + k) * surface.width +
                                     shown.left();
            auto* to = reinterpret_cast<QRgb*>(band.scanLine(k));
            for (int x = 0; x < shown.width(); ++x) {
                const vf::Colour c = from[x];
                // Swaps red and blue and sets opaque alpha: 0x00102030 becomes 0xFF302010.
                to[x] = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
            }
        }
        painter.drawImage(QPoint(shown.left(), top), band, QRect(0, 0, shown.width(), count));
    }
    return shown;
}

unsigned SurfaceColour(const QColor& colour) {
    return vf::Rgb(colour.red(), colour.green(), colour.blue());
}

}  // namespace platform::qt
