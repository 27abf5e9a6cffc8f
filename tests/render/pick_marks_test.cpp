// The marks on the points picked on the picture: where the picture shows each point, and
// what they leave of the picture under them.
#include "render/pick_marks.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace vf {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Marked(const Surface& surface) {
    Pixels marked;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            if (GetPixel(surface, x, y) == kPickMarkColour) marked.insert({x, y});
        }
    }
    return marked;
}

// The four arms around window pixel (x, y), as far as the surface goes: thin from 3 pixels
// off, three wide from 7 to 12.
Pixels Cross(int x, int y, const Surface& surface) {
    Pixels cross;
    for (int d = 3; d <= 12; ++d) {
        const int side = d >= 7 ? 1 : 0;
        for (int t = -side; t <= side; ++t) {
            for (const auto& p :
                 {std::pair{x - d, y + t}, {x + d, y + t}, {x + t, y - d}, {x + t, y + d}}) {
                if (p.first >= 0 && p.second >= 0 && p.first < surface.width &&
                    p.second < surface.height) {
                    cross.insert(p);
                }
            }
        }
    }
    return cross;
}

TEST(PickMarksTest, ACrossAroundTheWindowPixelThatShowsEachPoint) {
    struct Case {
        const char* what;
        PicturePlacement placement;
        std::vector<PicturePoint> points;
        std::vector<std::pair<int, int>> centres;  // window pixels
    };
    const Case cases[] = {
        {"own size: picture pixel (i, j) at (1 + i, top + j)",
         {1, 33, 1, 1, 60, 40},
         {{10, 5}, {30, 20}},
         {{11, 38}, {31, 53}}},
        {"a position between pixel centres rounds to the nearest window pixel",
         {1, 33, 1, 1, 60, 40},
         {{10.4, 5.6}},
         {{11, 39}}},
        // Pixel 10 covers window columns 1 + 40 to 1 + 43; its centre is 1 + 41.5 + 0.5 - 0.5.
        {"stretched 4 times", {1, 0, 4, 4, 240, 160}, {{10, 3}}, {{43, 14}}},
        {"shrunk to half", {1, 0, 0.5, 0.5, 30, 20}, {{20, 10}}, {{11, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface surface;
        Resize(surface, 120, 80);
        Fill(surface, kWhite);
        PaintPickMarks(surface, c.placement, c.points);
        Pixels expected;
        for (const auto& [x, y] : c.centres) expected.merge(Cross(x, y, surface));
        EXPECT_EQ(Marked(surface), expected);
        for (const auto& [x, y] : c.centres) {
            // The clicked pixel and its neighbours stay as the picture shows them.
            EXPECT_EQ(GetPixel(surface, x, y), kWhite);
            EXPECT_EQ(GetPixel(surface, x + 2, y), kWhite);
        }
    }
}

TEST(PickMarksTest, MarksAreClippedAtTheEdgesAndNoPointsDrawNothing) {
    Surface surface;
    Resize(surface, 20, 20);
    Fill(surface, kBlack);
    PaintPickMarks(surface, {1, 0, 1, 1, 20, 20}, std::vector<PicturePoint>{});
    EXPECT_TRUE(Marked(surface).empty());
    // At the corner only the arms inside the surface; far outside, nothing and no fault.
    const std::vector<PicturePoint> points{{-1, 0}, {1e12, -1e12}};
    PaintPickMarks(surface, {1, 0, 1, 1, 20, 20}, points);
    EXPECT_EQ(Marked(surface), Cross(0, 0, surface));
}

}  // namespace
}  // namespace vf
