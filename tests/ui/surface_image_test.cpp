// The window surface on its way to the screen: a few rows at a time, red and blue swapped.
#include "platform/qt/surface_image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "render/surface.h"

namespace {

constexpr QRgb kUntouched = 0xFF123456u;

vf::Surface Pattern(int width, int height) {
    vf::Surface surface;
    vf::Resize(surface, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            surface.pixels[static_cast<std::size_t>(y) * width + x] =
                vf::Rgb(x % 256, y % 256, (x * 7 + y * 3) % 256);
    }
    return surface;
}

// Draws `area` of the surface onto an image a little larger than it, through `band`.
QImage Drawn(const vf::Surface& surface, QRect area, QImage& band, QRect& shown) {
    QImage screen(surface.width + 8, surface.height + 8, QImage::Format_RGB32);
    screen.fill(kUntouched);
    QPainter painter(&screen);
    shown = platform::qt::DrawSurface(painter, surface, area, band);
    painter.end();
    return screen;
}

void ExpectOnlyShownPartDrawn(const vf::Surface& surface, const QImage& screen, QRect shown) {
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            QRgb wanted = kUntouched;
            if (shown.contains(x, y)) {
                const vf::Colour c =
                    surface.pixels[static_cast<std::size_t>(y) * surface.width + x];
                wanted = qRgb(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF),
                              static_cast<int>(c >> 16 & 0xFF));
            }
            ASSERT_EQ(screen.pixel(x, y), wanted) << x << ", " << y;
        }
    }
}

TEST(SurfaceImageTest, DrawsTheAskedPartThatTheSurfaceHasAndNothingElse) {
    struct Case {
        const char* name;
        int width, height;
        QRect area;
        QRect shown;
    };
    const Case cases[] = {
        {"whole", 40, 30, QRect(0, 0, 40, 30), QRect(0, 0, 40, 30)},
        {"inner part", 40, 30, QRect(5, 7, 11, 13), QRect(5, 7, 11, 13)},
        {"past the edges", 40, 30, QRect(-5, 20, 60, 20), QRect(0, 20, 40, 10)},
        {"outside", 40, 30, QRect(45, 0, 3, 3), QRect()},
        // Wider than one band holds rows: three bands, the last one short.
        {"many bands", 3000, 50, QRect(0, 0, 3000, 50), QRect(0, 0, 3000, 50)},
        // Wider than a band: one row a band.
        {"one row at a time", 70000, 3, QRect(0, 0, 70000, 3), QRect(0, 0, 70000, 3)},
        {"narrow part of it", 70000, 3, QRect(69990, 1, 10, 2), QRect(69990, 1, 10, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vf::Surface surface = Pattern(c.width, c.height);
        QImage band;
        QRect shown;
        const QImage screen = Drawn(surface, c.area, band, shown);
        EXPECT_EQ(shown, c.shown);
        ExpectOnlyShownPartDrawn(surface, screen, shown);
        // Rows, never the whole surface again.
        EXPECT_LE(static_cast<qsizetype>(band.width()) * band.height(), 64 * 1024 + c.width);
    }
}

TEST(SurfaceImageTest, BandKeptBetweenPaintsOfOtherSizesAndAnEmptySurface) {
    QImage band;
    QRect shown;
    const vf::Surface narrow = Pattern(30, 20);
    ExpectOnlyShownPartDrawn(narrow, Drawn(narrow, QRect(0, 0, 30, 20), band, shown), shown);
    const vf::Surface wide = Pattern(900, 200);
    ExpectOnlyShownPartDrawn(wide, Drawn(wide, QRect(3, 4, 800, 190), band, shown), shown);
    EXPECT_EQ(shown, QRect(3, 4, 800, 190));
    ExpectOnlyShownPartDrawn(narrow, Drawn(narrow, QRect(1, 1, 5, 5), band, shown), shown);

    vf::Surface empty;
    Drawn(empty, QRect(0, 0, 10, 10), band, shown);
    EXPECT_TRUE(shown.isEmpty());
    // Pixels the surface does not have yet (a size just changed) are not read.
    vf::Surface unfilled;
    unfilled.width = 10;
    unfilled.height = 10;
    Drawn(unfilled, QRect(0, 0, 10, 10), band, shown);
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
