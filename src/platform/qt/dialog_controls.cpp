// The control functions of the seam for template dialogs. None of them reports an event
// back to the dialog procedure.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/qt/dialog_engine.h"
#include "platform/qt/scroll_bar.h"
#include "platform/qt/text.h"

namespace platform {
namespace {

using Control = DialogObject::Control;

// Takes a null dialog, so the functions below need only test the returned pointer.
Control* Find(DialogHandle dialog, int control) { return dialog ? dialog->Find(control) : nullptr; }

// A control of another widget type gives null just like a missing one, so callers handle both with
// one test.
template <typename Widget>
Widget* As(DialogHandle dialog, int control) {
    Control* c = Find(dialog, control);
    return c ? qobject_cast<Widget*>(c->widget) : nullptr;
}

void SetChecked(Control& control, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(control.widget);
    if (!button) return;
    // An exclusive group refuses to clear its checked button; the program may.
    const bool exclusive = control.group && control.group->exclusive();
    // Exclusivity is lifted only for clearing. When a button is checked it stays in force, so the
    // group itself unchecks the previous one.
    if (exclusive && !checked) control.group->setExclusive(false);
    button->setChecked(checked);
    if (exclusive && !checked) control.group->setExclusive(true);
}

// The text as set: toPlainText() would turn no-break spaces into plain ones.
QString PlainText(const QPlainTextEdit& edit) {
    QString text = edit.document()->toRawText();
    // The raw text marks the end of a paragraph with U+2029 and a line break inside one with
    // U+2028; both become a newline.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

}  // namespace

void SetDlgItemText(DialogHandle dialog, int control, std::string_view text) {
    Control* c = Find(dialog, control);
    if (!c) return;
    // Must be raised before the widget changes, since Qt emits its change signals from within the
    // setter. It is a counter, so nested uses are fine.
    const qt::Quiet quiet(*dialog);
    QString value = qt::ToQString(text);
    // "a\r\nb" becomes "a\nb"; a carriage return standing alone is kept.
    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (auto* label = qobject_cast<QLabel*>(c->widget)) {
        // The label shows the text without its mnemonics, so the full text is kept here for
        // GetDlgItemText to return.
        c->text = value;
        label->setText(qt::WithoutMnemonics(value));
    } else if (auto* line = qobject_cast<QLineEdit*>(c->widget)) {
        line->setText(value);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget)) {
        edit->setPlainText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(c->widget)) {
        group->setTitle(value);
    }
}

// An empty result can mean an empty text, an unknown control or a widget that carries no text.
std::string GetDlgItemText(DialogHandle dialog, int control) {
    Control* c = Find(dialog, control);
    if (!c) return {};
    if (qobject_cast<QLabel*>(c->widget)) return qt::ToUtf8(c->text);
    if (auto* line = qobject_cast<QLineEdit*>(c->widget)) return qt::ToUtf8(line->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget)) return qt::ToUtf8(PlainText(*edit));
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) return qt::ToUtf8(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(c->widget)) return qt::ToUtf8(group->title());
    return {};
}

void SetDlgItemInt(DialogHandle dialog, int control, int value) {
    SetDlgItemText(dialog, control, std::to_string(value));
}

int GetDlgItemInt(DialogHandle dialog, int control, bool* ok) {
    const std::string text = GetDlgItemText(dialog, control);
    // strtol sets errno on overflow but does not clear it on success, so an old error would make a
    // good number look invalid.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Text without leading digits, such as "" or "abc", leaves end at the start and is invalid;
    // "12abc" gives 12. The range test matters where long is wider than int: 3000000000 fits a
    // 64-bit long but is rejected here.
    const bool valid = end != text.c_str() && errno == 0 && value >= INT_MIN && value <= INT_MAX;
    if (ok) *ok = valid;
    // A 0 may also be the number typed; only ok tells the two apart.
    return valid ? static_cast<int>(value) : 0;
}

void CheckDlgButton(DialogHandle dialog, int control, bool checked) {
    Control* c = Find(dialog, control);
    if (!c) return;
    const qt::Quiet quiet(*dialog);
    SetChecked(*c, checked);
}

bool IsDlgButtonChecked(DialogHandle dialog, int control) {
    auto* button = As<QAbstractButton>(dialog, control);
    return button && button->isChecked();
}

// With first 10, last 13 and checked 12, it clears 10, 11 and 13, then checks 12. If checked lies
// outside the range, the whole range ends up cleared.
void CheckRadioButton(DialogHandle dialog, int first, int last, int checked) {
    if (!dialog) return;
    const qt::Quiet quiet(*dialog);
    // Clear first, so that an exclusive group never sees two checked buttons.
    for (auto& [id, c] : dialog->controls) {
        // Identifiers in the range may have gaps, and controls that are not buttons are passed
        // over by SetChecked.
        if (id >= first && id <= last && id != checked) SetChecked(c, false);
    }
    if (Control* c = Find(dialog, checked); c && checked >= first && checked <= last)
        SetChecked(*c, true);
}

void SetDlgItemFocus(DialogHandle dialog, int control) {
    Control* c = Find(dialog, control);
    if (!c) return;
    const qt::Quiet quiet(*dialog);
    c->widget->setFocus(Qt::OtherFocusReason);
    // Records that the focus was placed on purpose, apart from whichever widget holds it.
    dialog->focusChosen = true;
}

void ListBoxReset(DialogHandle dialog, int control) {
    auto* list = As<QListWidget>(dialog, control);
    if (!list) return;
    const qt::Quiet quiet(*dialog);
    list->clear();
}

int ListBoxAddString(DialogHandle dialog, int control, std::string_view text) {
    auto* list = As<QListWidget>(dialog, control);
    if (!list) return -1;
    const qt::Quiet quiet(*dialog);
    list->addItem(qt::ToQString(text));
    // Items are appended, so the new row is the last one; this holds only while the list is
    // unsorted.
    return list->count() - 1;
}

int ListBoxAddStrings(DialogHandle dialog, int control, const std::vector<std::string>& lines) {
    auto* list = As<QListWidget>(dialog, control);
    if (!list) return -1;
    const qt::Quiet quiet(*dialog);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) texts.append(qt::ToQString(line));
    list->addItems(texts);
    // Returns the total number of rows, not an index: adding two lines to a list of three gives 5.
    return list->count();
}

int ListBoxGetSelection(DialogHandle dialog, int control) {
    auto* list = As<QListWidget>(dialog, control);
    if (!list) return -1;
    // Asks for the selection rather than the current row, because a row can be current without
    // being selected.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void ListBoxSetSelection(DialogHandle dialog, int control, int index) {
    auto* list = As<QListWidget>(dialog, control);
    if (!list) return;
    const qt::Quiet quiet(*dialog);
    // With three rows, both -1 and 3 remove the selection.
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        // Clearing the selection leaves the current row in place, so that is reset separately.
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(index);
    list->scrollToItem(list->item(index));
}

void SetDlgScrollRange(DialogHandle dialog, int control, int minimum, int maximum) {
    if (auto* bar = As<qt::StepScrollBar>(dialog, control)) bar->SetRange(minimum, maximum);
}

void SetDlgScrollPos(DialogHandle dialog, int control, int position) {
    if (auto* bar = As<qt::StepScrollBar>(dialog, control)) bar->SetPosition(position);
}

}  // namespace platform
