// Three clicks with real mouse events on the client, read back as crosses from the window
// surface that the client shows.
#include <gtest/gtest.h>

#include <string>

#include "app/session/document.h"
#include "render/surface.h"
#include "ui/ui_support.h"

namespace {

constexpr vf::Colour kEnd = vf::Rgb(200, 0, 0);
constexpr vf::Colour kPoint = vf::Rgb(0, 160, 0);
constexpr vf::Colour kLine = vf::Rgb(0, 0, 160);

TEST(ClicksTest, ThreeClicksGiveThreeCrossesOnTheSurface) {
    ui::IsolatedSettings settings;
    vf::Session session;
    settings.Write("Tips", "0");
    settings.Write("Langue", "2");
    settings.Write("Couleur_Croix_Fin1", std::to_string(kEnd).c_str());
    settings.Write("Couleur_Croix_Point1", std::to_string(kPoint).c_str());
    settings.Write("Couleur_Trait1", std::to_string(kLine).c_str());
    QPointer<platform::qt::MainWindow> window = ui::StartProgram(session);
    QWidget* client = window->client;

    const QPoint clicks[] = {{200, 150}, {300, 190}, {400, 150}};
    for (const QPoint& at : clicks) QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(vf::ActiveDrawing(session.store).count, 3);
    EXPECT_EQ(session.store.currentPoint, 2);

    const vf::Surface& s = session.surface;
    const auto at = [&](int x, int y) { return vf::GetPixel(s, x, y); };
    // The repaint comes from the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return at(400, 146) == kEnd; }, 2000));
    // Point crosses on the first two points, their upper arms clear of the polyline.
    EXPECT_EQ(at(200, 146), kPoint);
    EXPECT_EQ(at(200, 154), kPoint);
    EXPECT_EQ(at(196, 150), kPoint);
    EXPECT_EQ(at(200, 155), vf::kWhite);
    EXPECT_EQ(at(300, 185), kPoint);
    EXPECT_EQ(at(300, 184), vf::kWhite);
    // The last point is also the current one: the thick end cross.
    EXPECT_EQ(at(401, 146), kEnd);
    EXPECT_EQ(at(399, 154), kEnd);
    // The polyline between the crosses.
    EXPECT_EQ(at(250, 170), kLine);
    EXPECT_EQ(at(350, 170), kLine);

    vf::SetModified(session, false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
