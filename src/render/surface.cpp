#include "render/surface.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "recognition/picture.h"

namespace vf {
namespace {

// Dash patterns of the cosmetic pens, in pixels: on, off, on, off ...
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};

std::span<const int> Pattern(PenStyle style) {
    switch (style) {
        case PenStyle::Dot: return kDot;
        case PenStyle::DashDot: return kDashDot;
        case PenStyle::Solid: break;
    }
    return {};
}

int PatternLength(std::span<const int> pattern) {
    int total = 0;
    for (int part : pattern) total += part;
    return total;
}

bool PatternOn(std::span<const int> pattern, int phase) {
    bool on = true;
    for (int part : pattern) {
        if (phase < part) return on;
        phase -= part;
        on = !on;
    }
    return on;
}

void Plot(Surface& s, int x, int y) {
    const int half = s.pen.width / 2;
    if (half == 0) {
        SetPixel(s, x, y, s.pen.colour);
        return;
    }
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) SetPixel(s, x + dx, y + dy, s.pen.colour);
    }
}

}  // namespace

void Resize(Surface& surface, int width, int height) {
    surface.width = std::max(0, width);
    surface.height = std::max(0, height);
    surface.pixels.assign(static_cast<std::size_t>(surface.width) * surface.height, kWhite);
}

void Fill(Surface& surface, Colour colour) {
    std::fill(surface.pixels.begin(), surface.pixels.end(), colour);
}

void SelectPen(Surface& surface, const Pen& pen) {
    surface.pen = pen;
    surface.dashPhase = 0;
}

void MoveTo(Surface& surface, int x, int y) {
    surface.penX = x;
    surface.penY = y;
    surface.dashPhase = 0;
}

// Bresenham from the current position, covering it and stopping one pixel short of (x, y).
void LineTo(Surface& s, int x, int y) {
    const std::span<const int> pattern = Pattern(s.pen.style);
    const int period = PatternLength(pattern);
    int cx = s.penX;
    int cy = s.penY;
    const int dx = std::abs(x - cx);
    const int dy = std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int steps = xMajor ? dx : dy;
    int error = xMajor ? 2 * dy - dx : 2 * dx - dy;
    for (int i = 0; i < steps; ++i) {
        if (period == 0 || PatternOn(pattern, s.dashPhase)) Plot(s, cx, cy);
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

void SetPixel(Surface& surface, int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= surface.width || y >= surface.height) return;
    surface.pixels[static_cast<std::size_t>(y) * surface.width + x] = colour;
}

Colour GetPixel(const Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.width || y >= surface.height) return kNoColour;
    return surface.pixels[static_cast<std::size_t>(y) * surface.width + x];
}

void StretchAndBlit(Surface& surface, const MonoBitmap& bitmap, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || bitmap.width <= 0 || bitmap.height <= 0) return;
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(surface.width, x + w);
    const int y1 = std::min(surface.height, y + h);
    for (int wy = y0; wy < y1; ++wy) {
        const long long sy = static_cast<long long>(wy - y) * bitmap.height / h;
        const std::uint8_t* row = &bitmap.black[static_cast<std::size_t>(sy) * bitmap.width];
        Colour* out = &surface.pixels[static_cast<std::size_t>(wy) * surface.width];
        for (int wx = x0; wx < x1; ++wx) {
            const long long sx = static_cast<long long>(wx - x) * bitmap.width / w;
            if (row[sx]) out[wx] = kBlack;  // white AND anything leaves it unchanged
        }
    }
}

}  // namespace vf
