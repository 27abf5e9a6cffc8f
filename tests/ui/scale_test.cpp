// "Set scale" in the real program, offscreen: the resolution a PNG written by Qt records,
// taken after the question; then two clicks on the picture and the length typed in
// dialog 180; the status bar in millimetres.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "app/session/document.h"
#include "platform/qt/bars.h"
#include "resources/command_ids.h"
#include "resources/scale_dialog.h"
#include "ui/ui_support.h"

namespace {

class ScaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        settings.Write("Tips", "0");
        settings.Write("Langue", "2");
        // A 400 x 200 scan at 200 dpi (7874 pixels a metre) with a line across it.
        path = folder.filePath("scan.png");
        QImage scan(400, 200, QImage::Format_RGB32);
        scan.fill(Qt::white);
        QPainter(&scan).drawLine(10, 100, 390, 100);
        scan.setDotsPerMeterX(7874);
        scan.setDotsPerMeterY(7874);
        ASSERT_TRUE(scan.save(path));
        window = ui::StartProgram(session);
        ui::AnswerFileDialog(path);
        QTest::keyClick(window->client, Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(session.doc.picture.has_value());
    }
    void TearDown() override {
        if (window) {
            session.doc.modified = false;
            EXPECT_TRUE(ui::CloseProgram(window));
        }
    }
    // The status bar's pointer part with the pointer over picture pixel (i, j).
    QString PointerText(int i, int j) {
        QTest::mouseMove(window->client, QPoint(1 + i, 33 + j));
        QTest::qWait(50);
        return window->client->statusBar->Text(1);
    }

    ui::IsolatedSettings settings;
    vf::Session session;
    QTemporaryDir folder;
    QString path;
    QPointer<platform::qt::MainWindow> window;
};

TEST_F(ScaleTest, TheResolutionTheFileRecordsIsTakenOnYes) {
    QString question;
    ui::AnswerMessageBox(QMessageBox::Yes, &question);
    vf::OnCommand(session, cmd::kSetScale);
    EXPECT_TRUE(question.startsWith("The picture records its resolution: 200 dpi."))
        << question.toStdString();
    ASSERT_TRUE(vf::IsKnown(session.doc.scale));
    // 393.7 pixels make 50 mm.
    EXPECT_EQ(PointerText(394, 0), "\tx 50.04 mm  y 0.00 mm  nb pts: 0");
}

TEST_F(ScaleTest, TwoClicksAndTheLengthTypedSetTheScale) {
    ui::AnswerMessageBox(QMessageBox::No);
    vf::OnCommand(session, cmd::kSetScale);
    QTest::mouseClick(window->client, Qt::LeftButton, Qt::NoModifier, QPoint(1 + 10, 33 + 100));
    ui::WhenModal([](QWidget* dialog) {
        if (auto* edit = ui::Control<QLineEdit>(dialog, res::kScaleLengthEdit)) edit->setText("38");
        if (auto* ok = ui::Control<QPushButton>(dialog, res::kScaleLengthOk)) ok->click();
    });
    QTest::mouseClick(window->client, Qt::LeftButton, Qt::NoModifier, QPoint(1 + 390, 33 + 100));
    ASSERT_TRUE(vf::IsKnown(session.doc.scale));
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, 0);
    // 380 pixels make 38 mm.
    EXPECT_EQ(PointerText(110, 50), "\tx 11.00 mm  y -5.00 mm  nb pts: 0");
}

}  // namespace
