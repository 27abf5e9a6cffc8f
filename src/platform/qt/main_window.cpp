#include "platform/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWheelEvent>

#include "app/session/paint.h"
#include "app/session/session.h"
#include "app/window/main_window.h"
#include "platform/qt/bars.h"
#include "platform/qt/headless.h"
#include "platform/qt/icons.h"
#include "platform/qt/scroll_bar.h"
#include "platform/qt/surface_image.h"
#include "platform/qt/text.h"
#include "render/surface.h"

namespace platform::qt {
namespace {

QPointer<MainWindow> g_window;
QString g_title;  // set before the window exists by the start-up

struct KeyName {
    int qtKey;
    vf::Key key;
};
constexpr KeyName kPressedKeys[] = {
    {Qt::Key_Up, vf::Key::Up},         {Qt::Key_Down, vf::Key::Down},
    {Qt::Key_Left, vf::Key::Left},     {Qt::Key_Right, vf::Key::Right},
    {Qt::Key_Escape, vf::Key::Escape}, {Qt::Key_Delete, vf::Key::Delete},
    {Qt::Key_Space, vf::Key::Space},   {Qt::Key_F2, vf::Key::F2},
    {Qt::Key_Plus, vf::Key::Plus},     {Qt::Key_Minus, vf::Key::Minus},
};
constexpr KeyName kReleasedKeys[] = {
    {Qt::Key_Insert, vf::Key::Insert},
    {Qt::Key_Escape, vf::Key::Escape},
};

template <std::size_t N>
std::optional<vf::Key> FindKey(const KeyName (&table)[N], int qtKey) {
    for (const KeyName& k : table) {
        if (k.qtKey == qtKey) return k.key;
    }
    return std::nullopt;
}

bool Shift(Qt::KeyboardModifiers m) { return m & Qt::ShiftModifier; }
bool Ctrl(Qt::KeyboardModifiers m) { return m & Qt::ControlModifier; }

StepScrollBar* Bar(ScrollBarId bar) {
    MainWindow* w = Window();
    return w ? w->scrollBars[bar == kVerticalBar ? 1 : 0] : nullptr;
}

}  // namespace

MainWindow* Window() { return g_window && !g_window->destroyed ? g_window.data() : nullptr; }

QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return Window();
}

int ExecModal(QDialog& dialog) {
    // Right after another dialog has closed, its owner's activation may not have come back
    // yet (without a window manager it never comes by itself): the owner is then the
    // window that opens this one, the enclosing modal dialog or the main window.
    QPointer<QWidget> previous = QApplication::activeWindow();
    if (!previous) previous = DialogOwner();
    const int result = dialog.exec();
    if (previous) previous->activateWindow();
    return result;
}

// ---- Client view ------------------------------------------------------------------------

ClientView::ClientView(QWidget* parent, vf::Session& session) : QWidget(parent), session_(session) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    SetCursorId(kCursorCrossHair);
}

void ClientView::Invalidate() {
    paintWanted_ = true;
    update();
}

void ClientView::Present() {
    if (!isVisible()) return;
    presenting_ = true;
    repaint();
    presenting_ = false;
    // The immediate paint has taken any pending update with it: ask for it again.
    if (paintWanted_) update();
}

void ClientView::SetCursorId(int cursorId) { setCursor(CursorFor(cursorId)); }

void ClientView::UpdateCursor() {
    if (Window()) SetCursorId(vf::CursorForClient(session_));
}

void ClientView::DeliverPointerMove(QPoint position) {
    // Placing the pointer is reported as a move, once, whether or not the windowing system
    // reports it too.
    warped_ = true;
    warpedTo_ = position;
    QMetaObject::invokeMethod(
        this,
        [this, position] {
            if (!Window()) return;
            vf::OnPointerMove(session_, position.x(), position.y());
            UpdateCursor();
        },
        Qt::QueuedConnection);
}

