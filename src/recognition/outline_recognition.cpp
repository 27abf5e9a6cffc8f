#include "recognition/outline_recognition.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace vf {
namespace {

// Calls visit(x, y) for every black pixel of the band, in scan order.
template <typename Visit>
void ForEachBlackPixel(const Surface& surface, int width, int height, Visit visit) {
    const int lastRow = std::min(height - kScanMargin - 1, surface.height - 1);
    const int columns = std::min(width, surface.width);
    if (columns <= 0) return;
    for (int y = kScanMargin; y <= lastRow; ++y) {
        const Colour* row = &surface.pixels[static_cast<std::size_t>(y) * surface.width];
        for (int x = 0; x < columns; ++x) {
            if (row[x] == kBlack) visit(x, y);
        }
    }
}

int StartIndex(std::span<const ModelPoint> buffer) {
    int start = 0;
    for (int i = 1; i < static_cast<int>(buffer.size()); ++i) {
        const ModelPoint& p = buffer[i];
        const ModelPoint& s = buffer[start];
        if (p.x > s.x || (p.x == s.x && p.y < s.y)) start = i;
    }
    return start;
}

// At equal distance a later buffer point replaces the earlier choice when this holds.
bool WinsTie(const ModelPoint& candidate, const ModelPoint& current) {
    return candidate.y > current.y || candidate.x == current.x;
}

// ---- Grid of cells for the fast chaining -------------------------------------------------
//
// Only points strictly within the join distance can continue the chain, and once the
// nearest point is farther than that, every later choice is dropped as well (they are all
// at least as far from the same current point). So each step is a fixed-radius search:
// the nearest points around the current one, ties settled by their buffer positions.
// Squared integer distances decide as the double square roots do: below 10000² every
// value is exact and the square root keeps distinct integers distinct.

constexpr std::int64_t kJoinSquared = kJoinDistance * kJoinDistance;

struct Entry {
    std::int32_t x;
    std::int32_t y;
    int order;  // position in the buffer
};

struct CellGrid {
    std::int64_t minX = 0;
    std::int64_t minY = 0;
    std::int64_t cell = 0;  // side of a cell, model units
    int columns = 0;
    int rows = 0;
    std::vector<int> begin;      // first entry of each cell
    std::vector<int> live;       // entries still in each cell, kept in buffer order
    std::vector<Entry> entries;  // grouped by cell
};

int CellColumn(const CellGrid& g, std::int64_t x) {
    return static_cast<int>((x - g.minX) / g.cell);
}
int CellRow(const CellGrid& g, std::int64_t y) { return static_cast<int>((y - g.minY) / g.cell); }

// A grid of every buffer point except `skip`, with about as many cells as a few per point.
CellGrid BuildGrid(std::span<const ModelPoint> buffer, int skip) {
    CellGrid g;
    std::int64_t maxX = buffer[0].x, maxY = buffer[0].y;
    g.minX = maxX;
    g.minY = maxY;
    for (const ModelPoint& p : buffer) {
        g.minX = std::min<std::int64_t>(g.minX, p.x);
        g.minY = std::min<std::int64_t>(g.minY, p.y);
        maxX = std::max<std::int64_t>(maxX, p.x);
        maxY = std::max<std::int64_t>(maxY, p.y);
    }
    const std::int64_t cellLimit =
        std::clamp<std::int64_t>(16 * static_cast<std::int64_t>(buffer.size()), 1024, 1 << 18);
    g.cell = 2000;  // two pixels at zoom 1
    while (((maxX - g.minX) / g.cell + 1) * ((maxY - g.minY) / g.cell + 1) > cellLimit) g.cell *= 2;
    g.columns = static_cast<int>((maxX - g.minX) / g.cell + 1);
    g.rows = static_cast<int>((maxY - g.minY) / g.cell + 1);

    const std::size_t cells = static_cast<std::size_t>(g.columns) * g.rows;
    g.begin.assign(cells + 1, 0);
    g.live.assign(cells, 0);
    std::vector<int> cellOf(buffer.size());
    for (int i = 0; i < static_cast<int>(buffer.size()); ++i) {
        if (i == skip) continue;
        cellOf[i] = CellRow(g, buffer[i].y) * g.columns + CellColumn(g, buffer[i].x);
        ++g.live[cellOf[i]];
    }
    for (std::size_t c = 0; c < cells; ++c) g.begin[c + 1] = g.begin[c] + g.live[c];
    g.entries.resize(g.begin[cells]);
    std::vector<int> fill(g.begin.begin(), g.begin.end() - 1);
    for (int i = 0; i < static_cast<int>(buffer.size()); ++i) {
        if (i == skip) continue;
        g.entries[fill[cellOf[i]]++] = {buffer[i].x, buffer[i].y, i};
    }
    return g;
}

struct Choice {
    int cell = -1;
    int slot = -1;   // index into entries
    int order = -1;  // buffer position
};

struct Search {
    const ModelPoint* current = nullptr;
    std::int64_t best = kJoinSquared;  // squared distance of the nearest so far (exclusive bound)
    Choice first;                      // the earliest in buffer order at that distance
    Choice lastWinner;                 // the latest at that distance that wins ties
};

void VisitCell(const CellGrid& g, int cell, Search& s) {
    const ModelPoint& c = *s.current;
    const int end = g.begin[cell] + g.live[cell];
    for (int slot = g.begin[cell]; slot < end; ++slot) {
        const Entry& e = g.entries[slot];
        const std::int64_t dx = static_cast<std::int64_t>(e.x) - c.x;
        const std::int64_t dy = static_cast<std::int64_t>(e.y) - c.y;
        if (dx >= kJoinDistance || dx <= -kJoinDistance || dy >= kJoinDistance ||
            dy <= -kJoinDistance) {
            continue;
        }
        const std::int64_t d2 = dx * dx + dy * dy;
        if (d2 > s.best || d2 >= kJoinSquared) continue;
        const bool wins = WinsTie({e.x, e.y}, c);
        if (d2 < s.best) {
            s.best = d2;
            s.first = {cell, slot, e.order};
            s.lastWinner = wins ? s.first : Choice{};
        } else {
            if (e.order < s.first.order) s.first = {cell, slot, e.order};
            if (wins && e.order > s.lastWinner.order) s.lastWinner = {cell, slot, e.order};
        }
    }
}

// The point the buffer walk would choose next, if it lies within the join distance.
Choice Nearest(const CellGrid& g, const ModelPoint& current) {
    Search s;
    s.current = &current;
    const int cx = CellColumn(g, current.x);
    const int cy = CellRow(g, current.y);
    const int widest = std::max({cx, g.columns - 1 - cx, cy, g.rows - 1 - cy});
    for (int r = 0; r <= widest; ++r) {
        if (r > 0) {
            // Every point of ring r lies more than (r - 1) cells away on some axis.
            const std::int64_t gap = (r - 1) * g.cell + 1;
            const std::int64_t limit = s.first.order >= 0 ? s.best : kJoinSquared - 1;
            if (gap * gap > limit) break;
        }
        const int top = cy - r, bottom = cy + r;
        const int left = std::max(cx - r, 0), right = std::min(cx + r, g.columns - 1);
        for (int y = std::max(top, 0); y <= std::min(bottom, g.rows - 1); ++y) {
            const bool edgeRow = (y == top || y == bottom);
            if (edgeRow) {
                for (int x = left; x <= right; ++x) VisitCell(g, y * g.columns + x, s);
            } else {
                if (cx - r >= 0) VisitCell(g, y * g.columns + cx - r, s);
                if (r > 0 && cx + r < g.columns) VisitCell(g, y * g.columns + cx + r, s);
            }
        }
    }
    return s.lastWinner.order >= 0 ? s.lastWinner : s.first;
}

void Remove(CellGrid& g, const Choice& choice) {
    const int end = g.begin[choice.cell] + g.live[choice.cell];
    std::copy(g.entries.begin() + choice.slot + 1, g.entries.begin() + end,
              g.entries.begin() + choice.slot);
    --g.live[choice.cell];
}

double Distance(const ModelPoint& a, const ModelPoint& b) {
    const double dx = static_cast<double>(a.x) - static_cast<double>(b.x);
    const double dy = static_cast<double>(a.y) - static_cast<double>(b.y);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

BandScan ScanBand(const Surface& surface, int width, int height) {
    BandScan scan;
    ForEachBlackPixel(surface, width, height, [&](int x, int y) {
        ++scan.found;
        if (scan.found <= kMaxPoints) scan.kept.push_back({x, y});
    });
    return scan;
}

void MarkBand(Surface& surface, int width, int height) {
    ForEachBlackPixel(surface, width, height,
                      [&](int x, int y) { SetPixel(surface, x, y, kMarkColour); });
}

std::vector<ModelPoint> ChainOutline(std::span<const ModelPoint> buffer) {
    std::vector<ModelPoint> outline;
    if (buffer.empty()) return outline;
    const int start = StartIndex(buffer);
    outline.reserve(buffer.size());
    outline.push_back(buffer[start]);
    CellGrid grid = BuildGrid(buffer, start);
    for (std::size_t remaining = buffer.size() - 1; remaining > 0; --remaining) {
        const Choice next = Nearest(grid, outline.back());
        if (next.order < 0) break;  // the chain cannot go on: everything left is dropped
        outline.push_back(buffer[next.order]);
        Remove(grid, next);
    }
    return outline;
}

std::vector<ModelPoint> ChainOutlineReference(std::span<const ModelPoint> buffer) {
    std::vector<ModelPoint> rest(buffer.begin(), buffer.end());
    std::vector<ModelPoint> outline;
    if (rest.empty()) return outline;
    const int start = StartIndex(rest);
    outline.push_back(rest[start]);
    rest.erase(rest.begin() + start);
    while (!rest.empty()) {
        const ModelPoint current = outline.back();
        std::size_t choice = 0;
        double nearest = Distance(rest[0], current);
        for (std::size_t i = 1; i < rest.size(); ++i) {
            const double d = Distance(rest[i], current);
            if (d < nearest || (d == nearest && WinsTie(rest[i], current))) {
                choice = i;
                nearest = d;
            }
        }
        const ModelPoint chosen = rest[choice];
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(choice));
        if (nearest < static_cast<double>(kJoinDistance)) outline.push_back(chosen);
    }
    return outline;
}

}  // namespace vf
