#include "render/surface.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <span>

#include "base/memory_pages.h"
#include "model/picture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vf {
namespace {

// Dash patterns of the cosmetic pens, in pixels: on, off, on, off ...
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};

constexpr std::span<const int> Pattern(PenStyle style) {
    switch (style) {
        case PenStyle::Dot: return kDot;
        case PenStyle::DashDot: return kDashDot;
        case PenStyle::Solid: break;
    }
    return {};
}

constexpr int PatternLength(std::span<const int> pattern) {
    int total = 0;
    for (int part : pattern) total += part;
    return total;
}

constexpr bool PatternOn(std::span<const int> pattern, int phase) {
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
    const std::size_t count = static_cast<std::size_t>(surface.width) * surface.height;
    if (count > surface.pixels.capacity()) {
        // The old pixels are not kept: they go before the new ones come, and the new ones
        // come mapped in one call, as all of them are written next.
        std::vector<Colour>().swap(surface.pixels);
        surface.pixels.reserve(count);
        MapPagesForWriting(surface.pixels.data(), count * sizeof(Colour));
    }
    surface.pixels.assign(count, kWhite);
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

namespace {

constexpr int kLongestPattern = 24;

// Whether each phase of the pen's pattern is drawn; all true for a solid pen (period 0).
struct PatternTable {
    int period = 0;
    bool on[kLongestPattern] = {};
};

constexpr PatternTable MakeTable(PenStyle style) {
    PatternTable table;
    const std::span<const int> pattern = Pattern(style);
    table.period = PatternLength(pattern);
    for (int phase = 0; phase < table.period; ++phase) table.on[phase] = PatternOn(pattern, phase);
    return table;
}

// Built once: every segment of every paint asks for one.
constexpr PatternTable kTables[] = {MakeTable(PenStyle::Solid), MakeTable(PenStyle::Dot),
                                    MakeTable(PenStyle::DashDot)};

const PatternTable& TableOf(PenStyle style) {
    const auto index = static_cast<std::size_t>(style);
    return index < std::size(kTables) ? kTables[index] : kTables[0];
}

// Products of two pixel distances overflow 64 bits for coordinates near the int limits.
__extension__ using Wide = __int128;

// The Bresenham walk of a segment: one pixel along the major axis each step, one along the
// minor axis when the error term is positive. After i steps the minor axis has moved
// ceil((2 i minor - major) / (2 major)) pixels, so the walk can start at any step.
struct Walk {
    std::int64_t major = 0, minor = 0;  // |dx| and |dy|, the larger (or dx) first
    bool xMajor = true;
    int sx = 1, sy = 1;
};

// Steps [first, last).
struct StepRange {
    std::int64_t first = 0, last = 0;
};

// The steps whose pixel lies in lo..hi along the major axis.
StepRange MajorSteps(std::int64_t start, int direction, std::int64_t lo, std::int64_t hi) {
    if (direction > 0) return {lo - start, hi - start + 1};
    return {start - hi, start - lo + 1};
}

// The steps whose pixel lies in lo..hi along the minor axis: those whose minor offset k(i)
// lies in kLow..kHigh, with k(i) >= k  <=>  i > (2k - 1) major / (2 minor).
StepRange MinorSteps(const Walk& w, std::int64_t start, int direction, std::int64_t lo,
                     std::int64_t hi) {
    const std::int64_t kLow = direction > 0 ? lo - start : start - hi;
    const std::int64_t kHigh = direction > 0 ? hi - start : start - lo;
    // The offset runs from 0 to at most `minor`.
    if (kHigh < 0 || kLow > w.minor) return {0, 0};
    StepRange range{0, w.major};
    const Wide twiceMinor = Wide{2} * w.minor;
    if (kLow > 0) {
        range.first = static_cast<std::int64_t>(Wide{2 * kLow - 1} * w.major / twiceMinor) + 1;
    }
    if (kHigh < w.minor) {
        range.last = static_cast<std::int64_t>(Wide{2 * kHigh + 1} * w.major / twiceMinor) + 1;
    }
    return range;
}

// The walk from step `first` on, every pixel inside the surface: written straight, no clip.
void ThinSteps(Surface& s, const PatternTable& table, const Walk& w, std::int64_t x, std::int64_t y,
               std::int64_t error, int phase, std::int64_t count) {
    Colour* const pixels = s.pixels.data();
    const Colour colour = s.pen.colour;
    const std::ptrdiff_t width = s.width;
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * width + static_cast<std::ptrdiff_t>(x);
    const std::ptrdiff_t alongX = w.sx, alongY = w.sy * width;
    const std::ptrdiff_t majorStride = w.xMajor ? alongX : alongY;
    const std::ptrdiff_t minorStride = w.xMajor ? alongY : alongX;
    const std::int64_t back = 2 * w.major, forth = 2 * w.minor;
    if (table.period == 0 && w.minor == 0) {
        if (w.xMajor && w.sx > 0) {
            FillRun(pixels + at, static_cast<int>(count), colour);
        } else if (w.xMajor) {
            FillRun(pixels + at - (count - 1), static_cast<int>(count), colour);
        } else {
            for (; count > 0; --count, at += majorStride) pixels[at] = colour;
        }
        return;
    }
    if (table.period == 0) {
        for (; count > 0; --count) {
            pixels[at] = colour;
            if (error > 0) {
                at += minorStride;
                error -= back;
            }
            error += forth;
            at += majorStride;
        }
        return;
    }
    for (; count > 0; --count) {
        if (table.on[phase]) pixels[at] = colour;
        if (++phase == table.period) phase = 0;
        if (error > 0) {
            at += minorStride;
            error -= back;
        }
        error += forth;
        at += majorStride;
    }
}

// The same with a wider pen: each square clipped on its own, as squares at the edge are cut.
void WideSteps(Surface& s, const PatternTable& table, const Walk& w, std::int64_t x, std::int64_t y,
               std::int64_t error, int phase, std::int64_t count) {
    const std::int64_t back = 2 * w.major, forth = 2 * w.minor;
    std::int64_t& majorAt = w.xMajor ? x : y;
    std::int64_t& minorAt = w.xMajor ? y : x;
    const int majorStep = w.xMajor ? w.sx : w.sy;
    const int minorStep = w.xMajor ? w.sy : w.sx;
    for (; count > 0; --count) {
        if (table.period == 0 || table.on[phase]) {
            Plot(s, static_cast<int>(x), static_cast<int>(y));
        }
        if (table.period != 0 && ++phase == table.period) phase = 0;
        if (error > 0) {
            minorAt += minorStep;
            error -= back;
        }
        error += forth;
        majorAt += majorStep;
    }
}

// The steps of the walk from (x0, y0) whose pen square can reach the surface.
StepRange VisibleSteps(const Surface& s, const Walk& w, std::int64_t x0, std::int64_t y0,
                       std::int64_t x1, std::int64_t y1, int half) {
    const std::int64_t left = -half, right = s.width - 1 + half;
    const std::int64_t top = -half, bottom = s.height - 1 + half;
    StepRange range{0, w.major};
    // Every pixel lies between the two ends: a segment inside needs no more.
    if (std::min(x0, x1) >= left && std::max(x0, x1) <= right && std::min(y0, y1) >= top &&
        std::max(y0, y1) <= bottom) {
        return range;
    }
    // A segment wholly to one side shows nothing: at a high zoom most of a drawing is.
    if (std::max(x0, x1) < left || std::min(x0, x1) > right || std::max(y0, y1) < top ||
        std::min(y0, y1) > bottom) {
        return {};
    }
    const StepRange along =
        w.xMajor ? MajorSteps(x0, w.sx, left, right) : MajorSteps(y0, w.sy, top, bottom);
    const StepRange across =
        w.xMajor ? MinorSteps(w, y0, w.sy, top, bottom) : MinorSteps(w, x0, w.sx, left, right);
    range.first = std::max({range.first, along.first, across.first});
    range.last = std::min({range.last, along.last, across.last});
    return range;
}

bool OnSurface(const Surface& s, int x, int y) {
    return x >= 0 && y >= 0 && x < s.width && y < s.height;
}

// The walk of a thin solid pen from the current position to (x, y), both on the surface:
// every pixel between them is too, so nothing is clipped.
void ThinSolidWithin(Surface& s, int x, int y) {
    const int dx = std::abs(x - s.penX), dy = std::abs(y - s.penY);
    const std::ptrdiff_t alongX = s.penX < x ? 1 : -1;
    const std::ptrdiff_t alongY = s.penY < y ? s.width : -s.width;
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const std::ptrdiff_t majorStride = xMajor ? alongX : alongY;
    const std::ptrdiff_t minorStride = xMajor ? alongY : alongX;
    const Colour colour = s.pen.colour;
    // After the last step the pointer is on (x, y), still inside.
    Colour* p = &s.pixels[static_cast<std::size_t>(s.penY) * s.width + s.penX];
    int error = 2 * minor - major;
    for (int i = 0; i < major; ++i) {
        *p = colour;
        if (error > 0) {
            p += minorStride;
            error -= 2 * major;
        }
        error += 2 * minor;
        p += majorStride;
    }
}

// The general walk: any pen, any ends. Only the steps that can show are walked, from the
// state the whole walk would have there. Kept out of line so that the short segments of the
// drawings pay for none of its set-up.
[[gnu::noinline]] void ClippedLineTo(Surface& s, int x, int y) {
    const PatternTable& table = TableOf(s.pen.style);
    const std::int64_t x0 = s.penX, y0 = s.penY;
    const std::int64_t dx = std::abs(x - x0), dy = std::abs(y - y0);
    Walk w;
    w.sx = x0 < x ? 1 : -1;
    w.sy = y0 < y ? 1 : -1;
    w.xMajor = dx >= dy;
    w.major = w.xMajor ? dx : dy;
    w.minor = w.xMajor ? dy : dx;
    const int half = s.pen.width / 2;
    const StepRange range = half < 0 ? StepRange{} : VisibleSteps(s, w, x0, y0, x, y, half);
    if (range.first < range.last) {
        const std::int64_t first = range.first;
        // The minor offset and error term that the walk has at step `first`.
        const Wide ahead = Wide{2} * first * w.minor - w.major;
        const Wide twiceMajor = Wide{2} * w.major;
        const std::int64_t k =
            ahead <= 0 ? 0 : static_cast<std::int64_t>((ahead + twiceMajor - 1) / twiceMajor);
        const auto error = static_cast<std::int64_t>(2 * w.minor + ahead - twiceMajor * k);
        const std::int64_t px = x0 + w.sx * (w.xMajor ? first : k);
        const std::int64_t py = y0 + w.sy * (w.xMajor ? k : first);
        const int phase =
            table.period == 0 ? 0 : static_cast<int>((s.dashPhase + first) % table.period);
        const std::int64_t count = range.last - first;
        if (half == 0) {
            ThinSteps(s, table, w, px, py, error, phase, count);
        } else {
            WideSteps(s, table, w, px, py, error, phase, count);
        }
    }
    if (table.period != 0) s.dashPhase = static_cast<int>((s.dashPhase + w.major) % table.period);
    s.penX = x;
    s.penY = y;
}

}  // namespace

// Bresenham from the current position, covering it and stopping one pixel short of (x, y).
void LineTo(Surface& s, int x, int y) {
    // Most segments of the drawings: short, thin, solid and on the surface.
    if (s.pen.style == PenStyle::Solid && s.pen.width == 1 && OnSurface(s, s.penX, s.penY) &&
        OnSurface(s, x, y)) {
        ThinSolidWithin(s, x, y);
        s.penX = x;
        s.penY = y;
        return;
    }
    // A solid segment wholly to one side of the surface (most of a drawing at a high zoom)
    // leaves no pixel and no dash phase to carry on.
    const int half = s.pen.width / 2;
    if (s.pen.style == PenStyle::Solid && half >= 0) {
        const std::int64_t x0 = s.penX, y0 = s.penY;
        if (std::max<std::int64_t>(x0, x) < -half ||
            std::min<std::int64_t>(x0, x) >= s.width + half ||
            std::max<std::int64_t>(y0, y) < -half ||
            std::min<std::int64_t>(y0, y) >= s.height + half) {
            s.penX = x;
            s.penY = y;
            return;
        }
    }
    ClippedLineTo(s, x, y);
}

void Cross(Surface& s, int x, int y, int t) {
    const std::int64_t cx = x, cy = y;
    // A thin solid cross wholly inside (ends stop one short) is two straight runs.
    if (s.pen.style == PenStyle::Solid && s.pen.width == 1 && t > 0 && cx - t >= 0 &&
        cx + t <= s.width && cy - t >= 0 && cy + t <= s.height) {
        Colour* const pixels = s.pixels.data();
        const Colour colour = s.pen.colour;
        const std::size_t width = static_cast<std::size_t>(s.width);
        Colour* column =
            pixels + static_cast<std::size_t>(y - t) * width + static_cast<std::size_t>(x);
        for (int k = 0; k < 2 * t; ++k, column += width) *column = colour;
        Colour* row =
            pixels + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x - t);
        FillRun(row, 2 * t, colour);
        MoveTo(s, x, y);
        return;
    }
    const auto at = [](std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); };
    MoveTo(s, x, at(cy - t));
    LineTo(s, x, at(cy + t));
    MoveTo(s, at(cx - t), y);
    LineTo(s, at(cx + t), y);
    MoveTo(s, x, y);
}

