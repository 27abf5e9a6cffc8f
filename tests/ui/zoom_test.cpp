// The wheel, the + and - keys and the middle button on the real client: the zoom steps about
// the pointer and the drag pans.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

#include "app/session/document.h"
#include "ui/ui_support.h"

namespace {

// A turn of the wheel over `at`, in eighths of a degree (a notch is 120).
void Turn(QWidget* client, QPoint at, int eighths) {
    QWheelEvent event(at, client->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &event);
}

TEST(ZoomTest, WheelKeysAndMiddleButtonOnTheClient) {
    ui::IsolatedSettings settings;
    vf::Session session;
    settings.Write("Tips", "0");
    settings.Write("Langue", "2");
    QPointer<platform::qt::MainWindow> window = ui::StartProgram(session);
    QWidget* client = window->client;
    session.view.offsetX = 10;
    session.view.offsetY = 300;

    Turn(client, {400, 200}, 120);
    EXPECT_EQ(session.view.zoom, 1.5f);
    // About the pointer: 10 + 400 / 1.5 - 400 and 300 + 200 / 1.5 - 200, rounded.
    EXPECT_EQ(session.view.offsetX, -123);
    EXPECT_EQ(session.view.offsetY, 233);
    // A fine wheel: two half notches make one step.
    Turn(client, {400, 200}, 60);
    EXPECT_EQ(session.view.zoom, 1.5f);
    Turn(client, {400, 200}, 60);
    EXPECT_EQ(session.view.zoom, 2.0f);
    Turn(client, {400, 200}, -240);
    EXPECT_EQ(session.view.zoom, 1.0f);

    QTest::keyClick(client, Qt::Key_Plus);
    EXPECT_EQ(session.view.zoom, 1.5f);
    QTest::keyClick(client, Qt::Key_Minus);
    QTest::keyClick(client, Qt::Key_Minus);
    EXPECT_EQ(session.view.zoom, 0.75f);

    const int x = session.view.offsetX, y = session.view.offsetY;
    QTest::mousePress(client, Qt::MiddleButton, Qt::NoModifier, {300, 300});
    QTest::mouseMove(client, {330, 270});
    QTest::mouseRelease(client, Qt::MiddleButton, Qt::NoModifier, {330, 270});
    EXPECT_EQ(session.view.offsetX, x + 40) << "30 pixels at 0.75x";
    EXPECT_EQ(session.view.offsetY, y - 40);
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, 0) << "the middle button places no point";

    vf::SetModified(session, false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
