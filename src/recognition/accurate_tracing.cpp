#include "recognition/accurate_tracing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <optional>

#include "base/numeric.h"

namespace vf {
namespace {

using Index = std::ptrdiff_t;

struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double Length(Vec a) { return std::hypot(a.x, a.y); }

using Curve = std::vector<Vec>;

// Lines are at most 8 pixels wide; the closing that bridges gaps of 3 pixels grows the ink
// by this much on each side and takes it back.
constexpr int kBridgeRadius = 2;
// A closed line is worth tracing when it holds at least this many ink pixels: smaller
// rings are specks and letters.
constexpr int kMinimumLinePixels = 60;

// ---------------------------------------------------------------- ink

// Darkness of each pixel against the paper around it, and the level that makes it ink.
struct Ink {
    int width = 0, height = 0;
    std::vector<float> dark;         // paper level - grey, never below 0
    std::vector<std::uint8_t> mask;  // 1 = ink
    float threshold = 0;             // darkness of ink
    float noise = 0;                 // spread of the paper's darkness
    // Ink kept from grid lines that the outline runs along, where the grid's ink and the
    // outline's cannot be told apart; empty when there is none.
    std::vector<std::uint8_t> unsure;
    float Dark(Index x, Index y) const { return dark[static_cast<std::size_t>(y * width + x)]; }
    // Bilinear, 0 off the picture.
    float Sample(double x, double y) const {
        if (!(x >= 0 && y >= 0 && x <= width - 1 && y <= height - 1)) return 0;
        const Index x0 = std::min<Index>(static_cast<Index>(x), width - 2 < 0 ? 0 : width - 2);
        const Index y0 = std::min<Index>(static_cast<Index>(y), height - 2 < 0 ? 0 : height - 2);
        const double fx = x - static_cast<double>(x0), fy = y - static_cast<double>(y0);
        const Index x1 = std::min<Index>(x0 + 1, width - 1),
                    y1 = std::min<Index>(y0 + 1, height - 1);
        const double top = Dark(x0, y0) * (1 - fx) + Dark(x1, y0) * fx;
        const double bottom = Dark(x0, y1) * (1 - fx) + Dark(x1, y1) * fx;
        return static_cast<float>(top * (1 - fy) + bottom * fy);
    }
};

// The paper level: the median of blocks of 32 x 32 pixels, interpolated between their
// centres, so that a shaded scan or a yellowed page keeps a fair threshold.
std::vector<float> PaperLevel(const GreyView& picture) {
    constexpr int kBlock = 32;
    const int w = picture.width, h = picture.height;
    const int bw = (w + kBlock - 1) / kBlock, bh = (h + kBlock - 1) / kBlock;
    std::vector<float> block(static_cast<std::size_t>(bw) * bh);
    std::array<int, 256> histogram{};
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw; ++bx) {
            histogram.fill(0);
            int count = 0;
            for (int y = by * kBlock; y < std::min(h, (by + 1) * kBlock); ++y) {
                const std::uint8_t* row = &picture.grey[static_cast<std::size_t>(y) * w];
                for (int x = bx * kBlock; x < std::min(w, (bx + 1) * kBlock); ++x) {
                    ++histogram[row[x]];
                    ++count;
                }
            }
            int seen = 0, level = 0;
            while (level < 255 && (seen += histogram[level]) * 2 < count) ++level;
            block[static_cast<std::size_t>(by) * bw + bx] = static_cast<float>(level);
        }
    }
    std::vector<float> paper(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const double gy = std::clamp((y + 0.5) / kBlock - 0.5, 0.0, bh - 1.0);
        const int y0 = std::min(static_cast<int>(gy), std::max(0, bh - 2));
        const int y1 = std::min(y0 + 1, bh - 1);
        const double fy = gy - y0;
        for (int x = 0; x < w; ++x) {
            const double gx = std::clamp((x + 0.5) / kBlock - 0.5, 0.0, bw - 1.0);
            const int x0 = std::min(static_cast<int>(gx), std::max(0, bw - 2));
            const int x1 = std::min(x0 + 1, bw - 1);
            const double fx = gx - x0;
            auto at = [&](int i, int j) { return block[static_cast<std::size_t>(j) * bw + i]; };
            paper[static_cast<std::size_t>(y) * w + x] =
                static_cast<float>((at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                                   (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy);
        }
    }
    return paper;
}

double Percentile(std::vector<float> values, double share) {
    if (values.empty()) return 0;
    const auto k = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<Index>(k), values.end());
    return values[k];
}

Ink FindInk(const GreyView& picture) {
    Ink ink;
    ink.width = picture.width;
    ink.height = picture.height;
    const std::vector<float> paper = PaperLevel(picture);
    ink.dark.resize(paper.size());
    std::vector<float> sample;
    for (std::size_t i = 0; i < paper.size(); ++i) {
        const float d = paper[i] - static_cast<float>(picture.grey[i]);
        ink.dark[i] = std::max(0.0f, d);
        if (i % 7 == 0) sample.push_back(std::abs(d));
    }
    // Most of a drawing is paper: the median deviation is the paper's noise.
    ink.noise = static_cast<float>(1.4826 * Percentile(sample, 0.5));
    std::vector<float> strong;
    const float floor = std::max(24.0f, 6 * ink.noise);
    for (float d : ink.dark) {
        if (d > floor) strong.push_back(d);
    }
    if (strong.size() < 8) return ink;  // no ink at all
    // The contrast of the ink itself, whatever share of the page it covers.
    const double contrast = Percentile(strong, 0.75);
    ink.threshold = static_cast<float>(std::max(0.4 * contrast, 4.0 * ink.noise));
    ink.mask.resize(paper.size());
    for (std::size_t i = 0; i < paper.size(); ++i) ink.mask[i] = ink.dark[i] > ink.threshold;
    return ink;
}

// Nearest integer, halves up: the grid's geometry needs no more, and it is far quicker.
int RoundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

// A grid line's band of pixels: offsets first..last across it, v = round(u t) + k - margin
// at each position u along it (u along x for a horizontal line, along y for a vertical one).
struct Band {
    bool vertical = false;
    int first = 0, last = 0;
    double slope = 0;
    int margin = 0, along = 0, across = 0;
    int width = 0;  // the picture's
    int V(int u, int k) const { return RoundHalfUp(u * slope) + k - margin; }
    bool Holds(int u, int v) const {
        const int k = v - RoundHalfUp(u * slope) + margin;
        return k >= first && k <= last;
    }
    bool Inside(int u, int v) const { return u >= 0 && v >= 0 && u < along && v < across; }
    std::size_t Pixel(int u, int v) const {
        return vertical ? static_cast<std::size_t>(u) * width + v
                        : static_cast<std::size_t>(v) * width + u;
    }
    template <typename F>
    void ForEachPixel(F f) const {
        for (int u = 0; u < along; ++u) {
            for (int k = first; k <= last; ++k) {
                const int v = V(u, k);
                if (v >= 0 && v < across) f(u, v);
            }
        }
    }
};

// What a grid line's pixel is kept for.
constexpr std::uint8_t kCrossed = 1;  // the outline crosses the band there
constexpr std::uint8_t kTouched = 2;  // the outline runs along in the band: the grid's and its ink

// Marks in `keep` the pixels of a band where the outline crosses it: between a stretch where ink
// that is no grid line touches one side of the band and one where it touches the other side, the
// stroke runs straight across. Cutting the whole band would leave the outline in two pieces
// far apart where it crosses at a shallow angle, which no closing can bridge; the fill gives
// back the outline's own stretch inside the band.
void KeepCrossings(const Ink& ink, const std::vector<std::uint8_t>& grid, const Band& band,
                   bool tangents, std::vector<std::uint8_t>& keep) {
    struct Run {
        int from = 0, to = 0;
    };
    auto touching = [&](int k) {
        std::vector<Run> runs;
        for (int u = 0; u < band.along; ++u) {
            const int v = band.V(u, k);
            if (!band.Inside(u, v) || !ink.mask[band.Pixel(u, v)] || grid[band.Pixel(u, v)])
                continue;
            if (!runs.empty() && runs.back().to >= u - 1)
                runs.back().to = u;
            else
                runs.push_back({u, u});
        }
        return runs;
    };
    const std::vector<Run> before = touching(band.first - 1), after = touching(band.last + 1);
    // Down to this angle with the band; shallower strokes run along it.
    constexpr double kShallowest = 1.5 * kPi / 180;
    const int span = band.last - band.first + 2;  // from one side to the other
    const double reach = span / std::tan(kShallowest);
    auto fill = [&](const Run& a, const Run& b, bool across) {
        if (std::abs((a.from + a.to) - (b.from + b.to)) > 2 * reach) return;
        for (int k = band.first; k <= band.last; ++k) {
            // Across, the stroke's stretch goes from one run to the other as it crosses;
            // along, it dips into the band between them: all of the band there is kept.
            const double f = across ? static_cast<double>(k - band.first + 1) / span : 0;
            const int from = static_cast<int>(std::floor(a.from + f * (b.from - a.from)));
            const int to =
                across ? static_cast<int>(std::ceil(a.to + f * (b.to - a.to))) : b.to + 1;
            for (int u = std::max(0, from); u <= std::min(band.along - 1, to); ++u) {
                const int v = band.V(u, k);
                if (band.Inside(u, v) && ink.mask[band.Pixel(u, v)])
                    keep[band.Pixel(u, v)] |= across ? kCrossed : kTouched;
            }
        }
    };
    for (const Run& a : before) {
        for (const Run& b : after) fill(a, b, true);
    }
    if (tangents) {
        // A stroke that touches the band, dipping into it and coming back out on the same
        // side, leaves two stretches next to each other on that side.
        for (const std::vector<Run>* side : {&before, &after}) {
            for (std::size_t i = 0; i + 1 < side->size(); ++i)
                fill((*side)[i], (*side)[i + 1], false);
        }
    }
}

// The long straight lines near the horizontal or the vertical that run from one side of the
// picture to the other (a grid printed on the page, skewed by the scanner), found one by one
// with a Hough count over slopes of -3 to 3 degrees.
std::vector<Band> FindGridLines(const Ink& ink) {
    constexpr int kAngles = 31;
    std::array<double, kAngles> slope{};
    for (int a = 0; a < kAngles; ++a)
        slope[static_cast<std::size_t>(a)] = std::tan((a - kAngles / 2) * 0.2 * kPi / 180);
    const int w = ink.width, h = ink.height;
    // A grid is often printed light: its thin lines are counted down to half the ink's
    // darkness, where they are whole.
    std::vector<std::uint8_t> faintInk(ink.mask.size());
    const float faint = std::max(0.5f * ink.threshold, 3 * ink.noise);
    for (std::size_t i = 0; i < faintInk.size(); ++i) faintInk[i] = ink.dark[i] > faint;
    std::vector<Band> bands;
    for (int vertical = 0; vertical < 2; ++vertical) {
        // The ink no line found so far explains; the lines across keep theirs, as they cut
        // these lines only where they cross.
        std::vector<std::uint8_t> left = faintInk;
        Band band;
        band.vertical = vertical != 0;
        band.width = w;
        band.along = vertical ? h : w;
        band.across = vertical ? w : h;
        const int along = band.along, across = band.across;
        // No stretch of an outline is straight over most of the page.
        const int minimum = std::max(60, along * 4 / 5);
        band.margin = static_cast<int>(along * 0.06) + 2;
        const int bins = across + 2 * band.margin;
        std::vector<std::uint8_t> rejected(static_cast<std::size_t>(kAngles) * bins, 0);
        // Each ink pixel votes once for every line through it; a line found takes its votes
        // back, so that the next round finds the next line.
        std::vector<int> count(static_cast<std::size_t>(kAngles) * bins, 0);
        auto vote = [&](int u, int v, int by) {
            for (int a = 0; a < kAngles; ++a) {
                const int bin =
                    RoundHalfUp(v - u * slope[static_cast<std::size_t>(a)]) + band.margin;
                if (bin >= 0 && bin < bins) count[static_cast<std::size_t>(a) * bins + bin] += by;
            }
        };
        for (int u = 0; u < along; ++u) {
            for (int v = 0; v < across; ++v) {
                if (left[band.Pixel(u, v)]) vote(u, v, 1);
            }
        }
        // A sheet of graph paper holds a line every few millimetres, a hundred and more.
        const int rounds = 40 + across / 8;
        for (int round = 0; round < rounds; ++round) {
            Index at = -1;
            for (std::size_t i = 0; i < count.size(); ++i) {
                if (!rejected[i] && (at < 0 || count[i] > count[static_cast<std::size_t>(at)]))
                    at = static_cast<Index>(i);
            }
            if (at < 0 || count[static_cast<std::size_t>(at)] < minimum) break;
            const int angle = static_cast<int>(at / bins), centre = static_cast<int>(at % bins);
            band.slope = slope[static_cast<std::size_t>(angle)];
            // The line's own width: neighbouring offsets that are nearly as full.
            int low = centre, high = centre;
            auto full = [&](int bin) {
                const std::size_t i = static_cast<std::size_t>(angle) * bins + bin;
                return !rejected[i] && count[i] * 3 >= minimum;
            };
            while (low > 0 && full(low - 1) && centre - low < 4) --low;
            while (high < bins - 1 && full(high + 1) && high - centre < 4) ++high;
            band.first = low;
            band.last = high;
            int first = along, last = -1;
            band.ForEachPixel([&](int u, int v) {
                if (!left[band.Pixel(u, v)]) return;
                first = std::min(first, u);
                last = u;
            });
            // A grid reaches the edges of the picture; on a page turned straight in a
            // program, the edges of the page, short of the picture's corners by the skew
            // times its width. The skew is then known from lines already found: one
            // across, or two along.
            int alike = 0;
            for (const Band& found : bands) {
                const double same = found.vertical == band.vertical ? found.slope : -found.slope;
                if (std::abs(same - band.slope) < 0.004)
                    alike += found.vertical == band.vertical ? 1 : 2;
            }
            const int reach =
                along / 50 + 2 +
                (alike >= 2 ? static_cast<int>(std::abs(band.slope) * across) + 2 : 0);
            if (first > reach || last < along - 1 - reach) {
                rejected[static_cast<std::size_t>(at)] = 1;
                continue;
            }
            // With its anti-aliased fringes.
            band.first = low - 1;
            band.last = high + 1;
            band.ForEachPixel([&](int u, int v) {
                if (!left[band.Pixel(u, v)]) return;
                left[band.Pixel(u, v)] = 0;
                vote(u, v, -1);
            });
            bands.push_back(band);
        }
    }
    return bands;
}

// The darkness above which a grid line's pixel holds the drawn line too, when the grid is
// plainly lighter than the line; none when they cannot be told apart.
std::optional<double> LineOverGridLevel(const Ink& ink, const std::vector<std::uint8_t>& grid,
                                        const std::vector<Band>& bands) {
    // The grid's darkness: the darkest pixel across each of its lines, at each position
    // along it; the line lies on the grid over much less than half of its length.
    std::vector<float> gridDark, lineDark;
    for (const Band& band : bands) {
        for (int u = 0; u < band.along; ++u) {
            float darkest = 0;
            for (int k = band.first; k <= band.last; ++k) {
                const int v = band.V(u, k);
                if (band.Inside(u, v)) darkest = std::max(darkest, ink.dark[band.Pixel(u, v)]);
            }
            gridDark.push_back(darkest);
        }
    }
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (ink.mask[i] && !grid[i]) lineDark.push_back(ink.dark[i]);
    }
    if (gridDark.empty() || lineDark.empty()) return std::nullopt;
    // The line's fully covered pixels, past its anti-aliased edges.
    const double gridFull = Percentile(gridDark, 0.5), lineFull = Percentile(lineDark, 0.75);
    const double apart = lineFull - gridFull;
    // Told apart on three pixels along the grid line, where the grid is the same.
    if (apart <= 6 * ink.noise / std::sqrt(3.0) || apart <= 0.1 * lineFull) return std::nullopt;
    return (gridFull + lineFull) / 2;
}

