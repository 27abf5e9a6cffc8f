// The real program, offscreen: start-up, window, menus, toolbar, status bar, scroll bars,
// pointer and keys, and closing.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

#include "app/commands/editing.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/messages.h"
#include "app/session/view_toggles.h"
#include "platform/qt/bars.h"
#include "platform/qt/icons.h"
#include "platform/qt/scroll_bar.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "resources/toolbar.h"
#include "ui/ui_support.h"

namespace {

using platform::qt::MainWindow;

// Starts the real window for one test at a time and drives it as a user would, with clicks, keys,
// help events and commands, then compares the widgets with the session's own state. The test body
// calls StartProgram, after which the bar accessors may be used. Modal boxes block the call that
// opens them, so a callback or an answer is registered beforehand and results come back through
// captured locals. At the end the window, if still there, is marked unmodified, which avoids the
// save question, and closed. A last test outside the fixture checks the compiled-in pictures.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Turned off so that no modal tip box opens at the first activation and holds the test up;
        // the second setting selects the English texts that the checks compare.
        settings.Write("Tips", "0");
        settings.Write("Langue", "2");
    }
    void TearDown() override {
        // A test that closes the window itself leaves this pointer null, since QPointer follows
        // the object's deletion, and nothing more is done.
        if (window) {
            vf::SetModified(session, false);
            EXPECT_TRUE(ui::CloseProgram(window));
        }
    }
    platform::qt::StatusBarWidget* StatusBar() const { return window->client->statusBar; }
    platform::qt::ToolbarWidget* Toolbar() const { return window->client->toolbar; }

    // Declared first, so it is built before the session and destroyed after it; the session lives
    // entirely within the test's own settings.
    ui::IsolatedSettings settings;
    vf::Session session;
    QPointer<MainWindow> window;
};

TEST_F(ProgramTest, StartsWithTheProgramTitleThenShowsTheActiveLabel) {
    // Passing false lets the test see the title before the active label replaces it; the change is
    // then awaited, because it comes with the activation.
    window = ui::StartProgram(session, false);
    EXPECT_EQ(window->windowTitle(), "VoliForm");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowTitle() == "Drawing #1"; }, 2000));
    EXPECT_EQ(StatusBar()->Text(0), "Drawing #1");
    EXPECT_EQ(StatusBar()->Text(5), "Zoom   100%");
    // Relabelled in English; the About entry sits in the menu bar itself.
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 6);
    EXPECT_EQ(bar[0]->text(), "&File");
    EXPECT_EQ(bar[0]->menu()->actions()[0]->text(), "Open file");
    EXPECT_EQ(bar[5]->text(), "&About");
    EXPECT_EQ(bar[5]->menu(), nullptr);
}

TEST_F(ProgramTest, ClientSizeReachesTheSystemAndLaysOutBars) {
    window = ui::StartProgram(session);
    const QSize client = window->client->size();
    EXPECT_EQ(session.frame.clientWidth, client.width());
    EXPECT_EQ(session.frame.clientHeight, client.height());
    // Toolbar over the top, status bar over the bottom, scroll bars outside the client.
    EXPECT_EQ(Toolbar()->geometry(), QRect(0, 0, client.width(), 33));
    EXPECT_EQ(StatusBar()->geometry().bottom(), client.height() - 1);
    EXPECT_EQ(window->scrollBars[platform::kVerticalBar]->geometry().left(), client.width());
    EXPECT_EQ(window->scrollBars[platform::kHorizontalBar]->geometry().top(), client.height());
    const int w = client.width();
    // Running sums of separate integer divisions, not one combined fraction, which could round
    // differently. For a client 1000 wide the parts end at 250, 450, 650, 700, 750 and 850.
    const std::vector<int> parts = {w / 4,
                                    w / 4 + w / 5,
                                    w / 4 + 2 * (w / 5),
                                    w / 4 + 2 * (w / 5) + w / 20,
                                    w / 4 + 2 * (w / 5) + 2 * (w / 20),
                                    w / 4 + 2 * (w / 5) + 2 * (w / 20) + w / 10};
    EXPECT_EQ(StatusBar()->Parts(), parts);
    // The surface is the client's size and is what the client shows.
    const vf::Surface& surface = session.surface;
    EXPECT_EQ(surface.width, client.width());
    EXPECT_EQ(surface.height, client.height());
    const QImage shown = window->client->grab().toImage();
    const QPoint probe(client.width() / 2, client.height() / 2 + 7);
    const vf::Colour c = vf::GetPixel(surface, probe.x(), probe.y());
    // A surface colour keeps red in the low byte and blue in the third, so it is taken apart
    // before being compared with Qt's.
    EXPECT_EQ(shown.pixelColor(probe), QColor(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF));
}

