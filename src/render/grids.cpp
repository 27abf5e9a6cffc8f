#include "render/grids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/numeric.h"

namespace vf {
namespace {

void Segment(Surface& surface, int x0, int y0, int x1, int y1) {
    MoveTo(surface, x0, y0);
    LineTo(surface, x1, y1);
}

// The first k >= 1 for which origin + k * step reaches `edge` (step > 0): lines before it lie
// off the client area and would draw nothing, so they are skipped rather than walked.
std::int64_t FirstStepFrom(std::int64_t origin, std::int64_t step, std::int64_t edge) {
    if (origin + step >= edge) return 1;
    return (edge - origin + step - 1) / step;
}

}  // namespace

void PaintSquareGrid(Surface& surface, const ViewTransform& view, int base, int width, int height) {
    if (base <= 0) return;
    const int step = static_cast<int>(view.zoom * static_cast<float>(base));
    if (step < 10) return;
    SelectPen(surface, {PenStyle::Dot, 1, kGridRed});
    const WindowPoint origin = WindowFromModel(view, 0, 0);
    const std::int64_t ox = origin.x;
    const std::int64_t oy = origin.y;
    std::vector<int> columns, rows;
    for (std::int64_t x = ox + FirstStepFrom(ox, step, 0) * step; x < width; x += step) {
        columns.push_back(static_cast<int>(x));
    }
    for (std::int64_t y = oy + FirstStepFrom(oy, step, 0) * step; y < height; y += step) {
        rows.push_back(static_cast<int>(y));
    }
    // Upwards: the first line at or above the bottom row.
    const std::int64_t firstUp = oy - height < step ? 1 : (oy - (height - 1) + step - 1) / step;
    for (std::int64_t y = oy - firstUp * step; y >= 0; y -= step) {
        rows.push_back(static_cast<int>(y));
    }
    GridLines(surface, columns, height, rows, width);
}

void PaintRadialGrid(Surface& surface, const RadialGridScene& grid) {
    SelectPen(surface, {PenStyle::Solid, 1, grid.colour});
    // Hand-edited settings must not stall the paint or overflow the pixel arithmetic: far
    // more rays than pixels around the origin, and an origin a million pixels away, already
    // look the same as anything beyond.
    constexpr int kMostRays = 3600;
    constexpr int kFarthest = 1000000;
    const int cx = std::clamp(grid.originX, -kFarthest, kFarthest);
    const int cy = std::clamp(grid.originY, -kFarthest, kFarthest);
    const double x = cx;
    const double y = cy;
    const double reach = 2.0 * grid.clientHeight;
    const int rays = std::min(grid.rayCount, kMostRays);
    // Within the clamped reach every value has an integer.
    const auto toPixel = [](double v) { return static_cast<int>(TruncHalfUpOrIntMin(v)); };
    for (int i = 0; i < rays; ++i) {
        const double a = i * (kTwoPi / rays);
        const double c = std::cos(a);
        const double s = std::sin(a);
        Segment(surface, toPixel(x + 15 * c), toPixel(y + 15 * s), toPixel(x + reach * c),
                toPixel(y + reach * s));
    }
    Segment(surface, cx - 10, cy, cx + 10, cy);
    Segment(surface, cx, cy - 10, cx, cy + 10);
}

void PaintAxisLines(Surface& surface, const ViewTransform& view, int width, int height,
                    std::int32_t chordEnd) {
    SelectPen(surface, {PenStyle::DashDot, 1, kAxisBlue});
    const int ox = NintSaturating(view.offsetX * static_cast<double>(view.zoom));
    const int oy = NintSaturating(view.offsetY * static_cast<double>(view.zoom));
    if (ox >= 0 && ox <= width) Segment(surface, ox, 0, ox, height);
    if (oy >= 0 && oy <= height) Segment(surface, 0, oy, width, oy);
    if (chordEnd != 0) {
        const int cx = WindowFromModel(view, chordEnd, 0).x;
        if (cx >= 0 && cx <= width) Segment(surface, cx, 0, cx, height);
    }
}

void PaintReticule(Surface& surface, int x, int y, int w, int h) {
    Segment(surface, x - w, y, x - 5, y);
    Segment(surface, x + 5, y, x + w, y);
    Segment(surface, x, y - h, x, y - 5);
    Segment(surface, x, y + 5, x, y + h);
}

}  // namespace vf
