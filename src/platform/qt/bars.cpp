/*
 * Draws the two bars of the main window and connects them to the program through the free
 * functions at the end. Commands and tooltip requests go from a toolbar button to the window's
 * session; states, texts and part edges come back through the seam, which looks the bar up on each
 * call and does nothing while there is none. Both widgets keep what they were told in maps, by
 * command or by part number, and show themselves from that record, so the record and not the Qt
 * control is what counts.
 */
#include "platform/qt/bars.h"

#include <qdrawutil.h>

#include <QHelpEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>
#include <QToolTip>

#include "app/window/main_window.h"
#include "platform/qt/icons.h"
#include "platform/qt/main_window.h"
#include "platform/qt/text.h"
#include "resources/toolbar.h"

namespace platform::qt {
namespace {

// With these sizes a button covers rows 2 to 28 of the bar's 33, and the strip covers rows 1 to
// 31.
constexpr int kButtonSize = 27;
constexpr int kIconSize = 20;
constexpr int kSeparatorWidth = 8;
constexpr int kFrameLine = 1;
constexpr int kFirstButtonX = 3;  // in the bar; the strip starts inside the frame line
constexpr int kButtonTop = 2;
constexpr int kPartGap = 2;
// Room for text inside a part: the panel's edge and a little air on each side.
constexpr int kTextMargin = 3;

// Checked and enabled together make the four states: Pressed is checked but disabled,
// Indeterminate unchecked and disabled. Signals are blocked so that showing a state is not taken
// for a user's action.
void ShowState(QToolButton* button, ToolState state) {
    const QSignalBlocker blocker(button);
    button->setChecked(state == ToolState::EnabledPressed || state == ToolState::Pressed);
    button->setEnabled(state == ToolState::Enabled || state == ToolState::EnabledPressed);
}

}  // namespace

// ---- Toolbar ----------------------------------------------------------------------------

ToolbarWidget::ToolbarWidget(QWidget* parent) : QWidget(parent) {
    // Clicks on the bar belong to the bar, never to the drawing underneath.
    setAttribute(Qt::WA_NoMousePropagation);
    // A Qt widget without a cursor of its own shows its parent's, so the drawing's cursor would
    // otherwise appear over the bar.
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    setFixedHeight(kHeight);
    // Buttons sit at fixed places in a strip inside the frame line. A layout would squeeze
    // them below their pictures in a narrow window; the strip cuts off what does not fit
    // at the right and keeps the frame line drawn over the cut.
    strip_ = new QWidget(this);
    // Counted from the strip's left edge, not the bar's: the first button is at 3 - 1 = 2, the
    // next at 29, and a separator between them would make that 37.
    int x = kFirstButtonX - kFrameLine;
    for (const res::ToolbarEntry& entry : res::ToolbarButtons()) {
        if (entry.style == res::ToolbarEntry::Separator) {
            x += kSeparatorWidth;
            continue;
        }
        auto* button = new QToolButton(strip_);
        // A click must not take the keyboard focus away from where it is.
        button->setFocusPolicy(Qt::NoFocus);
        // Every button can show itself pressed; the program alone decides when (SetState).
        button->setCheckable(true);
        button->setIcon(ToolbarIcon(entry.iconName));
        button->setIconSize(QSize(kIconSize, kIconSize));
        button->setFixedSize(kButtonSize, kButtonSize);
        button->move(x, kButtonTop - kFrameLine);
        x += kButtonSize;
        button->setObjectName(QStringLiteral("command%1").arg(entry.command));
        button->installEventFilter(this);
        const int command = entry.command;
        connect(button, &QToolButton::clicked, this, [this, command] {
            // Qt has already flipped the check mark of a checkable button when clicked arrives.
            // The recorded state is put back first, before the command runs, so that a state set
            // by the command is the one that stays.
            auto it = buttons_.find(command);
            if (it != buttons_.end()) ShowState(it->second.button, it->second.state);
            if (MainWindow* w = Window()) vf::OnCommand(w->session, command);
        });
        buttons_[command] = {button, entry.initialState};
        ShowState(button, entry.initialState);
    }
}

void ToolbarWidget::resizeEvent(QResizeEvent* event) {
    // The strip follows the bar's width while the buttons keep their places, so a narrower bar
    // hides buttons from the right.
    strip_->setGeometry(rect().adjusted(kFrameLine, kFrameLine, -kFrameLine, -kFrameLine));
    QWidget::resizeEvent(event);
}

void ToolbarWidget::SetState(int command, ToolState state) {
    auto it = buttons_.find(command);
    if (it == buttons_.end()) return;
    it->second.state = state;
    ShowState(it->second.button, state);
}

// An unknown command also reads as Enabled; Button() tells the two cases apart.
ToolState ToolbarWidget::State(int command) const {
    auto it = buttons_.find(command);
    return it == buttons_.end() ? ToolState::Enabled : it->second.state;
}

QToolButton* ToolbarWidget::Button(int command) const {
    auto it = buttons_.find(command);
    return it == buttons_.end() ? nullptr : it->second.button;
}

// Sees the buttons' events before they do. The map is keyed by command, so the button is found by
// comparing pointers; returning true ends the tooltip event here, while other events go on to the
// button.
bool ToolbarWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::eventFilter(watched, event);
    for (const auto& [command, entry] : buttons_) {
        if (entry.button != watched) continue;
        // The system writes the text into the status bar itself when it answers.
        MainWindow* w = Window();
        // Asked anew for each tooltip event, so no text is stored with the button. Without a
        // window, or with an empty answer, a tip still showing is taken away.
        const std::optional<std::string> text =
            w ? vf::OnTooltip(w->session, command) : std::nullopt;
        if (text && !text->empty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToQString(*text),
                               entry.button);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ToolbarWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel past the rectangle's width and height; without the -1
    // its right and bottom lines would fall outside the bar.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- Status bar -------------------------------------------------------------------------

StatusBarWidget::StatusBarWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
}

// A font 10 pixels high gives the minimum of 20, one of 17 gives 25.
int StatusBarWidget::PreferredHeight() const { return std::max(20, fontMetrics().height() + 8); }

// Texts and tips are kept by part number, so they outlive a change of edges.
void StatusBarWidget::SetParts(const std::vector<int>& rightEdges) {
    edges_ = rightEdges;
    update();
}

void StatusBarWidget::SetText(int part, const QString& text, bool popout) {
    // Makes the part on first use, so a text may be set before its edges are; it is drawn once
    // edges_ reaches that number. The tip is left as it was.
    Part& p = parts_[part];
    p.text = text;
    p.popout = popout;
    update();
}

void StatusBarWidget::SetTip(int part, const QString& tip) { parts_[part].tip = tip; }

QString StatusBarWidget::Text(int part) const {
    auto it = parts_.find(part);
    return it == parts_.end() ? QString() : it->second.text;
}

QString StatusBarWidget::Tip(int part) const {
    auto it = parts_.find(part);
    return it == parts_.end() ? QString() : it->second.tip;
}

// With edges {100, 200, -1} in a bar 300 wide, the parts cover x 0 to 99, 102 to 199 and 202 to
// 299. The corners given to QRect are inclusive, hence the -1 on the right and bottom.
QRect StatusBarWidget::PartRect(int part) const {
    if (part < 0 || part >= static_cast<int>(edges_.size())) return {};
    const int left = part == 0 ? 0 : edges_[part - 1] + kPartGap;
    const int right = edges_[part] < 0 ? width() : edges_[part];
    if (right <= left) return {};
    return QRect(QPoint(left, 2), QPoint(right - 1, height() - 1));
}

namespace {

// The status bar convention: a text that starts with a tab is centred in its part, one
// that starts with two is placed at the right; the tabs themselves are not drawn.
int LeadingTabs(const QString& text) {
    // Stops at two: a third tab counts as part of the text.
    int tabs = 0;
    while (tabs < 2 && tabs < text.size() && text[tabs] == u'\t') ++tabs;
    return tabs;
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Blanks around the characters show nothing: the readouts pad their parts with spaces, and
// a part of blanks alone is an empty part.
QString WithoutOuterBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

}  // namespace

// Uses the same width and the same trimming as the second step of ShownText, so it is false
// exactly when that method has to cut the text. Change both together, or tips will no longer match
// the ellipsis.
bool StatusBarWidget::Fits(const QString& text, const QRect& part) const {
    const QString drawn = text.mid(LeadingTabs(text));
    return fontMetrics().horizontalAdvance(WithoutOuterBlanks(drawn)) <=
           part.width() - 2 * kTextMargin;
}

QString StatusBarWidget::ShownText(int part) const {
    const QString text = Text(part);
    const QString drawn = text.mid(LeadingTabs(text));
    const int room = PartRect(part).width() - 2 * kTextMargin;
    if (fontMetrics().horizontalAdvance(drawn) <= room) return drawn;
    const QString seen = WithoutOuterBlanks(drawn);
    if (fontMetrics().horizontalAdvance(seen) <= room) return seen;
    return fontMetrics().elidedText(seen, Qt::ElideRight, room);
}

// Reads the stored text, since ShownText has already dropped the tabs that carry the alignment.
Qt::Alignment StatusBarWidget::TextAlignment(int part) const {
    switch (LeadingTabs(Text(part))) {
        case 0: return Qt::AlignLeft;
        case 1: return Qt::AlignHCenter;
        default: return Qt::AlignRight;
    }
}

// The two-pixel gaps between parts and the two rows above them belong to no part and give -1.
int StatusBarWidget::PartAt(QPoint position) const {
    for (int part = 0; part < static_cast<int>(edges_.size()); ++part) {
        if (PartRect(part).contains(position)) return part;
    }
    return -1;
}

bool StatusBarWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int part = PartAt(help->pos());
    const QString tip = Tip(part);
    // The tip appears only over a text that is cut. Passing the part's rectangle makes Qt hide the
    // tip once the pointer leaves that part.
    if (part >= 0 && !tip.isEmpty() && !Fits(Text(part), PartRect(part))) {
        QToolTip::showText(help->globalPos(), tip, this, PartRect(part));
    } else {
        QToolTip::hideText();
    }
    return true;
}

void StatusBarWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int part = 0; part < static_cast<int>(edges_.size()); ++part) {
        const QRect r = PartRect(part);
        if (r.isEmpty()) continue;
        auto it = parts_.find(part);
        const bool popout = it != parts_.end() && it->second.popout;
        // A part that was never given a text still gets its sunken panel; popout raises it
        // instead.
        qDrawShadePanel(&painter, r, palette(), !popout, 1);
        if (it == parts_.end() || it->second.text.isEmpty()) continue;
        // The clip holds for this part alone: without save and restore it would cut off the panels
        // drawn after it.
        painter.save();
        const QRect inner = r.adjusted(kTextMargin, 1, -kTextMargin, -1);
        painter.setClipRect(inner);
        // A cut text says so with an ellipsis; the tip shows it whole.
        painter.drawText(inner, Qt::AlignVCenter | TextAlignment(part) | Qt::TextSingleLine,
                         ShownText(part));
        painter.restore();
    }
}

}  // namespace platform::qt

