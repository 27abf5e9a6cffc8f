/*
 * Runs a modal dialog from a template while a caller's procedure decides what happens in it.
 * RunModalDialog builds the widgets, sends Open, then runs the modal loop; signals, filtered
 * events and key presses all go through DialogObject::Send to the procedure, which ends the dialog
 * with EndDialog. Both sides share one DialogObject: the control map, the drawing surface, and the
 * flags that say whether the dialog has ended, must be quiet or needs a fresh Paint. Painting has
 * two stages: the procedure draws on the surface when paintWanted is set, and paintEvent copies
 * that surface to the screen.
 */
#include "platform/qt/dialog_engine.h"

#include <qdrawutil.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>

#include "platform/qt/icons.h"
#include "platform/qt/main_window.h"
#include "platform/qt/scroll_bar.h"
#include "platform/qt/surface_image.h"
#include "platform/qt/text.h"

namespace platform {

void DialogObject::Send(DialogEventKind kind, int control, int code) {
    // Events that arrive while quiet is raised, or after the end, are dropped and not queued, so
    // the procedure never hears of them later.
    if (ended || quiet > 0 || !procedure) return;
    // The procedure may call EndDialog in here, which is why `ended` is tested again afterwards.
    // Paint is left out of the update because it is sent from paintEvent, where asking for another
    // update would repaint without end.
    procedure(this, {kind, control, code});
    // Marks drawn on the surface outside a paint show at once.
    if (kind != DialogEventKind::Paint && !ended && dialog) dialog->update();
}

// Null for an id without a record, which includes controls whose template id is negative. The
// pointer stays good while other controls are added, since std::map does not move its entries.
DialogObject::Control* DialogObject::Find(int control) {
    auto it = controls.find(control);
    return it == controls.end() ? nullptr : &it->second;
}

namespace qt {
namespace {

// A group box drawn as the templates' layouts expect: the frame's top line runs through the
// middle of the title, so that the controls placed just under it stay inside the frame.
class FramedGroupBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    // Draws the whole box itself without calling the base class. With a font 16 pixels high the
    // frame starts at y = 8, and the title's band covers y = 0 to 15, so the band's fill breaks
    // the top line behind the text. The fill must therefore come after the frame and before the
    // text.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        qDrawShadeRect(&painter, QRect(0, top, width(), height() - top), palette(), true, 1);
        const QString text = title();
        if (text.isEmpty()) return;
        const int textWidth = metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        const QRect band(6, 0, textWidth + 4, metrics.height());
        painter.fillRect(band, palette().window());
        style()->drawItemText(&painter, band, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text, QPalette::WindowText);
    }
};

}  // namespace

namespace {

constexpr int kIconPixels = 32;

// QFont takes only point sizes above zero, so a missing or negative size becomes 8.
QFont FixedPitchFont(int pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    return font;
}

// The fonts of the templates were made for one system; a sans-serif font of the same
// size takes their place, and the system's fixed-pitch font that of a Courier.
QFont TemplateFont(const DialogTemplate& layout) {
    QFont font;
    const QString family = ToQString(layout.fontName);
    if (family.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive))
        return FixedPitchFont(layout.fontSize);
    // The prefix includes its space: "MS Sans Serif" is replaced, while a family that merely
    // begins with the letters MS keeps its name. For a family that is not installed, the style
    // hint below steers Qt to a sans-serif one.
    if (!family.startsWith(QLatin1String("MS "), Qt::CaseInsensitive))
        font.setFamily(family);
    else
        font.setFamily(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(layout.fontSize > 0 ? layout.fontSize : 8);
    return font;
}

// Rounds to the nearest whole number, halves away from zero: 7 * 6 / 4 is 10.5 and gives (42 + 2)
// / 4 = 11, and -7 gives -11. The product is formed in 64 bits so that it cannot overflow before
// the division. The denominator must be positive.
int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

QString Lines(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

QLabel* MakeLabel(const QString& text, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Plain text keeps Qt from reading a caption with angle brackets as rich text. The label shows
    // its text without access-key marks; AddControl keeps the marked text in the control's record.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setText(WithoutMnemonics(Lines(text)));
    return label;
}

}  // namespace

// The order matters: the font comes first, the base units are measured from it, and only then can
// PixelsX and PixelsY turn template sizes into pixels for the dialog and its controls. The object
// is held by reference and must outlive the dialog.
TemplateDialog::TemplateDialog(DialogObject& object, QWidget* parent)
    : QDialog(parent), object_(object) {
    const DialogTemplate& layout = *object.layout;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!(layout.flags & kNoCloseBox)) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(ToQString(layout.caption));
    setModal(true);
    // The surface covers the whole dialog: nothing else draws its background.
    setAttribute(Qt::WA_OpaquePaintEvent);