void ClientView::PlaceBars() {
    if (toolbar) toolbar->setGeometry(0, 0, width(), ToolbarWidget::kHeight);
    if (statusBar) {
        const int h = statusBar->PreferredHeight();
        statusBar->setGeometry(0, height() - h, width(), h);
    }
}

void ClientView::paintEvent(QPaintEvent* event) {
    vf::Surface& surface = session_.surface;
    const bool sizeChanged = surface.width != width() || surface.height != height();
    if (!presenting_ && (paintWanted_ || sizeChanged) && Window()) {
        paintWanted_ = false;
        if (sizeChanged) vf::Resize(surface, width(), height());
        // The erase to white and the paint event, in one.
        vf::OnPaint(session_, surface);
    }
    QPainter painter(this);
    const QRect shown = DrawSurface(painter, surface, event->rect(), band_);
    // Whatever the surface does not cover yet is white, as an erased client area.
    const QRegion rest = QRegion(event->rect()) - QRegion(shown);
    for (const QRect& r : rest) painter.fillRect(r, Qt::white);
}

void ClientView::resizeEvent(QResizeEvent*) {
    PlaceBars();
    paintWanted_ = true;
    if (Window()) vf::OnSize(session_, width(), height());
}

void ClientView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool alreadyReported = warped_ && p == warpedTo_;
    warped_ = false;
    if (alreadyReported || !Window()) return;
    vf::OnPointerMove(session_, p.x(), p.y());
    UpdateCursor();
}

void ClientView::mousePressEvent(QMouseEvent* event) {
    if (!Window()) return;
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        vf::OnLeftDown(session_, p.x(), p.y(), Shift(event->modifiers()), Ctrl(event->modifiers()));
    } else if (event->button() == Qt::MiddleButton) {
        vf::OnMiddleDown(session_, p.x(), p.y());
    } else {
        return;
    }
    UpdateCursor();
}

void ClientView::mouseReleaseEvent(QMouseEvent* event) {
    if (!Window()) return;
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        vf::OnLeftUp(session_, p.x(), p.y(), Shift(event->modifiers()), Ctrl(event->modifiers()));
    } else if (event->button() == Qt::RightButton) {
        vf::OnRightUp(session_, p.x(), p.y(), Shift(event->modifiers()), Ctrl(event->modifiers()));
    } else if (event->button() == Qt::MiddleButton) {
        vf::OnMiddleUp(session_, p.x(), p.y());
    } else {
        return;
    }
    UpdateCursor();
}

void ClientView::wheelEvent(QWheelEvent* event) {
    if (!Window()) return;
    // A notch is 120; a fine-stepping wheel or pad adds up to whole notches.
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    wheelTurn_ += event->angleDelta().y();
    const int notches = wheelTurn_ / kNotch;
    wheelTurn_ -= notches * kNotch;
    if (notches == 0) return;
    const QPoint p = event->position().toPoint();
    vf::OnWheel(session_, p.x(), p.y(), notches);
}

void ClientView::keyPressEvent(QKeyEvent* event) {
    const auto key = FindKey(kPressedKeys, event->key());
    if (!key || !Window() || !vf::OnKeyDown(session_, *key)) {
        event->ignore();
        return;
    }
    UpdateCursor();
}

void ClientView::keyReleaseEvent(QKeyEvent* event) {
    const auto key = FindKey(kReleasedKeys, event->key());
    // A held key repeats its presses only, as the system expects.
    if (!key || event->isAutoRepeat() || !Window()) {
        event->ignore();
        return;
    }
    vf::OnKeyUp(session_, *key);
    UpdateCursor();
}

// ---- Main window ------------------------------------------------------------------------