TEST_F(ProgramTest, AboutBoxOpensFromItsCommandAndCloses) {
    window = ui::StartProgram(session);
    QString title;
    QStringList labels;
    ui::WhenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
        if (auto* ok = ui::Control<QPushButton>(dialog, 1)) ok->click();
    });
    vf::OnCommand(session, cmd::kAbout);
    EXPECT_EQ(title, "About");
    EXPECT_TRUE(labels.contains("VOLIFORM"));
    EXPECT_TRUE(labels.contains("Version 2.22"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ProgramTest, TipOfTheDayAtTheFirstActivationWhenTipsAreOn) {
    // Replaces the 0 from SetUp and must come before the start, because the setting decides what
    // the first activation shows.
    settings.Write("Tips", "1");
    QString title;
    ui::WhenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        if (auto* ok = ui::Control<QPushButton>(dialog, 1)) ok->click();
    });
    window = ui::StartProgram(session);
    // The box may come up after StartProgram has returned, so the test runs the event loop until
    // the callback has filled the title.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !title.isEmpty(); }, 3000));
    EXPECT_EQ(title, "Tip of the day");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowTitle() == "Drawing #1"; }, 2000));
}

TEST_F(ProgramTest, ClosingAsksWhenModifiedAndCancelKeepsTheWindow) {
    window = ui::StartProgram(session);
    vf::SetModified(session, true);
    QString question;
    ui::AnswerMessageBox(QMessageBox::Cancel, &question);
    window->close();
    EXPECT_EQ(question, "Do you want to save ?");
    // Lets pending events run, a deferred deletion among them, before the pointer is checked to
    // see that the window survived.
    QTest::qWait(50);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());

    ui::AnswerMessageBox(QMessageBox::No);
    EXPECT_TRUE(ui::CloseProgram(window));
    EXPECT_EQ(platform::qt::Window(), nullptr);
}

TEST_F(ProgramTest, BoxesOneAfterAnotherGiveTheActivationBackToTheWindow) {
    window = ui::StartProgram(session);
    // As the recognition's reports, or "Cannot open" after the file dialog: the second box
    // opens before the window has been activated again after the first.
    for (int box = 0; box < 2; ++box) {
        ui::AnswerMessageBox(QMessageBox::Ok);
        // Blocks until the answer prepared above has closed the box, so the second pass starts
        // without a wait for the window's activation in between.
        platform::MessageBox("Nombre de points : 3", "Test", platform::kMbOk);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000));
}

TEST_F(ProgramTest, ToolbarButtonsSendCommandsAndShowOnlyTheStateTheSystemSets) {
    window = ui::StartProgram(session);
    QToolButton* zoom = Toolbar()->Button(cmd::kZoom);
    ASSERT_NE(zoom, nullptr);
    EXPECT_FALSE(zoom->isChecked());
    QTest::mouseClick(zoom, Qt::LeftButton);
    EXPECT_TRUE(session.toggles.zoomMode);
    EXPECT_TRUE(zoom->isChecked());
    QTest::mouseClick(zoom, Qt::LeftButton);
    EXPECT_FALSE(session.toggles.zoomMode);
    EXPECT_FALSE(zoom->isChecked());

    // A plain button never stays pressed after a click (its file dialog cancelled).
    ui::WhenModal([](QWidget* widget) { ui::ForceClose(widget); });
    QTest::mouseClick(Toolbar()->Button(cmd::kOpenVrml), Qt::LeftButton);
    EXPECT_FALSE(Toolbar()->Button(cmd::kOpenVrml)->isChecked());

    // A button of the system's own choosing stays as the system left it after a click.
    QToolButton* drawing1 = Toolbar()->Button(cmd::kDrawing1);
    // The first drawing is the active one here, and clicking its button switches to the other.
    // What the two buttons show must follow from the active drawing, not from which one was
    // clicked, so both are read along with the title.
    QTest::mouseClick(drawing1, Qt::LeftButton);
    EXPECT_FALSE(drawing1->isChecked());
    EXPECT_TRUE(Toolbar()->Button(cmd::kDrawing2)->isChecked());
    EXPECT_EQ(window->windowTitle(), "Drawing #2");

    // The chosen grid is pressed and greyed; a greyed button cannot be clicked.
    QToolButton* noGrid = Toolbar()->Button(cmd::kNoGrid);
    // Choosing a grid greys its button and frees the one chosen before, so the current choice
    // cannot be sent again from the toolbar.
    QTest::mouseClick(Toolbar()->Button(cmd::kGrid20), Qt::LeftButton);
    EXPECT_EQ(Toolbar()->State(cmd::kGrid20), platform::ToolState::Pressed);
    EXPECT_FALSE(Toolbar()->Button(cmd::kGrid20)->isEnabled());
    EXPECT_TRUE(Toolbar()->Button(cmd::kGrid20)->isChecked());
    EXPECT_TRUE(noGrid->isEnabled());
    EXPECT_FALSE(noGrid->isChecked());
    EXPECT_FALSE(Toolbar()->Button(cmd::kClosePicture)->isEnabled());
}

