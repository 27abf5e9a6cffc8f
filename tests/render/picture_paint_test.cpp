/*
 * Shows a picture in a session, settles and paints it as the window would, and measures where its
 * black pixels land. Solid black pictures make the painted rectangle readable as a bounding box,
 * which is compared with the margins, the fitted size and the pinned origin. The surface and the
 * client size are set together, so the box is cut at the window's edge.
 */
#include "render/picture_paint.h"

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/paint.h"
#include "app/session/view_toggles.h"
#include "model/picture.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

class PicturePaintTest : public ProgramTest {
  protected:
    Surface surface;

    // The paint's picture step: the origin pinned, then the picture painted.
    void PaintShownPicture() {
        // Settling comes first because it moves the origin, which the area is then worked out for.
        // Without a picture there is no area, and the picture is not dereferenced.
        SettlePicture(session);
        if (const auto area = PictureAreaOf(session))
            PaintPicture(surface, *session.doc.picture, *area);
    }

    void Window(int width, int height) {
        SetClientSize(session, width, height);
        Resize(surface, width, height);
    }
    void Show(int width, int height, bool black) {
        ShowPicture(session, MonoBitmap{width, height,
                                        std::vector<std::uint8_t>(
                                            static_cast<std::size_t>(width) * height, black)});
    }
    // The smallest rectangle holding every black pixel: left, top, right, bottom (exclusive).
    std::array<int, 4> BlackBox() const {
        // Starts inside out, so the first black pixel sets all four sides; with no black at all it
        // comes back as width, height, 0, 0.
        std::array<int, 4> box = {surface.width, surface.height, 0, 0};
        for (int y = 0; y < surface.height; ++y) {
            for (int x = 0; x < surface.width; ++x) {
                if (GetPixel(surface, x, y) != kBlack) continue;
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
                       std::max(box[3], y + 1)};
            }
        }
        return box;
    }
};

TEST_F(PicturePaintTest, PictureSitsUnderTheToolbarAndPinsTheOrigin) {
    Window(800, 600);
    Show(200, 100, true);
    for (int pass = 0; pass < 2; ++pass) {  // pinned again at every settling at zoom 1
        // Wrong on purpose in both passes, to show that the second settling pins the origin just
        // as the first does.
        session.view.offsetX = 250;
        session.view.offsetY = -1;
        Fill(surface, kWhite);
        PaintShownPicture();
        EXPECT_EQ(BlackBox(), (std::array{1, 33, 201, 133}));
        EXPECT_EQ(session.view.offsetX, 1);
        EXPECT_EQ(session.view.offsetY, 33);
    }
    // With the toolbar gone the top margin shrinks from 33 to 1, and the origin's Y follows it.
    SetToolbarShown(session, false);
    Fill(surface, kWhite);
    PaintShownPicture();
    EXPECT_EQ(BlackBox(), (std::array{1, 1, 201, 101}));
    EXPECT_EQ(session.view.offsetY, 1);
}

TEST_F(PicturePaintTest, ZoomBmpFitsThePictureKeepingItsProportion) {
    struct Case {
        int pictureWidth, pictureHeight, windowWidth, windowHeight;
        bool toolbar, statusBar;
        std::array<int, 4> box;
    };
    // The boxes are what is visible: a picture 800 wide starting at column 1 would end at 801, but
    // the window cuts it at 800.
    const Case cases[] = {
        // Wider than the window: the width is W, the height follows (800 x 400).
        {200, 100, 800, 600, true, true, {1, 33, 800, 433}},
        // Taller: the height is H - 3 x 33 = 501, the width follows (trunc(501 x 0.5) = 250).
        {100, 200, 800, 600, true, true, {1, 33, 251, 534}},
        // Both bars hidden: margins of 1, height 600 - 3 = 597, width trunc(597 / 3) = 199.
        {10, 30, 800, 600, false, false, {1, 1, 200, 598}},
    };
    for (const Case& c : cases) {
        // Clears what the preceding case set, so it has to come before the window size and the
        // bars.
        ResetProgram();
        Window(c.windowWidth, c.windowHeight);
        SetFitMode(session, true);
        SetToolbarShown(session, c.toolbar);
        SetStatusBarShown(session, c.statusBar);
        Show(c.pictureWidth, c.pictureHeight, true);
        PaintShownPicture();
        EXPECT_EQ(BlackBox(), c.box) << c.pictureWidth << " x " << c.pictureHeight;
    }
}

TEST_F(PicturePaintTest, PictureIsAndedOntoWhatIsThere) {
    Window(40, 60);
    Fill(surface, Rgb(255, 0, 0));
    // One black pixel and one white one beside it, landing at columns 1 and 2 of row 33.
    ShowPicture(session, MonoBitmap{2, 1, {1, 0}});
    PaintShownPicture();
    EXPECT_EQ(GetPixel(surface, 1, 33), kBlack);
    EXPECT_EQ(GetPixel(surface, 2, 33), Rgb(255, 0, 0)) << "white leaves the colour as it was";
    EXPECT_EQ(GetPixel(surface, 0, 33), Rgb(255, 0, 0));
}

TEST_F(PicturePaintTest, NothingWithoutAPictureAndNoFaultInATinyWindow) {
    Window(300, 200);
    // An offset that no pinning would give; it must survive, since only a shown picture pins the
    // origin.
    session.view.offsetX = 42;
    PaintShownPicture();
    EXPECT_EQ(session.view.offsetX, 42);
    EXPECT_EQ(BlackBox(), (std::array{300, 200, 0, 0}));

    // The free area is gone: the fit must neither divide by zero nor overflow.
    SetFitMode(session, true);
    // With both bars shown the margins take 3 x 33 = 99 rows, so even the tallest of these windows
    // has no height left to fit to. The pictures are extreme the other way: 1 x 60000 fitted to a
    // width of 300 would be 18,000,000 high, and 60000 x 1 less than a pixel. Getting through the
    // loop is the whole check.
    for (int height : {0, 40, 99}) {
        Window(300, height);
        Show(1, 60000, true);
        PaintShownPicture();
        Show(60000, 1, true);
        PaintShownPicture();
    }
}

}  // namespace
}  // namespace vf
