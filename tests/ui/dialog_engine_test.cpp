// Dialogs built from templates: every control kind, the events the procedure receives,
// and the control functions of the seam.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <vector>

#include "render/surface.h"
#include "resources/dialog_template.h"
#include "ui/ui_support.h"

namespace {

using platform::ControlKind;
using platform::DialogEvent;
using platform::DialogEventKind;
using platform::DialogHandle;

// Control numbers, unique within the template. The two radio buttons of a group must stay next to
// each other, since CheckRadioButton is given the first and last number of the group.
enum : int {
    kLabel = 10,
    kCentredLabel,
    kBorderLabel,
    kEdit = 20,
    kMultiLineEdit,
    kCentredEdit,
    kDisabledEdit,
    kReadOnlyEdit,
    kWantReturnEdit,
    kNumberEdit,
    kButton = 30,
    kDefault,
    kCheck = 40,
    kRadioA1 = 50,
    kRadioA2,
    kRadioB1,
    kRadioB2,
    kGroupBox = 60,
    kList = 70,
    kHorizontal = 80,
    kVertical,
};

// Builds the template once for each set of flags and returns a reference to the stored one. A
// std::map never moves its elements, so an earlier reference stays valid when a template with
// other flags is added later.
const platform::DialogTemplate& EveryControl(unsigned flags = platform::kDialogNoFlags) {
    using namespace platform;
    static std::map<unsigned, DialogTemplate> made;
    // try_emplace inserts an empty template only if these flags are new; fresh then tells that it
    // still has to be filled in.
    auto [it, fresh] = made.try_emplace(flags);
    if (fresh) {
        it->second = DialogTemplate{
            900,
            "Essai",
            "MS Sans Serif",
            8,
            300,
            200,
            flags,
            {
                {ControlKind::GroupBox, kGroupBox, "&Groupe", 150, 5, 140, 60},
                {ControlKind::Static, kLabel, "&Nom", 8, 16, 40, 8},
                {ControlKind::CentredStatic, kCentredLabel, "centre", 8, 26, 40, 8},
                {ControlKind::BorderLabel, kBorderLabel, "bord", 8, 36, 40, 10},
                {ControlKind::Edit, kEdit, "", 50, 14, 60, 12},
                {ControlKind::Edit, kMultiLineEdit, "", 50, 30, 60, 30, kMultiLine},
                {ControlKind::Edit, kCentredEdit, "", 50, 62, 60, 12, kCentred},
                {ControlKind::Edit, kDisabledEdit, "", 50, 76, 60, 12, kDisabled},
                {ControlKind::Edit, kReadOnlyEdit, "", 50, 90, 60, 12, kReadOnly},
                {ControlKind::Edit, kWantReturnEdit, "", 50, 104, 60, 30,
                 kMultiLine | kWantReturn | kScrollBoth},
                {ControlKind::Edit, kNumberEdit, "", 50, 136, 60, 12, kNumber},
                {ControlKind::RadioButton, kRadioA1, "A1", 160, 15, 50, 10, kGroup},
                {ControlKind::RadioButton, kRadioA2, "A2", 160, 27, 50, 10},
                {ControlKind::RadioButton, kRadioB1, "B1", 220, 15, 50, 10, kGroup},
                {ControlKind::RadioButton, kRadioB2, "B2", 220, 27, 50, 10},
                {ControlKind::CheckBox, kCheck, "Case", 160, 70, 60, 10},
                {ControlKind::ListBox, kList, "", 160, 85, 80, 40},
                {ControlKind::HorizontalScrollBar, kHorizontal, "", 160, 130, 50, 10},
                {ControlKind::VerticalScrollBar, kVertical, "", 250, 85, 10, 40},
                {ControlKind::Icon, -1, "", 8, 150, 20, 20},
                {ControlKind::Button, kButton, "&Bouton", 120, 175, 50, 14},
                {ControlKind::DefaultButton, kDefault, "OK", 180, 175, 50, 14},
            }};
    }
    return it->second;
}

// Records every event; Open fills the controls, the default button ends with 42.
struct Recorder {
    std::vector<DialogEvent> events;
    // Renewed at each event. Open is the first one, so a WhenModal callback can use the handle as
    // soon as it runs.
    DialogHandle handle = nullptr;

