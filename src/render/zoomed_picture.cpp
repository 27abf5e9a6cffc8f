#include "render/zoomed_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vf {
namespace {

// Interpolation weights in 256ths: two of them multiply a grey level into 24 bits.
constexpr int kOne = 256;
constexpr int kThreshold = 128 * kOne * kOne;  // black below grey 128

// What the four picture pixels around a cell agree on: the interpolation between them is
// worked out only where they do not.
enum Cell : std::uint8_t { kWhiteCell, kBlackCell, kMixedCell };

// The picture position (picture pixels, a pixel's centre on its index) at the centre of
// window pixel d, along one axis.
double PictureAt(int d, double corner, double scale) { return (d + 0.5 - corner) / scale - 0.5; }

int NearestPixel(int d, double corner, double scale) {
    return static_cast<int>(std::floor(PictureAt(d, corner, scale) + 0.5));
}

int HeldToSize(double v, int size) { return static_cast<int>(std::clamp(v, 0.0, 1.0 * size)); }

// The window pixels [first, end) of one axis that show the picture: those whose centre is
// nearest to one of its `count` pixels.
struct Span {
    int first = 0;
    int end = 0;
    bool Empty() const { return first >= end; }
};

Span ShownSpan(double corner, double scale, int count, int size) {
    Span span{HeldToSize(std::ceil(corner - 0.5), size),
              HeldToSize(std::ceil(corner + count * scale - 0.5), size)};
    // The bounds by the formula, then by the rule itself, which decides where they round.
    while (span.first > 0 && NearestPixel(span.first - 1, corner, scale) >= 0) --span.first;
    while (span.first < span.end && NearestPixel(span.first, corner, scale) < 0) ++span.first;
    while (span.end < size && NearestPixel(span.end, corner, scale) < count) ++span.end;
    while (span.first < span.end && NearestPixel(span.end - 1, corner, scale) >= count) --span.end;
    return span;
}

// One axis of a scaling at least 1: for each window pixel of the span, the picture pixel
// `at` (the one before its centre for the interpolation, the nearest for blocks) and the
// weight of the next one; and for each picture pixel from `low` to `high`, the window pixel
// after the last one that takes it.
struct Samples {
    Span span;
    std::vector<int> at;
    std::vector<int> weight;  // 0 .. 255, of pixel at + 1 (held to the picture)
    int low = 0, high = -1;
    std::vector<int> ends;  // ends[c - low]
};

Samples SampleAxis(double corner, double scale, int count, int size, bool interpolate) {
    Samples s;
    s.span = ShownSpan(corner, scale, count, size);
    if (s.span.Empty()) return s;
    const int n = s.span.end - s.span.first;
    s.at.resize(static_cast<std::size_t>(n));
    s.weight.assign(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < n; ++k) {
        const int d = s.span.first + k;
        if (!interpolate) {
            s.at[k] = std::clamp(NearestPixel(d, corner, scale), 0, count - 1);
            continue;
        }
        const double u = PictureAt(d, corner, scale);
        int i = static_cast<int>(std::floor(u));
        int w = static_cast<int>(std::lround((u - i) * kOne));
        if (w == kOne) {
            ++i;
            w = 0;
        }
        // Beyond the centres of the outer pixels the outer pixel holds.
        if (i < 0 || i >= count - 1) w = 0;
        s.at[k] = std::clamp(i, 0, count - 1);
        s.weight[k] = w;
    }
    s.low = s.at.front();
    s.high = s.at.back();
    s.ends.assign(static_cast<std::size_t>(s.high - s.low + 1), s.span.first);
    for (int k = 0; k < n; ++k) s.ends[s.at[k] - s.low] = s.span.first + k + 1;
    // A scale of at least 1 gives every pixel between low and high a window pixel.
    return s;
}

// The background on a whole row, or on both sides of the picture's span.
void Margins(Colour* row, int width, Span span, const std::optional<Colour>& background) {
    if (!background) return;
    std::fill(row, row + span.first, *background);
    std::fill(row + span.end, row + width, *background);
}

// Picture rows as grey levels over columns [low, high]; a bitmap without them gives its
// black and white. Two rows kept, as consecutive window rows take the same ones; the rows
// come in order, so the second row asked for a window row never replaces the first.
class GreyRows {
  public:
    GreyRows(const MonoBitmap& picture, int low, int high)
        : picture_(picture), low_(low), high_(high) {}

