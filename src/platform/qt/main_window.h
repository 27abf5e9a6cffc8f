// The main window: menu bar, client view (with the toolbar and the status bar over it) and
// the two scroll bars outside the client view. Every event enters the system through the
// entry points of app/window/main_window.h.
#pragma once

#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <map>

#include "platform/platform.h"

class QAction;
class QMenuBar;

namespace vf {
struct Session;
}  // namespace vf

namespace platform::qt {

class StatusBarWidget;
class StepScrollBar;
class ToolbarWidget;

// Shows the window surface of the session and nothing else; turns pointer and key events
// into calls of the system on that session.
class ClientView : public QWidget {
    Q_OBJECT
  public:
    ClientView(QWidget* parent, vf::Session& session);

    void Invalidate();  // a repaint with OnPaint, coalesced
    void Present();     // shows the surface as it is now
    void UpdateCursor();
    void SetCursorId(int cursorId);
    void DeliverPointerMove(QPoint position);
    // Lays the toolbar and the status bar over the top and bottom of the view.
    void PlaceBars();

    ToolbarWidget* toolbar = nullptr;
    StatusBarWidget* statusBar = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    vf::Session& session_;
    bool paintWanted_ = true;
    bool presenting_ = false;
    bool warped_ = false;  // a pointer placement already reported as a move
    QPoint warpedTo_;
    int wheelTurn_ = 0;  // eighths of a degree turned and not yet a whole notch
    QImage band_;        // the rows of the surface on their way to the screen
};

// What the menu functions of the seam address: actions by command and the menu tree.
struct MenuModel {
    QMenuBar* bar = nullptr;
    std::map<int, QAction*> byCommand;
    std::map<QAction*, bool> checked;  // the state the system last set
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the menu bar, the scroll bars and the client view at the size of the screen,
    // then runs the creation event of the system. Every event of the window is given to
    // `session`, which must outlive the window.
    explicit MainWindow(vf::Session& session);

    vf::Session& session;
    ClientView* client = nullptr;
    StepScrollBar* scrollBars[2] = {nullptr, nullptr};
    MenuModel menus;
    bool destroyed = false;  // DestroyMainWindow was called: no more events reach the system

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void LayoutFrame();
    QWidget* frame_ = nullptr;
    QWidget* corner_ = nullptr;
};

// The main window while it exists and has not been destroyed, else nullptr.
MainWindow* Window();
// The window that owns a new dialog: the dialog in front, else the main window.
QWidget* DialogOwner();
// Runs a modal dialog or box, then gives the activation back to the window that had it:
// without a window manager nothing else does, and the accelerators act only in the
// active window.
int ExecModal(QDialog& dialog);
// Builds the menu bar of res::MainMenu() and the accelerators of res::Accelerators().
void BuildMenus(MainWindow& window);

}  // namespace platform::qt
