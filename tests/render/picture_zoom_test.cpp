// The picture scaled with the drawings: at zoom 1 the window is the one the program always
// showed; at other zooms each picture pixel stays under its model point, in black and white
// (the grey levels interpolated up to 4x, blocks beyond, any black kept below 1x).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "model/picture.h"
#include "model/view_transform.h"
#include "render/picture_paint.h"
#include "render/render_fixture.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

// Grey levels on both sides of the threshold, rows and columns of every kind.
MonoBitmap GreyPicture(int width, int height) {
    MonoBitmap picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto grey = static_cast<std::uint8_t>((x * 7 + y * 13 + (x * y) % 31) % 256);
            picture.grey.push_back(grey);
            picture.black.push_back(grey < 128);
        }
    }
    return picture;
}

// FNV-1a over the pixels: a whole window in one number.
std::uint64_t Fingerprint(const Surface& surface) {
    std::uint64_t h = 14695981039346656037u;
    for (Colour c : surface.pixels) {
        h ^= c;
        h *= 1099511628211u;
    }
    return h;
}

class PictureZoomTest : public RenderTest {};

TEST_F(PictureZoomTest, AtZoomOneTheWindowIsTheOneShownBefore) {
    // Recorded from the paint before the picture followed the zoom.
    struct Case {
        const char* what;
        bool fit, toolbar;
        int scrolledX;  // the offset a scroll left before the repaint
        std::uint64_t fingerprint;
    };
    const Case cases[] = {
        {"own size", false, true, 1, 15996786390155424651u},
        {"scrolled, pinned back", false, true, 250, 15996786390155424651u},
        {"fitted", true, true, 1, 14877293266525828869u},
        {"toolbar hidden", false, false, 1, 10591543396196090160u},
    };
    StoreDrawingColours();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgram();
        SetClient(320, 240);
        SetGridChoice(session, cmd::kGrid20);
        SetReticule(session, true);
        SetReticulePosition(session, 150, 90);
        SetFitMode(session, c.fit);
        SetToolbarShown(session, c.toolbar);
        ShowPicture(session, GreyPicture(300, 200));
        SetDrawing(1, {{20'000, -30'000}, {150'500, -90'400}, {299'000, -10'000}});
        session.view.offsetX = c.scrolledX;
        SettleDisplayNow(session);
        EraseAndPaint(session, surface);
        EXPECT_EQ(Fingerprint(surface), c.fingerprint);
    }
}

// Black where a hash of the pixel says so (about one in `oneIn`), with its grey levels.
MonoBitmap Speckled(int width, int height, int oneIn) {
    MonoBitmap picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned hash =
                (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
            const bool black = (hash >> 7) % static_cast<unsigned>(oneIn) == 0;
            picture.black.push_back(black);
            picture.grey.push_back(black ? 0 : 255);
        }
    }
    return picture;
}

class ScaledPictureTest : public RenderTest {
  protected:
    // The picture alone: no grids, axis lines or marks over it.
    void SetUp() override {
        RenderTest::SetUp();
        SetPlainView(session, true);
    }
    // The picture shown and pinned, then the view given; the window painted.
    void PaintAt(float zoom, int offsetX, int offsetY) {
        SettleDisplayNow(session);
        session.view.zoom = zoom;
        session.view.offsetX = offsetX;
        session.view.offsetY = offsetY;
        SettleDisplayNow(session);
        EraseAndPaint(session, surface);
    }
    // The picture position at the centre of window pixel (x, y), by the drawings' own
    // conversion.
    PicturePoint PictureUnder(int x, int y) const {
        const double zoom = session.view.zoom;
        return {x / zoom - session.view.offsetX, y / zoom - session.view.offsetY};
    }
};

