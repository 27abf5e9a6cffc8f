// Window pixels <-> model units, the zoom ladder and the main window's scroll bars.
#pragma once

#include <array>
#include <cstdint>

#include "model/drawing_store.h"

namespace vf {

struct ViewTransform {
    int offsetX = 10;  // window pixels at zoom 1; the model origin is at (offsetX, offsetY) * zoom
    int offsetY = -1;  // -1: origin not placed yet (the first plain repaint places it)
    float zoom = 1.0f;
    int verticalPosition = 0;    // remembered scroll positions
    int horizontalPosition = 0;
};

ViewTransform& View();
void ResetView();

constexpr std::array<float, 11> kZoomLadder = {0.01f, 0.05f, 0.1f, 0.25f, 0.5f, 0.75f,
                                               1.0f,  1.5f,  2.0f, 4.0f,  8.0f};

struct WindowPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

// Truncates toward zero: (px / zoom - offsetX) * 1000, (py / zoom - offsetY) * -1000.
ModelPoint ModelFromWindow(int px, int py);
// Rounds halves away from zero.
WindowPoint WindowFromModel(std::int32_t x, std::int32_t y);
// Rounds halves away from zero: +0.5 for positive values, -0.5 for zero or negative ones.
int RoundHalfAway(double value);

// One step along the ladder; updates status bar part 5 and repaints.
void ZoomIn();
void ZoomOut();
void ShowZoomText();

// Scroll ranges and positions from the client size and both drawings.
void UpdateScrollRanges();
// A scroll event of the main window's bar (platform::ScrollCode, thumb position).
void OnScroll(int bar, int code, int thumbPosition);

}  // namespace vf
