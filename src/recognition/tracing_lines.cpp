#include "recognition/tracing_lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vf::tracing {
namespace {

// A square max (grow) or min (shrink) filter of radius r over a mask of 0 and 1, rows then
// columns; outside the picture counts as 0 for growing and 1 for shrinking. Each pass keeps
// a count of the ones in the window as it slides, so that the radius costs nothing.
std::vector<std::uint8_t> SquareFilter(const std::vector<std::uint8_t>& in, int w, int h, int r,
                                       bool grow) {
    // The window holds a one (grow), or no zero inside the picture (shrink).
    auto keep = [grow](int ones, int inside) -> std::uint8_t {
        return grow ? ones > 0 : ones == inside;
    };
    std::vector<std::uint8_t> tmp(in.size()), out(in.size());
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = &in[static_cast<std::size_t>(y) * w];
        std::uint8_t* to = &tmp[static_cast<std::size_t>(y) * w];
        int ones = 0, inside = 0;  // over [x - r, x + r] within the row
        auto slide = [&](int x, int by) {
            ones += by * from[x];
            inside += by;
        };
        for (int k = 0; k < std::min(r, w); ++k) slide(k, 1);
        for (int x = 0; x < w; ++x) {
            if (x + r < w) slide(x + r, 1);
            if (x - r > 0) slide(x - r - 1, -1);
            to[x] = keep(ones, inside);
        }
    }
    // Down the columns, all of a row at a time.
    std::vector<int> ones(static_cast<std::size_t>(w), 0);
    int inside = 0;
    auto add = [&](int y, int by) {
        const std::uint8_t* row = &tmp[static_cast<std::size_t>(y) * w];
        for (int x = 0; x < w; ++x) ones[static_cast<std::size_t>(x)] += by * row[x];
        inside += by;
    };
    for (int k = 0; k < std::min(r, h); ++k) add(k, 1);
    for (int y = 0; y < h; ++y) {
        if (y + r < h) add(y + r, 1);
        if (y - r > 0) add(y - r - 1, -1);
        std::uint8_t* to = &out[static_cast<std::size_t>(y) * w];
        for (int x = 0; x < w; ++x) to[x] = keep(ones[static_cast<std::size_t>(x)], inside);
    }
    return out;
}

struct Component {
    int pixels = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    int holePixels = 0;  // background enclosed by it
    Index start = -1;    // its first pixel in row order
};

struct Components {
    std::vector<int> label;  // -1 background, -2 outside background, else component
    std::vector<Component> list;
};

Components Label(const std::vector<std::uint8_t>& mask, int w, int h) {
    Components c;
    c.label.assign(mask.size(), -1);
    std::vector<Index> stack;
    // The background that reaches the border of the picture is outside every line.
    auto push = [&](Index i) {
        if (!mask[static_cast<std::size_t>(i)] && c.label[static_cast<std::size_t>(i)] == -1) {
            c.label[static_cast<std::size_t>(i)] = -2;
            stack.push_back(i);
        }
    };
    for (int x = 0; x < w; ++x) {
        push(x);
        push(static_cast<Index>(h - 1) * w + x);
    }
    for (int y = 0; y < h; ++y) {
        push(static_cast<Index>(y) * w);
        push(static_cast<Index>(y) * w + w - 1);
    }
    while (!stack.empty()) {
        const Index i = stack.back();
        stack.pop_back();
        const Index x = i % w, y = i / w;
        if (x > 0) push(i - 1);
        if (x < w - 1) push(i + 1);
        if (y > 0) push(i - w);
        if (y < h - 1) push(i + w);
    }
    for (Index i = 0; i < static_cast<Index>(mask.size()); ++i) {
        if (!mask[static_cast<std::size_t>(i)] || c.label[static_cast<std::size_t>(i)] != -1)
            continue;
        const int id = static_cast<int>(c.list.size());
        Component comp;
        comp.start = i;
        comp.minX = comp.maxX = static_cast<int>(i % w);
        comp.minY = comp.maxY = static_cast<int>(i / w);
        c.label[static_cast<std::size_t>(i)] = id;
        stack.push_back(i);
        while (!stack.empty()) {
            const Index j = stack.back();
            stack.pop_back();
            const int x = static_cast<int>(j % w), y = static_cast<int>(j / w);
            ++comp.pixels;
            comp.minX = std::min(comp.minX, x);
            comp.maxX = std::max(comp.maxX, x);
            comp.minY = std::min(comp.minY, y);
            comp.maxY = std::max(comp.maxY, y);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                    const Index k = static_cast<Index>(yy) * w + xx;
                    if (mask[static_cast<std::size_t>(k)] &&
                        c.label[static_cast<std::size_t>(k)] == -1) {
                        c.label[static_cast<std::size_t>(k)] = id;
                        stack.push_back(k);
                    }
                }
            }
        }
        c.list.push_back(comp);
    }
    // Enclosed background belongs to the ink met before it on its row: enough to tell a
    // ring from a stroke, and which ring is the largest.
    for (int y = 0; y < h; ++y) {
        int last = -1;
        for (int x = 0; x < w; ++x) {
            const int l = c.label[static_cast<std::size_t>(y) * w + x];
            if (l >= 0)
                last = l;
            else if (l == -1 && last >= 0)
                ++c.list[static_cast<std::size_t>(last)].holePixels;
        }
    }
    return c;
}

