// The picture at a zoom other than 1: still black and white, each window pixel taking its
// colour from the picture positions it shows (see PicturePlacement).
#pragma once

#include <optional>

#include "model/picture.h"
#include "render/picture_paint.h"
#include "render/surface.h"

namespace vf {

// How the window pixels are made, from the smaller of the two scales (window pixels per
// picture pixel):
//   below 1: a window pixel is black when any picture pixel whose centre falls in it is
//            black, so that a line one pixel thin stays in view when the plan is seen whole;
//   1 to 4:  the grey levels interpolated (bilinear) at the pixel's centre, black below 128,
//            so that a line's edge stays smooth rather than stepped;
//   above 4: blocks, each window pixel showing the picture pixel under its centre.
enum class Resampling { kAnyBlack, kBilinear, kBlocks };
Resampling ResamplingFor(double scaleX, double scaleY);

// Draws the picture where `placement` puts it. With a background, every pixel of the surface
// is written (the background, or black where the picture is black); without, only the black
// ones are (the picture ANDed onto what is there). Only the part inside the surface is
// worked out. A bitmap without grey levels is interpolated from its black and white.
void PaintScaledPicture(Surface& surface, const MonoBitmap& picture,
                        const PicturePlacement& placement, std::optional<Colour> background);

}  // namespace vf
