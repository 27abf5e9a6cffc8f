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

void GridLines(Surface& s, const std::vector<int>& columns, int columnEnd,
               const std::vector<int>& rows, int rowEnd) {
    const auto segments = [&](std::size_t fromColumn, std::size_t fromRow) {
        for (std::size_t i = fromColumn; i < columns.size(); ++i) {
            MoveTo(s, columns[i], 0);
            LineTo(s, columns[i], columnEnd);
        }
        for (std::size_t i = fromRow; i < rows.size(); ++i) {
            MoveTo(s, 0, rows[i]);
            LineTo(s, rowEnd, rows[i]);
        }
    };
    if (s.pen.width != 1 || columnEnd <= 0 || rowEnd <= 0 || (columns.empty() && rows.empty())) {
        segments(0, 0);
        return;
    }
    const PatternTable table = MakeTable(s.pen.style);
    const int period = std::max(table.period, 1);
    const auto on = [&](int phase) { return table.period == 0 || table.on[phase]; };
    const Colour colour = s.pen.colour;
    // Each segment starts at row or column 0 with phase 0: the phase is the row or column.
    std::vector<int> shown;
    for (int x : columns) {
        if (x >= 0 && x < s.width) shown.push_back(x);
    }
    const int columnRows = std::min(columnEnd, s.height);
    for (int y = 0, phase = 0; y < columnRows && !shown.empty(); ++y) {
        if (on(phase)) {
            Colour* line = &s.pixels[static_cast<std::size_t>(y) * s.width];
            for (int x : shown) line[x] = colour;
        }
        if (++phase == period) phase = 0;
    }
    const int rowColumns = std::min(rowEnd, s.width);
    for (int y : rows) {
        if (y < 0 || y >= s.height) continue;
        Colour* line = &s.pixels[static_cast<std::size_t>(y) * s.width];
        for (int x = 0, phase = 0; x < rowColumns; ++x) {
            if (on(phase)) line[x] = colour;
            if (++phase == period) phase = 0;
        }
    }
    // The last segment once more, over its own pixels, leaves the pen where the others would.
    if (rows.empty()) {
        segments(columns.size() - 1, 0);
    } else {
        segments(columns.size(), rows.size() - 1);
    }
}

void SetPixel(Surface& surface, int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= surface.width || y >= surface.height) return;
    surface.pixels[static_cast<std::size_t>(y) * surface.width + x] = colour;
}

Colour GetPixel(const Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.width || y >= surface.height) return kNoColour;
    return surface.pixels[static_cast<std::size_t>(y) * surface.width + x];
}

namespace {

// Where a stretched blit lands and which source column each destination column takes.
struct Blit {
    int x0, y0, x1, y1;
    std::vector<int> columns;  // empty at the picture's own width: the columns follow
};

bool PlaceBlit(const Surface& surface, const MonoBitmap& bitmap, int x, int y, int w, int h,
               Blit& blit) {
    if (w <= 0 || h <= 0 || bitmap.width <= 0 || bitmap.height <= 0) return false;
    blit.x0 = std::max(0, x);
    blit.y0 = std::max(0, y);
    blit.x1 = std::min(surface.width, x + w);
    blit.y1 = std::min(surface.height, y + h);
    if (blit.x0 >= blit.x1) return false;
    if (w != bitmap.width) {
        // The source column of each destination column, worked out once for all rows.
        blit.columns.resize(static_cast<std::size_t>(blit.x1 - blit.x0));
        for (int wx = blit.x0; wx < blit.x1; ++wx) {
            blit.columns[wx - blit.x0] =
                static_cast<int>(static_cast<long long>(wx - x) * bitmap.width / w);
        }
    }
    return true;
}

// ANDs the source row that destination row `wy` takes onto it.
void BlitRow(Surface& surface, const MonoBitmap& bitmap, const Blit& blit, int x, int y, int h,
             int wy) {
    const long long sy = static_cast<long long>(wy - y) * bitmap.height / h;
    const std::uint8_t* row = &bitmap.black[static_cast<std::size_t>(sy) * bitmap.width];
    Colour* out = &surface.pixels[static_cast<std::size_t>(wy) * surface.width + blit.x0];
    const int n = blit.x1 - blit.x0;
    if (blit.columns.empty()) {
        const std::uint8_t* source = row + (blit.x0 - x);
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
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (row[blit.columns[i]]) out[i] = kBlack;
    }
}

}  // namespace

void StretchAndBlit(Surface& surface, const MonoBitmap& bitmap, int x, int y, int w, int h) {
    Blit blit;
    if (!PlaceBlit(surface, bitmap, x, y, w, h, blit)) return;
    for (int wy = blit.y0; wy < blit.y1; ++wy) BlitRow(surface, bitmap, blit, x, y, h, wy);
}

void FillAndStretchAndBlit(Surface& surface, Colour background, const MonoBitmap& bitmap, int x,
                           int y, int w, int h) {
    Blit blit;
    if (!PlaceBlit(surface, bitmap, x, y, w, h, blit) || blit.y0 >= blit.y1) {
        Fill(surface, background);
        return;
    }
    // Each row erased, then blitted while it is still in the cache.
    const std::vector<Colour> blank(static_cast<std::size_t>(surface.width), background);
    const std::size_t rowBytes = sizeof(Colour) * blank.size();
    for (int wy = 0; wy < surface.height; ++wy) {
        std::memcpy(&surface.pixels[static_cast<std::size_t>(wy) * surface.width], blank.data(),
                    rowBytes);
        if (wy >= blit.y0 && wy < blit.y1) BlitRow(surface, bitmap, blit, x, y, h, wy);
    }
}

}  // namespace vf
