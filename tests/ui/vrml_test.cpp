// The VRML import in the real program: the file dialog, the part and couple lists with the
// mouse and the keyboard, the preview on the dialog, and the couple taken into Drawing #1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "app/session/document.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "resources/command_ids.h"
#include "resources/vrml_dialog.h"
#include "ui/ui_support.h"

namespace {

// Three squares of half-sides 1, 0.5 and 0.25 about the axis, at x = 1, 2 and 3.
constexpr const char* kModel =
    "#VRML V2.0 utf8\n# Fuselage\npoint [\n"
    "1 1 1,\n1 -1 1,\n1 -1 -1,\n1 1 -1,\n"
    "2 0.5 0.5,\n2 -0.5 0.5,\n2 -0.5 -0.5,\n2 0.5 -0.5,\n"
    "3 0.25 0.25,\n3 -0.25 0.25,\n3 -0.25 -0.25,\n3 0.25 -0.25,\n]\n";

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 64; }

void ClickRow(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

TEST(VrmlProgramTest, CouplesFollowTheMouseAndTheKeysAndOneBecomesDrawingOne) {
    ui::IsolatedSettings settings;
    vf::Session session;
    settings.Write("Tips", "0");
    settings.Write("Langue", "2");
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("model.wrl").toStdString();
    std::ofstream(path) << kModel;
    QPointer<platform::qt::MainWindow> window = ui::StartProgram(session);

    QString title;
    QStringList couples;
    bool previews[3] = {false, false, false};
    const auto inDialog = [&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* parts = ui::Control<QListWidget>(dialog, res::kVrmlParts);
        auto* list = ui::Control<QListWidget>(dialog, res::kVrmlCouples);
        ASSERT_TRUE(parts && list);
        ClickRow(parts, 0);
        for (int k = 0; k < list->count(); ++k) couples << list->item(k)->text();
        ASSERT_EQ(list->count(), 3);
        // p = 50: the corner (1, 1) of the first square at (400, 40), of the second at
        // (375, 65), of the third at (362, 78); their top edges are dark.
        const auto shows = [&](int x, int y) {
            return QTest::qWaitFor([&] { return Dark(dialog->grab().toImage(), x, y); }, 2000);
        };
        ClickRow(list, 0);
        previews[0] = shows(350, 40);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        previews[1] = shows(350, 65) && !Dark(dialog->grab().toImage(), 350, 40);
        QTest::keyClick(list, Qt::Key_Down);
        previews[2] = shows(350, 78) && !Dark(dialog->grab().toImage(), 350, 65);
        QTest::mouseClick(ui::Control<QPushButton>(dialog, res::kVrmlGenerate), Qt::LeftButton);
    };
    // The dialog opens once the file is chosen.
    ui::WhenModal([&](QWidget* widget) {
        auto* files = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(files, nullptr);
        ui::WhenModal(inDialog, 8000);
        ui::ChooseFile(files, QString::fromStdString(path));
    });
    vf::OnCommand(session, cmd::kOpenVrml);
    EXPECT_EQ(title, "Open VRML");
    EXPECT_EQ(couples, (QStringList{"  1", "  2", "  3"}));
    EXPECT_TRUE(previews[0]) << "a click previews the couple clicked";
    EXPECT_TRUE(previews[1]) << "each key press moves the preview";
    EXPECT_TRUE(previews[2]);
    const vf::Drawing& one = vf::DrawingNumber(session.store, 1);
    ASSERT_EQ(one.count, 5) << "the third couple, closed";
    EXPECT_EQ(one.points[0], one.points[4]);
    EXPECT_EQ(one.points[1].x, 0) << "centred";

    vf::SetModified(session, false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