namespace {

// n pixels from `line` on in the pattern from phase 0: four at a time where the machine has the
// vector stores, the pixels between the dashes written back as they were.
void PatternRun(Colour* line, int n, const PatternTable& table, Colour colour) {
    int x = 0;
#if defined(__SSE2__)
    // The pattern repeats over four of its periods as a whole number of vectors.
    constexpr int kMostVectors = kLongestPattern;
    __m128i drawn[kMostVectors];
    for (int k = 0; k < table.period; ++k) {
        alignas(16) std::uint32_t four[4];
        for (int j = 0; j < 4; ++j) four[j] = table.on[(4 * k + j) % table.period] ? ~0u : 0u;
        drawn[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(four));
    }
    const __m128i fill = _mm_set1_epi32(static_cast<int>(colour));
    for (int k = 0; x + 4 <= n; x += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(line + x);
        const __m128i was = _mm_loadu_si128(at);
        _mm_storeu_si128(
            at, _mm_or_si128(_mm_and_si128(drawn[k], fill), _mm_andnot_si128(drawn[k], was)));
        if (++k == table.period) k = 0;
    }
#endif
    for (; x < n; ++x) {
        if (table.on[x % table.period]) line[x] = colour;
    }
}

}  // namespace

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
    const PatternTable& table = TableOf(s.pen.style);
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
        if (table.period == 0) {
            FillRun(line, rowColumns, colour);
        } else {
            PatternRun(line, rowColumns, table, colour);
        }
    }
    // The last segment once more, over its own pixels, leaves the pen where the others would.
    if (rows.empty()) {
        segments(columns.size() - 1, 0);
    } else {
        segments(columns.size(), rows.size() - 1);
    }
}