    // The procedure captures this, so the Recorder must outlive the dialog that uses it. Close
    // events are recorded but not acted on: only the default button ends the dialog from here.
    platform::DialogProcedure Procedure() {
        return [this](DialogHandle d, const DialogEvent& e) {
            handle = d;
            events.push_back(e);
            if (e.kind == DialogEventKind::Open) {
                platform::SetDlgItemText(d, kEdit, "start");
                platform::CheckDlgButton(d, kCheck, true);
                // Checks the last of the three numbers, A2, within the group that runs from A1 to
                // A2.
                platform::CheckRadioButton(d, kRadioA1, kRadioA2, kRadioA2);
                for (const char* line : {"un", "deux", "trois"})
                    platform::ListBoxAddString(d, kList, line);
                // Row 1 is "deux"; a later click on the third line is therefore a real change of
                // selection.
                platform::ListBoxSetSelection(d, kList, 1);
                platform::SetDlgScrollRange(d, kHorizontal, 1, 20);
                platform::SetDlgScrollPos(d, kHorizontal, 5);
                // Puts the focus in a known place, which is why the first click on another control
                // must report a FocusLost from kEdit.
                platform::SetDlgItemFocus(d, kEdit);
            } else if (e.kind == DialogEventKind::Command && e.control == kDefault) {
                platform::EndDialog(d, 42);
            }
        };
    }
    // The events after the opening, as (kind, control, code).
    std::vector<std::tuple<DialogEventKind, int, int>> After() const {
        std::vector<std::tuple<DialogEventKind, int, int>> list;
        // Starts at 1 to pass over the Open event; with no events at all the loop does not run and
        // the list is empty.
        for (std::size_t i = 1; i < events.size(); ++i) {
            // Paint events are left out so that the expected lists do not depend on when the
            // window is drawn.
            if (events[i].kind != DialogEventKind::Paint) {
                list.emplace_back(events[i].kind, events[i].control, events[i].code);
            }
        }
        return list;
    }
};

using E = std::tuple<DialogEventKind, int, int>;

// The callback performs the user's actions one after another, and the procedure's record is
// compared with the whole expected list, so a missing, extra or misplaced event fails the test.
TEST(DialogEngine, UserActionsReachTheProcedureAndProgramChangesDoNot) {
    Recorder recorder;
    // Starts as true, the failing value, so the test cannot pass if the callback never reaches the
    // Escape step.
    bool closedByItself = true;
    ui::WhenModal([&](QWidget* dialog) {
        EXPECT_EQ(recorder.After(), std::vector<E>{});  // nothing echoed from the opening
        QTest::mouseClick(ui::Control<QPushButton>(dialog, kButton), Qt::LeftButton);
        // click() acts on the button without moving the focus, so a Command is expected here with
        // no FocusLost before it.
        ui::Control<QCheckBox>(dialog, kCheck)->click();
        ui::Control<QRadioButton>(dialog, kRadioB1)->click();
        auto* horizontal = ui::Control<QScrollBar>(dialog, kHorizontal);
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The procedure gave this bar neither a range nor a position, yet its step must be
        // reported too.
        ui::Control<QScrollBar>(dialog, kVertical)
            ->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // Gives the number edit the focus so that the click on the list has something to take it
        // from: FocusLost comes first, then SelectionChange as row 1 gives way to row 2.
        ui::Control<QLineEdit>(dialog, kNumberEdit)->setFocus(Qt::TabFocusReason);
        auto* list = ui::Control<QListWidget>(dialog, kList);
        const QPoint third = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
        // The row is already selected, so the presses that make up the double click must not
        // report a second SelectionChange.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
        // Escape reaches the procedure as a Close event carrying kEscapeKey. The Recorder does not
        // answer it, so the dialog must still be visible.
        QTest::keyClick(dialog, Qt::Key_Escape);
        closedByItself = !dialog->isVisible();
        // The thumb moves only when the procedure sets it.
        EXPECT_EQ(horizontal->value(), 5);
        // Return in a single-line edit counts as a press of the default button, whose Command
        // makes the procedure end the dialog with 42.
        QTest::keyClick(ui::Control<QLineEdit>(dialog, kNumberEdit), Qt::Key_Return);
    });
    const int result = platform::RunModalDialog(EveryControl(), recorder.Procedure());

    EXPECT_EQ(result, 42);
    EXPECT_FALSE(closedByItself);
    // front() on an empty vector is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.front().kind, DialogEventKind::Open);
    const std::vector<E> expected = {
        {DialogEventKind::FocusLost, kEdit, 0},  // the button takes the focus as it is pressed
        {DialogEventKind::Command, kButton, 0},
        {DialogEventKind::Command, kCheck, 0},
        {DialogEventKind::Command, kRadioB1, 0},
        {DialogEventKind::ScrollStep, kHorizontal, platform::kLineUp},
        {DialogEventKind::ScrollStep, kHorizontal, platform::kLineDown},
        {DialogEventKind::ScrollStep, kVertical, platform::kLineUp},
        {DialogEventKind::FocusLost, kNumberEdit, 0},
        {DialogEventKind::SelectionChange, kList, 0},
        {DialogEventKind::DoubleClick, kList, 0},
        {DialogEventKind::Close, 0, platform::kEscapeKey},
        {DialogEventKind::Command, kDefault, 0},
    };
    EXPECT_EQ(recorder.After(), expected);
}

// Runs inside the open dialog, setting values through the platform functions and reading them back
// through the Qt widgets, or the other way round, so that both sides must agree.
TEST(DialogEngine, ControlFunctionsReadAndWriteEachKind) {
    Recorder recorder;
    ui::WhenModal([&](QWidget* dialog) {
        DialogHandle d = recorder.handle;
        // Opening state: what the procedure set, and the template's flags.
        EXPECT_EQ(platform::GetDlgItemText(d, kEdit), "start");
        EXPECT_TRUE(platform::IsDlgButtonChecked(d, kCheck));
        EXPECT_TRUE(platform::IsDlgButtonChecked(d, kRadioA2));
        EXPECT_EQ(platform::ListBoxGetSelection(d, kList), 1);
        EXPECT_TRUE(ui::Control<QLineEdit>(dialog, kEdit)->hasFocus());
        EXPECT_FALSE(ui::Control<QLineEdit>(dialog, kDisabledEdit)->isEnabled());
        EXPECT_TRUE(ui::Control<QLineEdit>(dialog, kReadOnlyEdit)->isReadOnly());
        EXPECT_EQ(ui::Control<QLineEdit>(dialog, kCentredEdit)->alignment() & Qt::AlignHCenter,
                  Qt::AlignHCenter);

        // Labels show their access letter plainly but give back the text as set.
        EXPECT_EQ(ui::Control<QLabel>(dialog, kLabel)->text(), "Nom");
        EXPECT_EQ(platform::GetDlgItemText(d, kLabel), "&Nom");
        // A doubled ampersand stands for one real one and a single ampersand marks the access
        // letter, so "Fish && &Chips" is shown as "Fish & Chips".
        platform::SetDlgItemText(d, kLabel, "Fish && &Chips");
        EXPECT_EQ(ui::Control<QLabel>(dialog, kLabel)->text(), "Fish & Chips");
        platform::SetDlgItemText(d, kGroupBox, "Cadre");
        EXPECT_EQ(ui::Control<QGroupBox>(dialog, kGroupBox)->title(), "Cadre");
        // Line ends go in as CR LF and come back as a plain LF.
        platform::SetDlgItemText(d, kMultiLineEdit, "ligne 1\r\nligne 2");
        EXPECT_EQ(platform::GetDlgItemText(d, kMultiLineEdit), "ligne 1\nligne 2");
        platform::SetDlgItemText(d, kButton, "Tracé");
        EXPECT_EQ(platform::GetDlgItemText(d, kButton), "Tracé");

        // Leading blanks are skipped and reading stops at the first character that is not a digit,
        // so "8 mm" gives 8. Text with no digits, or a number too large for an int, gives 0 with
        // ok false.
        const struct {
            const char* text;
            int value;
            bool ok;
        } numbers[] = {{"12", 12, true},  {"-7", -7, true},         {"  5", 5, true},
                       {"8 mm", 8, true}, {"", 0, false},           {"abc", 0, false},
                       {"-", 0, false},   {"99999999999", 0, false}};
        for (const auto& n : numbers) {
            platform::SetDlgItemText(d, kEdit, n.text);
            // Set to the opposite of the expected answer, so the check passes only if
            // GetDlgItemInt really writes it.
            bool ok = !n.ok;
            EXPECT_EQ(platform::GetDlgItemInt(d, kEdit, &ok), n.value) << n.text;
            EXPECT_EQ(ok, n.ok) << n.text;
        }
        platform::SetDlgItemInt(d, kEdit, -250);
        EXPECT_EQ(platform::GetDlgItemText(d, kEdit), "-250");

        // Radio groups are independent; the program may clear a checked radio button.
        platform::CheckRadioButton(d, kRadioB1, kRadioB2, kRadioB2);
        EXPECT_TRUE(platform::IsDlgButtonChecked(d, kRadioA2));
        EXPECT_TRUE(platform::IsDlgButtonChecked(d, kRadioB2));
        // The one user action in this test. It must uncheck A2 and leave B2 alone, and it is the
        // only event expected in the record at the end.
        ui::Control<QRadioButton>(dialog, kRadioA1)->click();
        EXPECT_FALSE(platform::IsDlgButtonChecked(d, kRadioA2));
        EXPECT_TRUE(platform::IsDlgButtonChecked(d, kRadioB2));
        platform::CheckDlgButton(d, kRadioA1, false);
        EXPECT_FALSE(platform::IsDlgButtonChecked(d, kRadioA1));

        // -1 stands for no selection, both when setting and when reading.
        platform::ListBoxSetSelection(d, kList, -1);
        EXPECT_EQ(platform::ListBoxGetSelection(d, kList), -1);
        // The return value is the row of the new line: three lines were added at opening, so the
        // fourth gets 3.
        EXPECT_EQ(platform::ListBoxAddString(d, kList, "quatre"), 3);
        platform::ListBoxReset(d, kList);
        EXPECT_EQ(ui::Control<QListWidget>(dialog, kList)->count(), 0);
        EXPECT_EQ(platform::GetDlgItemText(d, 12345), "");  // no such control: nothing happens
        platform::SetDialogTitle(d, "Test");
        EXPECT_EQ(dialog->windowTitle(), "Test");
        // Ends the dialog from outside the procedure; RunModalDialog must still return the 7 given
        // here.
        platform::EndDialog(d, 7);
    });
    EXPECT_EQ(platform::RunModalDialog(EveryControl(), recorder.Procedure()), 7);
    // All the changes of text, checks, selection and list content made through the platform
    // functions must leave no trace here.
    EXPECT_EQ(recorder.After(), (std::vector<E>{{DialogEventKind::Command, kRadioA1, 0}}));
}

// The same key is tried in two multi-line edits. With kWantReturn it becomes a line break between
// "a" and "b"; without it the default button is pressed and the dialog ends with 42.
TEST(DialogEngine, EnterBelongsToTheDefaultButtonUnlessTheEditWantsIt) {
    Recorder recorder;
    QString typed;
    ui::WhenModal([&](QWidget* dialog) {
        auto* wants = ui::Control<QPlainTextEdit>(dialog, kWantReturnEdit);
        wants->setFocus();
        QTest::keyClicks(wants, "a");
        QTest::keyClick(wants, Qt::Key_Return);
        QTest::keyClicks(wants, "b");
        // Copied while the dialog is open, because the Return sent below ends it.
        typed = wants->toPlainText();
        auto* plain = ui::Control<QPlainTextEdit>(dialog, kMultiLineEdit);
        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_Return);
    });
    EXPECT_EQ(platform::RunModalDialog(EveryControl(), recorder.Procedure()), 42);
    EXPECT_EQ(typed, "a\nb");
}

