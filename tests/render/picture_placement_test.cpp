// Where the paint puts the picture, as the tracing reads it back: the rectangle and the
// scales, and the painted pixels filling exactly that rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/picture.h"
#include "render/picture_paint.h"
#include "render/surface.h"

namespace vf {
namespace {

TEST(PicturePlacementTest, RectangleAndScalesAreThePaintsOwn) {
    struct Case {
        const char* what;
        int pictureWidth, pictureHeight;
        PictureArea area;
        PicturePlacement placed;
    };
    constexpr int kLargest = 1 << 30;
    const Case cases[] = {
        {"own size", 200, 100, {800, 600, 33, 20, false}, {1, 33, 1, 1, 200, 100}},
        // The fitting height is 600 - 33 - 20 - 33 = 514.
        {"fitted to the width", 200, 100, {800, 600, 33, 20, true}, {1, 33, 4, 4, 800, 400}},
        {"fitted to the height", 100, 200, {800, 600, 33, 20, true}, {1, 33, 2.57, 2.57, 257, 514}},
        // trunc(100 x 3 / 7) = 42 across: the two scales part.
        {"truncated width", 3, 7, {100, 100, 0, 0, true}, {1, 0, 14, 100.0 / 7, 42, 100}},
        {"no room: nothing painted, scale 1",
         200,
         100,
         {0, 600, 33, 20, true},
         {1, 33, 1, 1, 0, 0}},
        {"no picture", 0, 0, {800, 600, 33, 20, true}, {1, 33, 1, 1, 0, 0}},
        // A window shorter than its margins fits to its width; the height, 1.1e9, is held.
        {"held height",
         1,
         1'100'000,
         {1000, 50, 33, 20, true},
         {1, 33, 1000, kLargest / 1'100'000.0, 1000, kLargest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MonoBitmap picture{
            c.pictureWidth, c.pictureHeight,
            std::vector<std::uint8_t>(static_cast<std::size_t>(c.pictureWidth) * c.pictureHeight,
                                      1)};
        const PicturePlacement p = PlacePicture(picture, c.area);
        EXPECT_EQ(p.left, c.placed.left);
        EXPECT_EQ(p.top, c.placed.top);
        EXPECT_EQ(p.width, c.placed.width);
        EXPECT_EQ(p.height, c.placed.height);
        EXPECT_EQ(p.scaleX, c.placed.scaleX);
        EXPECT_EQ(p.scaleY, c.placed.scaleY);

        // An all-black picture blackens exactly the rectangle, as far as the window goes.
        Surface surface;
        Resize(surface, c.area.clientWidth, c.area.clientHeight);
        Fill(surface, kWhite);
        PaintPicture(surface, picture, c.area);
        std::array<int, 4> box = {surface.width, surface.height, 0, 0};
        for (int y = 0; y < surface.height; ++y) {
            for (int x = 0; x < surface.width; ++x) {
                if (GetPixel(surface, x, y) != kBlack) continue;
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
                       std::max(box[3], y + 1)};
            }
        }
        std::array<int, 4> expected = {surface.width, surface.height, 0, 0};  // no black
        if (p.width > 0 && p.height > 0 && surface.width > 0) {
            const int left = static_cast<int>(p.left);  // whole pixels at zoom 1
            const int top = static_cast<int>(p.top);
            expected = {left, top, std::min(surface.width, left + p.width),
                        std::min(surface.height, top + p.height)};
        }
        EXPECT_EQ(box, expected);
    }
}

}  // namespace
}  // namespace vf
