#include "render/surface.h"

#include <gtest/gtest.h>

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
        {2, 3, 7, 3, 5, 2, 3, 6, 3},
        {7, 3, 2, 3, 5, 7, 3, 3, 3},
        {4, 1, 4, 6, 5, 4, 1, 4, 5},
        {4, 6, 4, 1, 5, 4, 6, 4, 2},
        {1, 1, 5, 5, 4, 1, 1, 4, 4},
        {5, 5, 5, 5, 0, 0, 0, 0, 0},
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