TEST_F(ProgramTest, ToolbarTooltipComesFromTheSystemAndFillsStatusPartZero) {
    window = ui::StartProgram(session);
    QToolButton* open = Toolbar()->Button(cmd::kOpenPicture);
    // A help event sent by hand stands in for the pointer resting on the button; it carries the
    // position in the button and on the screen.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), open->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(open, &help);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), "Open Bitmap");
    EXPECT_EQ(StatusBar()->Text(0), "Open Bitmap");
    QToolTip::hideText();
}

// The Redo entry has no button to explain it: the menu shows its tooltip, greyed or not, and
// hovering it writes its status text; other entries show no tooltip.
TEST_F(ProgramTest, RedoEntryShowsItsTooltipAndItsStatusText) {
    window = ui::StartProgram(session);
    QMenu* file = window->menuBar()->actions()[0]->menu();
    QAction* redo = window->menus.byCommand.at(cmd::kRedo);
    QAction* undo = window->menus.byCommand.at(cmd::kUndo);
    const auto open = [&] {
        file->popup(window->mapToGlobal(QPoint(0, 0)));
        return QTest::qWaitForWindowExposed(file);
    };
    // Returns the tooltip's text, or an empty string when none shows within 300 ms. The previous
    // tooltip is hidden and waited for first, because it may linger after hideText() and would be
    // taken for the new one.
    const auto tooltipAt = [&](QAction* action) {
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000);
        const QPoint at = file->actionGeometry(action).center();
        QHelpEvent help(QEvent::ToolTip, at, file->mapToGlobal(at));
        QApplication::sendEvent(file, &help);
        return QTest::qWaitFor([] { return QToolTip::isVisible(); }, 300) ? QToolTip::text()
                                                                          : QString();
    };
    ASSERT_TRUE(open());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(tooltipAt(redo), "Redo");
    EXPECT_EQ(tooltipAt(undo), "");
    file->close();

    vf::ShowOutcome(session, vf::AddClickedPoint(session, 5000, -5000));
    vf::ShowOutcome(session, vf::AddClickedPoint(session, 9000, -5000));
    vf::OnCommand(session, cmd::kUndo);
    ASSERT_TRUE(redo->isEnabled());
    ASSERT_TRUE(open());
    QTest::mouseMove(file, file->actionGeometry(redo).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusBar()->Text(0) == "Redo"; }, 2000));
    QToolTip::hideText();
    file->close();
}

TEST_F(ProgramTest, StatusTipShowsOnlyWhenThePartTextDoesNotFit) {
    window = ui::StartProgram(session);
    platform::qt::StatusBarWidget* bar = StatusBar();
    const QRect part1 = bar->PartRect(1);
    const auto hover = [&](const QString& text) {
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000);
        bar->SetText(1, text, false);
        QHelpEvent help(QEvent::ToolTip, part1.center(), bar->mapToGlobal(part1.center()));
        QApplication::sendEvent(bar, &help);
        return QTest::qWaitFor([] { return QToolTip::isVisible(); }, 300);
    };
    EXPECT_FALSE(hover("short"));
    // 300 letters are wider than the part, so the tip appears; it then explains the part rather
    // than repeating the text, as the next check shows.
    EXPECT_TRUE(hover(QString(300, u'x')));
    EXPECT_EQ(QToolTip::text(), "Coordinates of the mouse on screen");
    QToolTip::hideText();
}