    setFont(TemplateFont(layout));
    // Average character width and height, as the original system measures them.
    const QFontMetrics metrics(font());
    // The 52 letters' width divided by 26 is twice the average width; adding 1 before halving
    // rounds it. A width of 338 gives 13, then 14 / 2 = 7 for an average of 6.5. The lower bound
    // of 1 keeps the scale from collapsing to zero.
    baseX_ = std::max(1, (metrics.horizontalAdvance(QStringLiteral(
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                              26 +
                          1) /
                             2);
    baseY_ = std::max(1, metrics.height());
    templateSize_ = QSize(PixelsX(layout.width), PixelsY(layout.height));
    if (layout.flags & kResizable) {
        // With the template's size as the minimum, resizeEvent only has growth to share out.
        setMinimumSize(templateSize_);
        resize(templateSize_);
    } else {
        setFixedSize(templateSize_);
    }

    // Passed by reference through the calls below, this carries the open radio group from one
    // control to the next, so the template's order decides which buttons belong together.
    QButtonGroup* radioGroup = nullptr;
    for (const ControlTemplate& control : layout.controls) AddControl(control, radioGroup);
    for (auto& [id, control] : object.controls) {
        // A group box would otherwise cover siblings created before it, and take their mouse
        // clicks.
        if (control.kind == ControlKind::GroupBox) control.widget->lower();
    }
    // Needs every control in its place, because each button's room is measured against its
    // neighbours.
    WidenCutButtons();
}

// The templates measure their texts in the original system's font; a wider Linux font can
// cut the last letters of a check box or radio button. Such a button grows to its text into
// the free room on its right, inside its frame, never over another control.
void TemplateDialog::WidenCutButtons() {
    const QList<QAbstractButton*> buttons = findChildren<QAbstractButton*>();
    const QList<QWidget*> others = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton* button : buttons) {
        // The search also finds push buttons, which keep their template width.
        if (!qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button)) continue;
        const QRect r = button->geometry();
        const int need = button->sizeHint().width();
        if (need <= r.width()) continue;
        int limit = width() - 2;
        for (QWidget* other : others) {
            if (other == button) continue;
            const QRect o = other->geometry();
            if (qobject_cast<QGroupBox*>(other)) {
                // A group box limits only the buttons that lie wholly inside it; the 2 pixels keep
                // the text off its frame.
                if (o.contains(r)) limit = std::min(limit, o.right() - 2);
                continue;
            }
            // Controls level with the button and to its right stop it.
            if (o.left() >= r.right() && o.top() <= r.bottom() && o.bottom() >= r.top()) {
                limit = std::min(limit, o.left() - 2);
            }
        }
        // For example, a button at x = 10, 60 wide and needing 80, with a neighbour at x = 85, has
        // a limit of 83 and grows to 73. The limit can also lie left of the button's present edge;
        // the test below then leaves the button alone, so none is ever narrowed.
        const int widened = std::min(r.left() + need, limit) - r.left();
        if (widened > r.width()) button->resize(widened, r.height());
    }
}

int TemplateDialog::PixelsX(int dialogUnits) const { return MulDiv(dialogUnits, baseX_, 4); }
int TemplateDialog::PixelsY(int dialogUnits) const { return MulDiv(dialogUnits, baseY_, 8); }