// The grid lines found, their pixels, and the darkness that tells the line over them.
struct Grid {
    std::vector<Band> bands;
    std::vector<std::uint8_t> pixels;  // 1 = in a band
    std::optional<double> lineOver;    // see LineOverGridLevel
};

Grid FindGrid(const Ink& ink) {
    Grid grid;
    grid.bands = FindGridLines(ink);
    if (grid.bands.empty()) return grid;
    grid.pixels.assign(ink.mask.size(), 0);
    for (const Band& band : grid.bands)
        band.ForEachPixel([&](int u, int v) { grid.pixels[band.Pixel(u, v)] = 1; });
    grid.lineOver = LineOverGridLevel(ink, grid.pixels, grid.bands);
    return grid;
}

// The ink with its grid lines taken out, so that the outline does not follow them, except
// where the outline lies over them; what else they shared with it is a gap that the closing
// bridges. A grid printed lighter than the drawn line is told apart by darkness: where the
// line lies over it, its pixels are darker than the grid's own, whatever the angle, along
// the grid too. Else only where the line crosses, and with `tangents` where it dips in and
// out on one side.
Ink WithoutGridLines(const Ink& ink, const Grid& grid, bool tangents) {
    Ink out = ink;
    if (grid.bands.empty()) return out;
    std::vector<std::uint8_t> keep(ink.mask.size(), 0);
    if (grid.lineOver) {
        for (const Band& band : grid.bands) {
            for (int u = 0; u < band.along; ++u) {
                for (int k = band.first; k <= band.last; ++k) {
                    const int v = band.V(u, k);
                    if (!band.Inside(u, v) || !ink.mask[band.Pixel(u, v)]) continue;
                    double sum = 0;
                    int count = 0;
                    for (int du = -1; du <= 1; ++du) {
                        const int uu = u + du, vv = band.V(uu, k);
                        if (!band.Inside(uu, vv)) continue;
                        sum += ink.dark[band.Pixel(uu, vv)];
                        ++count;
                    }
                    if (sum > *grid.lineOver * count) keep[band.Pixel(u, v)] = kCrossed;
                }
            }
        }
    }
    for (const Band& band : grid.bands)
        KeepCrossings(ink, grid.pixels, band, tangents && !grid.lineOver, keep);
    for (std::size_t i = 0; i < grid.pixels.size(); ++i) {
        if (grid.pixels[i] && !keep[i]) {
            out.mask[i] = 0;
            out.dark[i] = 0;
        }
    }
    if (tangents && !grid.lineOver) {
        out.unsure.resize(keep.size());
        for (std::size_t i = 0; i < keep.size(); ++i) out.unsure[i] = (keep[i] & kTouched) != 0;
    }
    return out;
}

