// The graphics parameters dialog in the real program: a larger cross size seen at once on
// the main window's crosses.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "app/session/document.h"
#include "app/window/commands.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "resources/parameters_dialogs.h"
#include "ui/ui_support.h"

namespace {

// Starts the program with known settings, places one cross with a click and measures it on the
// session's surface before, during and after the modal dialog. The probes read the live surface,
// so the same measurement serves all three moments.
constexpr vf::Colour kEnd = vf::Rgb(200, 0, 0);

TEST(ParametersProgramTest, ALargerCrossSizeShowsOnTheWindowAtOnce) {
    ui::IsolatedSettings settings;
    vf::Session session;
    settings.Write("Tips", "0");
    settings.Write("Langue", "2");
    settings.Write("Taille_Croix", "5");
    // A colour of its own lets the pixel probes tell the cross's arm from whatever else is drawn
    // there.
    settings.Write("Couleur_Croix_Fin1", std::to_string(kEnd).c_str());
    QPointer<platform::qt::MainWindow> window = ui::StartProgram(session);
    QWidget* client = window->client;
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, {200, 150});
    const vf::Surface& s = session.surface;
    const auto at = [&](int x, int y) { return vf::GetPixel(s, x, y); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return at(200, 146) == kEnd; }, 2000));
    // The top of the cross's vertical arm.
    const auto top = [&] {
        // Row 146 is 4 pixels above the click at y 150, inside an arm of 5; the walk goes up while
        // the colour holds.
        int y = 146;
        while (y > 0 && at(200, y - 1) == kEnd) --y;
        return y;
    };
    const int before = top();

    bool seenWhileOpen = false;
    QString title;
    // Registered before the command, which returns only after the callback has closed the dialog.
    ui::WhenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* size = ui::Control<QScrollBar>(dialog, res::kCrossSizeBar);
        ASSERT_NE(size, nullptr);
        size->triggerAction(QAbstractSlider::SliderPageStepAdd);  // 5 to 7
        seenWhileOpen = QTest::qWaitFor([&] { return top() == before - 2; }, 2000);
        QTest::mouseClick(ui::Control<QPushButton>(dialog, res::kGraphicsEnd), Qt::LeftButton);
    });
    vf::OnCommand(session, cmd::kGraphicsParameters);
    EXPECT_EQ(title, "Parameters");
    EXPECT_TRUE(seenWhileOpen) << "the crosses grow while the dialog is open";
    EXPECT_EQ(top(), before - 2) << "arms of 7 pixels in place of 5";

    // Clears the modified mark, so that closing asks nothing.
    vf::SetModified(session, false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