// Creates the widget as a child of the dialog, which owns it, connects its signals to Send under
// the template's id, and records it in the object's map for Find and resizeEvent.
void TemplateDialog::AddControl(const ControlTemplate& control, QButtonGroup*& radioGroup) {
    const QString text = ToQString(control.text);
    const int id = control.id;
    QRect geometry(PixelsX(control.x), PixelsY(control.y), PixelsX(control.width),
                   PixelsY(control.height));
    DialogObject::Control entry{control.kind, control.flags, nullptr, nullptr, text, QRect()};
    QWidget* widget = nullptr;
    // Anything but a radio button closes the open group, so the next radio button starts a new one
    // even without kGroup.
    if (control.kind != ControlKind::RadioButton) radioGroup = nullptr;

    switch (control.kind) {
        case ControlKind::Static:
            widget = MakeLabel(text, Qt::AlignLeft | Qt::AlignTop, this);
            break;
        case ControlKind::CentredStatic:
            widget = MakeLabel(text, Qt::AlignHCenter | Qt::AlignTop, this);
            break;
        case ControlKind::BorderLabel: {
            QLabel* label = MakeLabel(text, Qt::AlignLeft | Qt::AlignVCenter, this);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setLineWidth(1);
            widget = label;
            break;
        }
        case ControlKind::Edit:
            if (control.flags & kMultiLine) {
                auto* edit = new QPlainTextEdit(this);
                edit->setPlainText(Lines(text));
                edit->setReadOnly(control.flags & kReadOnly);
                // Tab moves to the next control instead of being typed into the text.
                edit->setTabChangesFocus(true);
                if (control.flags & kScrollBoth) {
                    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
                    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                } else {
                    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                }
                widget = edit;
            } else {
                auto* edit = new QLineEdit(text, this);
                edit->setReadOnly(control.flags & kReadOnly);
                if (control.flags & kCentred) edit->setAlignment(Qt::AlignHCenter);
                if (control.flags & kNumber) {
                    // The pattern also accepts an empty field and any number of digits, so whoever
                    // reads the value must handle both an empty text and one too large for an int.
                    edit->setValidator(new QRegularExpressionValidator(
                        QRegularExpression(QStringLiteral("[0-9]*")), edit));
                }
                widget = edit;
            }
            // The filter reports the loss of focus for both kinds of edit, and also catches Enter
            // in the multi-line kind.
            widget->installEventFilter(this);
            break;
        case ControlKind::Button:
        case ControlKind::DefaultButton: {
            auto* button = new QPushButton(text, this);
            // An auto-default button becomes the default while it has the focus. keyPressEvent
            // relies on this: its search for the default button then finds the focused one.
            button->setAutoDefault(true);
            button->setDefault(control.kind == ControlKind::DefaultButton);
            connect(button, &QPushButton::clicked, this,
                    [this, id] { object_.Send(DialogEventKind::Command, id); });
            widget = button;
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(text, this);
            // `clicked` comes from the user's action and not from setChecked, so setting the box
            // in code reports nothing.
            connect(box, &QCheckBox::clicked, this,
                    [this, id] { object_.Send(DialogEventKind::Command, id); });
            widget = box;
            break;
        }
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(text, this);
            // Exclusive within its group only, not among all the dialog's radio buttons.
            radio->setAutoExclusive(false);
            // kGroup splits adjoining buttons: A with kGroup, B, C with kGroup, D makes the groups
            // A-B and C-D.
            if (!radioGroup || (control.flags & kGroup)) {
                radioGroup = new QButtonGroup(this);
                radioGroup->setExclusive(true);
            }
            radioGroup->addButton(radio);
            entry.group = radioGroup;
            connect(radio, &QRadioButton::clicked, this,
                    [this, id] { object_.Send(DialogEventKind::Command, id); });
            widget = radio;
            break;
        }
        case ControlKind::GroupBox: {
            widget = new FramedGroupBox(text, this);
            break;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(this);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            // One line of text each: the view need not measure thousands of them.
            list->setUniformItemSizes(true);
            if (control.flags & kWantKeys) list->installEventFilter(this);
            // The selection, not the current row: a click moves the current row before it
            // selects, and the procedure reads the selection when told.
            connect(list, &QListWidget::itemSelectionChanged, this,
                    [this, id] { object_.Send(DialogEventKind::SelectionChange, id); });
            connect(list, &QListWidget::itemDoubleClicked, this,
                    [this, id] { object_.Send(DialogEventKind::DoubleClick, id); });
            widget = list;
            break;
        }
        case ControlKind::HorizontalScrollBar:
        case ControlKind::VerticalScrollBar:
            widget = new StepScrollBar(
                control.kind == ControlKind::HorizontalScrollBar ? Qt::Horizontal : Qt::Vertical,
                this,
                [this, id](int code, int) { object_.Send(DialogEventKind::ScrollStep, id, code); });
            break;
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            const QIcon icon = ProgramIcon();
            if (!icon.isNull()) label->setPixmap(icon.pixmap(kIconPixels, kIconPixels));
            // An icon keeps its own size whatever the template says.
            geometry.setSize(QSize(kIconPixels, kIconPixels));
            widget = label;
            break;
        }
    }
    // Set after the switch because an icon replaces the template's size with its own.
    widget->setGeometry(geometry);
    if (control.flags & kFixedPitch) widget->setFont(FixedPitchFont(font().pointSize()));
    if (control.flags & kDisabled) widget->setEnabled(false);
    // resizeEvent works from this rectangle, so it has to hold the geometry for the dialog at its
    // template size.
    entry.placed = geometry;
    // A control with a negative id is shown but has no record: Find does not return it and
    // resizeEvent does not move it. If two controls share an id, the later one takes over the
    // record. The property lets eventFilter get from a widget back to its id.
    if (id >= 0) {
        widget->setProperty("controlId", id);
        entry.widget = widget;
        object_.controls[id] = entry;
    }
}