    const std::uint8_t* Row(int j) {
        const std::size_t start = static_cast<std::size_t>(j) * picture_.width;
        if (picture_.grey.size() == picture_.black.size()) return &picture_.grey[start];
        for (Kept& k : kept_) {
            if (k.row == j) return k.grey.data();
        }
        Kept& k = kept_[next_];
        next_ ^= 1;
        k.row = j;
        k.grey.resize(static_cast<std::size_t>(picture_.width));
        const std::uint8_t* black = &picture_.black[start];
        for (int c = low_; c <= high_; ++c) k.grey[c] = black[c] ? 0 : 255;
        return k.grey.data();
    }

  private:
    struct Kept {
        int row = -1;
        std::vector<std::uint8_t> grey;
    };
    const MonoBitmap& picture_;
    int low_, high_;
    Kept kept_[2];
    int next_ = 0;
};

// Cells [first, last] of a picture row (or pair of rows) that agree, or one mixed cell.
struct CellRun {
    int first, last;
    Cell kind;
};

// The window rows of one picture row or pair of rows: the runs of cells, and for a mixed
// cell the grey levels of its four corners.
template <bool kErase>
void PaintScaledRow(Colour* row, const Samples& cols, const std::vector<CellRun>& runs,
                    const std::uint8_t* g0, const std::uint8_t* g1, int wy, int lastColumn,
                    Colour background) {
    const int* ends = cols.ends.data() - cols.low;  // ends[c]: past the window pixels of c
    const int* weights = cols.weight.data() - cols.span.first;
    for (const CellRun& r : runs) {
        const int from = r.first == cols.low ? cols.span.first : ends[r.first - 1];
        if (r.kind == kBlackCell) {
            FillRun(row + from, ends[r.last] - from, kBlack);
            continue;
        }
        if (r.kind == kWhiteCell) {
            if (kErase) FillRun(row + from, ends[r.last] - from, background);
            continue;
        }
        const int c = r.first;
        const int c1 = std::min(c + 1, lastColumn);
        const int v0 = g0[c] * (kOne - wy) + g1[c] * wy;
        const int v1 = g0[c1] * (kOne - wy) + g1[c1] * wy;
        for (int d = from; d < ends[c]; ++d) {
            const bool black = v0 * kOne + (v1 - v0) * weights[d] < kThreshold;
            if (kErase) {
                row[d] = black ? kBlack : background;
            } else if (black) {
                row[d] = kBlack;
            }
        }
    }
}

// The runs of cells that agree along a picture row, mixed cells one by one. A scanned page
// is mostly paper: eight cells are passed over at a time.
void FindRuns(const std::vector<std::uint8_t>& cells, int low, std::vector<CellRun>& runs) {
    runs.clear();
    const int n = static_cast<int>(cells.size());
    const std::uint8_t* at = cells.data();
    for (int k = 0; k < n;) {
        const auto kind = static_cast<Cell>(at[k]);
        int last = k;
        if (kind != kMixedCell) {
            const std::uint64_t eight = 0x0101010101010101u * kind;
            for (std::uint64_t next; last + 9 <= n; last += 8) {
                std::memcpy(&next, at + last + 1, sizeof next);
                if (next != eight) break;
            }
            while (last + 1 < n && at[last + 1] == kind) ++last;
        }
        runs.push_back({low + k, low + last, kind});
        k = last + 1;
    }
}

// The cells between two grey rows over columns [low, high]: white where the four corners are
// all at least 128, black where all are below, mixed otherwise. Without a branch, so that the
// machine does many at once.
void ClassifyCells(const std::uint8_t* g0, const std::uint8_t* g1, int low, int high,
                   int lastColumn, std::uint8_t* cells) {
    const auto cell = [](std::uint8_t all, std::uint8_t any) {
        const auto white = static_cast<std::uint8_t>(all >> 7);  // every corner >= 128
        const auto some = static_cast<std::uint8_t>(any >> 7);   // a corner >= 128
        const auto notWhite = static_cast<std::uint8_t>(1 - white);
        return static_cast<std::uint8_t>(notWhite + (notWhite & some));
    };
    const int inner = std::min(high, lastColumn - 1);
    for (int c = low; c <= inner; ++c) {
        const auto all = static_cast<std::uint8_t>(g0[c] & g0[c + 1] & g1[c] & g1[c + 1]);
        const auto any = static_cast<std::uint8_t>(g0[c] | g0[c + 1] | g1[c] | g1[c + 1]);
        cells[c - low] = cell(all, any);
    }
    for (int c = std::max(low, inner + 1); c <= high; ++c) {  // the last column holds
        cells[c - low] = cell(static_cast<std::uint8_t>(g0[c] & g1[c]),
                              static_cast<std::uint8_t>(g0[c] | g1[c]));
    }
}

void PaintInterpolated(Surface& surface, const MonoBitmap& picture, const PicturePlacement& p,
                       const std::optional<Colour>& background, bool interpolate) {
    const Samples cols = SampleAxis(p.left, p.scaleX, picture.width, surface.width, interpolate);
    const Samples rows = SampleAxis(p.top, p.scaleY, picture.height, surface.height, interpolate);
    const int width = surface.width;
    const int lastColumn = picture.width - 1;
    std::vector<std::uint8_t> cells(
        static_cast<std::size_t>(std::max(0, cols.high - cols.low + 1)));
    std::vector<CellRun> runs;
    GreyRows grey(picture, cols.low, std::min(cols.high + 1, lastColumn));
    int cellsRow = -1;  // the picture row of the cells worked out last
    for (int y = 0; y < surface.height; ++y) {
        Colour* row = &surface.pixels[static_cast<std::size_t>(y) * width];
        if (y < rows.span.first || y >= rows.span.end || cols.span.Empty()) {
            Margins(row, width, {width, width}, background);
            continue;
        }
        Margins(row, width, cols.span, background);
        const int k = y - rows.span.first;
        const int j0 = rows.at[k];
        const int j1 = std::min(j0 + 1, picture.height - 1);
        const std::uint8_t* g0 = nullptr;
        const std::uint8_t* g1 = nullptr;
        if (interpolate) {
            g0 = grey.Row(j0);
            g1 = grey.Row(j1);
        }
        if (j0 != cellsRow) {
            if (interpolate) {
                // The cells between rows j0 and j1: the interpolation stays on the side of the
                // threshold where all four corners are.
                ClassifyCells(g0, g1, cols.low, cols.high, lastColumn, cells.data());
            } else {
                const std::uint8_t* black =
                    &picture.black[static_cast<std::size_t>(j0) * picture.width];
                for (int c = cols.low; c <= cols.high; ++c)
                    cells[c - cols.low] = black[c] ? kBlackCell : kWhiteCell;
            }
            FindRuns(cells, cols.low, runs);
            cellsRow = j0;
        }
        if (background) {
            PaintScaledRow<true>(row, cols, runs, g0, g1, rows.weight[k], lastColumn, *background);
        } else {
            PaintScaledRow<false>(row, cols, runs, g0, g1, rows.weight[k], lastColumn, kWhite);
        }
    }
}

// One axis of the any-black reduction: for each window pixel of the span, the picture
// pixels [from, to) that it gathers. A scale below 1 takes each picture pixel into the
// window pixel its centre falls in, so that every one shows in exactly one; at 1 or more,
// the window pixel shows the nearest one.
struct Gathering {
    Span span;
    std::vector<int> from, to;
};

Gathering GatherAxis(double corner, double scale, int count, int size) {
    Gathering g;
    if (scale >= 1) {
        g.span = ShownSpan(corner, scale, count, size);
        for (int d = g.span.first; d < g.span.end; ++d) {
            const int i = std::clamp(NearestPixel(d, corner, scale), 0, count - 1);
            g.from.push_back(i);
            g.to.push_back(i + 1);
        }
        return g;
    }
    // The window pixel of picture pixel i's centre, rounded as the drawings round a model
    // point (halves away from zero).
    const auto windowOf = [&](int i) {
        return static_cast<long long>(std::round(corner + (i + 0.5) * scale - 0.5));
    };
    const long long first = windowOf(0);
    const long long last = windowOf(count - 1);
    g.span = {static_cast<int>(std::clamp(first, 0LL, 1LL * size)),
              static_cast<int>(std::clamp(last + 1, 0LL, 1LL * size))};
    if (g.span.Empty()) return g;
    const int n = g.span.end - g.span.first;
    g.from.assign(static_cast<std::size_t>(n), count);
    g.to.assign(static_cast<std::size_t>(n), 0);
    // The picture pixels that land in the span, found from the scale, then walked.
    int i = static_cast<int>(std::clamp((g.span.first - corner) / scale - 2, 0.0, count - 1.0));
    while (i > 0 && windowOf(i) >= g.span.first) --i;
    for (; i < count; ++i) {
        const long long d = windowOf(i);
        if (d >= g.span.end) break;
        if (d < g.span.first) continue;
        const auto k = static_cast<std::size_t>(d - g.span.first);
        g.from[k] = std::min(g.from[k], i);
        g.to[k] = i + 1;
    }
    return g;
}

void PaintAnyBlack(Surface& surface, const MonoBitmap& picture, const PicturePlacement& p,
                   const std::optional<Colour>& background) {
    const Gathering cols = GatherAxis(p.left, p.scaleX, picture.width, surface.width);
    const Gathering rows = GatherAxis(p.top, p.scaleY, picture.height, surface.height);
    const int width = surface.width;
    const int low = cols.span.Empty() ? 0 : cols.from.front();
    const int high = cols.span.Empty() ? 0 : cols.to.back();
    std::vector<std::uint8_t> any(static_cast<std::size_t>(std::max(0, high - low)));
    for (int y = 0; y < surface.height; ++y) {
        Colour* row = &surface.pixels[static_cast<std::size_t>(y) * width];
        if (y < rows.span.first || y >= rows.span.end || cols.span.Empty()) {
            Margins(row, width, {width, width}, background);
            continue;
        }
        Margins(row, width, cols.span, background);
        // The picture rows of this window row, folded into one.
        const std::size_t k = static_cast<std::size_t>(y - rows.span.first);
        std::fill(any.begin(), any.end(), 0);
        for (int j = rows.from[k]; j < rows.to[k]; ++j) {
            const std::uint8_t* black =
                &picture.black[static_cast<std::size_t>(j) * picture.width + low];
            for (std::size_t c = 0; c < any.size(); ++c) any[c] |= black[c];
        }
        const std::uint8_t* folded = any.data() - low;
        for (int d = cols.span.first; d < cols.span.end; ++d) {
            const std::size_t m = static_cast<std::size_t>(d - cols.span.first);
            std::uint8_t black = 0;
            for (int c = cols.from[m]; c < cols.to[m]; ++c) black |= folded[c];
            if (black) {
                row[d] = kBlack;
            } else if (background) {
                row[d] = *background;
            }
        }
    }
}

}  // namespace

Resampling ResamplingFor(double scaleX, double scaleY) {
    const double scale = std::min(scaleX, scaleY);
    if (scale < 1) return Resampling::kAnyBlack;
    if (scale <= 4) return Resampling::kBilinear;
    return Resampling::kBlocks;
}

void PaintScaledPicture(Surface& surface, const MonoBitmap& picture,
                        const PicturePlacement& placement, std::optional<Colour> background) {
    const bool shown = placement.width > 0 && placement.height > 0 && picture.width > 0 &&
                       picture.height > 0 && surface.width > 0;
    if (!shown) {
        if (background) Fill(surface, *background);
        return;
    }
    switch (ResamplingFor(placement.scaleX, placement.scaleY)) {
        case Resampling::kAnyBlack: PaintAnyBlack(surface, picture, placement, background); break;
        case Resampling::kBilinear:
            PaintInterpolated(surface, picture, placement, background, true);
            break;
        case Resampling::kBlocks:
            PaintInterpolated(surface, picture, placement, background, false);
            break;
    }
}

}  // namespace vf