// A square max (grow) or min (shrink) filter of radius r, rows then columns.
std::vector<std::uint8_t> SquareFilter(const std::vector<std::uint8_t>& in, int w, int h, int r,
                                       bool grow) {
    std::vector<std::uint8_t> tmp(in.size()), out(in.size());
    const std::uint8_t off = grow ? 0 : 1;  // the value outside the picture
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t v = grow ? 0 : 1;
            for (int k = -r; k <= r; ++k) {
                const int xx = x + k;
                const std::uint8_t s =
                    xx < 0 || xx >= w ? off : in[static_cast<std::size_t>(y) * w + xx];
                v = grow ? std::max(v, s) : std::min(v, s);
            }
            tmp[static_cast<std::size_t>(y) * w + x] = v;
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t v = grow ? 0 : 1;
            for (int k = -r; k <= r; ++k) {
                const int yy = y + k;
                const std::uint8_t s =
                    yy < 0 || yy >= h ? off : tmp[static_cast<std::size_t>(yy) * w + x];
                v = grow ? std::max(v, s) : std::min(v, s);
            }
            out[static_cast<std::size_t>(y) * w + x] = v;
        }
    }
    return out;
}

// ---------------------------------------------------------------- components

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

int ChooseLine(const Components& c, int w, const std::optional<PicturePoint>& click) {
    auto isLine = [&](const Component& comp) {
        return comp.pixels >= kMinimumLinePixels && comp.holePixels >= kMinimumLinePixels;
    };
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

// ---------------------------------------------------------------- curves

// The open polyline at about `step` spacing, both ends kept.
Curve ResampleOpen(const Curve& in, double step) {
    if (in.size() < 2) return in;
    std::vector<double> s(in.size(), 0);
    for (std::size_t i = 1; i < in.size(); ++i) s[i] = s[i - 1] + Length(in[i] - in[i - 1]);
    const int count = std::max(2, static_cast<int>(std::lround(s.back() / step)) + 1);
    Curve out;
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        const double target = s.back() * k / (count - 1);
        while (i + 2 < in.size() && s[i + 1] < target) ++i;
        const double len = s[i + 1] - s[i];
        const double f = len > 0 ? std::clamp((target - s[i]) / len, 0.0, 1.0) : 0;
        out.push_back(in[i] + f * (in[i + 1] - in[i]));
    }
    return out;
}