// Returning true keeps the event from the watched widget; whatever reaches the last line goes on
// to it as usual. A widget without the property yields an invalid id and is not reported.
bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const QVariant id = widget ? widget->property("controlId") : QVariant();
    if (event->type() == QEvent::FocusOut && id.isValid()) {
        // A pop-up (the edit's own context menu) does not take the focus away for good.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            object_.Send(DialogEventKind::FocusLost, id.toInt());
        }
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QListWidget*>(watched) &&
               id.isValid()) {
        // Only lists flagged kWantKeys are watched for keys.
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int code = key == Qt::Key_Insert   ? kKeyInsert
                         : key == Qt::Key_Delete ? kKeyDelete
                         : key == Qt::Key_Space  ? kKeySpace
                                                 : 0;
        // A reported key is withheld from the list, so Space, for instance, does not also act on
        // the selection. Other keys, such as the arrows, still reach the list and move through it.
        if (code != 0) {
            object_.Send(DialogEventKind::KeyDown, id.toInt(), code);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QPlainTextEdit*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        DialogObject::Control* control = id.isValid() ? object_.Find(id.toInt()) : nullptr;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Without "want return", Enter in a multi-line edit belongs to the dialog.
        if (enter && control && !(control->flags & kWantReturn)) {
            // Calling the dialog's own handler presses the default button, and returning true
            // stops the edit from inserting a line break as well.
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape and Enter are taken here before QDialog can act on them, so neither closes the dialog by
// itself; it closes when the procedure calls EndDialog.
void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        object_.Send(DialogEventKind::Close, 0, kEscapeKey);
        return;
    }
    if (enter) {
        // Enter presses the default button (or the focused one); without either it is OK.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible()) {
                // A disabled default button still uses up the key: Enter then does nothing and
                // does not fall through to the OK command below.
                if (button->isEnabled()) button->click();
                return;
            }
        }
        object_.Send(DialogEventKind::Command, 1);
        return;
    }
    QDialog::keyPressEvent(event);
}

// The base class is deliberately not called, since it would close the dialog at once. EndDialog
// closes through done(), which does not come back through here.
void TemplateDialog::reject() { object_.Send(DialogEventKind::Close, 0, kCloseBox); }

void TemplateDialog::paintEvent(QPaintEvent* event) {
    // The flag is cleared before the event goes out, so that an InvalidateDialog made by the
    // procedure while it paints sets it again for the next round. Other repaints, such as after
    // the window was covered, only copy the surface again.
    if (object_.paintWanted && !object_.ended) {
        object_.paintWanted = false;
        // Each Paint starts from an empty background, so marks drawn outside a paint are lost here
        // unless the procedure draws them again.
        vf::Fill(object_.surface, SurfaceColour(palette().color(QPalette::Window)));
        object_.Send(DialogEventKind::Paint);
    }
    QPainter painter(this);
    const QRect shown = DrawSurface(painter, object_.surface, event->rect(), band_);
    // The dialog is marked opaque, so Qt clears nothing: the area that the surface did not cover
    // must be filled here or it would show stale pixels.
    const QRegion rest = QRegion(event->rect()) - QRegion(shown);
    for (const QRect& r : rest) painter.fillRect(r, palette().window());
}

void TemplateDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!(object_.layout->flags & kResizable)) return;
    // The growth is measured from the template's size and applied to `placed`, not to the current
    // geometry, so repeated resizing does not add up. A dialog grown from 300 x 200 to 340 x 230
    // turns a kStretch control of 100 x 50 into 140 x 80 and moves a kFollowBottom one down by 30;
    // one with both flags does both.
    const int dw = width() - templateSize_.width();
    const int dh = height() - templateSize_.height();
    for (auto& [id, control] : object_.controls) {
        QRect r = control.placed;
        if (control.flags & kStretch) r.setSize(r.size() + QSize(dw, dh));
        if (control.flags & kFollowBottom) r.translate(0, dh);
        if (r != control.placed || control.widget->geometry() != r) control.widget->setGeometry(r);
    }
}

}  // namespace qt

// ---- The seam: running dialogs --------------------------------------------------------------

int RunModalDialog(const DialogTemplate& layout, const DialogProcedure& procedure) {
    // Declared before the dialog so that it is destroyed after it, as the dialog keeps a reference
    // to it. The template is kept by pointer and must stay alive until this function returns.
    DialogObject object;
    object.layout = &layout;
    object.procedure = procedure;
    qt::TemplateDialog dialog(object, qt::DialogOwner());
    object.dialog = &dialog;
    vf::Resize(object.surface, dialog.width(), dialog.height());
    vf::Fill(object.surface, qt::SurfaceColour(dialog.palette().color(QPalette::Window)));
    // Sent before the dialog is shown, with controls and surface ready. The procedure may already
    // end the dialog here; the modal loop is then skipped and its result returned directly.
    object.Send(DialogEventKind::Open);
    // Without a focus of the procedure's choosing, the default button has it, so that Enter
    // ends the dialog as its default does rather than pressing the first button.
    if (!object.ended && !object.focusChosen) {
        for (auto& [id, control] : object.controls) {
            if (control.kind == ControlKind::DefaultButton && control.widget->isEnabled()) {
                control.widget->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    if (!object.ended) qt::ExecModal(dialog);
    // From here on Send drops everything, so the widgets' destruction cannot call the procedure.
    // If the loop ended without EndDialog, the result is still its initial 0.
    object.ended = true;
    return object.result;
}

void EndDialog(DialogHandle dialog, int result) {
    // The first call wins: after ending with 1, a second call with 2 changes nothing.
    if (!dialog || dialog->ended) return;
    // Set before done(), because hiding the dialog can take the focus from an edit, and that must
    // not reach the procedure as FocusLost.
    dialog->ended = true;
    dialog->result = result;
    if (dialog->dialog) dialog->dialog->done(result);
}

void SetDialogTitle(DialogHandle dialog, std::string_view title) {
    if (dialog && dialog->dialog) dialog->dialog->setWindowTitle(qt::ToQString(title));
}

vf::Surface& DialogSurface(DialogHandle dialog) {
    // Gives callers with a null handle a surface to refer to; all of them share this one.
    static vf::Surface none;
    return dialog ? dialog->surface : none;
}

// Only asks for a Paint: the procedure gets it when Qt next repaints the dialog, not during this
// call, and several requests before then result in one Paint.
void InvalidateDialog(DialogHandle dialog) {
    if (!dialog || !dialog->dialog) return;
    dialog->paintWanted = true;
    dialog->dialog->update();
}

void MoveDialog(DialogHandle dialog, int x, int y) {
    if (dialog && dialog->dialog) dialog->dialog->move(x, y);
}

// Includes the window frame, as the position given to MoveDialog does, so the left and top of this
// rectangle can be passed back to it.
ScreenRect DialogScreenRect(DialogHandle dialog) {
    if (!dialog || !dialog->dialog) return {};
    const QRect r = dialog->dialog->frameGeometry();
    // Right and bottom are one past the last pixel. QRect::right() would be one less: for a left
    // of 100 and a width of 50 it gives 149, where 150 is wanted.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The main window's client area in screen coordinates, in the same form as DialogScreenRect, so
// the two can be compared directly. Without a window or client area the rectangle is a default
// one.
ScreenRect ClientScreenRect() {
    qt::MainWindow* window = qt::Window();
    if (!window || !window->client) return {};
    const QPoint origin = window->client->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + window->client->width(),
            origin.y() + window->client->height()};
}

}  // namespace platform
