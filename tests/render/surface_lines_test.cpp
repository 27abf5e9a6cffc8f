// The fast ways of drawing lines (thin solid runs, segments clipped to the surface before the
// walk, crosses as two runs) against the plain walk, pixel for pixel and pen state for pen
// state, on ends inside, near, outside and far outside the surface up to the int limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/picture.h"
#include "render/plain_line.h"
#include "render/surface.h"

namespace vf {
namespace {

struct Random {
    std::uint64_t state;
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<std::int64_t>((state >> 16) % span);
    }
};

const Pen kPens[] = {
    {PenStyle::Solid, 1, Rgb(1, 2, 3)},    {PenStyle::Solid, 3, Rgb(4, 5, 6)},
    {PenStyle::Dot, 1, Rgb(7, 8, 9)},      {PenStyle::DashDot, 1, Rgb(10, 11, 12)},
    {PenStyle::Dot, 3, Rgb(13, 14, 15)},   {PenStyle::DashDot, 3, Rgb(16, 17, 18)},
    {PenStyle::Solid, 2, Rgb(19, 20, 21)}, {PenStyle::Solid, 0, Rgb(22, 23, 24)},
};

void ExpectSameState(const Surface& fast, const Surface& plain, const char* what) {
    ASSERT_EQ(fast.pixels, plain.pixels) << what;
    ASSERT_EQ(fast.penX, plain.penX) << what;
    ASSERT_EQ(fast.penY, plain.penY) << what;
    ASSERT_EQ(fast.dashPhase, plain.dashPhase) << what;
}

// A coordinate of one of the kinds the sweep mixes, along an axis of `size` pixels.
std::int64_t Coordinate(Random& random, std::int64_t size) {
    switch (random.Between(0, 5)) {
        case 0: return random.Between(0, size - 1);              // inside
        case 1: return random.Between(-4, size + 3);             // at the edges
        case 2: return random.Between(-300, size + 300);         // outside
        case 3: return random.Between(-3000000, 3000000);        // far outside
        case 4: return random.Between(INT_MAX - 3000, INT_MAX);  // near the limits
        default: return random.Between(INT_MIN, INT_MIN + 3000);
    }
}

// How far the end lies from the start: walkable by the plain walk, any direction.
std::int64_t Delta(Random& random) {
    switch (random.Between(0, 4)) {
        case 0: return random.Between(-3, 3);
        case 1: return random.Between(-60, 60);
        case 2: return random.Between(-700, 700);
        case 3: return random.Between(-5000, 5000);
        default: return 0;  // axis-aligned
    }
}

// Chained segments (the pattern carrying over), each pen, surfaces from one pixel up, ends of
// every kind: the same pixels, position and phase as the plain walk after every segment.
TEST(SurfaceLinesTest, EverySegmentMatchesThePlainWalk) {
    Random random{2024};
    const int sizes[][2] = {{1, 1}, {1, 9}, {13, 1}, {37, 23}, {64, 64}};
    for (const Pen& pen : kPens) {
        for (const auto& size : sizes) {
            Surface fast, plain;
            Resize(fast, size[0], size[1]);
            for (std::size_t k = 0; k < fast.pixels.size(); ++k) {
                fast.pixels[k] = Rgb(static_cast<int>(k % 7), 40, 50);
            }
            plain = fast;
            SelectPen(fast, pen);
            SelectPen(plain, pen);
            for (int k = 0; k < 600; ++k) {
                if (random.Between(0, 3) == 0) {
                    const auto mx = static_cast<int>(Coordinate(random, size[0]));
                    const auto my = static_cast<int>(Coordinate(random, size[1]));
                    MoveTo(fast, mx, my);
                    MoveTo(plain, mx, my);
                    // A phase left over from some earlier segment of the pattern.
                    if (random.Between(0, 1) == 0) {
                        const int phase = pen.style == PenStyle::Solid ? 0
                                          : pen.style == PenStyle::Dot
                                              ? static_cast<int>(random.Between(0, 5))
                                              : static_cast<int>(random.Between(0, 23));
                        fast.dashPhase = phase;
                        plain.dashPhase = phase;
                    }
                }
                std::int64_t x = fast.penX + Delta(random);
                std::int64_t y = fast.penY + Delta(random);
                // Or to an end of any kind, when the walk there is short enough to follow.
                if (random.Between(0, 2) == 0) {
                    const std::int64_t ex = Coordinate(random, size[0]);
                    const std::int64_t ey = Coordinate(random, size[1]);
                    if (std::llabs(ex - fast.penX) <= 20000 &&
                        std::llabs(ey - fast.penY) <= 20000) {
                        x = ex;
                        y = ey;
                    }
                }
                if (x < INT_MIN || x > INT_MAX) x = fast.penX;
                if (y < INT_MIN || y > INT_MAX) y = fast.penY;
                // A colour of its own for each segment, so that no stray pixel hides.
                fast.pen.colour = plain.pen.colour = Rgb(k % 251, k / 251, 200);
                LineTo(fast, static_cast<int>(x), static_cast<int>(y));
                PlainLineTo(plain, static_cast<int>(x), static_cast<int>(y));
                ExpectSameState(fast, plain, "chained segment");
                if (::testing::Test::HasFatalFailure()) {
                    FAIL() << "pen " << static_cast<int>(pen.style) << "/" << pen.width << " on "
                           << size[0] << "x" << size[1] << ", segment " << k << " to " << x << ","
                           << y;
                }
            }
        }
    }
}

// Long segments from far outside across the surface, and from one side of it to another:
// millions of steps, of which the walk must find exactly the few that show.
TEST(SurfaceLinesTest, LongSegmentsAcrossTheSurfaceMatchThePlainWalk) {
    Random random{77};
    for (int k = 0; k < 48; ++k) {
        const Pen& pen = kPens[k % 8];
        Surface fast, plain;
        Resize(fast, 50, 40);
        plain = fast;
        SelectPen(fast, pen);
        SelectPen(plain, pen);
        // Through a point near the surface, from and to some way off on either side.
        const std::int64_t cx = random.Between(-20, 70), cy = random.Between(-20, 60);
        const std::int64_t ux = random.Between(-600, 600), uy = random.Between(-600, 600);
        const std::int64_t before = random.Between(0, 500), after = random.Between(0, 500);
        const auto x0 = static_cast<int>(cx - before * ux), y0 = static_cast<int>(cy - before * uy);
        const auto x1 = static_cast<int>(cx + after * ux), y1 = static_cast<int>(cy + after * uy);
        MoveTo(fast, x0, y0);
        MoveTo(plain, x0, y0);
        LineTo(fast, x1, y1);
        PlainLineTo(plain, x1, y1);
        ExpectSameState(fast, plain, "long segment");
        if (::testing::Test::HasFatalFailure()) {
            FAIL() << x0 << "," << y0 << " to " << x1 << "," << y1;
        }
    }
}

// Segments from near one int limit to near the other, too long for the plain walk. Along a
// direction (p, q) scaled by n, the walk after j p steps stands on the start + j (p, q) and
// goes on as the walk of (p, q) scaled would from there, whatever n: so from a point P of it
// just off the surface, the plain walk of a short piece P .. P + m (p, q) gives what shows.
TEST(SurfaceLinesTest, SegmentsBetweenTheIntLimitsShowWhatTheirPieceNearTheSurfaceShows) {
    struct Case {
        int p, q;        // direction, signs included
        int px, py;      // a point of the segment just off the surface, before it
        int pieceSteps;  // multiples of (p, q) from P that take the piece past the surface
    };
    const Case cases[] = {
        {1, 1, -3, -3, 60},  {7, 3, -10, -1, 12},  {3, 7, -2, -9, 12},  {-5, 2, 60, -2, 16},
        {2, -5, -1, 45, 12}, {-4, -9, 40, 48, 8},  {13, 1, -20, 10, 8}, {1, 0, -5, 17, 80},
        {0, -1, 30, 45, 60}, {-11, 6, 55, -4, 10}, {9, 9, -1, 5, 10},   {-1, 3, 25, -2, 20},
    };
    for (const Case& c : cases) {
        for (const Pen& pen : kPens) {
            // As many whole steps of (p, q) back to near one limit and on to near the other.
            const int most = std::max(std::abs(c.p), std::abs(c.q));
            const std::int64_t back = (INT_MAX - 100) / most, on = (INT_MAX - 100) / most;
            const auto x0 = static_cast<int>(c.px - back * c.p);
            const auto y0 = static_cast<int>(c.py - back * c.q);
            const auto x1 = static_cast<int>(c.px + on * c.p);
            const auto y1 = static_cast<int>(c.py + on * c.q);
            Surface fast, plain;
            Resize(fast, 50, 40);
            plain = fast;
            SelectPen(fast, pen);
            SelectPen(plain, pen);
            MoveTo(fast, x0, y0);
            fast.dashPhase = pen.style == PenStyle::Solid ? 0 : 2;
            LineTo(fast, x1, y1);
            const int period = pen.style == PenStyle::Solid ? 0
                               : pen.style == PenStyle::Dot ? 6
                                                            : 24;
            const std::int64_t stepsBefore = back * most;
            MoveTo(plain, c.px, c.py);
            if (period != 0) plain.dashPhase = static_cast<int>((2 + stepsBefore) % period);
            PlainLineTo(plain, c.px + c.pieceSteps * c.p, c.py + c.pieceSteps * c.q);
            EXPECT_EQ(fast.pixels, plain.pixels)
                << c.p << "," << c.q << " pen " << static_cast<int>(pen.style) << "/" << pen.width;
            EXPECT_EQ(fast.penX, x1);
            EXPECT_EQ(fast.penY, y1);
            if (period != 0) {
                EXPECT_EQ(fast.dashPhase, (2 + (back + on) * most) % period);
            }
        }
    }
}

// A cross is its four moves and two segments, also where it leaves the surface, for arms of
// no length or negative length, and where the ends wrap past the int limits.
TEST(SurfaceLinesTest, CrossIsItsMovesAndSegments) {
    Random random{5};
    const int arms[] = {5, 1, 0, -3, 2, 20, 100000};
    Surface initial;
    Resize(initial, 41, 30);
    for (std::size_t i = 0; i < initial.pixels.size(); ++i) {
        initial.pixels[i] = Rgb(0, 0, static_cast<int>(i % 5));
    }
    for (int k = 0; k < 4000; ++k) {
        const Pen& pen = kPens[k % 8];
        const int t = arms[random.Between(0, 6)];
        const auto x = static_cast<int>(k % 40 == 0   ? INT_MAX - random.Between(0, 8)
                                        : k % 40 == 1 ? INT_MIN + random.Between(0, 8)
                                                      : random.Between(-8, 48));
        const auto y = static_cast<int>(random.Between(-8, 37));
        Surface fast = initial, stepwise = initial, plain = initial;
        for (Surface* s : {&fast, &stepwise, &plain}) {
            SelectPen(*s, pen);
            s->dashPhase = 1;
        }
        Cross(fast, x, y, t);
        // The arms as int arithmetic gives them, wrapping.
        const auto wrap = [](std::int64_t v) {
            return static_cast<int>(static_cast<std::uint32_t>(v));
        };
        MoveTo(stepwise, x, wrap(std::int64_t{y} - t));
        LineTo(stepwise, x, wrap(std::int64_t{y} + t));
        MoveTo(stepwise, wrap(std::int64_t{x} - t), y);
        LineTo(stepwise, wrap(std::int64_t{x} + t), y);
        MoveTo(stepwise, x, y);
        ExpectSameState(fast, stepwise, "cross");
        if (::testing::Test::HasFatalFailure()) FAIL() << x << "," << y << " arm " << t;
        // Where no end wraps and the arms are walkable, the plain walk gives the same.
        if (std::abs(t) <= 20 && std::abs(std::int64_t{x}) < 100) {
            MoveTo(plain, x, y - t);
            PlainLineTo(plain, x, y + t);
            MoveTo(plain, x - t, y);
            PlainLineTo(plain, x + t, y);
            MoveTo(plain, x, y);
            ExpectSameState(fast, plain, "cross against the plain walk");
            if (::testing::Test::HasFatalFailure()) FAIL() << x << "," << y << " arm " << t;
        }
    }
}

// The erase and blit in one pass against the erase and then the separate blit, on pictures of
// random bytes (any non-zero byte is black) wide enough for every width of block, at offsets
// that cut each kind of block, own size and stretched.
TEST(SurfaceLinesTest, ErasedBlitMatchesFillThenBlitOnRandomPictures) {
    Random random{31};
    for (int k = 0; k < 300; ++k) {
        MonoBitmap bitmap;
        bitmap.width = static_cast<int>(random.Between(1, 90));
        bitmap.height = static_cast<int>(random.Between(1, 6));
        bitmap.black.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        for (auto& b : bitmap.black) {
            b = random.Between(0, 1) == 0 ? 0 : static_cast<std::uint8_t>(random.Between(1, 255));
        }
        const auto x = static_cast<int>(random.Between(-40, 60));
        const auto y = static_cast<int>(random.Between(-3, 8));
        const int w =
            random.Between(0, 2) == 0 ? static_cast<int>(random.Between(1, 120)) : bitmap.width;
        const int h = static_cast<int>(random.Between(1, 9));
        Surface together;
        Resize(together, static_cast<int>(random.Between(1, 110)), 10);
        for (std::size_t i = 0; i < together.pixels.size(); ++i) {
            together.pixels[i] = Rgb(1, 2, static_cast<int>(i % 9));
        }
        Surface apart = together;
        const Colour background = k % 2 == 0 ? kWhite : Rgb(30, 60, 90);
        FillAndStretchAndBlit(together, background, bitmap, x, y, w, h);
        Fill(apart, background);
        StretchAndBlit(apart, bitmap, x, y, w, h);
        ASSERT_EQ(together.pixels, apart.pixels)
            << bitmap.width << "x" << bitmap.height << " at " << x << "," << y << " as " << w << "x"
            << h << " on " << together.width;
    }
}

}  // namespace
}  // namespace vf