Curve ResampleClosed(const Curve& in, double step) {
    Curve out;
    const std::size_t n = in.size();
    if (n < 3) return in;
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) total += Length(in[(i + 1) % n] - in[i]);
    const int count = std::max(8, static_cast<int>(std::lround(total / step)));
    const double d = total / count;
    double along = 0;
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        const double target = k * d;
        while (i < n) {
            const double len = Length(in[(i + 1) % n] - in[i]);
            if (along + len >= target || i == n - 1) {
                const double f = len > 0 ? std::clamp((target - along) / len, 0.0, 1.0) : 0;
                out.push_back(in[i] + f * (in[(i + 1) % n] - in[i]));
                break;
            }
            along += len;
            ++i;
        }
    }
    return out;
}

// Gaussian smoothing along a closed curve, or along an open one whose ends stay put (the
// ends are reflected through themselves, which keeps a straight run straight).
Curve Blur(const Curve& in, double sigma, bool closed) {
    if (sigma <= 0 || in.size() < 3) return in;
    const int r = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> weight(static_cast<std::size_t>(r) + 1);
    for (int k = 0; k <= r; ++k)
        weight[static_cast<std::size_t>(k)] = std::exp(-0.5 * k * k / (sigma * sigma));
    const Index n = static_cast<Index>(in.size());
    auto at = [&](Index i) -> Vec {
        if (closed) return in[static_cast<std::size_t>(((i % n) + n) % n)];
        if (i < 0) return 2.0 * in.front() - in[static_cast<std::size_t>(std::min(-i, n - 1))];
        if (i >= n)
            return 2.0 * in.back() -
                   in[static_cast<std::size_t>(std::max<Index>(0, 2 * (n - 1) - i))];
        return in[static_cast<std::size_t>(i)];
    };
    Curve out(in.size());
    for (Index i = 0; i < n; ++i) {
        if (!closed && (i == 0 || i == n - 1)) {
            out[static_cast<std::size_t>(i)] = in[static_cast<std::size_t>(i)];
            continue;
        }
        Vec sum;
        double total = 0;
        for (int k = -r; k <= r; ++k) {
            const double wk = weight[static_cast<std::size_t>(std::abs(k))];
            sum = sum + wk * at(i + k);
            total += wk;
        }
        out[static_cast<std::size_t>(i)] = (1 / total) * sum;
    }
    return out;
}

// Blurred twice over and the second blur's loss given back (2 B(c) - B(B(c))): the noise
// goes as with one blur, but a bend no longer shrinks towards its centre.
Curve Smooth(const Curve& in, double sigma, bool closed) {
    const Curve once = Blur(in, sigma, closed);
    const Curve twice = Blur(once, sigma, closed);
    Curve out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = 2.0 * once[i] - twice[i];
    return out;
}