// ---- The seam: toolbar and status bar ---------------------------------------------------------

namespace platform {
namespace {

// Null while there is no main window or it has no client view; the two helpers below pass that on,
// so the seam functions need only one test.
qt::ClientView* Client() {
    qt::MainWindow* w = qt::Window();
    return w ? w->client : nullptr;
}
qt::ToolbarWidget* Toolbar() {
    qt::ClientView* c = Client();
    return c ? c->toolbar : nullptr;
}
qt::StatusBarWidget* StatusBar() {
    qt::ClientView* c = Client();
    return c ? c->statusBar : nullptr;
}

}  // namespace

bool CreateToolbar() {
    qt::ClientView* c = Client();
    if (!c) return false;
    // A second call reuses the existing bar with its states. The client view is its Qt parent and
    // deletes it.
    if (!c->toolbar) c->toolbar = new qt::ToolbarWidget(c);
    c->PlaceBars();
    // Qt leaves a child hidden when it is added to a parent already on screen, so it has to be
    // shown explicitly.
    c->toolbar->show();
    return true;
}

bool CreateStatusBar() {
    qt::ClientView* c = Client();
    if (!c) return false;
    if (!c->statusBar) c->statusBar = new qt::StatusBarWidget(c);
    c->PlaceBars();
    c->statusBar->show();
    return true;
}

void SetToolbarState(int command, ToolState state) {
    if (auto* t = Toolbar()) t->SetState(command, state);
}

// Hiding keeps the widget and its record, so states set while it is hidden show when it returns.
void ShowToolbar(bool shown) {
    if (auto* t = Toolbar()) t->setVisible(shown);
}

void ShowStatusBar(bool shown) {
    if (auto* s = StatusBar()) s->setVisible(shown);
}

void SetStatusParts(const std::vector<int>& rightEdges) {
    if (auto* s = StatusBar()) s->SetParts(rightEdges);
}

// Leading tabs are passed on as they are; the bar turns them into an alignment when it paints.
void SetStatusText(int part, std::string_view text, bool popout) {
    if (auto* s = StatusBar()) s->SetText(part, qt::ToQString(text), popout);
}

void SetStatusTipText(int part, std::string_view text) {
    if (auto* s = StatusBar()) s->SetTip(part, qt::ToQString(text));
}

}  // namespace platform