// A closed line holds and encloses enough pixels not to be a speck or a letter.
bool IsLine(const Component& comp, int fewestPixels) {
    return comp.pixels >= fewestPixels && comp.holePixels >= fewestPixels;
}

int ChooseLine(const Components& c, int w, const std::optional<PicturePoint>& click,
               int fewestPixels) {
    auto isLine = [&](const Component& comp) { return IsLine(comp, fewestPixels); };
    int best = -1;
    if (click) {
        double nearest = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < c.label.size(); ++i) {
            const int l = c.label[i];
            if (l < 0 || !isLine(c.list[static_cast<std::size_t>(l)])) continue;
            const double dx = static_cast<double>(static_cast<Index>(i) % w) - click->x;
            const double dy = static_cast<double>(static_cast<Index>(i) / w) - click->y;
            if (dx * dx + dy * dy < nearest) {
                nearest = dx * dx + dy * dy;
                best = l;
            }
        }
        return best;
    }
    long long largest = 0;
    for (std::size_t i = 0; i < c.list.size(); ++i) {
        const Component& comp = c.list[i];
        const long long area =
            static_cast<long long>(comp.maxX - comp.minX + 1) * (comp.maxY - comp.minY + 1);
        if (isLine(comp) && area > largest) {
            largest = area;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The outer boundary of a component, pixel by pixel, by following its edge with the
// background on the left (clockwise as seen on screen).
Curve OuterBoundary(const Components& c, int id, int w, int h) {
    const Index start = c.list[static_cast<std::size_t>(id)].start;
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               c.label[static_cast<std::size_t>(y) * w + x] == id;
    };
    // Neighbours clockwise from the left (screen y down).
    static constexpr int kDx[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr int kDy[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    const int sx = static_cast<int>(start % w), sy = static_cast<int>(start / w);
    Curve boundary;
    int x = sx, y = sy;
    int from = 0;  // the start is the first pixel in row order: its left is background
    // A walk round the edge meets no pixel more than four times; past that it is lost.
    const std::size_t limit =
        4 * static_cast<std::size_t>(c.list[static_cast<std::size_t>(id)].pixels) + 16;
    do {
        boundary.push_back({static_cast<double>(x), static_cast<double>(y)});
        int k = 0;
        for (; k < 8; ++k) {
            const int d = (from + 1 + k) % 8;
            if (inside(x + kDx[d], y + kDy[d])) {
                x += kDx[d];
                y += kDy[d];
                from = (d + 4) % 8;  // where we came from, seen from the new pixel
                break;
            }
        }
        if (k == 8) break;  // a single pixel
    } while ((x != sx || y != sy) && boundary.size() < limit);
    return boundary;
}

std::vector<std::uint8_t> Closing(const Ink& ink, const LineParameters& p) {
    return SquareFilter(SquareFilter(ink.mask, ink.width, ink.height, p.bridgeRadius, true),
                        ink.width, ink.height, p.bridgeRadius, false);
}

ClosedLine LineOf(const Components& components, int id, int w, int h, const LineParameters& p) {
    ClosedLine line;
    line.boundary = OuterBoundary(components, id, w, h);
    const int pixels = components.list[static_cast<std::size_t>(id)].pixels;
    line.widthGuess =
        std::clamp(pixels / std::max(1.0, PathLength(line.boundary, true)), p.thinnest, p.widest);
    return line;
}

// Which pixels of the box of component `id`, one pixel wider all round, the component
// encloses: those that no path of other pixels joins to the widened box's edge. Row-major
// over the widened box; outside the picture counts as open.
std::vector<std::uint8_t> Enclosed(const Components& c, int id, int w, int h) {
    const Component& comp = c.list[static_cast<std::size_t>(id)];
    const int x0 = comp.minX - 1, y0 = comp.minY - 1;
    const int bw = comp.maxX - comp.minX + 3, bh = comp.maxY - comp.minY + 3;
    auto wall = [&](int bx, int by) {
        const int x = x0 + bx, y = y0 + by;
        return x >= 0 && y >= 0 && x < w && y < h &&
               c.label[static_cast<std::size_t>(y) * w + x] == id;
    };
    std::vector<std::uint8_t> enclosed(static_cast<std::size_t>(bw) * bh, 1);
    std::vector<int> stack;
    auto reach = [&](int bx, int by) {
        const std::size_t i = static_cast<std::size_t>(by) * bw + bx;
        if (enclosed[i] && !wall(bx, by)) {
            enclosed[i] = 0;
            stack.push_back(static_cast<int>(i));
        }
    };
    for (int bx = 0; bx < bw; ++bx) {
        reach(bx, 0);
        reach(bx, bh - 1);
    }
    for (int by = 0; by < bh; ++by) {
        reach(0, by);
        reach(bw - 1, by);
    }
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int bx = i % bw, by = i / bw;
        if (bx > 0) reach(bx - 1, by);
        if (bx < bw - 1) reach(bx + 1, by);
        if (by > 0) reach(bx, by - 1);
        if (by < bh - 1) reach(bx, by + 1);
    }
    // The component's own pixels are walls, not enclosed background.
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx)
            if (wall(bx, by)) enclosed[static_cast<std::size_t>(by) * bw + bx] = 0;
    return enclosed;
}

}  // namespace

