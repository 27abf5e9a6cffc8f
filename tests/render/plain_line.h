// The plain per-pixel walk that the line drawing must match exactly, for the tests.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "render/surface.h"

namespace vf {

// Every step of the Bresenham walk, the pen's pattern advanced at each one, every square
// plotted through SetPixel; in 64 bits, so that it holds for any pair of int ends.
inline void PlainLineTo(Surface& s, int x, int y) {
    const int dots[] = {3, 3};
    const int dashDots[] = {9, 6, 3, 6};
    const int* pattern = s.pen.style == PenStyle::Dot ? dots : dashDots;
    const int parts = s.pen.style == PenStyle::Dot ? 2 : 4;
    const int period = s.pen.style == PenStyle::Solid ? 0 : s.pen.style == PenStyle::Dot ? 6 : 24;
    const auto on = [&](int phase) {
        bool drawn = true;
        for (int k = 0; k < parts; ++k) {
            if (phase < pattern[k]) return drawn;
            phase -= pattern[k];
            drawn = !drawn;
        }
        return drawn;
    };
    std::int64_t cx = s.penX, cy = s.penY;
    const std::int64_t dx = std::llabs(x - cx), dy = std::llabs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const std::int64_t steps = xMajor ? dx : dy;
    std::int64_t error = xMajor ? 2 * dy - dx : 2 * dx - dy;
    const int half = s.pen.width / 2;
    for (std::int64_t i = 0; i < steps; ++i) {
        if (period == 0 || on(s.dashPhase)) {
            for (int ky = -half; ky <= half; ++ky) {
                for (int kx = -half; kx <= half; ++kx) {
                    const std::int64_t px = cx + kx, py = cy + ky;
                    if (px >= 0 && py >= 0 && px < s.width && py < s.height) {
                        SetPixel(s, static_cast<int>(px), static_cast<int>(py), s.pen.colour);
                    }
                }
            }
        }
        if (period != 0) s.dashPhase = (s.dashPhase + 1) % period;
        if (xMajor) {
            if (error > 0) {
                cy += sy;
                error -= 2 * dx;
            }
            error += 2 * dy;
            cx += sx;
        } else {
            if (error > 0) {
                cx += sx;
                error -= 2 * dy;
            }
            error += 2 * dx;
            cy += sy;
        }
    }
    s.penX = x;
    s.penY = y;
}

}  // namespace vf
