// The erase and the paint in one against the erase to white followed by the paint, on whole
// scenes: every pixel and the pen the surface is left with are the same.
#include <gtest/gtest.h>

#include "app/session/document.h"
#include "app/session/interaction.h"
#include "app/session/paint.h"
#include "app/session/view_toggles.h"
#include "model/picture.h"
#include "render/render_fixture.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

class EraseAndPaintTest : public RenderTest {};

// The model point under window pixel (x, y) with the fixture's view.
ModelPoint ModelAt(int x, int y) { return {(x - 10) * 1000, (100 - y) * 1000}; }

// A test picture of slanted stripes: row 0 is black at columns 0 to 2 and 15 to 17, and each two
// rows further down the runs move 3 columns left, so row 2 has 12 to 14. Black and white therefore
// meet in both directions at any scale.
MonoBitmap Stripes(int width, int height) {
    MonoBitmap picture;
    picture.width = width;
    picture.height = height;
    picture.black.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.black[static_cast<std::size_t>(y) * width + x] = (x / 3 + y / 2) % 5 == 0;
        }
    }
    return picture;
}

TEST_F(EraseAndPaintTest, GivesThePixelsOfTheEraseThenThePaint) {
    struct Case {
        const char* name;
        int pictureWidth, pictureHeight;  // 0: no picture
        bool fit, plain;
        int grid;
        int surfaceWidth, surfaceHeight;  // the surface may lag behind the client size
        float zoom = 1.0f;
        int originX = 1;  // the origin offset X at a zoom other than 1, where it is free
    };
    // The 260 wide picture runs past the right edge of the 200 wide window, while the 120 x 70 one
    // leaves bare window beside and below it, so pixels with and without a picture over them are
    // both compared.
    const Case cases[] = {
        {"no picture", 0, 0, false, false, cmd::kGrid20, 200, 150},
        {"picture at its size", 120, 70, false, false, cmd::kGrid20, 200, 150},
        {"picture wider than the client", 260, 40, false, false, cmd::kGrid50, 200, 150},
        {"picture fitted", 90, 300, true, false, cmd::kGrid100, 200, 150},
        {"plain view", 120, 70, false, true, cmd::kGrid20, 200, 150},
        {"surface smaller than the client", 120, 70, false, false, cmd::kGrid20, 150, 90},
        {"surface larger than the client", 120, 70, true, false, cmd::kGrid20, 230, 170},
        {"interpolated at 2x", 120, 70, false, false, cmd::kGrid20, 200, 150, 2.0f},
        {"in blocks at 8x, panned", 120, 70, false, false, cmd::kGrid20, 200, 150, 8.0f, -7},
        {"any black at 0.5x", 260, 300, false, false, cmd::kGrid20, 200, 150, 0.5f},
        {"fitted at 1.5x, surface smaller", 90, 300, true, false, cmd::kGrid20, 150, 90, 1.5f},
    };
    StoreDrawingColours();
    // The cases share one session, so each pass sets again whatever an earlier case may have
    // changed, down to removing the picture.
    for (const Case& c : cases) {
        SetDrawing(1, {ModelAt(20, 72), ModelAt(60, 40), ModelAt(190, 140), ModelAt(-30, 5)});
        SetDrawing(2, {ModelAt(5, 5), ModelAt(150, 100)});
        SetGridChoice(session, c.grid);
        SetRadialGridShown(session, true);
        SetReticule(session, true);
        SetReticulePosition(session, 40, 80);
        SetFitMode(session, c.fit);
        SetPlainView(session, c.plain);
        if (c.pictureWidth > 0) {
            ShowPicture(session, Stripes(c.pictureWidth, c.pictureHeight));
        } else {
            ShowPicture(session, std::nullopt);
        }
        Surface together, apart;
        Resize(together, c.surfaceWidth, c.surfaceHeight);
        // Neither surface starts white: the reds run from 0 to 10, so a pixel that the combined
        // paint forgets to erase keeps a colour that the white fill cannot give.
        for (std::size_t k = 0; k < together.pixels.size(); ++k) {
            together.pixels[k] = Rgb(static_cast<int>(k % 11), 3, 4);
        }
        // Copied only after the filling, so that both start from the same pixels, pen and dash
        // phase.
        apart = together;
        // Settling at zoom 1 pins the origin for a shown picture, which also undoes the offset a
        // preceding zoomed case left behind. Only then does the case's own zoom go in.
        session.view.zoom = 1.0f;
        SettleDisplayNow(session);
        session.view.zoom = c.zoom;
        // At zoom 1 the next settling would pin the offset again, so it is set just for the other
        // zooms.
        if (c.zoom != 1.0f) session.view.offsetX = c.originX;
        SettleDisplayNow(session);
        // One plan serves both paints, so a difference can only come from the way of painting.
        const PaintPlan plan = PlanPaint(session);
        EraseAndPaintPlanned(together, plan);
        Fill(apart, kWhite);
        PaintPlanned(apart, plan);
        EXPECT_EQ(together.pixels, apart.pixels) << c.name;
        EXPECT_EQ(together.pen.colour, apart.pen.colour) << c.name;
        EXPECT_EQ(together.penX, apart.penX) << c.name;
        EXPECT_EQ(together.penY, apart.penY) << c.name;
        EXPECT_EQ(together.dashPhase, apart.dashPhase) << c.name;
    }
}

}  // namespace
}  // namespace vf