double SignedArea(const Curve& c) {
    double a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) a += Cross(c[i], c[(i + 1) % c.size()]);
    return a / 2;
}

// ---------------------------------------------------------------- centreline

struct Profile {
    enum Kind { kEmpty, kLine, kWide } kind = kEmpty;
    double edge = 0;    // where the ink begins, along the normal
    double centre = 0;  // grey-weighted middle of the ink met first
    double width = 0;
    double area = 0;  // darkness summed across: the ink's amount, whatever the phase
};

// The ink met along the normal from just outside the outer edge inwards.
Profile MeasureProfile(const Ink& ink, Vec p, Vec n, double reach) {
    constexpr double kStep = 0.25;
    const double begin = -3;
    const int samples = static_cast<int>((reach - begin) / kStep) + 1;
    std::array<float, 512> f{};
    const int m = std::min(samples, static_cast<int>(f.size()));
    for (int k = 0; k < m; ++k) {
        const double t = begin + k * kStep;
        f[static_cast<std::size_t>(k)] = ink.Sample(p.x + t * n.x, p.y + t * n.y);
    }
    Profile profile;
    int first = 0;
    while (first < m && f[static_cast<std::size_t>(first)] <= ink.threshold) ++first;
    if (first == m) return profile;
    // The run of this line: until the darkness falls to the paper's noise again.
    const float low = std::max(2.5f * ink.noise, 0.15f * ink.threshold);
    int a = first, b = first;
    while (a > 0 && f[static_cast<std::size_t>(a - 1)] > low) --a;
    while (b < m - 1 && f[static_cast<std::size_t>(b + 1)] > low) ++b;
    float peak = 0;
    for (int k = first; k <= b; ++k) peak = std::max(peak, f[static_cast<std::size_t>(k)]);
    // Rising edge at half the peak, interpolated between samples.
    const float half = 0.5f * peak;
    int e = a;
    while (e < b && f[static_cast<std::size_t>(e + 1)] < half) ++e;
    const float f0 = f[static_cast<std::size_t>(e)],
                f1 = f[static_cast<std::size_t>(std::min(e + 1, m - 1))];
    const double frac = f1 > f0 ? std::clamp((half - f0) / (f1 - f0), 0.0f, 1.0f) : 0.0;
    profile.edge = begin + (e + frac) * kStep;
    double sum = 0, weighted = 0;
    for (int k = a; k <= b; ++k) {
        const double wk = std::max(0.0f, f[static_cast<std::size_t>(k)] - low);
        sum += wk;
        weighted += wk * (begin + k * kStep);
        profile.area += f[static_cast<std::size_t>(k)] * kStep;
    }
    profile.centre = sum > 0 ? weighted / sum : profile.edge;
    // Width at half the peak: steadier than the run's, which the noise lengthens.
    int fall = b;
    while (fall > e && f[static_cast<std::size_t>(fall)] < half) --fall;
    const float g0 = f[static_cast<std::size_t>(fall)],
                g1 = f[static_cast<std::size_t>(std::min(fall + 1, m - 1))];
    const double back = g0 > g1 ? std::clamp((g0 - half) / (g0 - g1), 0.0f, 1.0f) : 0.0;
    profile.width = begin + (fall + back) * kStep - profile.edge;
    profile.kind = b >= m - 1 ? Profile::kWide : Profile::kLine;
    return profile;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<Index>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Centreline {
    Curve points;  // closed, about one point per pixel of the outer edge
    double lineWidth = 0;
};

Centreline TraceFromBoundary(const Ink& ink, const Curve& boundary, double widthGuess) {
    Centreline result;
    Curve edge = ResampleClosed(boundary, 1.0);
    if (edge.size() < 8) return result;
    edge = Blur(edge, 1.0 + 0.15 * std::min(widthGuess, 8.0), true);
    // Normals into the ink: the outer boundary runs round the ink.
    const double orientation = SignedArea(edge) > 0 ? 1 : -1;
    const std::size_t n = edge.size();
    std::vector<Vec> normal(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec t = edge[(i + 1) % n] - edge[(i + n - 1) % n];
        const double len = Length(t);
        normal[i] = len > 0 ? Vec{-t.y * orientation / len, t.x * orientation / len} : Vec{};
    }
    const double reach = std::clamp(1.6 * widthGuess + 4, 6.0, 18.0);
    std::vector<Profile> profiles(n);
    std::vector<double> halfWidths, widths, areas;
    for (std::size_t i = 0; i < n; ++i) {
        profiles[i] = MeasureProfile(ink, edge[i], normal[i], reach);
        if (profiles[i].kind == Profile::kLine) {
            widths.push_back(profiles[i].width);
            areas.push_back(profiles[i].area);
        }
    }
    const double typical = Median(widths), typicalArea = Median(areas);
    for (std::size_t i = 0; i < n; ++i) {
        Profile& p = profiles[i];
        // Two strokes merging (at a sharp corner) or a line crossing read as one wide run
        // holding more ink. A thin line across two pixel rows is wider but holds no more.
        if (p.kind == Profile::kLine && p.width > typical + 0.6 && p.area > 1.15 * typicalArea)
            p.kind = Profile::kWide;
        if (p.kind == Profile::kLine) halfWidths.push_back(p.centre - p.edge);
    }
    if (halfWidths.size() < n / 4) return result;
    // From the edge, the middle of the line lies half its width further in.
    const double half = Median(halfWidths);
    std::vector<double> offset(n, std::numeric_limits<double>::quiet_NaN());
    for (std::size_t i = 0; i < n; ++i) {
        const Profile& p = profiles[i];
        if (p.kind == Profile::kLine)
            offset[i] = p.centre;
        else if (p.kind == Profile::kWide)
            offset[i] = p.edge + half;
    }
    // Gaps: the offset carried across from the measured neighbours.
    std::size_t known = 0;
    while (known < n && std::isnan(offset[known])) ++known;
    if (known == n) return result;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = (known + k) % n;
        if (!std::isnan(offset[i])) continue;
        std::size_t j = i;
        std::size_t run = 0;
        while (std::isnan(offset[j]) && run < n) {
            j = (j + 1) % n;
            ++run;
        }
        const std::size_t before = (i + n - 1) % n;
        for (std::size_t r = 0; r < run; ++r) {
            const double f = static_cast<double>(r + 1) / static_cast<double>(run + 1);
            offset[(i + r) % n] = offset[before] * (1 - f) + offset[j] * f;
        }
    }
    result.points.resize(n);
    for (std::size_t i = 0; i < n; ++i) result.points[i] = edge[i] + offset[i] * normal[i];
    result.lineWidth = 2 * half;
    return result;
}