// The first close raises the count to 1, so the dialog stays and a second close is queued. That
// one raises it to 2 and ends the dialog with 3.
TEST(DialogEngine, CloseBoxAsksTheProcedureWhichEndsTheDialog) {
    int closes = 0;
    Qt::WindowFlags flags;
    ui::WhenModal([&](QWidget* dialog) {
        flags = dialog->windowFlags();
        dialog->close();  // the close box
    });
    const int result =
        platform::RunModalDialog(EveryControl(), [&](DialogHandle d, const DialogEvent& e) {
            // The order in the condition matters: closes is raised only for Close events, and the
            // next line relies on it having been raised already.
            if (e.kind == DialogEventKind::Close && ++closes == 2) platform::EndDialog(d, 3);
            if (e.kind == DialogEventKind::Close && closes == 1) {
                // Refused once: the dialog stays; a second close ends it.
                QMetaObject::invokeMethod(
                    qApp, [] { QApplication::activeModalWidget()->close(); }, Qt::QueuedConnection);
            }
        });
    EXPECT_EQ(result, 3);
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    ui::WhenModal([&](QWidget* dialog) {
        flags = dialog->windowFlags();
        ui::ForceClose(dialog);
    });
    // This procedure does nothing, so the callback has to force the dialog shut; only the window
    // flags it saw are checked.
    platform::RunModalDialog(EveryControl(platform::kNoCloseBox),
                             [](DialogHandle, const DialogEvent&) {});
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
}

