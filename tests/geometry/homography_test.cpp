// Straightening against a synthetic photo: a 200 x 150 mm frame with a disc inside, seen
// 30 degrees off square and rolled 10 degrees, rendered by supersampling the exact
// perspective, so that the straightened picture can be measured against the true drawing.
#include "geometry/homography.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vf {
namespace {

constexpr double kWidthMm = 200, kHeightMm = 150;
constexpr double kFrameHalfMm = 1.5;  // the frame line is 3 mm wide, centred on the edges
constexpr double kDiscXMm = 100, kDiscYMm = 75, kDiscDiameterMm = 80;

// A camera 1000 mm from the drawing's centre, tilted 30 degrees about the drawing's
// horizontal axis, then rolled 10 degrees in the photo.
struct Camera {
    double focal = 4500, distance = 1000;
    double tilt = std::numbers::pi / 6, roll = std::numbers::pi / 18;
    double cx = 600, cy = 450;

    PicturePoint ToPhoto(double xMm, double yMm) const {
        const double x = xMm - kWidthMm / 2, y = yMm - kHeightMm / 2;
        const double z = distance + y * std::sin(tilt);
        const double a = focal * x / z, b = focal * y * std::cos(tilt) / z;
        return {cx + a * std::cos(roll) - b * std::sin(roll),
                cy + a * std::sin(roll) + b * std::cos(roll)};
    }
    // The drawing's point seen at a photo point: the perspective solved backwards.
    PicturePoint ToDrawing(PicturePoint p) const {
        const double du = p.x - cx, dv = p.y - cy;
        const double a = du * std::cos(roll) + dv * std::sin(roll);
        const double b = -du * std::sin(roll) + dv * std::cos(roll);
        const double y = b * distance / (focal * std::cos(tilt) - b * std::sin(tilt));
        const double x = a * (distance + y * std::sin(tilt)) / focal;
        return {x + kWidthMm / 2, y + kHeightMm / 2};
    }
};

bool BlackInDrawing(PicturePoint p) {
    const double h = kFrameHalfMm;
    const bool inOuter = p.x >= -h && p.x <= kWidthMm + h && p.y >= -h && p.y <= kHeightMm + h;
    const bool inInner = p.x > h && p.x < kWidthMm - h && p.y > h && p.y < kHeightMm - h;
    const double r = kDiscDiameterMm / 2;
    const bool inDisc = std::hypot(p.x - kDiscXMm, p.y - kDiscYMm) <= r;
    return (inOuter && !inInner) || inDisc;
}

MonoBitmap RenderPhoto(const Camera& camera) {
    MonoBitmap photo;
    photo.width = 1200;
    photo.height = 900;
    constexpr int kSub = 4;
    for (int j = 0; j < photo.height; ++j) {
        for (int i = 0; i < photo.width; ++i) {
            int black = 0;
            for (int sj = 0; sj < kSub; ++sj)
                for (int si = 0; si < kSub; ++si)
                    black += BlackInDrawing(
                        camera.ToDrawing({i + (si + 0.5) / kSub, j + (sj + 0.5) / kSub}));
            const int grey = 255 * (kSub * kSub - black) / (kSub * kSub);
            photo.grey.push_back(static_cast<std::uint8_t>(grey));
            photo.black.push_back(grey < 128 ? 1 : 0);
        }
    }
    return photo;
}

// The camera measures from the photo's top-left edge; a picture position from the centre
// of its top-left pixel.
PictureCorners TrueCorners(const Camera& camera) {
    PictureCorners corners = {camera.ToPhoto(0, 0), camera.ToPhoto(kWidthMm, 0),
                              camera.ToPhoto(kWidthMm, kHeightMm), camera.ToPhoto(0, kHeightMm)};
    for (PicturePoint& c : corners) c = {c.x - 0.5, c.y - 0.5};
    return corners;
}

double Distance(PicturePoint a, PicturePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(OrderCorners, GivesTheSameCornersFromAnyOfTheTwentyFourOrders) {
    const PictureCorners expected = TrueCorners(Camera{});
    std::array<int, 4> order = {0, 1, 2, 3};
    int orders = 0;
    do {
        PictureCorners shuffled;
        for (int k = 0; k < 4; ++k) shuffled[k] = expected[order[k]];
        const auto ordered = OrderCorners(shuffled);
        ASSERT_TRUE(ordered.has_value());
        EXPECT_EQ(*ordered, expected);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 24);
}

TEST(OrderCorners, RefusesFourPointsThatAreNotAConvexQuadrilateral) {
    const struct {
        const char* name;
        PictureCorners points;
    } cases[] = {
        {"three on a line", {{{0, 0}, {10, 0}, {20, 0}, {5, 10}}}},
        {"one inside the others' triangle", {{{0, 0}, {10, 0}, {0, 10}, {2, 2}}}},
        {"two equal", {{{0, 0}, {10, 0}, {10, 0}, {0, 10}}}},
        {"not a number", {{{0, 0}, {10, 0}, {10, NAN}, {0, 10}}}},
    };
    for (const auto& c : cases) EXPECT_FALSE(OrderCorners(c.points).has_value()) << c.name;
}

TEST(HomographyFromCorners, MapsTheStraightCornersAndRefusesABowTieAndNoSize) {
    const PictureCorners square = {{{10, 10}, {90, 20}, {80, 90}, {15, 70}}};
    const auto map = HomographyFromCorners(square, 40, 30, 2);
    ASSERT_TRUE(map.has_value());
    const PicturePoint straight[4] = {{0, 0}, {80, 0}, {80, 60}, {0, 60}};
    for (int k = 0; k < 4; ++k) EXPECT_LT(Distance(map->Apply(straight[k]), square[k]), 1e-9);

    const PictureCorners bowTie = {square[0], square[1], square[3], square[2]};
    EXPECT_FALSE(HomographyFromCorners(bowTie, 40, 30, 2).has_value());
    EXPECT_FALSE(HomographyFromCorners(square, 0, 30, 2).has_value());
    EXPECT_FALSE(HomographyFromCorners(square, 40, 30, 0).has_value());
}

// Where the grey level crosses 128 walking from pixel (x, y) by (dx, dy) along a line of
// `b`, between the centres of the last dark and the first light pixel.
double LightEdge(const MonoBitmap& b, int x, int y, int dx, int dy) {
    auto g = [&](int i, int j) { return static_cast<double>(b.grey[j * b.width + i]); };
    while (g(x, y) < 128) x += dx, y += dy;
    const double before = g(x - dx, y - dy), after = g(x, y);
    const double t = (128 - before) / (after - before);
    return dx != 0 ? x - dx + 0.5 + dx * t : y - dy + 0.5 + dy * t;
}

PicturePoint Intersect(PicturePoint a, PicturePoint b, PicturePoint c, PicturePoint d) {
    const double d1x = b.x - a.x, d1y = b.y - a.y, d2x = d.x - c.x, d2y = d.y - c.y;
    const double t = ((c.x - a.x) * d2y - (c.y - a.y) * d2x) / (d1x * d2y - d1y * d2x);
    return {a.x + t * d1x, a.y + t * d1y};
}

TEST(StraightenPicture, PutsTheFrameOnTheRectangleAndKeepsTheDiscRound) {
    const Camera camera;
    const MonoBitmap photo = RenderPhoto(camera);
    const PictureCorners corners = TrueCorners(camera);
    const PictureCorners shuffled = {corners[2], corners[0], corners[3], corners[1]};
    const auto result = StraightenPicture(photo, shuffled, kWidthMm, kHeightMm);
    ASSERT_TRUE(result.has_value());

    // The sharpest side: the largest of the four sides' pixels over their millimetres.
    const double expectedScale = std::max({Distance(corners[0], corners[1]) / kWidthMm,
                                           Distance(corners[3], corners[2]) / kWidthMm,
                                           Distance(corners[0], corners[3]) / kHeightMm,
                                           Distance(corners[1], corners[2]) / kHeightMm});
    const double p = result->pixelsPerMm;
    EXPECT_NEAR(p, expectedScale, 1e-9);
    const MonoBitmap& b = result->bitmap;
    EXPECT_EQ(b.width, std::lround(kWidthMm * p));
    EXPECT_EQ(b.height, std::lround(kHeightMm * p));
    ASSERT_EQ(b.grey.size(), b.black.size());
    for (std::size_t k = 0; k < b.grey.size(); ++k) ASSERT_EQ(b.black[k], b.grey[k] < 128);

    // The frame line's inner edges, found near each end of each side, give the inner
    // corners: the frame's own corners lie 1.5 mm further out, on the picture's corners.
    // Half a pixel catches a slip in where a pixel's centre is.
    const int y1 = static_cast<int>(20 * p), y2 = static_cast<int>(130 * p);
    const int x1 = static_cast<int>(20 * p), x2 = static_cast<int>(180 * p);
    const PicturePoint left1 = {LightEdge(b, 0, y1, 1, 0), y1 + 0.5};
    const PicturePoint left2 = {LightEdge(b, 0, y2, 1, 0), y2 + 0.5};
    const PicturePoint right1 = {LightEdge(b, b.width - 1, y1, -1, 0), y1 + 0.5};
    const PicturePoint right2 = {LightEdge(b, b.width - 1, y2, -1, 0), y2 + 0.5};
    const PicturePoint top1 = {x1 + 0.5, LightEdge(b, x1, 0, 0, 1)};
    const PicturePoint top2 = {x2 + 0.5, LightEdge(b, x2, 0, 0, 1)};
    const PicturePoint bottom1 = {x1 + 0.5, LightEdge(b, x1, b.height - 1, 0, -1)};
    const PicturePoint bottom2 = {x2 + 0.5, LightEdge(b, x2, b.height - 1, 0, -1)};
    const double in = kFrameHalfMm * p, w = kWidthMm * p, h = kHeightMm * p;
    const PicturePoint found[4] = {
        Intersect(left1, left2, top1, top2), Intersect(right1, right2, top1, top2),
        Intersect(right1, right2, bottom1, bottom2), Intersect(left1, left2, bottom1, bottom2)};
    const PicturePoint expected[4] = {{in, in}, {w - in, in}, {w - in, h - in}, {in, h - in}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_LT(Distance(found[k], expected[k]), 0.5)
            << "corner " << k << " at " << found[k].x << ", " << found[k].y;
    }

    // The disc by the moments of its darkness: its area, its centre and its spread along x
    // and y (4 sqrt(I/A) is the diameter for a disc), in a window that holds it alone.
    double area = 0, sx = 0, sy = 0;
    const int i0 = static_cast<int>(50 * p), i1 = static_cast<int>(150 * p);
    const int j0 = static_cast<int>(25 * p), j1 = static_cast<int>(125 * p);
    for (int pass = 0; pass < 2; ++pass) {
        double ixx = 0, iyy = 0, ixy = 0, a = 0, mx = 0, my = 0;
        for (int j = j0; j < j1; ++j) {
            for (int i = i0; i < i1; ++i) {
                const double d = (255.0 - b.grey[j * b.width + i]) / 255.0;
                const double x = i + 0.5, y = j + 0.5;
                if (pass == 0) {
                    a += d, mx += d * x, my += d * y;
                } else {
                    ixx += d * (x - sx) * (x - sx), iyy += d * (y - sy) * (y - sy);
                    ixy += d * (x - sx) * (y - sy);
                }
            }
        }
        if (pass == 0) {
            area = a, sx = mx / a, sy = my / a;
            continue;
        }
        const double diameter = kDiscDiameterMm * p;
        EXPECT_NEAR(2 * std::sqrt(area / std::numbers::pi), diameter, 0.003 * diameter);
        EXPECT_NEAR(4 * std::sqrt(ixx / area), diameter, 0.003 * diameter);
        EXPECT_NEAR(4 * std::sqrt(iyy / area), diameter, 0.003 * diameter);
        EXPECT_NEAR(ixy / area, 0, 1e-3 * diameter * diameter);
        EXPECT_LT(Distance({sx, sy}, {kDiscXMm * p, kDiscYMm * p}), 1.0);
    }
}

TEST(StraightenPicture, RefusesBadCornersNoSizeAndAHugeResult) {
    MonoBitmap photo;
    photo.width = photo.height = 100;
    photo.black.assign(100 * 100, 0);
    const PictureCorners square = {{{10, 10}, {90, 10}, {90, 90}, {10, 90}}};
    ASSERT_TRUE(StraightenPicture(photo, square, 50, 50).has_value());  // a bitmap without grey
    EXPECT_FALSE(StraightenPicture(photo, {{{0, 0}, {50, 50}, {90, 90}, {10, 90}}}, 50, 50));
    EXPECT_FALSE(StraightenPicture(photo, square, 0, 50).has_value());
    EXPECT_FALSE(StraightenPicture(photo, square, 50, -1).has_value());
    // 80 pixels for 0.1 mm is 800 px/mm: 80 x 800000 pixels along the 1000 mm side.
    EXPECT_FALSE(StraightenPicture(photo, square, 0.1, 1000).has_value());
    EXPECT_FALSE(StraightenPicture(MonoBitmap{}, square, 50, 50).has_value());
}

}  // namespace
}  // namespace vf