// Points that run backwards where the edge turns round a corner sharper than the line is
// wide (the normals there cross before they reach the middle): dropped.
Curve DropBackSteps(const Curve& c) {
    if (c.size() < 8) return c;
    Curve out;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec before = c[i] - c[(i + n - 2) % n];
        const Vec after = c[(i + 2) % n] - c[i];
        if (Length(c[i] - c[(i + n - 1) % n]) < 0.05) continue;
        if (Dot(before, after) < 0 && Length(before) < 1.5 && Length(after) < 1.5) continue;
        out.push_back(c[i]);
    }
    return out;
}

// ---------------------------------------------------------------- loop order and points

// Turning of the curve at i over `span` points each side, radians.
double Turning(const Curve& c, std::size_t i, std::size_t span, bool closed) {
    const std::size_t n = c.size();
    if (!closed && (i < span || i + span >= n)) return 0;
    const Vec a = c[i] - c[(i + n - span) % n];
    const Vec b = c[(i + span) % n] - c[i];
    return std::abs(std::atan2(Cross(a, b), Dot(a, b)));
}

Curve Rotated(const Curve& c, std::size_t start) {
    Curve out(c.begin() + static_cast<Index>(start), c.end());
    out.insert(out.end(), c.begin(), c.begin() + static_cast<Index>(start));
    return out;
}

// Positions of `count` points along the open curve c, closer where it bends: equal shares
// of the integral of sqrt(curvature + floor), both ends included.
std::vector<std::size_t> PlaceByCurvature(const Curve& c, int count, double floor) {
    const std::size_t n = c.size();
    std::vector<double> density(n, 0), cumulative(n, 0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const std::size_t span = std::min<std::size_t>({3, i, n - 1 - i});
        const Vec a = c[i] - c[i - span], b = c[i + span] - c[i];
        const double la = Length(a), lb = Length(b);
        const double kappa =
            la > 0 && lb > 0 ? 2 * std::abs(std::atan2(Cross(a, b), Dot(a, b))) / (la + lb) : 0;
        density[i] = std::sqrt(std::min(kappa, 1.0) + floor);
    }
    density[0] = density[1 % n];
    density[n - 1] = density[n >= 2 ? n - 2 : 0];
    for (std::size_t i = 1; i < n; ++i) {
        cumulative[i] =
            cumulative[i - 1] + 0.5 * (density[i] + density[i - 1]) * Length(c[i] - c[i - 1]);
    }
    std::vector<std::size_t> at;
    const double total = cumulative[n - 1];
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        const double target = total * k / (count - 1);
        while (i + 1 < n && cumulative[i + 1] <= target) ++i;
        std::size_t pick = i;
        if (i + 1 < n && target - cumulative[i] > cumulative[i + 1] - target) pick = i + 1;
        if (!at.empty() && pick <= at.back()) pick = at.back() + 1;
        if (pick >= n) break;
        at.push_back(pick);
    }
    if (!at.empty()) at.back() = n - 1;
    return at;
}

// A line fitted to points: a point on it and its direction.
struct Line {
    Vec at, direction;
};
Line FitLine(const Curve& c, std::size_t from, std::size_t to) {
    Vec mean;
    for (std::size_t i = from; i < to; ++i) mean = mean + c[i];
    mean = (1.0 / static_cast<double>(to - from)) * mean;
    double sxx = 0, sxy = 0, syy = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Vec d = c[i] - mean;
        sxx += d.x * d.x;
        sxy += d.x * d.y;
        syy += d.y * d.y;
    }
    const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
    return {mean, {std::cos(angle), std::sin(angle)}};
}