TEST(DialogEngine, DialogUnitsFollowTheFontAndTheSurfaceIsShownBehindTheControls) {
    QSize size;
    QSize surfaceSize;
    QRect label;
    QImage shown;
    int paints = 0;
    ui::WhenModal([&](QWidget* dialog) {
        size = dialog->size();
        label = ui::Control(dialog, kLabel)->geometry();
        (void)QTest::qWaitFor([&] { return paints > 0; }, 1000);
        // The grabbed picture holds the background and the controls together, so the red pixel set
        // on the surface must come through where no control lies.
        shown = dialog->grab().toImage();
        ui::ForceClose(dialog);
    });
    platform::RunModalDialog(EveryControl(), [&](DialogHandle d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Open) {
            // A second request before the first paint gives a single paint.
            platform::InvalidateDialog(d);
            platform::InvalidateDialog(d);
        }
        // The surface is drawn on only in answer to Paint; the count made here shows how many
        // requests really arrived.
        if (e.kind != DialogEventKind::Paint) return;
        ++paints;
        vf::Surface& surface = platform::DialogSurface(d);
        surfaceSize = QSize(surface.width, surface.height);
        vf::SetPixel(surface, 3, 3, vf::Rgb(255, 0, 0));
    });
    // The template asks for "MS Sans Serif"; the expected sizes are measured with the system's
    // sans serif at the same 8 points.
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    const QFontMetrics metrics(font);
    // The mean letter width, rounded to the nearest pixel. The 52 letters divided by 26 give twice
    // the mean: a total of 338 gives 13, then (13 + 1) / 2 = 7 for a mean of 6.5.
    const int baseX =
        (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 +
         1) /
        2;
    const int baseY = metrics.height();
    // Dialog units are quarters of the mean width across and eighths of the font height down,
    // rounded to nearest. With a base of 7, 10 units across give (70 + 2) / 4 = 18.
    const auto px = [](int du, int base, int per) { return (du * base + per / 2) / per; };
    EXPECT_EQ(size, QSize(px(300, baseX, 4), px(200, baseY, 8)));
    EXPECT_EQ(label, QRect(px(8, baseX, 4), px(16, baseY, 8), px(40, baseX, 4), px(8, baseY, 8)));
    EXPECT_EQ(surfaceSize, size);
    // Neither the second InvalidateDialog nor the grab may bring another Paint event.
    EXPECT_EQ(paints, 1);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(255, 0, 0));
}

}  // namespace
