// The marks on the points clicked so far on the picture while a command picks them.
#pragma once

#include <span>

#include "model/picture.h"
#include "render/picture_paint.h"
#include "render/surface.h"

namespace vf {

constexpr Colour kPickMarkColour = Rgb(255, 0, 0);  // shows on the ink and on the paper
// Window pixels from the point: where the arms start, where they turn 3 pixels wide, and
// where they end.
constexpr int kPickMarkGap = 3;
constexpr int kPickMarkBold = 7;
constexpr int kPickMarkReach = 12;

// A red cross at each point where `placement` shows it: four arms from kPickMarkGap to
// kPickMarkReach pixels off the point's window pixel, one pixel wide, then three from
// kPickMarkBold; that pixel and its neighbours left bare so that the user sees what was
// clicked. Clipped to the surface.
void PaintPickMarks(Surface& surface, const PicturePlacement& placement,
                    std::span<const PicturePoint> points);

}  // namespace vf
