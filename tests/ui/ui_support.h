// Helpers for the tests that drive the real Qt program offscreen: isolated settings,
// starting and closing the program, and answering modal boxes and dialogs without ever
// hanging a test.
//
//   ui::IsolatedSettings settings;                 // settings and data in a temporary folder
//   settings.Write("Tips", "0");                   // no tip of the day at the first activation
//   vf::Session session;                           // the program's state, outliving the window
//   auto* window = ui::StartProgram(session);      // StartUp, window, creation, activation
//   ui::WhenModal([](QWidget* w) { ... });         // before the call that opens a dialog
//   ui::AnswerFileDialog("/tmp/naca.dat");         // or AnswerMessageBox(QMessageBox::Yes)
//   vf::OnCommand(session, 119);                   // blocks until the poller closes it
//   ui::CloseProgram(window);
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/commands/journal.h"
#include "app/session/session.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/picture.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "platform/qt/main_window.h"
#include "render/surface.h"

namespace ui {

// The settings file and the per-user data folder live in a temporary folder for the
// lifetime of the object.
class IsolatedSettings {
  public:
    IsolatedSettings() : previousData_(qgetenv("XDG_DATA_HOME")) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ConfigFolder());
        qputenv("XDG_DATA_HOME", (folder_.path() + QStringLiteral("/data")).toUtf8());
    }
    // Back to the folders of the whole test run (tests/ui/main.cpp).
    ~IsolatedSettings() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           qEnvironmentVariable("XDG_CONFIG_HOME"));
        qputenv("XDG_DATA_HOME", previousData_);
    }
    IsolatedSettings(const IsolatedSettings&) = delete;
    IsolatedSettings& operator=(const IsolatedSettings&) = delete;
    QString ConfigFolder() const { return folder_.path() + QStringLiteral("/config"); }
    // The settings file as QSettings writes it.
    QString FilePath() const {
        return ConfigFolder() + QStringLiteral("/Voliform/parameters.conf");
    }
    void Write(const char* name, const char* value) const {
        platform::WriteStoredValue(name, value);
    }

  private:
    QByteArray previousData_;
    QTemporaryDir folder_;
};

// Starts the program as main() does, on `session` made fresh: StartUp, the main window
// (which runs the creation event), shown and activated; returns once the activation has
// reached the system. The session must outlive the window: close the window first. Set
// "Tips" to 0 first, or arm WhenModal for the tip of the day.
inline platform::qt::MainWindow* StartProgram(vf::Session& session, bool waitForActivation = true) {
    session = vf::Session{};
    vf::StartUp(session);
    auto* window = new platform::qt::MainWindow(session);
    window->show();
    window->activateWindow();
    if (waitForActivation) {
        (void)QTest::qWaitForWindowActive(window, 5000);
        QTest::qWait(50);  // the activation is handled from the event loop
    }
    return window;
}

// The program started in English, without the tip of the day, with the end cross drawn in
// `end`; two points clicked at (200, 150) and (300, 150). Returns once the end cross shows
// on the window surface, or a null window when it never does.
inline QPointer<platform::qt::MainWindow> StartWithTwoPoints(vf::Session& session,
                                                             IsolatedSettings& settings,
                                                             vf::Colour end) {
    settings.Write("Tips", "0");
    settings.Write("Langue", "2");
    settings.Write("Couleur_Croix_Fin1", std::to_string(end).c_str());
    QPointer<platform::qt::MainWindow> window = StartProgram(session);
    QWidget* client = window->client;
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, {200, 150});
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, {300, 150});
    const vf::Surface& s = session.surface;
    if (!QTest::qWaitFor([&] { return vf::GetPixel(s, 300, 146) == end; }, 2000)) return {};
    return window;
}

// Closes the window as its close box does; true once it is gone. A close that asks a
// question needs WhenModal first.
inline bool CloseProgram(platform::qt::MainWindow* window, int timeoutMs = 5000) {
    QPointer<platform::qt::MainWindow> guard(window);
    if (guard) guard->close();
    return QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return guard.isNull();
        },
        timeoutMs);
}

// Closes whatever modal widget or pop-up menu is open, without asking anyone.
inline void ForceClose(QWidget* widget) {
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        menu->close();
    } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        dialog->done(QDialog::Rejected);
    } else if (widget) {
        widget->close();
    }
}

// Arms a poller before a call that blocks in a modal box, dialog or pop-up menu: once one
// is visible and active, `act` runs on it. If none shows within `timeoutMs`, or `act`
// leaves it open for `timeoutMs` more, it is closed by force so that no test can hang.
inline void WhenModal(std::function<void(QWidget*)> act, int timeoutMs = 5000) {
    auto* timer = new QTimer(qApp);
    // Owned by the slot, so it goes with the timer even when a test ends before the poller
    // stops (the timer is then deleted with the application).
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto acted = std::make_shared<QPointer<QWidget>>();
    auto done = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* open = QApplication::activePopupWidget();
        if (!open) open = QApplication::activeModalWidget();
        if (!*done) {
            if (open && open->isVisible() &&
                (QApplication::activeWindow() == open || qobject_cast<QMenu*>(open))) {
                *done = true;
                *acted = open;
                clock->restart();
                act(open);
            } else if (clock->elapsed() > timeoutMs) {
                ForceClose(open);
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        if (acted->isNull() || !(*acted)->isVisible()) {
            timer->stop();
            timer->deleteLater();
        } else if (clock->elapsed() > timeoutMs) {
            ForceClose(*acted);
        }
    });
    timer->start(20);
}

// Presses a button of the next message box; its text goes to *text when asked for.
inline void AnswerMessageBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    WhenModal([=](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) return;
        if (text) *text = box->text();
        if (QAbstractButton* b = box->button(button)) b->click();
    });
}

// Types `name` (in the dialog's folder, or a full path) into a file or folder dialog and
// accepts it, as a user pressing Enter does.
inline void ChooseFile(QFileDialog* dialog, const QString& name) {
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(name);
    QMetaObject::invokeMethod(dialog, "accept");
}

// Answers the next file dialog with `name`; its title goes to *title when asked for.
inline void AnswerFileDialog(const QString& name, QString* title = nullptr) {
    WhenModal([=](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog) return;
        if (title) *title = dialog->windowTitle();
        ChooseFile(dialog, name);
    });
}

// The control of a template dialog by its identifier.
template <typename Widget = QWidget>
Widget* Control(QWidget* dialog, int id) {
    if (!dialog) return nullptr;
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        if (child->property("controlId") == QVariant(id)) return qobject_cast<Widget*>(child);
    }
    return nullptr;
}

}  // namespace ui
