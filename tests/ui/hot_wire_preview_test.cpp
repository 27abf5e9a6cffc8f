// The real window shows a planned cut in its lower right quarter, over the drawings, until
// Escape closes it.
#include <gtest/gtest.h>

#include "app/session/document.h"
#include "app/session/hot_wire_shown.h"
#include "ui/ui_support.h"

namespace {

// Counts the pixels of the root colour; each comparison adds 0 or 1. Zero is taken to mean that no
// preview is shown.
int RootPixels(const vf::Surface& s) {
    int n = 0;
    for (vf::Colour c : s.pixels) n += c == vf::kHotWireRootColour;
    return n;
}

TEST(HotWirePreviewWindowTest, ShownOverTheDrawingsUntilEscape) {
    ui::IsolatedSettings settings;
    vf::Session session;
    QPointer<platform::qt::MainWindow> window =
        ui::StartWithTwoPoints(session, settings, vf::Rgb(255, 0, 0));
    ASSERT_TRUE(window);
    vf::HotWireCut cut;
    // A thin closed triangle, 200 long and 20 high, whose last point repeats the first. In each
    // station the second point is the same one at half scale.
    for (const vf::PlanePoint p : {vf::PlanePoint{0, 0}, {200, -10}, {200, 10}, {0, 0}}) {
        cut.stations.push_back({p, {p.x / 2, p.y / 2}, p, p});
    }
    vf::ShowHotWirePreview(session, cut);
    const vf::Surface& s = session.surface;
    // Must succeed before the scan below, which would pass without checking anything if no root
    // pixel had been drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return RootPixels(s) > 0; }, 2000));
    const vf::PreviewRect r = vf::HotWirePreviewRect(s.width, s.height);
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            if (vf::GetPixel(s, x, y) == vf::kHotWireRootColour) {
                // Only the left and top edges need testing, as the surface itself ends the area on
                // the other two sides.
                ASSERT_TRUE(x >= r.x && y >= r.y) << x << "," << y;
            }
        }
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 3000));
    QTest::keyClick(window->client, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return RootPixels(s) == 0; }, 2000));
    session.doc.modified = false;  // the two clicked points need no saving
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