// A surface near the corner in the corner's own frame: its offset v across the axis at
// distance u along it, v = a + b u + c u^2, fitted by least squares.
struct Parabola {
    double a = 0, b = 0, c = 0;
    double At(double u) const { return a + u * (b + u * c); }
};
std::optional<Parabola> FitParabola(const Curve& loop, std::size_t from, std::size_t to, Vec origin,
                                    Vec axis) {
    // Normal equations of the three unknowns, solved by Cramer's rule.
    double s[5] = {}, t[3] = {};
    for (std::size_t i = from; i < to; ++i) {
        const Vec d = loop[i] - origin;
        const double u = Dot(d, axis), v = Cross(axis, d);
        double power = 1;
        for (int k = 0; k < 5; ++k) {
            s[k] += power;
            if (k < 3) t[k] += power * v;
            power *= u;
        }
    }
    auto det = [](double m00, double m01, double m02, double m10, double m11, double m12,
                  double m20, double m21, double m22) {
        return m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) +
               m02 * (m10 * m21 - m11 * m20);
    };
    const double d = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    if (!(std::abs(d) > 1e-12)) return std::nullopt;
    Parabola p;
    p.a = det(t[0], s[1], s[2], t[1], s[2], s[3], t[2], s[3], s[4]) / d;
    p.b = det(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / d;
    p.c = det(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / d;
    return p;
}

// Where the two strokes of a sharp trailing edge merge, the middle of the ink is no longer
// either surface: the corner is put where the surfaces, carried on, meet, and the points in
// between are dropped. `loop` starts and ends at the corner. The surfaces are carried on as
// parabolas: a straight line fitted to a convex surface meets the other one too far out,
// and the nearly parallel surfaces of a thin trailing edge make that error several times
// larger along the chord.
void SharpenCorner(Curve& loop, double lineWidth, double chord) {
    const std::size_t n = loop.size();
    std::vector<double> s(n, 0);
    for (std::size_t i = 1; i < n; ++i) s[i] = s[i - 1] + Length(loop[i] - loop[i - 1]);
    const double near = 1.5 * lineWidth + 2, far = near + std::max(24.0, 0.08 * chord);
    if (s[n - 1] < 4 * far) return;
    std::size_t u0 = 0, u1 = 0, l0 = n - 1, l1 = n - 1;
    while (s[u0] < near) ++u0;
    u1 = u0;
    while (s[u1] < far) ++u1;
    while (s[n - 1] - s[l0] < near) --l0;
    l1 = l0;
    while (s[n - 1] - s[l1] < far) --l1;
    if (u1 - u0 < 6 || l0 - l1 < 6) return;
    // The axis: from the corner between the two surfaces, towards the rest of the outline.
    const Line upperLine = FitLine(loop, u0, u1), lowerLine = FitLine(loop, l1 + 1, l0 + 1);
    auto inwards = [&](Vec direction, Vec towards) {
        return Dot(direction, towards - loop[0]) < 0 ? -1.0 * direction : direction;
    };
    const Vec sum = inwards(upperLine.direction, loop[u1]) + inwards(lowerLine.direction, loop[l1]);
    if (Length(sum) < 1e-6) return;
    const Vec axis = (1 / Length(sum)) * sum;
    const auto upper = FitParabola(loop, u0, u1, loop[0], axis);
    const auto lower = FitParabola(loop, l1 + 1, l0 + 1, loop[0], axis);
    if (!upper || !lower) return;
    // Where the gap between them closes, nearest the present corner.
    const double qa = upper->c - lower->c, qb = upper->b - lower->b, qc = upper->a - lower->a;
    std::optional<double> meet;
    if (std::abs(qa) < 1e-12) {
        if (std::abs(qb) > 1e-12) meet = -qc / qb;
    } else if (const double disc = qb * qb - 4 * qa * qc; disc >= 0) {
        const double root = std::sqrt(disc);
        const double r1 = (-qb + root) / (2 * qa), r2 = (-qb - root) / (2 * qa);
        meet = std::abs(r1) < std::abs(r2) ? r1 : r2;
    }
    if (!meet || std::abs(*meet) > 2 * near) return;
    const double v = 0.5 * (upper->At(*meet) + lower->At(*meet));
    const Vec across{-axis.y, axis.x};
    const Vec corner = loop[0] + *meet * axis + v * across;
    Curve out{corner};
    out.insert(out.end(), loop.begin() + static_cast<Index>(u0),
               loop.begin() + static_cast<Index>(l0) + 1);
    out.push_back(corner);
    loop = out;
}

// Where the outline ran along a grid line, its measured middle is the middle of both: the
// stretch is drawn again as the cubic that leaves the curve on one side of it in the
// direction it had there and joins the other side in its direction.
void RedrawAlongGridLines(Curve& points, const Ink& ink, double lineWidth) {
    if (ink.unsure.empty()) return;
    const std::size_t n = points.size();
    const int r = static_cast<int>(std::ceil(lineWidth / 2)) + 2;
    std::vector<std::uint8_t> bad(n, 0);
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int x = RoundHalfUp(points[i].x), y = RoundHalfUp(points[i].y);
        for (int dy = -r; dy <= r && !bad[i]; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const int xx = x + dx, yy = y + dy;
                if (xx < 0 || yy < 0 || xx >= ink.width || yy >= ink.height) continue;
                if (ink.unsure[static_cast<std::size_t>(yy) * ink.width + xx]) {
                    bad[i] = 1;
                    ++count;
                    break;
                }
            }
        }
    }
    constexpr std::size_t kSide = 12;  // points on each side giving its direction
    if (count == 0 || count + 4 * kSide > n) return;
    std::size_t start = 0;  // a good point, so that no stretch wraps round the start
    while (bad[start]) ++start;
    const Curve measured = points;
    auto direction = [&](std::size_t from, bool forwards) {
        Curve side;
        for (std::size_t j = 0; j < kSide; ++j)
            side.push_back(measured[(forwards ? from + j : from + n - j) % n]);
        if (!forwards) std::reverse(side.begin(), side.end());
        const Line line = FitLine(side, 0, side.size());
        const Vec way = side.back() - side.front();
        return Dot(line.direction, way) < 0 ? -1.0 * line.direction : line.direction;
    };
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t first = (start + k) % n;
        if (!bad[first]) continue;
        std::size_t run = 0;
        while (bad[(first + run) % n]) ++run;
        k += run;
        const std::size_t before = (first + n - 1) % n, after = (first + run) % n;
        const Vec p0 = measured[before], p1 = measured[after];
        const double chord = Length(p1 - p0);
        const Vec t0 = chord * direction(before, false), t1 = chord * direction(after, true);
        for (std::size_t j = 0; j < run; ++j) {
            const double t = static_cast<double>(j + 1) / static_cast<double>(run + 1);
            const double t2 = t * t, t3 = t2 * t;
            points[(first + j) % n] = (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * t0 +
                                      (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * t1;
        }
    }
}

}  // namespace