// Four at a time where the machine has the vector stores.
void FillRun(Colour* p, int n, Colour colour) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four);
#endif
    for (; i < n; ++i) p[i] = colour;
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

// The eight pixels that eight source bytes give on the background, for each of the 256 ways
// they can fall (bit k: byte k is black): a row is written eight pixels at a time, no test
// per pixel.
struct EightPixels {
    Colour pixels[256][8];
};

EightPixels MakeEightPixels(Colour background) {
    EightPixels table;
    for (int fall = 0; fall < 256; ++fall) {
        for (int k = 0; k < 8; ++k) {
            const int bit = std::endian::native == std::endian::little ? k : 7 - k;
            table.pixels[fall][k] = (fall >> bit) & 1 ? kBlack : background;
        }
    }
    return table;
}

// Bit k set when byte k of the eight at `bytes` is non-zero (bit 7 - k on a big-endian machine).
unsigned BlackBits(const std::uint8_t* bytes) {
    std::uint64_t eight;
    std::memcpy(&eight, bytes, sizeof eight);
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    // The high bit of each byte that is not zero, without a carry from one byte to the next.
    const std::uint64_t black = (((eight & ~kHigh) + ~kHigh) | eight) & kHigh;
    // Gathers the eight high bits into the top byte, byte k's into bit 56 + k.
    return static_cast<unsigned>((black * 0x0002040810204081u) >> 56);
}

