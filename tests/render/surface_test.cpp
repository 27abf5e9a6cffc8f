#include "render/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "model/picture.h"
#include "render/plain_line.h"

namespace vf {
namespace {

// A segment covers its start pixel and stops one pixel short of its end, in every direction.
TEST(SurfaceTest, SegmentCoversItsStartAndStopsShortOfItsEnd) {
    struct Case {
        int x0, y0, x1, y1;
        int covered;
        int firstX, firstY, lastX, lastY;  // the pixels at both ends of what is covered
    };
    const Case cases[] = {
        {2, 3, 7, 3, 5, 2, 3, 6, 3}, {7, 3, 2, 3, 5, 7, 3, 3, 3}, {4, 1, 4, 6, 5, 4, 1, 4, 5},
        {4, 6, 4, 1, 5, 4, 6, 4, 2}, {1, 1, 5, 5, 4, 1, 1, 4, 4}, {5, 5, 5, 5, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Surface s;
        Resize(s, 10, 10);
        MoveTo(s, c.x0, c.y0);
        LineTo(s, c.x1, c.y1);
        int covered = 0;
        for (Colour p : s.pixels) covered += p == kBlack;
        EXPECT_EQ(covered, c.covered) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        if (c.covered == 0) continue;
        EXPECT_EQ(GetPixel(s, c.firstX, c.firstY), kBlack);
        EXPECT_EQ(GetPixel(s, c.lastX, c.lastY), kBlack);
        EXPECT_EQ(GetPixel(s, c.x1, c.y1), kWhite);
    }
}

}  // namespace
}  // namespace vf

namespace vf {
namespace {

// Segments in and out of a small surface, chained so that the pattern carries over, for every
// pen: the line drawing gives exactly the pixels and the phase of the plain walk.
TEST(SurfaceTest, LinesMatchThePlainWalkPixelForPixel) {
    unsigned seed = 12345;
    const auto next = [&](int low, int high) {
        seed = seed * 1103515245u + 12345u;
        return low + static_cast<int>((seed >> 8) % static_cast<unsigned>(high - low + 1));
    };
    const Pen pens[] = {{PenStyle::Solid, 1, Rgb(1, 2, 3)},
                        {PenStyle::Solid, 3, Rgb(4, 5, 6)},
                        {PenStyle::Dot, 1, Rgb(7, 8, 9)},
                        {PenStyle::DashDot, 1, Rgb(10, 11, 12)},
                        {PenStyle::Dot, 3, Rgb(13, 14, 15)}};
    for (const Pen& pen : pens) {
        Surface fast, plain;
        Resize(fast, 50, 40);
        Resize(plain, 50, 40);
        SelectPen(fast, pen);
        SelectPen(plain, pen);
        for (int k = 0; k < 3000; ++k) {
            if (next(0, 3) == 0) {
                const int mx = next(-60, 110), my = next(-60, 100);
                MoveTo(fast, mx, my);
                MoveTo(plain, mx, my);
            }
            // Some axis-aligned, some not; ends well outside the surface too.
            int x = next(-80, 130), y = next(-80, 120);
            if (next(0, 2) == 0) x = fast.penX;
            if (next(0, 2) == 0) y = fast.penY;
            LineTo(fast, x, y);
            PlainLineTo(plain, x, y);
            ASSERT_EQ(fast.dashPhase, plain.dashPhase) << "segment " << k;
            ASSERT_EQ(fast.pixels, plain.pixels) << "segment " << k << " to " << x << "," << y;
            if (next(0, 50) == 0) {
                Fill(fast, kWhite);
                Fill(plain, kWhite);
            }
        }
    }
}

// Every destination pixel takes the nearest-below source pixel, scaled up or down, clipped.
TEST(SurfaceTest, StretchAndBlitTakesTheScaledSourcePixel) {
    // Long white runs and scattered black pixels; any non-zero byte is black.
    MonoBitmap bitmap;
    bitmap.width = 27;
    bitmap.height = 5;
    bitmap.black.resize(27 * 5);
    for (int k = 0; k < 27 * 5; ++k) bitmap.black[k] = k % 11 == 0 ? 1 + k % 3 : 0;
    struct Case {
        int x, y, w, h;
    };
    const Case cases[] = {{0, 0, 27, 5},  {-5, 2, 27, 5},  {9, -2, 27, 5},
                          {3, 2, 20, 11}, {-4, -3, 13, 9}, {25, 20, 10, 10},
                          {1, 1, 3, 2},   {40, 0, 5, 5},   {0, 0, 60, 24}};
    for (const Case& c : cases) {
        Surface s;
        Resize(s, 30, 24);
        SetPixel(s, 5, 5, Rgb(9, 9, 9));
        Surface expected = s;
        for (int wy = std::max(0, c.y); wy < std::min(24, c.y + c.h); ++wy) {
            for (int wx = std::max(0, c.x); wx < std::min(30, c.x + c.w); ++wx) {
                const int sx = (wx - c.x) * 27 / c.w;
                const int sy = (wy - c.y) * 5 / c.h;
                if (bitmap.black[sy * 27 + sx]) SetPixel(expected, wx, wy, kBlack);
            }
        }
        StretchAndBlit(s, bitmap, c.x, c.y, c.w, c.h);
        EXPECT_EQ(s.pixels, expected.pixels) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

// The erase and the blit in one pass against the erase, then the blit, on a surface holding
// other colours: own width and stretched, clipped on every side, and nothing to blit at all.
TEST(SurfaceTest, FillAndStretchAndBlitMatchesFillThenStretchAndBlit) {
    MonoBitmap bitmap;
    bitmap.width = 29;
    bitmap.height = 7;
    bitmap.black.resize(29 * 7);
    for (int k = 0; k < 29 * 7; ++k) bitmap.black[k] = k % 5 == 0 || (k / 29 == 3 && k % 29 > 9);
    struct Case {
        int x, y, w, h;
    };
    const Case cases[] = {{0, 0, 29, 7},  {1, 3, 29, 7},   {-5, 2, 29, 7},   {20, -3, 29, 7},
                          {3, 2, 20, 11}, {-4, -3, 13, 9}, {25, 20, 10, 10}, {1, 1, 3, 2},
                          {40, 0, 5, 5},  {0, 30, 5, 5},   {0, 0, 60, 24},   {2, 2, 0, 5},
                          {2, 2, 5, -1},  {-40, 0, 29, 7}, {0, -7, 29, 7},   {1, 1, 29, 100}};
    const Colour backgrounds[] = {kWhite, Rgb(10, 200, 30)};
    for (const Case& c : cases) {
        for (const Colour background : backgrounds) {
            Surface s;
            Resize(s, 37, 24);
            for (std::size_t k = 0; k < s.pixels.size(); ++k)
                s.pixels[k] = Rgb(static_cast<int>(k % 7), 1, 2);
            Surface expected = s;
            Fill(expected, background);
            StretchAndBlit(expected, bitmap, c.x, c.y, c.w, c.h);
            FillAndStretchAndBlit(s, background, bitmap, c.x, c.y, c.w, c.h);
            EXPECT_EQ(s.pixels, expected.pixels)
                << c.x << "," << c.y << " " << c.w << "x" << c.h << " on " << background;
        }
    }
}

// Grid lines row by row against the same segments one after the other, for every pen, on
// surfaces smaller and larger than the lines' ends, with lines off the surface: the same
// pixels, and the pen left at the same place and phase.
TEST(SurfaceTest, GridLinesMatchTheirSegmentsPixelForPixel) {
    unsigned seed = 777;
    const auto next = [&](int low, int high) {
        seed = seed * 1103515245u + 12345u;
        return low + static_cast<int>((seed >> 8) % static_cast<unsigned>(high - low + 1));
    };
    const Pen pens[] = {{PenStyle::Dot, 1, Rgb(255, 0, 0)},
                        {PenStyle::Solid, 1, Rgb(1, 2, 3)},
                        {PenStyle::DashDot, 1, Rgb(10, 11, 12)},
                        {PenStyle::Dot, 3, Rgb(13, 14, 15)}};
    for (int trial = 0; trial < 400; ++trial) {
        const Pen& pen = pens[trial % 4];
        Surface fast, plain;
        Resize(fast, next(1, 60), next(1, 50));
        for (std::size_t k = 0; k < fast.pixels.size(); ++k)
            fast.pixels[k] = Rgb(static_cast<int>(k % 5), 0, 9);
        plain = fast;
        SelectPen(fast, pen);
        SelectPen(plain, pen);
        MoveTo(fast, 3, 4);
        MoveTo(plain, 3, 4);
        std::vector<int> columns, rows;
        for (int n = next(0, 6); n > 0; --n) columns.push_back(next(-5, 70));
        for (int n = next(0, 6); n > 0; --n) rows.push_back(next(-5, 60));
        const int columnEnd = next(-3, 70);
        const int rowEnd = next(-3, 80);
        GridLines(fast, columns, columnEnd, rows, rowEnd);
        for (int x : columns) {
            MoveTo(plain, x, 0);
            LineTo(plain, x, columnEnd);
        }
        for (int y : rows) {
            MoveTo(plain, 0, y);
            LineTo(plain, rowEnd, y);
        }
        ASSERT_EQ(fast.pixels, plain.pixels) << "trial " << trial;
        ASSERT_EQ(fast.penX, plain.penX) << "trial " << trial;
        ASSERT_EQ(fast.penY, plain.penY) << "trial " << trial;
        ASSERT_EQ(fast.dashPhase, plain.dashPhase) << "trial " << trial;
    }
}

}  // namespace
}  // namespace vf
