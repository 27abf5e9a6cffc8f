// The coordinates list in the real program: Ctrl+L, a point edited by value in the point
// dialog, OK, and the point seen moved on the window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "app/session/document.h"
#include "model/drawing_store.h"
#include "render/surface.h"
#include "resources/coordinates_dialogs.h"
#include "ui/ui_support.h"

namespace {

// Handed to StartWithTwoPoints and then looked for on the surface: a pixel of exactly this colour
// marks the end cross.
constexpr vf::Colour kEnd = vf::Rgb(200, 0, 0);

// Each WhenModal callback is registered before the input that opens its dialog, because that input
// returns only once the dialog has closed. What the callbacks learn is kept in locals and checked
// after both dialogs are gone.
TEST(CoordinatesListProgramTest, APointEditedByValueMovesOnTheWindow) {
    ui::IsolatedSettings settings;
    vf::Session session;
    QPointer<platform::qt::MainWindow> window = ui::StartWithTwoPoints(session, settings, kEnd);
    ASSERT_TRUE(window) << "the two points never showed";
    QWidget* client = window->client;
    // A reference, not a copy, so each call of at() reads the pixels as they are at that moment.
    const vf::Surface& s = session.surface;
    const auto at = [&](int x, int y) { return vf::GetPixel(s, x, y); };

    int lines = 0;
    QString secondLine, shownX, endText;
    bool pointDialogSeen = false;
    ui::WhenModal([&](QWidget* list) {
        auto* box = ui::Control<QListWidget>(list, res::kCoordinatesLines);
        // A failed ASSERT here leaves only the callback, not the test; the locals then keep their
        // starting values and the checks below fail.
        ASSERT_NE(box, nullptr);
        lines = box->count();
        endText = ui::Control<QPushButton>(list, res::kListEnd)->text();
        // Rows count from 0, so row 1 is the second point, the one at x = 290.
        box->setCurrentRow(1);
        ui::WhenModal([&](QWidget* point) {
            auto* x = ui::Control<QLineEdit>(point, res::kPointXEdit);
            if (!x) return;  // not the point dialog: closed by force, the test fails below
            pointDialogSeen = true;
            shownX = x->text();
            x->setText(QStringLiteral("390"));
            QTest::mouseClick(ui::Control<QPushButton>(point, res::kPointOk), Qt::LeftButton);
        });
        QTest::mouseClick(ui::Control<QPushButton>(list, res::kListEdit), Qt::LeftButton);
        // Read after the point dialog has closed, so this is the line as rewritten with the new
        // value.
        secondLine = box->item(1)->text();
        QTest::mouseClick(ui::Control<QPushButton>(list, res::kListEnd), Qt::LeftButton);
    });
    QTest::keyClick(client, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(endText, "End");
    EXPECT_TRUE(pointDialogSeen);
    EXPECT_EQ(shownX, " 290.000");
    EXPECT_TRUE(secondLine.startsWith(QStringLiteral("   2   390.000")))
        << secondLine.toStdString();
    // The store holds thousandths: 390 typed in the dialog becomes 390000.
    EXPECT_EQ(vf::ActiveDrawing(session.store).points[1].x, 390000);
    // In this view a point's pixel column is its x plus 10, so 390 is looked for at column 400 and
    // the old 290 at column 300.
    EXPECT_TRUE(QTest::qWaitFor([&] { return at(400, 146) == kEnd; }, 2000))
        << "the end cross is drawn where the point now lies";
    EXPECT_NE(at(300, 146), kEnd);

    // Clears the modified mark left by the edit before the program is closed.
    vf::SetModified(session, false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

// The list opens with the keys in the list: Down walks the points, and Space edits the
// selected one rather than pressing a button that would close the list.
TEST(CoordinatesListProgramTest, TheKeysWalkThePointsFromTheFirst) {
    ui::IsolatedSettings settings;
    vf::Session session;
    QPointer<platform::qt::MainWindow> window = ui::StartWithTwoPoints(session, settings, kEnd);
    ASSERT_TRUE(window) << "the two points never showed";

    bool focused = false;
    // -2 is neither a row nor the -1 that Qt gives for no current row, so a callback that never
    // ran cannot pass for a real answer.
    int rowAtOpening = -2, rowAfterDown = -2;
    QString edited;
    bool openAfterSpace = false;
    ui::WhenModal([&](QWidget* list) {
        auto* box = ui::Control<QListWidget>(list, res::kCoordinatesLines);
        ASSERT_NE(box, nullptr);
        focused = list->focusWidget() == box;
        rowAtOpening = box->currentRow();
        // The key goes to whichever widget has the focus, not to the list box by name, so the test
        // also depends on the focus being right at opening.
        QTest::keyClick(list->focusWidget(), Qt::Key_Down);
        rowAfterDown = box->currentRow();
        ui::WhenModal([&](QWidget* point) {
            // In any other dialog the edit is not found and the text stays empty, which fails the
            // comparison with 290.000 below.
            if (auto* x = ui::Control<QLineEdit>(point, res::kPointXEdit)) edited = x->text();
            ui::ForceClose(point);
        });
        QTest::keyClick(list->focusWidget(), Qt::Key_Space);
        openAfterSpace = list->isVisible();
        QTest::mouseClick(ui::Control<QPushButton>(list, res::kListEnd), Qt::LeftButton);
    });
    QTest::keyClick(window->client, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(focused) << "the focus is in the list";
    EXPECT_EQ(rowAtOpening, 0);
    EXPECT_EQ(rowAfterDown, 1);
    EXPECT_EQ(edited, " 290.000") << "Space edits the second point";
    EXPECT_TRUE(openAfterSpace) << "Space leaves the list open";

    vf::SetModified(session, false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