TracedOutline TraceCentreline(GreyView picture, const TraceOptions& options) {
    TracedOutline result;
    const int w = picture.width, h = picture.height;
    if (w < 4 || h < 4 || picture.grey.size() < static_cast<std::size_t>(w) * h) return result;
    const Ink found = FindInk(picture);
    if (found.mask.empty()) return result;
    const Grid grid = FindGrid(found);
    Ink ink = WithoutGridLines(found, grid, false);
    auto lines = [&](const Ink& from) {
        return Label(SquareFilter(SquareFilter(from.mask, w, h, kBridgeRadius, true), w, h,
                                  kBridgeRadius, false),
                     w, h);
    };
    Components components = lines(ink);
    int id = ChooseLine(components, w, options.click);
    if (id < 0 && !grid.bands.empty() && !grid.lineOver) {
        // No line left whole: one may run along a grid line as dark as itself for a while.
        ink = WithoutGridLines(found, grid, true);
        components = lines(ink);
        id = ChooseLine(components, w, options.click);
    }
    if (id < 0) return result;

    const Curve boundary = OuterBoundary(components, id, w, h);
    double boundaryLength = 0;
    for (std::size_t i = 0; i < boundary.size(); ++i)
        boundaryLength += Length(boundary[(i + 1) % boundary.size()] - boundary[i]);
    const double widthGuess = std::clamp(
        components.list[static_cast<std::size_t>(id)].pixels / std::max(1.0, boundaryLength), 1.0,
        8.0);
    Centreline centre = TraceFromBoundary(ink, boundary, widthGuess);
    if (centre.points.size() < 8) return result;
    RedrawAlongGridLines(centre.points, ink, centre.lineWidth);
    Curve loop = DropBackSteps(Smooth(centre.points, 1.0, true));
    loop = ResampleClosed(loop, 1.0);
    // Counter-clockwise on screen, where y grows downwards.
    if (SignedArea(loop) > 0) std::reverse(loop.begin(), loop.end());

    // Start: the rightmost point; for an airfoil, the sharpest corner near the right end.
    double minX = loop[0].x, maxX = loop[0].x, minY = loop[0].y, maxY = loop[0].y;
    std::size_t right = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        minX = std::min(minX, loop[i].x);
        minY = std::min(minY, loop[i].y);
        maxY = std::max(maxY, loop[i].y);
        if (loop[i].x > maxX) {
            maxX = loop[i].x;
            right = i;
        }
    }
    const double chord = maxX - minX;
    std::size_t start = right;
    const std::size_t span =
        std::max<std::size_t>(3, static_cast<std::size_t>(centre.lineWidth + 2));
    double sharpest = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (loop[i].x < maxX - 0.03 * chord - 2) continue;
        const double turn = Turning(loop, i, span, true);
        if (turn > sharpest) {
            sharpest = turn;
            start = i;
        }
    }
    result.airfoil = (maxY - minY) < 0.45 * chord && sharpest > 1.5;
    if (!result.airfoil) start = right;
    loop = Rotated(loop, start);
    loop.push_back(loop.front());  // the loop as an open curve from the start back to it

    const int count = std::max(8, options.maxPoints);
    const double length = [&] {
        double s = 0;
        for (std::size_t i = 1; i < loop.size(); ++i) s += Length(loop[i] - loop[i - 1]);
        return s;
    }();
    const double floor = 6.0 / std::max(length, 1.0);
    const double sigma = 1.5 + 0.1 * centre.lineWidth;
    if (result.airfoil) {
        SharpenCorner(loop, centre.lineWidth, chord);
        loop = ResampleOpen(loop, 1.0);
        // The leading edge: the point farthest from the trailing edge.
        std::size_t le = 0;
        double farthest = 0;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const double d = Length(loop[i] - loop[0]);
            if (d > farthest) {
                farthest = d;
                le = i;
            }
        }
        // Each surface smoothed on its own, so that the trailing edge stays sharp.
        Curve upper(loop.begin(), loop.begin() + static_cast<Index>(le) + 1);
        Curve lower(loop.begin() + static_cast<Index>(le), loop.end());
        Curve both = upper;
        both.insert(both.end(), lower.begin() + 1, lower.end());
        both = Smooth(both, sigma, false);
        upper.assign(both.begin(), both.begin() + static_cast<Index>(le) + 1);
        lower.assign(both.begin() + static_cast<Index>(le), both.end());
        auto share = [&](const Curve& part) {
            double s = 0;
            for (std::size_t i = 1; i < part.size(); ++i) s += Length(part[i] - part[i - 1]);
            return s;
        };
        const double su = share(upper), sl = share(lower);
        // Both surfaces meet at the leading edge; the trailing edge is given once.
        int nu = static_cast<int>(std::lround(count * su / (su + sl)));
        nu = std::clamp(nu, 4, count - 3);
        const int nl = count + 1 - nu;  // the leading edge shared, the last point dropped
        const auto iu = PlaceByCurvature(upper, nu, floor);
        const auto il = PlaceByCurvature(lower, nl + 1, floor);
        for (std::size_t k : iu) result.points.push_back({upper[k].x, upper[k].y});
        result.leadingEdge = static_cast<int>(result.points.size()) - 1;
        for (std::size_t k = 1; k + 1 < il.size(); ++k)
            result.points.push_back({lower[il[k]].x, lower[il[k]].y});
    } else {
        loop.pop_back();
        loop = Smooth(loop, sigma, true);
        loop.push_back(loop.front());
        const auto at = PlaceByCurvature(loop, count + 1, floor);
        for (std::size_t k = 0; k + 1 < at.size(); ++k)
            result.points.push_back({loop[at[k]].x, loop[at[k]].y});
    }
    result.lineWidth = centre.lineWidth;
    result.status = result.points.size() >= 8 ? TraceStatus::kTraced : TraceStatus::kNoLine;
    return result;
}

PicturePoint PictureFromWindow(const PicturePlacement& placement, int x, int y) {
    return {(x + 0.5 - placement.left) / placement.scaleX - 0.5,
            (y + 0.5 - placement.top) / placement.scaleY - 0.5};
}

std::vector<ModelPoint> ModelFromPicture(std::span<const PicturePoint> points,
                                         const PicturePlacement& placement,
                                         const ViewTransform& view) {
    std::vector<ModelPoint> model;
    model.reserve(points.size());
    const double zoom = view.zoom;
    for (const PicturePoint& p : points) {
        const double wx = placement.left + (p.x + 0.5) * placement.scaleX - 0.5;
        const double wy = placement.top + (p.y + 0.5) * placement.scaleY - 0.5;
        const double mx = (wx / zoom - view.offsetX) * 1000;
        const double my = (wy / zoom - view.offsetY) * -1000;
        model.push_back({NintSaturating(mx), NintSaturating(my)});
    }
    return model;
}

}  // namespace vf