TEST_F(ScaledPictureTest, ThePictureScalesAboutTheModelOrigin) {
    struct Case {
        const char* what;
        float zoom;
        bool fit;
        PicturePlacement placed;
        std::array<int, 4> box;  // the black pixels of an all-black picture
    };
    // A 200 x 100 picture in 800 x 600 with the origin pinned at (1, 33); fitted it is 800 x
    // 400 at zoom 1.
    const Case cases[] = {
        {"4x", 4.0f, false, {2.5, 130.5, 4, 4, 200, 100}, {2, 130, 800, 530}},
        {"8x, held by the window", 8.0f, false, {4.5, 260.5, 8, 8, 200, 100}, {4, 260, 800, 600}},
        {"1.5x", 1.5f, false, {1.25, 49.25, 1.5, 1.5, 200, 100}, {1, 49, 301, 199}},
        {"0.5x", 0.5f, false, {0.75, 16.75, 0.5, 0.5, 200, 100}, {1, 17, 101, 67}},
        {"fitted, 0.5x", 0.5f, true, {0.75, 16.75, 2, 2, 800, 400}, {1, 17, 401, 217}},
    };
    SetClient(800, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFitMode(session, c.fit);
        ShowPicture(session, MonoBitmap{200, 100, std::vector<std::uint8_t>(200 * 100, 1)});
        PaintAt(c.zoom, 1, 33);
        const PicturePlacement p = PlacePicture(*session.doc.picture, *PictureAreaOf(session));
        EXPECT_EQ(p.left, c.placed.left);
        EXPECT_EQ(p.top, c.placed.top);
        EXPECT_EQ(p.scaleX, c.placed.scaleX);
        EXPECT_EQ(p.scaleY, c.placed.scaleY);
        EXPECT_EQ(p.width, c.placed.width);
        EXPECT_EQ(p.height, c.placed.height);
        std::array<int, 4> box = {surface.width, surface.height, 0, 0};
        for (int y = 0; y < surface.height; ++y) {
            for (int x = 0; x < surface.width; ++x) {
                if (At(x, y) != kBlack) continue;
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
                       std::max(box[3], y + 1)};
            }
        }
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(Count(kBlack), (box[2] - box[0]) * (box[3] - box[1])) << "a full rectangle";
    }
}

TEST_F(ScaledPictureTest, EachPicturePixelStaysUnderItsModelPoint) {
    // Above 1x: every window pixel whose centre lies well inside a picture pixel (a quarter of
    // a pixel from its centre at most, by the drawings' conversion) shows that pixel's colour,
    // the interpolation included; panned or not.
    struct Case {
        float zoom;
        int offsetX, offsetY;
    };
    const Case cases[] = {{1.5f, 1, 33},   {2.0f, 1, 33}, {4.0f, 1, 33},
                          {4.0f, -37, 12}, {8.0f, -5, 7}, {8.0f, 1, 33}};
    SetClient(400, 300);
    ShowPicture(session, Speckled(120, 90, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.offsetX << " " << c.offsetY);
        PaintAt(c.zoom, c.offsetX, c.offsetY);
        const MonoBitmap& picture = *session.doc.picture;
        int checked = 0;
        for (int y = 0; y < surface.height; ++y) {
            for (int x = 0; x < surface.width; ++x) {
                const PicturePoint u = PictureUnder(x, y);
                const double i = std::round(u.x);
                const double j = std::round(u.y);
                if (std::abs(u.x - i) > 0.25 || std::abs(u.y - j) > 0.25) continue;
                if (i < 0 || j < 0 || i >= picture.width || j >= picture.height) {
                    ASSERT_EQ(At(x, y), kWhite) << x << ", " << y << ": off the picture";
                    continue;
                }
                const bool black = picture.black[static_cast<std::size_t>(j) * picture.width +
                                                 static_cast<std::size_t>(i)];
                ASSERT_EQ(At(x, y), black ? kBlack : kWhite) << x << ", " << y;
                ++checked;
            }
        }
        EXPECT_GT(checked, 1000);
    }
}

TEST_F(ScaledPictureTest, BelowOneEveryBlackPixelShowsOnItsModelPointAndNothingElse) {
    // A speck one pixel wide is never lost: the black window pixels are exactly those where
    // the drawings put the model points of the black picture pixels.
    struct Case {
        float zoom;
        int offsetX, offsetY;
    };
    const Case cases[] = {
        {0.75f, 1, 33}, {0.5f, 1, 33}, {0.5f, -41, 3}, {0.25f, 1, 33}, {0.01f, 1, 33}};
    SetClient(300, 200);
    ShowPicture(session, Speckled(400, 300, 50));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.offsetX << " " << c.offsetY);
        PaintAt(c.zoom, c.offsetX, c.offsetY);
        const MonoBitmap& picture = *session.doc.picture;
        Surface expected;
        Resize(expected, surface.width, surface.height);
        Fill(expected, kWhite);
        for (int j = 0; j < picture.height; ++j) {
            for (int i = 0; i < picture.width; ++i) {
                if (!picture.black[static_cast<std::size_t>(j) * picture.width + i]) continue;
                const WindowPoint w = WindowFromModel(session.view, i * 1000, -j * 1000);
                SetPixel(expected, w.x, w.y, kBlack);
            }
        }
        EXPECT_EQ(surface.pixels, expected.pixels);
    }
}