std::optional<ClosedLine> FindClosedLine(const Ink& ink, const std::optional<PicturePoint>& click,
                                         const LineParameters& p) {
    const int w = ink.width, h = ink.height;
    const Components components = Label(Closing(ink, p), w, h);
    const int id = ChooseLine(components, w, click, p.fewestPixels);
    if (id < 0) return std::nullopt;
    return LineOf(components, id, w, h, p);
}

std::vector<FoundLine> FindClosedLines(const Ink& ink, const LineParameters& p) {
    const int w = ink.width, h = ink.height;
    const Components components = Label(Closing(ink, p), w, h);
    std::vector<int> ids;
    for (std::size_t i = 0; i < components.list.size(); ++i) {
        if (IsLine(components.list[i], p.fewestPixels)) ids.push_back(static_cast<int>(i));
    }
    std::vector<FoundLine> found;
    found.reserve(ids.size());
    for (int id : ids) {
        const Component& comp = components.list[static_cast<std::size_t>(id)];
        FoundLine line;
        line.line = LineOf(components, id, w, h, p);
        line.minX = comp.minX;
        line.minY = comp.minY;
        line.maxX = comp.maxX;
        line.maxY = comp.maxY;
        found.push_back(std::move(line));
    }
    // Nested lines have nested boxes: the smallest box that encloses a line is the innermost.
    std::vector<long long> smallest(found.size(), -1);
    for (std::size_t a = 0; a < found.size(); ++a) {
        const FoundLine& outer = found[a];
        std::vector<std::uint8_t> enclosed;
        for (std::size_t b = 0; b < found.size(); ++b) {
            const FoundLine& inner = found[b];
            if (b == a || inner.minX <= outer.minX || inner.maxX >= outer.maxX ||
                inner.minY <= outer.minY || inner.maxY >= outer.maxY)
                continue;
            if (enclosed.empty()) enclosed = Enclosed(components, ids[a], w, h);
            const Index start = components.list[static_cast<std::size_t>(ids[b])].start;
            const int bx = static_cast<int>(start % w) - (outer.minX - 1);
            const int by = static_cast<int>(start / w) - (outer.minY - 1);
            const int bw = outer.maxX - outer.minX + 3;
            if (!enclosed[static_cast<std::size_t>(by) * bw + bx]) continue;
            const long long area =
                static_cast<long long>(outer.maxX - outer.minX + 1) * (outer.maxY - outer.minY + 1);
            if (smallest[b] < 0 || area < smallest[b]) {
                smallest[b] = area;
                found[b].enclosedBy = static_cast<int>(a);
            }
        }
    }
    return found;
}

}  // namespace vf::tracing
