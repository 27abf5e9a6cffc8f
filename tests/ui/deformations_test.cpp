// The deformations dialog in the real program: Ctrl+D, a stretch step seen at once on the
// window behind the dialog, then OK.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "app/document.h"
#include "render/surface.h"
#include "resources/deformations_dialog.h"
#include "ui/ui_support.h"

namespace {

constexpr vf::Colour kEnd = vf::Rgb(200, 0, 0);

TEST(DeformationsProgramTest, AStretchStepShowsOnTheWindowWhileTheDialogIsOpen) {
    ui::IsolatedSettings settings;
    settings.Write("Tips", "0");
    settings.Write("Langue", "2");
    settings.Write("Couleur_Croix_Fin1", std::to_string(kEnd).c_str());
    QPointer<platform::qt::MainWindow> window = ui::StartProgram();
    QWidget* client = window->client;
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, {200, 150});
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, {300, 150});
    const vf::Surface& s = vf::WindowSurface();
    const auto at = [&](int x, int y) { return vf::GetPixel(s, x, y); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return at(300, 146) == kEnd; }, 2000));

    bool seenWhileOpen = false;
    QString title;
    ui::WhenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* stretch = ui::Control<QScrollBar>(dialog, res::kHorizontalStretch);
        ASSERT_NE(stretch, nullptr);
        stretch->triggerAction(QAbstractSlider::SliderPageStepAdd);  // x 1.5 about the origin
        seenWhileOpen = QTest::qWaitFor([&] { return at(445, 146) == kEnd; }, 2000);
        QTest::mouseClick(ui::Control<QPushButton>(dialog, res::kDeformationsOk), Qt::LeftButton);
    });
    QTest::keyClick(client, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(title, "Stretching");
    EXPECT_TRUE(seenWhileOpen) << "the main window follows the step at once";
    EXPECT_EQ(vf::ActiveDrawing().points[1].x, 435000);
    EXPECT_NE(at(300, 146), kEnd) << "the end cross has moved";

    vf::SetModified(false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
