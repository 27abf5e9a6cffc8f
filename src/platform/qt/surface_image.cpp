#include "platform/qt/surface_image.h"

#include <QColor>

#include "render/surface.h"

namespace platform::qt {

QRect CopySurface(const vf::Surface& surface, QRect area, QImage& frame) {
    const QRect shown = area & QRect(0, 0, surface.width, surface.height);
    if (shown.isEmpty() ||
        surface.pixels.size() < static_cast<std::size_t>(surface.width) * surface.height) {
        return {};
    }
    if (frame.size() != QSize(surface.width, surface.height) ||
        frame.format() != QImage::Format_RGB32) {
        frame = QImage(surface.width, surface.height, QImage::Format_RGB32);
    }
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        const vf::Colour* from =
            surface.pixels.data() + static_cast<std::size_t>(y) * surface.width;
        auto* to = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = shown.left(); x <= shown.right(); ++x) {
            const vf::Colour c = from[x];
            to[x] = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
        }
    }
    return shown;
}

unsigned SurfaceColour(const QColor& colour) {
    return vf::Rgb(colour.red(), colour.green(), colour.blue());
}

}  // namespace platform::qt
