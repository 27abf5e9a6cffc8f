// The airfoil menu in the real program, offscreen: its place and labels in both languages,
// then a user's errand on a NACA file (open, normalise, repanel and thin it through the
// dialogs, undo), and a former refused with its box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/commands/airfoil_commands.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "resources/airfoil_dialogs.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "support/naca.h"
#include "ui/ui_support.h"

namespace {

// Separators are left out, so the expected lists name only labelled entries, while indexes into
// the raw action list still count them.
QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions) {
        if (!a->isSeparator()) texts << a->text();
    }
    return texts;
}

// Start writes the settings before the program is launched on the fixture's session, and Choose
// needs the window Start returned. Members are destroyed in reverse order, so the session goes
// before the temporary folder and the settings it ran with.
class AirfoilProgramTest : public ::testing::Test {
  protected:
    void Start(const char* language) {
        settings.Write("Tips", "0");
        settings.Write("Langue", language);
        window = ui::StartProgram(session);
    }
    void TearDown() override {
        // The QPointer is null before Start and again once the window object is destroyed, so a
        // test without a live window skips the close.
        if (window) {
            vf::SetModified(session, false);
            EXPECT_TRUE(ui::CloseProgram(window));
        }
    }
    // Chooses a menu entry as the user does; a dialog it opens needs WhenModal first.
    void Choose(int command) { window->menus.byCommand.at(command)->trigger(); }
    // A NACA 2412 tilted by 3 degrees and moved, as a scan traced without normalising gives
    // it, written as a DAT and opened.
    void OpenTiltedNaca() {
        std::vector<vf::PlanePoint> points = vf::test::NacaOutline({"2412", false}, 161);
        // The angle is turned into radians, and each point is rotated before it is shifted: (0, 0)
        // lands on (0.1, -0.05) and (1, 0) on about (1.0986, 0.0023).
        const double c = std::cos(3 * 3.14159265358979 / 180),
                     s = std::sin(3 * 3.14159265358979 / 180);
        for (vf::PlanePoint& p : points) p = {0.1 + p.x * c - p.y * s, -0.05 + p.x * s + p.y * c};
        const QString path = folder.filePath("naca2412.dat");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the program opens it.
        std::ofstream(path.toStdString()) << vf::test::DatText("NACA 2412", points);
        ui::AnswerFileDialog(path);
        vf::OnCommand(session, cmd::kOpenDat);
    }
    double Thickness() const {
        const auto properties = vf::DrawingAirfoilProperties(session, 1);
        // Without properties the result is -1, far from any expected thickness, so the comparison
        // fails instead of dereferencing an empty result.
        return properties ? properties->figures.thickness : -1;
    }

    ui::IsolatedSettings settings;
    QTemporaryDir folder;
    vf::Session session;
    QPointer<platform::qt::MainWindow> window;
};