#if defined(__SSE2__)
// Sixteen pixels from sixteen source bytes in a few vector steps, where the machine has them.
void SixteenPixels(Colour* out, const std::uint8_t* source, Colour background) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    const __m128i white = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
    const __m128i fill = _mm_set1_epi32(static_cast<int>(background));
    const __m128i black = _mm_set1_epi32(static_cast<int>(kBlack));
    const auto store = [&](int at, __m128i mask) {
        const __m128i pixels =
            _mm_or_si128(_mm_and_si128(mask, fill), _mm_andnot_si128(mask, black));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), pixels);
    };
    // Each byte's mask widened to the four bytes of its pixel.
    const __m128i low = _mm_unpacklo_epi8(white, white);
    const __m128i high = _mm_unpackhi_epi8(white, white);
    store(0, _mm_unpacklo_epi16(low, low));
    store(4, _mm_unpackhi_epi16(low, low));
    store(8, _mm_unpacklo_epi16(high, high));
    store(12, _mm_unpackhi_epi16(high, high));
}
#endif

// Row `wy` of the blit onto the background, written from `out` on.
void ErasedBlitRow(Colour* out, const EightPixels& eights, const MonoBitmap& bitmap,
                   const Blit& blit, int x, int y, int h, int wy) {
    const long long sy = static_cast<long long>(wy - y) * bitmap.height / h;
    const std::uint8_t* row = &bitmap.black[static_cast<std::size_t>(sy) * bitmap.width];
    const int n = blit.x1 - blit.x0;
    const Colour background = eights.pixels[0][0];
    if (blit.columns.empty()) {
        const std::uint8_t* source = row + (blit.x0 - x);
        int i = 0;
#if defined(__SSE2__)
        for (; i + 16 <= n; i += 16) SixteenPixels(out + i, source + i, background);
#endif
        for (; i + 8 <= n; i += 8) {
            std::memcpy(out + i, eights.pixels[BlackBits(source + i)], sizeof eights.pixels[0]);
        }
        for (; i < n; ++i) out[i] = source[i] ? kBlack : background;
        return;
    }
    for (int i = 0; i < n; ++i) out[i] = row[blit.columns[i]] ? kBlack : background;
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
    // Each row written once, straight from the picture: no erase to read back or write over.
    const std::vector<Colour> blank(static_cast<std::size_t>(surface.width), background);
    const EightPixels eights = MakeEightPixels(background);
    for (int wy = 0; wy < surface.height; ++wy) {
        Colour* line = &surface.pixels[static_cast<std::size_t>(wy) * surface.width];
        if (wy < blit.y0 || wy >= blit.y1) {
            std::memcpy(line, blank.data(), sizeof(Colour) * blank.size());
            continue;
        }
        std::memcpy(line, blank.data(), sizeof(Colour) * static_cast<std::size_t>(blit.x0));
        std::memcpy(line + blit.x1, blank.data(),
                    sizeof(Colour) * static_cast<std::size_t>(surface.width - blit.x1));
        ErasedBlitRow(line + blit.x0, eights, bitmap, blit, x, y, h, wy);
    }
}

}  // namespace vf