TEST_F(ProgramTest, AcceleratorReachesItsCommandFromTheClient) {
    window = ui::StartProgram(session);
    settings.Write("REP_INSTALL", qPrintable(QDir::tempPath()));
    QString title;
    QString filter;
    ui::WhenModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog) return;
        title = dialog->windowTitle();
        filter = dialog->selectedNameFilter();
        dialog->reject();
    });
    // The key goes to the client, not to the menu bar, so the shortcut has to be found from where
    // the user draws.
    window->client->setFocus();
    QTest::keyClick(window->client, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(title, "Open a .BMP");
    EXPECT_EQ(filter, "All pictures (*.BMP *.DIB *.JPG *.JPEG *.GIF *.PNG)");
}

TEST_F(ProgramTest, ScrollBarReportsCodesAndMovesOnlyWhenTheSystemSetsIt) {
    window = ui::StartProgram(session);
    platform::qt::StepScrollBar* bar = window->scrollBars[platform::kHorizontalBar];
    const auto [minimum, maximum] = platform::GetScrollRange(platform::kHorizontalBar);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, window->client->width());
    const int start = platform::GetScrollPos(platform::kHorizontalBar);
    EXPECT_EQ(start, maximum / 2);
    const int offset = session.view.offsetX;

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the right arrow
    EXPECT_EQ(platform::GetScrollPos(platform::kHorizontalBar), start + 1);
    EXPECT_EQ(bar->value(), start + 1);
    // The bar and the view's offset move in opposite directions: one step to the right takes 1 off
    // the offset.
    EXPECT_EQ(session.view.offsetX, offset - 1);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);  // the trough, left of the thumb
    // A page is a tenth of the range. With a maximum of 800 the thumb goes from 400 to 401 and
    // then back to 321, while the offset ends 79 above where it began.
    EXPECT_EQ(platform::GetScrollPos(platform::kHorizontalBar), start + 1 - maximum / 10);
    EXPECT_EQ(session.view.offsetX, offset - 1 + maximum / 10);

    // The program setting the position reports nothing back.
    platform::SetScrollPos(platform::kHorizontalBar, start, true);
    EXPECT_EQ(bar->value(), start);
    // The offset must stay as it was, or a program that sets the bar after scrolling would scroll
    // a second time.
    EXPECT_EQ(session.view.offsetX, offset - 1 + maximum / 10);
    // Past the end the position is held at the maximum: 850 for a range up to 800 gives 800.
    platform::SetScrollPos(platform::kHorizontalBar, maximum + 50, true);
    EXPECT_EQ(platform::GetScrollPos(platform::kHorizontalBar), maximum);
}

TEST_F(ProgramTest, ThumbDragReportsTheReleasePosition) {
    window = ui::StartProgram(session);
    platform::qt::StepScrollBar* bar = window->scrollBars[platform::kHorizontalBar];
    const int start = platform::GetScrollPos(platform::kHorizontalBar);
    const int offset = session.view.offsetX;
    // setSliderDown marks the start and the end of a drag as the mouse would. Between the two the
    // view keeps its offset; the release reports the final position, here 40 to the right, so the
    // offset falls by 40.
    bar->setSliderDown(true);
    bar->setSliderPosition(start + 40);  // dragging: the thumb follows, nothing else moves
    EXPECT_EQ(session.view.offsetX, offset);
    bar->setSliderDown(false);
    EXPECT_EQ(platform::GetScrollPos(platform::kHorizontalBar), start + 40);
    EXPECT_EQ(session.view.offsetX, offset - 40);
    EXPECT_EQ(bar->value(), start + 40);
}

