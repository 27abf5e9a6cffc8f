// The deformations dialog in the real program: Ctrl+D, a stretch step seen at once on the
// window behind the dialog, then OK.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "app/session/document.h"
#include "render/surface.h"
#include "resources/deformations_dialog.h"
#include "ui/ui_support.h"

namespace {

// The end cross is found by this exact colour, so the drawing must be given the same value that
// the pixels are compared with.
constexpr vf::Colour kEnd = vf::Rgb(200, 0, 0);

// The second point starts at x = 290, drawn at column 300. One page step makes it 290 x 1.5 = 435,
// drawn at column 445 and stored as 435000 thousandths.
TEST(DeformationsProgramTest, AStretchStepShowsOnTheWindowWhileTheDialogIsOpen) {
    ui::IsolatedSettings settings;
    vf::Session session;
    QPointer<platform::qt::MainWindow> window = ui::StartWithTwoPoints(session, settings, kEnd);
    ASSERT_TRUE(window) << "the two points never showed";
    QWidget* client = window->client;
    const vf::Surface& s = session.surface;
    const auto at = [&](int x, int y) { return vf::GetPixel(s, x, y); };

    bool seenWhileOpen = false;
    QString title;
    ui::WhenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* stretch = ui::Control<QScrollBar>(dialog, res::kHorizontalStretch);
        ASSERT_NE(stretch, nullptr);
        stretch->triggerAction(QAbstractSlider::SliderPageStepAdd);  // x 1.5 about the origin
        // Waits inside the callback, before OK is pressed: the event loop turns and the window can
        // repaint while the dialog is still open. The same check after the dialog had closed would
        // not prove that.
        seenWhileOpen = QTest::qWaitFor([&] { return at(445, 146) == kEnd; }, 2000);
        QTest::mouseClick(ui::Control<QPushButton>(dialog, res::kDeformationsOk), Qt::LeftButton);
    });
    QTest::keyClick(client, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(title, "Stretching");
    EXPECT_TRUE(seenWhileOpen) << "the main window follows the step at once";
    EXPECT_EQ(vf::ActiveDrawing(session.store).points[1].x, 435000);
    EXPECT_NE(at(300, 146), kEnd) << "the end cross has moved";

    vf::SetModified(session, false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
