// Window pixels <-> model units, the zoom ladder and the extent of the scroll bars.
#pragma once

#include <array>
#include <cstdint>

#include "model/drawing_store.h"

namespace vf {

struct ViewTransform {
    int offsetX = 10;  // window pixels at zoom 1; the model origin is at (offsetX, offsetY) * zoom
    int offsetY = -1;  // -1: origin not placed yet (the first plain repaint places it)
    float zoom = 1.0f;
    int verticalPosition = 0;  // remembered scroll positions
    int horizontalPosition = 0;
};

constexpr std::array<float, 11> kZoomLadder = {0.01f, 0.05f, 0.1f, 0.25f, 0.5f, 0.75f,
                                               1.0f,  1.5f,  2.0f, 4.0f,  8.0f};
// The ladder value one step up (direction > 0) or down from `zoom`, stopping at the ends; a
// zoom off the ladder stays.
float SteppedZoom(float zoom, int direction);

struct WindowPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

// Truncates toward zero: (px / zoom - offsetX) * 1000, (py / zoom - offsetY) * -1000,
// saturating at the int range.
ModelPoint ModelFromWindow(const ViewTransform& view, int px, int py);
// Rounds with nint, saturating at the int range.
WindowPoint WindowFromModel(const ViewTransform& view, std::int32_t x, std::int32_t y);

// Scroll bar ranges, window pixels: the client area, widened to hold both drawings.
struct ScrollExtent {
    int verticalMinimum = 0, verticalMaximum = 0;
    int horizontalMinimum = 0, horizontalMaximum = 0;
};
ScrollExtent ScrollExtentOf(int clientWidth, int clientHeight, const Drawing& first,
                            const Drawing& second);

}  // namespace vf
