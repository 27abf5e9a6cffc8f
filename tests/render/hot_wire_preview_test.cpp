// The planned cut seen along the span: where each path lands in the rectangle, at one scale
// both ways, and the summary line under it.
#include "render/hot_wire_preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vf {
namespace {

struct Extent {
    int count = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Extent Painted(const Surface& surface, Colour colour) {
    Extent e;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            if (GetPixel(surface, x, y) != colour) continue;
            ++e.count;
            e.minX = std::min(e.minX, x);
            e.maxX = std::max(e.maxX, x);
            e.minY = std::min(e.minY, y);
            e.maxY = std::max(e.maxY, y);
        }
    }
    return e;
}

// A closed path round the rectangle (x0, y0)-(x1, y1), in mm.
std::vector<PlanePoint> Loop(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

// The root a 200 x 20 mm box, the tip 100 x 10 mm aft and above it, the towers beyond both.
HotWireCut BoxCut() {
    const auto root = Loop(0, -10, 200, 10), tip = Loop(50, 0, 150, 10);
    const auto left = Loop(-40, -20, 240, 20), right = Loop(80, 5, 120, 8);
    HotWireCut cut;
    for (size_t i = 0; i < root.size(); ++i)
        cut.stations.push_back({root[i], tip[i], left[i], right[i]});
    return cut;
}

Surface White(int w, int h) {
    Surface s;
    Resize(s, w, h);
    Fill(s, kWhite);
    return s;
}

TEST(HotWirePreviewTest, FourPathsFittedAtOneScaleInsideTheRectangle) {
    Surface surface = White(200, 150);
    const PreviewRect rect{20, 30, 150, 100};
    PaintHotWirePreview(surface, rect, BoxCut());
    // The widest path (the left tower, 280 x 40 mm) fills the room across: 150 - 8 - 1 = 141
    // pixels, so 0.5036 pixel a mm both ways.
    const Extent left = Painted(surface, kHotWireLeftTowerColour);
    EXPECT_EQ(left.minX, rect.x + kHotWirePreviewMargin);
    EXPECT_EQ(left.maxX, rect.x + rect.width - 1 - kHotWirePreviewMargin);
    const double scale = 141.0 / 280;
    EXPECT_NEAR(left.maxY - left.minY, 40 * scale, 1);
    const Extent root = Painted(surface, kHotWireRootColour);
    EXPECT_NEAR(root.maxX - root.minX, 200 * scale, 1);
    EXPECT_NEAR(root.maxY - root.minY, 20 * scale, 1);
    EXPECT_NEAR(root.minX - left.minX, 40 * scale, 1);
    // Up is up: the tip lies in the root's upper half (its top edge under the root's, which
    // is painted last), the right tower above the chord line.
    const Extent tip = Painted(surface, kHotWireTipColour);
    EXPECT_NEAR(tip.maxX - tip.minX, 100 * scale, 1);
    EXPECT_NEAR(tip.minY, root.minY, 1);
    EXPECT_NEAR(tip.maxY, (root.minY + root.maxY) / 2.0, 1);
    const Extent right = Painted(surface, kHotWireRightTowerColour);
    EXPECT_GT(right.count, 0);
    EXPECT_LT(right.maxY, (root.minY + root.maxY) / 2.0);
    // Nothing outside the rectangle's margins.
    int outside = 0;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            const bool in = x >= rect.x + kHotWirePreviewMargin &&
                            x < rect.x + rect.width - kHotWirePreviewMargin &&
                            y >= rect.y + kHotWirePreviewMargin &&
                            y < rect.y + rect.height - kHotWirePreviewMargin;
            if (!in && GetPixel(surface, x, y) != kWhite) ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
}

TEST(HotWirePreviewTest, ATallCutIsFittedByItsHeightAndCentredAcross) {
    HotWireCut cut;
    const auto square = Loop(0, 0, 50, 50);
    for (const PlanePoint& p : square) cut.stations.push_back({p, p, p, p});
    Surface surface = White(300, 120);
    PaintHotWirePreview(surface, {0, 0, 300, 120}, cut);
    const Extent root = Painted(surface, kHotWireRootColour);
    // The same scale both ways: a square stays square.
    EXPECT_EQ(root.maxY - root.minY, 120 - 2 * kHotWirePreviewMargin - 1);
    EXPECT_EQ(root.maxX - root.minX, root.maxY - root.minY);
    EXPECT_NEAR((root.minX + root.maxX) / 2.0, 150, 1);
    // The faces are painted over the towers that share their pixels.
    EXPECT_EQ(Painted(surface, kHotWireLeftTowerColour).count, 0);
}

TEST(HotWirePreviewTest, PaintsNothingItCannotPlace) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    HotWireCut notFinite = BoxCut();
    notFinite.stations[2].rightTower.x = nan;
    HotWireCut onePoint;
    onePoint.stations.push_back({{5, 5}, {5, 5}, {5, 5}, {5, 5}});
    struct Case {
        const char* what;
        HotWireCut cut;
        PreviewRect rect;
        int painted;
    };
    const Case cases[] = {
        {"no stations", HotWireCut{}, {0, 0, 100, 100}, 0},
        {"a coordinate that is not finite", notFinite, {0, 0, 100, 100}, 0},
        {"a rectangle no bigger than its margins", BoxCut(), {0, 0, 9, 40}, 0},
        {"a single station is a dot", onePoint, {0, 0, 100, 100}, 1},
    };
    for (const Case& c : cases) {
        Surface surface = White(100, 100);
        PaintHotWirePreview(surface, c.rect, c.cut);
        int painted = 0;
        for (Colour p : surface.pixels) painted += p != kWhite;
        EXPECT_EQ(painted, c.painted) << c.what;
    }
}

TEST(HotWirePreviewTest, SummaryGivesTravelAndRatioAndWarnsAboveThree) {
    struct Case {
        double travel, ratio;
        bool french;
        const char* text;
    };
    const Case cases[] = {
        {523.44, 1.5, false, "Longest tower travel: 523.4 mm; largest face speed ratio: 1.50"},
        {523.44, 3.0, false, "Longest tower travel: 523.4 mm; largest face speed ratio: 3.00"},
        {610, 3.2, false,
         "Longest tower travel: 610.0 mm; largest face speed ratio: 3.20 (!) one face moves "
         "much faster than the other"},
        {523.44, 1.5, true,
         "Plus longue course de tour : 523.4 mm ; plus grand rapport des vitesses des faces : "
         "1.50"},
        {610, 3.2, true,
         "Plus longue course de tour : 610.0 mm ; plus grand rapport des vitesses des faces : "
         "3.20 (!) une face va bien plus vite que l'autre"},
    };
    for (const Case& c : cases) {
        HotWireCut cut;
        cut.longestTowerTravelMm = c.travel;
        cut.largestSpeedRatio = c.ratio;
        EXPECT_EQ(HotWirePreviewSummary(cut, c.french), c.text);
    }
}

}  // namespace
}  // namespace vf