TEST_F(ScaledPictureTest, InterpolatedUpToFourTimesInBlocksBeyond) {
    // Grey 20 beside grey 140: interpolated, the black goes on until 0.9 of the way from one
    // centre to the other; in blocks it stops half way.
    SetClient(40, 40);
    ShowPicture(session, MonoBitmap{2, 1, {1, 0}, {20, 140}});
    const auto blackColumns = [&] {
        std::vector<int> columns;
        for (int x = 0; x < surface.width; ++x)
            if (At(x, 0) == kBlack) columns.push_back(x);
        return columns;
    };
    SetToolbarShown(session, false);  // the picture's top left corner at (1, 1)
    PaintAt(4.0f, 1, 0);
    // Centres at x = 4 and 8; the picture covers x = 2 .. 9.
    EXPECT_EQ(blackColumns(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    PaintAt(8.0f, 1, 0);
    // Centres at x = 8 and 16; the picture covers x = 4 .. 19.
    EXPECT_EQ(blackColumns(), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    // A bitmap made without grey levels is interpolated from its black and white.
    ShowPicture(session, MonoBitmap{2, 1, {1, 0}});
    PaintAt(4.0f, 1, 0);
    EXPECT_EQ(blackColumns(), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(ScaledPictureTest, OnlyAtZoomOneOrWhenNewDoesThePicturePinTheOrigin) {
    SetClient(400, 300);
    ShowPicture(session, Speckled(50, 40, 4));
    session.view.zoom = 4.0f;
    session.view.offsetX = -70;
    SettleDisplayNow(session);
    EXPECT_EQ(session.view.offsetX, 1) << "a picture just shown opens at its place";
    EXPECT_EQ(session.view.offsetY, 33);
    session.view.offsetX = -70;
    session.view.offsetY = 12;
    SettleDisplayNow(session);
    EXPECT_EQ(session.view.offsetX, -70) << "at 4x the picture follows the origin";
    EXPECT_EQ(session.view.offsetY, 12);
    session.view.zoom = 1.0f;
    SettleDisplayNow(session);
    EXPECT_EQ(session.view.offsetX, 1) << "at 1x the picture holds it";
    EXPECT_EQ(session.view.offsetY, 33);
}

TEST_F(ScaledPictureTest, TheScaledPictureIsKeptWhileNothingItShowsChanges) {
    SetClient(300, 200);
    ShowPicture(session, Speckled(150, 100, 5));
    // Each paint against one made afresh without the cache.
    const auto matchesFresh = [&] {
        PaintPlan plan = PlanPaint(session);
        Surface fresh;
        Resize(fresh, surface.width, surface.height);
        EraseAndPaintPlanned(fresh, plan);
        return fresh.pixels == surface.pixels;
    };
    PaintAt(4.0f, 1, 33);
    ASSERT_TRUE(matchesFresh());
    // A mark left in the cache shows on the next paint: it was copied, not made again.
    Surface& layer = session.paint.scaledPicture.layer;
    ASSERT_EQ(layer.pixels.size(), surface.pixels.size());
    layer.pixels[0] = kRed;
    EraseAndPaint(session, surface);
    EXPECT_EQ(At(0, 0), kRed);
    // What changes the picture's pixels makes it again.
    struct Step {
        const char* what;
        void (*change)(Session& s);
    };
    const Step steps[] = {
        {"panned", [](Session& s) { s.view.offsetX -= 3; }},
        {"zoomed", [](Session& s) { s.view.zoom = 2.0f; }},
        {"fitted", [](Session& s) { SetFitMode(s, true); }},
        {"toolbar hidden and re-pinned", [](Session& s) { SetToolbarShown(s, false); }},
        {"another picture of the same size",
         [](Session& s) {
             const float zoom = s.view.zoom;
             ShowPicture(s, Speckled(150, 100, 2));
             SettleDisplayNow(s);
             s.view.zoom = zoom;
         }},
        {"resized", [](Session& s) { SetClientSize(s, 260, 220); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        layer.pixels[0] = kRed;
        step.change(session);
        Resize(surface, session.frame.clientWidth, session.frame.clientHeight);
        SettleDisplayNow(session);
        EraseAndPaint(session, surface);
        EXPECT_NE(At(0, 0), kRed);
        EXPECT_TRUE(matchesFresh());
    }
    // At zoom 1 nothing is kept.
    session.view.zoom = 1.0f;
    SettleDisplayNow(session);
    EraseAndPaint(session, surface);
    EXPECT_TRUE(layer.pixels.empty());
}

}  // namespace
}  // namespace vf