TEST_F(AirfoilProgramTest, TheMenuSitsAfterTheGridInBothLanguages) {
    struct Case {
        const char* language;
        QStringList bar, items;
    };
    const Case cases[] = {
        {"2",
         {"&File", "&View", "&Grid", "Ai&rfoil", "&Parameters", "&About"},
         {"Normalise", "Repanel", "Thickness and camber", "Trailing edge gap",
          "Blend with the other drawing"}},
        {"1",
         {"&Fichier", "&Affichage", "&Grille", "P&rofil", "&Paramètres", "&A propos"},
         {"Normaliser", "Répartir les points", "Épaisseur et cambrure",
          "Épaisseur de bord de fuite", "Mélanger avec l'autre dessin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Start(c.language);
        const QList<QAction*> bar = window->menuBar()->actions();
        EXPECT_EQ(Texts(bar), c.bar);
        // Checked before bar[3] is used; the size counts separators too, unlike Texts.
        ASSERT_EQ(bar.size(), 6);
        ASSERT_NE(bar[3]->menu(), nullptr);
        EXPECT_EQ(Texts(bar[3]->menu()->actions()), c.items);
        // Each pass closes its own window, because the next Start reuses the same session and
        // overwrites the pointer.
        vf::SetModified(session, false);
        EXPECT_TRUE(ui::CloseProgram(window));
    }
}

TEST_F(AirfoilProgramTest, ANacaFileNormalisedRepanelledThinnedThenUndone) {
    Start("2");
    OpenTiltedNaca();
    ASSERT_EQ(vf::ActiveDrawing(session.store).count, 161);
    EXPECT_NEAR(Thickness(), 0.12, 2e-3);

    Choose(cmd::kAirfoilNormalise);
    // A reference, not a copy: the later checks on d see the drawing as each command and the undo
    // leave it.
    const vf::Drawing& d = vf::ActiveDrawing(session.store);
    int front = 0;
    for (int i = 1; i < d.count; ++i) {
        if (d.points[i].x < d.points[front].x) front = i;
    }
    EXPECT_LE(std::abs(d.points[front].x) + std::abs(d.points[front].y), 2)
        << "the leading edge at the origin";
    // The outline's two ends lie on either side of the chord, so their heights should cancel: 60
    // and -60 give 0, while 60 and 60 give 120 and fail.
    EXPECT_LE(std::abs(d.points[0].y + d.points[d.count - 1].y), 4) << "the chord on the x axis";

    QString title;
    // Registered before the command, since the handler has to act while the dialog is open. It
    // captures locals by reference, which stay alive until Choose returns.
    ui::WhenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* nodes = ui::Control<QLineEdit>(dialog, res::kRepanelNodesEdit);
        ASSERT_NE(nodes, nullptr);
        EXPECT_EQ(nodes->text(), "160");
        nodes->setText("120");
        ui::Control<QPushButton>(dialog, res::kAirfoilOk)->click();
    });
    Choose(cmd::kAirfoilRepanel);
    EXPECT_EQ(title, "Repanel");
    EXPECT_EQ(d.count, 120);

    QString current;
    ui::WhenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        // The text is read as a Qt property, so the control's exact class doesn't matter. If the
        // control is missing, current stays empty and the prefix check below fails.
        if (auto* figures = ui::Control<QWidget>(dialog, res::kCurrentThickness)) {
            current = figures->property("text").toString();
        }
        // The dialog takes percent of chord while Thickness() gives a fraction, so 9 is checked as
        // 0.09.
        ui::Control<QLineEdit>(dialog, res::kNewThicknessEdit)->setText("9");
        ui::Control<QPushButton>(dialog, res::kAirfoilOk)->click();
    });
    Choose(cmd::kAirfoilThicknessCamber);
    EXPECT_EQ(title, "Thickness and camber");
    EXPECT_TRUE(current.startsWith("Max thickness: 12.")) << current.toStdString();
    EXPECT_NEAR(Thickness(), 0.09, 1e-4);
    EXPECT_TRUE(session.doc.modified);

    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 3000));
    QTest::keyClick(window->client, Qt::Key_Z, Qt::ControlModifier);
    // Only the thinning is undone: the thickness returns to 0.12 but the count stays at 120, not
    // the 161 points of the opened file.
    EXPECT_NEAR(Thickness(), 0.12, 2e-3) << "one undo gives the 12 % back";
    EXPECT_EQ(d.count, 120) << "the repanelled points";
}

TEST_F(AirfoilProgramTest, AFormerIsRefusedWithItsBoxAndNoDialog) {
    Start("2");
    vf::Drawing& d = vf::ActiveDrawing(session.store);
    const vf::ModelPoint square[] = {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}, {0, 0}};
    // The closed square replaces the active drawing in place, its first corner repeated as the
    // fifth point.
    d.count = 0;
    for (const vf::ModelPoint& p : square) d.points[d.count++] = p;
    QString text, kind;
    ui::WhenModal([&](QWidget* box) {
        // The class name is recorded before the cast, so if some other dialog opens, the failure
        // shows which kind it was.
        kind = box->metaObject()->className();
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            text = message->text();
            message->button(QMessageBox::Ok)->click();
        }
    });
    Choose(cmd::kAirfoilThicknessCamber);
    EXPECT_EQ(kind, "QMessageBox");
    EXPECT_EQ(text.toStdString(), vf::MessageText(session, msg::kNotAnAirfoil, "1"));
    EXPECT_EQ(d.count, 5);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
