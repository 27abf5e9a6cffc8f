// The planned cut shown in the main window: painted over the drawings in the lower right
// quarter until either drawing changes or Escape closes it.
#include "app/session/hot_wire_shown.h"

#include <gtest/gtest.h>

#include "app/session/paint.h"
#include "app/window/main_window.h"
#include "render/render_fixture.h"

namespace vf {
namespace {

class HotWireShownTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        StoreDrawingColours();
        SetDrawing(1, {{10000, 40000}, {60000, 40000}});
        SetDrawing(2, {{10000, 20000}, {50000, 20000}});
        SettleDisplayNow(session);
        cut = {};
        for (double x : {0.0, 200.0, 200.0, 0.0, 0.0}) {
            const double y = cut.stations.size() % 4 < 2 ? -10 : 10;
            cut.stations.push_back({{x, y}, {x / 2, y / 2}, {x * 1.2, y}, {x * 0.8, y / 3}});
        }
    }
    // Pixels of the root's colour, and how many of them lie outside the lower right quarter.
    std::pair<int, int> RootPixels() {
        EraseAndPaint(session, surface);
        int all = 0, outside = 0;
        for (int y = 0; y < surface.height; ++y) {
            for (int x = 0; x < surface.width; ++x) {
                if (At(x, y) != kHotWireRootColour) continue;
                ++all;
                outside += x < 100 || y < 75;
            }
        }
        return {all, outside};
    }
    HotWireCut cut;
};

TEST_F(HotWireShownTest, ShownInTheLowerRightQuarterOverTheDrawings) {
    EXPECT_EQ(RootPixels().first, 0);
    ShowHotWirePreview(session, cut);
    const auto [all, outside] = RootPixels();
    EXPECT_GT(all, 100);
    EXPECT_EQ(outside, 0);
    // The drawings are still painted around it.
    EXPECT_GT(Count(kBlue), 0);
    EXPECT_EQ(At(100, 80), kBlack);  // the panel's frame
}

TEST_F(HotWireShownTest, GoesWhenEitherDrawingChangesOrOnEscape) {
    struct Case {
        const char* what;
        void (*change)(Session&);
    };
    const Case cases[] = {
        {"a point of Drawing #1 moved",
         [](Session& s) { DrawingNumber(s.store, 1).points[1].x += 1000; }},
        {"a point added to Drawing #2",
         [](Session& s) {
             Drawing& d = DrawingNumber(s.store, 2);
             d.points[d.count++] = {70000, 20000};
         }},
        {"Escape", [](Session& s) { EXPECT_TRUE(OnKeyDown(s, Key::Escape)); }},
    };
    for (const Case& c : cases) {
        SetUp();
        ShowHotWirePreview(session, cut);
        c.change(session);
        EXPECT_EQ(RootPixels().first, 0) << c.what;
        SettleDisplayNow(session);
        EXPECT_FALSE(session.paint.hotWirePreview) << c.what;
    }
    // A repaint that changes nothing keeps it.
    SetUp();
    ShowHotWirePreview(session, cut);
    SettleDisplayNow(session);
    EXPECT_GT(RootPixels().first, 0);
    EXPECT_TRUE(CloseHotWirePreview(session));
    EXPECT_FALSE(CloseHotWirePreview(session));
}

}  // namespace
}  // namespace vf