// The parameter is not named `session`: it would shadow the member.
MainWindow::MainWindow(vf::Session& given) : session(given) {
    g_window = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    setWindowTitle(g_title);
    BuildMenus(*this);

    frame_ = new QWidget(this);
    setCentralWidget(frame_);
    frame_->installEventFilter(this);
    client = new ClientView(frame_, session);
    for (ScrollBarId id : {kHorizontalBar, kVerticalBar}) {
        scrollBars[id] = new StepScrollBar(id == kHorizontalBar ? Qt::Horizontal : Qt::Vertical,
                                           frame_, [this, id](int code, int position) {
                                               if (Window())
                                                   vf::OnScrollEvent(session, id, code, position);
                                           });
    }
    corner_ = new QWidget(frame_);
    corner_->setAutoFillBackground(true);

    // The window opens as large as the screen allows; the creation event already sees
    // that client size.
    if (QScreen* s = screen()) resize(s->availableGeometry().size());
    if (layout()) layout()->activate();
    LayoutFrame();
    client->setFocus();
    vf::OnCreate(session);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_ && event->type() == QEvent::Resize) LayoutFrame();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::LayoutFrame() {
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int w = std::max(0, frame_->width() - extent);
    const int h = std::max(0, frame_->height() - extent);
    client->setGeometry(0, 0, w, h);
    scrollBars[kVerticalBar]->setGeometry(w, 0, extent, h);
    scrollBars[kHorizontalBar]->setGeometry(0, h, w, extent);
    corner_->setGeometry(w, h, extent, extent);
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && Window()) {
        // Outside the event handler: the activation may open the tip of the day, modally.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (Window()) vf::OnActivate(session);
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!destroyed) {
        // The system decides: it asks, and calls DestroyMainWindow to really close.
        event->ignore();
        vf::OnClose(session);
        if (!destroyed) return;
    }
    event->accept();
}

}  // namespace platform::qt

// ---- The seam: main window ----------------------------------------------------------------

namespace platform {

using qt::Window;

void SetWindowTitle(std::string_view text) {
    qt::g_title = qt::ToQString(text);
    if (auto* w = Window()) w->setWindowTitle(qt::g_title);
}

void InvalidateClient() {
    if (auto* w = Window()) w->client->Invalidate();
}

void PresentSurface() {
    if (auto* w = Window()) w->client->Present();
}

void PostCloseRequest() {
    if (auto* w = Window())
        QMetaObject::invokeMethod(
            w, [w] { w->close(); }, Qt::QueuedConnection);
}

void DestroyMainWindow() {
    qt::MainWindow* w = Window();
    if (!w) return;
    w->destroyed = true;
    // Inside the close event this does nothing, and the close event accepts instead.
    w->close();
}

void SetScrollRange(ScrollBarId bar, int minimum, int maximum, bool) {
    if (auto* b = qt::Bar(bar)) b->SetRange(minimum, maximum);
}

void SetScrollPos(ScrollBarId bar, int position, bool) {
    if (auto* b = qt::Bar(bar)) b->SetPosition(position);
}

std::pair<int, int> GetScrollRange(ScrollBarId bar) {
    auto* b = qt::Bar(bar);
    return b ? b->Range() : std::pair<int, int>{0, 0};
}

int GetScrollPos(ScrollBarId bar) {
    auto* b = qt::Bar(bar);
    return b ? b->Position() : 0;
}

void SetCursor(int cursorId) {
    if (auto* w = Window()) w->client->SetCursorId(cursorId);
}

Point GetPointerPos() {
    auto* w = Window();
    if (!w) return {};
    const QPoint p = w->client->mapFromGlobal(QCursor::pos(w->client->screen()));
    return {p.x(), p.y()};
}

void SetPointerPos(int x, int y) {
    auto* w = Window();
    if (!w) return;
    QCursor::setPos(w->client->screen(), w->client->mapToGlobal(QPoint(x, y)));
    w->client->DeliverPointerMove({x, y});
}

// Headless, there is no keyboard to ask (nor a window: the other calls do nothing).
bool IsShiftDown() {
    return !qt::IsHeadless() && QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}
bool IsCtrlDown() {
    return !qt::IsHeadless() && QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

}  // namespace platform
