#include "render/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>

#include "model/picture.h"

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

inline void Plot(Surface& s, int x, int y) {
    const int half = s.pen.width / 2;
    const Colour colour = s.pen.colour;
    if (x - half >= 0 && y - half >= 0 && x + half < s.width && y + half < s.height) {
        // The whole square is inside: no test per pixel.
        Colour* p = &s.pixels[static_cast<std::size_t>(y - half) * s.width + (x - half)];
        for (int dy = -half; dy <= half; ++dy, p += s.width) {
            for (int dx = 0; dx <= 2 * half; ++dx) p[dx] = colour;
        }
        return;
    }
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) SetPixel(s, x + dx, y + dy, colour);
    }
}

}  // namespace

void Resize(Surface& surface, int width, int height) {
    surface.width = std::max(0, width);
    surface.height = std::max(0, height);
    surface.pixels.assign(static_cast<std::size_t>(surface.width) * surface.height, kWhite);
}

void Fill(Surface& surface, Colour colour) {
    if (surface.width == 0 || surface.height == 0) return;
    // One row by hand, then block copies of it, which run far faster than a store per pixel.
    Colour* first = surface.pixels.data();
    std::fill(first, first + surface.width, colour);
    const std::size_t rowBytes = sizeof(Colour) * static_cast<std::size_t>(surface.width);
    for (int y = 1; y < surface.height; ++y) {
        std::memcpy(first + static_cast<std::size_t>(y) * surface.width, first, rowBytes);
    }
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

namespace {

constexpr int kLongestPattern = 24;

// Whether each phase of the pen's pattern is drawn; all true for a solid pen (period 0).
struct PatternTable {
    int period = 0;
    bool on[kLongestPattern] = {};
};

PatternTable MakeTable(PenStyle style) {
    PatternTable table;
    const std::span<const int> pattern = Pattern(style);
    table.period = PatternLength(pattern);
    for (int phase = 0; phase < table.period; ++phase) table.on[phase] = PatternOn(pattern, phase);
    return table;
}

// A horizontal or vertical run of `steps` pixels from (x, y) in direction (sx, sy): only the
// steps whose pen square can touch the surface are visited, with the pattern phase they
// would have had.
void AxisRun(Surface& s, const PatternTable& table, int x, int y, int sx, int sy, int steps) {
    const int half = s.pen.width / 2;
    const long long along = sx != 0 ? x : y;
    const long long across = sx != 0 ? y : x;
    const long long size = sx != 0 ? s.width : s.height;
    const long long acrossSize = sx != 0 ? s.height : s.width;
    if (across + half < 0 || across - half >= acrossSize) return;
    const int direction = sx != 0 ? sx : sy;
    // Steps i with -half <= along + i * direction <= size - 1 + half.
    long long first = 0;
    long long last = steps;  // exclusive
    if (direction > 0) {
        first = std::max(first, -half - along);
        last = std::min(last, size + half - along);
    } else {
        first = std::max(first, along - (size - 1 + half));
        last = std::min(last, along + half + 1);
    }
    if (first >= last) return;
    int phase = table.period == 0 ? 0 : static_cast<int>((s.dashPhase + first) % table.period);
    if (half == 0) {
        // A thin run lies wholly inside the surface now: write it straight.
        const Colour colour = s.pen.colour;
        const long long start = along + first * direction;
        Colour* p = sx != 0 ? &s.pixels[static_cast<std::size_t>(y) * s.width + start]
                            : &s.pixels[static_cast<std::size_t>(start) * s.width + x];
        const std::ptrdiff_t stride = (sx != 0 ? 1 : s.width) * direction;
        if (table.period == 0) {
            for (long long i = first; i < last; ++i, p += stride) *p = colour;
            return;
        }
        for (long long i = first; i < last; ++i, p += stride) {
            if (table.on[phase]) *p = colour;
            if (++phase == table.period) phase = 0;
        }
        return;
    }
    for (long long i = first; i < last; ++i) {
        if (table.period == 0 || table.on[phase]) {
            const long long p = along + i * direction;
            if (sx != 0) {
                Plot(s, static_cast<int>(p), y);
            } else {
                Plot(s, x, static_cast<int>(p));
            }
        }
        if (table.period != 0 && ++phase == table.period) phase = 0;
    }
}

}  // namespace

// Bresenham from the current position, covering it and stopping one pixel short of (x, y).
void LineTo(Surface& s, int x, int y) {
    const PatternTable table = MakeTable(s.pen.style);
    const int period = table.period;
    int cx = s.penX;
    int cy = s.penY;
    const int dx = std::abs(x - cx);
    const int dy = std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int steps = xMajor ? dx : dy;
    const int half = s.pen.width / 2;
    if (dy == 0 || dx == 0) {
        if (steps > 0) AxisRun(s, table, cx, cy, dy == 0 ? sx : 0, dy == 0 ? 0 : sy, steps);
    } else {
        int error = xMajor ? 2 * dy - dx : 2 * dx - dy;
        int phase = s.dashPhase;
        for (int i = 0; i < steps; ++i) {
            // Coordinates only move one way: once past the far edge, nothing more shows.
            if ((sx > 0 ? cx - half >= s.width : cx + half < 0) ||
                (sy > 0 ? cy - half >= s.height : cy + half < 0)) {
                break;
            }
            if (period == 0 || table.on[phase]) Plot(s, cx, cy);
            if (period != 0 && ++phase == period) phase = 0;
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
    }
    if (period != 0)
        s.dashPhase = static_cast<int>((s.dashPhase + static_cast<long long>(steps)) % period);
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
    if (x0 >= x1) return;
    // The source column of each destination column, worked out once for all rows.
    std::vector<int> columns(static_cast<std::size_t>(x1 - x0));
    for (int wx = x0; wx < x1; ++wx) {
        columns[wx - x0] = static_cast<int>(static_cast<long long>(wx - x) * bitmap.width / w);
    }
    // At the picture's own width the columns follow one another.
    const bool ownWidth = w == bitmap.width;
    for (int wy = y0; wy < y1; ++wy) {
        const long long sy = static_cast<long long>(wy - y) * bitmap.height / h;
        const std::uint8_t* row = &bitmap.black[static_cast<std::size_t>(sy) * bitmap.width];
        Colour* out = &surface.pixels[static_cast<std::size_t>(wy) * surface.width + x0];
        if (ownWidth) {
            const std::uint8_t* source = row + (x0 - x);
            const int n = x1 - x0;
            int i = 0;
            // A scanned page is mostly white: pass over eight white pixels at a time.
            for (; i + 8 <= n; i += 8) {
                std::uint64_t eight;
                std::memcpy(&eight, source + i, sizeof eight);
                if (eight == 0) continue;
                // Stores only: reading the destination back would wait on memory.
                for (int k = i; k < i + 8; ++k) {
                    if (source[k]) out[k] = kBlack;
                }
            }
            for (; i < n; ++i) {
                if (source[i]) out[i] = kBlack;
            }
            continue;
        }
        for (int i = 0; i < x1 - x0; ++i) {
            if (row[columns[i]]) out[i] = kBlack;
        }
    }
}

}  // namespace vf
