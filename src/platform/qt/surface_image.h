// Copying a system surface (0x00BBGGRR pixels) onto the screen.
#pragma once

#include <QImage>
#include <QRect>

namespace vf {
struct Surface;
}

namespace platform::qt {

// Converts the part `area` of the surface into `frame` (resized to the surface when needed)
// and returns the part that exists in the surface.
QRect CopySurface(const vf::Surface& surface, QRect area, QImage& frame);
// A Qt colour as the system writes colours.
unsigned SurfaceColour(const QColor& colour);

}  // namespace platform::qt
