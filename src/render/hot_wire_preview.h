// A planned hot-wire cut seen along the span: the chord across (leading edge left), up up,
// the same scale both ways, fitted into a rectangle of the surface. The two faces' paths in
// strong colours over the two towers' paths in lighter ones, so that the user sees how far
// the wire's ends must travel beyond the block.
#pragma once

#include <string>

#include "model/hot_wire_cut.h"
#include "render/surface.h"

namespace vf {

constexpr Colour kHotWireRootColour = Rgb(0, 0, 200);
constexpr Colour kHotWireTipColour = Rgb(200, 0, 0);
constexpr Colour kHotWireLeftTowerColour = Rgb(140, 170, 255);
constexpr Colour kHotWireRightTowerColour = Rgb(255, 160, 160);

// Pixels kept bare inside each side of the rectangle.
constexpr int kHotWirePreviewMargin = 4;

// A face's speed may be this many times the other's before the summary warns: beyond it the
// slower face overheats and burns a wider kerf.
constexpr double kHotWireSpeedRatioWarning = 3;

struct PreviewRect {
    int x = 0, y = 0;  // top-left pixel
    int width = 0, height = 0;
};

// Paints the four paths inside `rect` (which is not cleared) and nothing else: nothing at
// all for a cut without stations, with a coordinate that is not finite, or for a rectangle
// too small to hold the margins. Clipped to the surface.
void PaintHotWirePreview(Surface& surface, const PreviewRect& rect, const HotWireCut& cut);

// One line for under the preview: the longest tower travel and the largest ratio between the
// two faces' speeds, with a warning mark when that ratio is above kHotWireSpeedRatioWarning.
std::string HotWirePreviewSummary(const HotWireCut& cut, bool french);

}  // namespace vf