TEST_F(ProgramTest, PointerAndKeysReachTheSystem) {
    window = ui::StartProgram(session);
    platform::qt::ClientView* client = window->client;
    const QPoint at(200, 150);
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(vf::ActiveDrawing(session.store).count, 1);
    // Converts from window to model with the view in force, so the check holds for whatever zoom
    // and offset the program starts with.
    const vf::ModelPoint expected = vf::ModelFromWindow(session.view, at.x(), at.y());
    EXPECT_EQ(vf::ActiveDrawing(session.store).points[0].x, expected.x);
    EXPECT_EQ(vf::ActiveDrawing(session.store).points[0].y, expected.y);

    // A click over the status bar belongs to the status bar.
    const QPoint onStatusBar = StatusBar()->geometry().center();
    // Clicks are given in the coordinates of the widget that receives them, so the point is mapped
    // from the client to the bar.
    QTest::mouseClick(StatusBar(), Qt::LeftButton, Qt::NoModifier,
                      StatusBar()->mapFrom(client, onStatusBar));
    EXPECT_EQ(vf::ActiveDrawing(session.store).count, 1);

    // Insert toggles on release; the status bar follows.
    QTest::keyClick(client, Qt::Key_Insert);
    EXPECT_TRUE(session.gesture.insertMode);
    EXPECT_EQ(StatusBar()->Text(4), "INS");

    // Placing the pointer reports a move (the readout of part 1 follows it).
    platform::SetPointerPos(300, 200);
    EXPECT_EQ(platform::GetPointerPos().x, 300);
    EXPECT_EQ(platform::GetPointerPos().y, 200);
    // The move is reported through the event loop, so the part still holds the old text at this
    // point.
    const QString before = StatusBar()->Text(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusBar()->Text(1) != before; }, 1000));
}

TEST_F(ProgramTest, MenuEntriesKeepTheCheckMarksTheSystemSets) {
    window = ui::StartProgram(session);
    QAction* toolbar = nullptr;
    for (QAction* a : window->menuBar()->actions()[1]->menu()->actions()) {
        if (a->text() == "Show tool bar") toolbar = a;
    }
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isChecked());
    // trigger() acts like a choice from the menu. The mark, the bar's visibility and the session's
    // flag must agree after it, and a second one brings the mark and the bar back.
    toolbar->trigger();
    EXPECT_FALSE(toolbar->isChecked());
    EXPECT_FALSE(Toolbar()->isVisible());
    EXPECT_FALSE(session.frame.toolbarShown);
    toolbar->trigger();
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_TRUE(Toolbar()->isVisible());

    // The return value is the mark the entry had before the call: clear at first, then set by this
    // line for the next.
    EXPECT_FALSE(platform::CheckMenuItem(cmd::kRadialGrid, true));
    EXPECT_TRUE(platform::CheckMenuItem(cmd::kRadialGrid, false));
    EXPECT_FALSE(platform::SetMenuItemText({99999, false, -1}, "none"));
    EXPECT_FALSE(platform::SetMenuItemText({9, true, -1}, "none"));
}

}  // namespace

namespace {

TEST(ProgramPictures, IconToolbarPicturesAndPointersAreCompiledIn) {
    EXPECT_FALSE(platform::qt::ProgramIcon().isNull());
    for (const res::ToolbarEntry& entry : res::ToolbarButtons()) {
        if (entry.style != res::ToolbarEntry::Separator) {
            EXPECT_FALSE(platform::qt::ToolbarIcon(entry.iconName).isNull()) << entry.iconName;
        }
    }
    // Each pointer is its own picture, with the hot spot the picture list gives.
    QFile list(":/icons/HOTSPOTS.txt");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
    const std::pair<int, const char*> pointers[] = {
        {platform::kCursorCrossHair, "cursor_crosshair"},
        {platform::kCursorRecognition, "cursor_recognition"},
        {platform::kCursorMagnifier, "cursor_magnifier"}};
    for (const auto& [id, name] : pointers) {
        SCOPED_TRACE(name);
        const QCursor cursor = platform::qt::CursorFor(id);
        // A system shape would report another value, so this shows that the pointer is drawn from
        // a picture.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        for (const QString& line : lines) {
            // simplified() reduces runs of spaces and tabs to one space, so the split yields no
            // empty words between name, x and y, which stand at 0, 1 and 2. Lines with other names
            // or fewer words are passed over.
            const QStringList words = line.simplified().split(' ');
            if (words.size() >= 3 && words[0] == name) {
                EXPECT_EQ(cursor.hotSpot(), QPoint(words[1].toInt(), words[2].toInt()));
            }
        }
    }
}

}  // namespace
