// The real program, offscreen, through a user's whole errands: a picture opened with
// Ctrl+O and closed again; an airfoil opened, edited, undone, redone and saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <fstream>
#include <sstream>

#include "app/session/document.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "ui/ui_support.h"

namespace {

bool Waits(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 3000); }

TEST(WorkflowTest, PictureOpenedWithCtrlOIsShownAtItsPlaceAndClosedKeepingTheModifiedFlag) {
    ui::IsolatedSettings settings;
    vf::Session session;
    settings.Write("Tips", "0");
    settings.Write("Langue", "2");
    QTemporaryDir folder;
    const QString path = folder.filePath("scan.png");
    {
        // A colour scan: a dark blue square outline on cream paper.
        QImage scan(120, 80, QImage::Format_RGB32);
        scan.fill(QColor(250, 245, 220));
        QPainter painter(&scan);
        painter.setPen(QPen(QColor(20, 30, 120), 1));
        painter.drawRect(10, 10, 100, 60);
        ASSERT_TRUE(scan.save(path));
    }
    QPointer<platform::qt::MainWindow> window = ui::StartProgram(session);
    vf::ActiveDrawing(session.store).points[0] = {5000, -5000};
    vf::ActiveDrawing(session.store).count = 1;

    QString title;
    ui::AnswerFileDialog(path, &title);
    QTest::keyClick(window->client, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(title, "Open a .BMP");
    ASSERT_TRUE(session.doc.picture.has_value());
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, 0) << "opening a picture empties the drawing";
    EXPECT_EQ(window->windowTitle(), "scan.png");

    // The picture's top-left pixel at (1, 33): the outline black, the paper white.
    const vf::Surface& s = session.surface;
    ASSERT_TRUE(Waits([&] { return vf::GetPixel(s, 1 + 60, 33 + 10) == vf::kBlack; }));
    EXPECT_EQ(vf::GetPixel(s, 1 + 10, 33 + 40), vf::kBlack);
    EXPECT_EQ(vf::GetPixel(s, 1 + 60, 33 + 40), vf::kWhite);
    EXPECT_EQ(session.view.offsetX, 1);
    EXPECT_EQ(session.view.offsetY, 33);

    vf::OnCommand(session, cmd::kClosePicture);
    ASSERT_TRUE(Waits([&] { return vf::GetPixel(s, 1 + 60, 33 + 10) == vf::kWhite; }));

    // Closing the picture keeps what the user did: the way out still asks to save.
    EXPECT_TRUE(session.doc.modified);
    QString question;
    ui::AnswerMessageBox(QMessageBox::No, &question);
    EXPECT_TRUE(ui::CloseProgram(window));
    EXPECT_EQ(question, "Do you want to save ?");
}

std::string Read(const QString& path) {
    std::ifstream in(path.toStdString());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WorkflowTest, AirfoilOpenedEditedUndoneRedoneAndSaved) {
    ui::IsolatedSettings settings;
    vf::Session session;
    settings.Write("Tips", "0");
    settings.Write("Langue", "2");
    QTemporaryDir folder;
    const QString source = folder.filePath("wedge.dat");
    {
        std::ofstream out(source.toStdString());
        out << "WEDGE 10\n1.0 0.0\n0.5 0.05\n0.0 0.0\n0.5 -0.05\n1.0 0.0\n";
    }
    QPointer<platform::qt::MainWindow> window = ui::StartProgram(session);
    const QPoint elsewhere(window->client->width() / 2, window->client->height() - 60);
    QTest::mouseClick(window->client, Qt::LeftButton, Qt::NoModifier, elsewhere);  // snapshot 0
    ASSERT_EQ(vf::ActiveDrawing(session.store).count, 1);

    ui::AnswerFileDialog(source);
    vf::OnCommand(session, cmd::kOpenDat);
    ASSERT_EQ(vf::ActiveDrawing(session.store).count, 5);
    EXPECT_EQ(session.doc.datComment, "WEDGE 10");
    EXPECT_EQ(window->windowTitle(), "wedge.dat");

    // A new point, then Ctrl+Z: the file's drawing, opening it was a step; then the one from
    // before the file. Ctrl+Y and Ctrl+Shift+Z go forward again, and the Redo entry of the
    // menu is greyed whenever there is nothing to redo.
    QAction* redo = window->menus.byCommand.at(cmd::kRedo);
    QTest::mouseClick(window->client, Qt::LeftButton, Qt::NoModifier, elsewhere + QPoint(30, 0));
    ASSERT_EQ(vf::ActiveDrawing(session.store).count, 6);
    EXPECT_FALSE(redo->isEnabled());
    // Shortcuts act in the active window: the closed file dialog hands the activation back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 3000));
    const auto count = [&] { return vf::ActiveDrawing(session.store).count; };
    QTest::keyClick(window->client, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count(), 5) << "the file's drawing";
    EXPECT_TRUE(redo->isEnabled());
    QTest::keyClick(window->client, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count(), 1) << "the drawing from before the file";
    QTest::keyClick(window->client, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(count(), 5);
    QTest::keyClick(window->client, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(count(), 6);
    EXPECT_FALSE(redo->isEnabled());
    QTest::keyClick(window->client, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count(), 5);

    ui::AnswerFileDialog(folder.filePath("saved"));
    vf::OnCommand(session, cmd::kGenerateDat);
    EXPECT_FALSE(session.doc.modified);
    const QString saved = folder.filePath("saved.DAT");
    const std::string text = Read(saved);
    ASSERT_FALSE(text.empty()) << saved.toStdString();
    EXPECT_EQ(text.substr(0, text.find('\n')), "WEDGE 10");
    EXPECT_NE(text.find("1.00000 0.00000"), std::string::npos);

    const QString xfoil = QStandardPaths::findExecutable("xfoil", {"/usr/games", "/usr/bin"});
    if (!xfoil.isEmpty()) {
        QProcess run;
        run.setWorkingDirectory(folder.path());
        run.start(xfoil, {});
        ASSERT_TRUE(run.waitForStarted(5000));
        run.write("PLOP\nG\n\nLOAD saved.DAT\n\nQUIT\n");
        run.closeWriteChannel();
        ASSERT_TRUE(run.waitForFinished(20000));
        const QString output = QString::fromLatin1(run.readAllStandardOutput());
        EXPECT_TRUE(
            output.contains(QRegularExpression("Labeled airfoil file\\.\\s+Name:\\s+WEDGE 10")))
            << output.toStdString();
        EXPECT_TRUE(output.contains("Number of input coordinate points:")) << output.toStdString();
    }

    vf::SetModified(session, false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
