// Copying a system surface (0x00BBGGRR pixels) onto the screen.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace vf {
struct Surface;
}

namespace platform::qt {

// Draws the part `area` of the surface at the same place with `painter` and returns the part
// that exists in the surface. The pixels go through `band`, a few rows at a time: a copy of
// the whole surface would double its memory for nothing.
QRect DrawSurface(QPainter& painter, const vf::Surface& surface, QRect area, QImage& band);
// A Qt colour as the system writes colours.
unsigned SurfaceColour(const QColor& colour);

}  // namespace platform::qt
