// Voliform: the Qt application around the system's start-up and main window.
#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <string>

#include "app/commands/file_commands.h"
#include "app/session/language.h"
#include "app/session/session.h"
#include "app/window/main_window.h"
#include "platform/qt/headless.h"
#include "platform/qt/icons.h"
#include "platform/qt/main_window.h"
#include "platform/qt/warm_up.h"

int main(int argc, char** argv) {
    // A file alone opens in the window, as a desktop's "open with" gives it; any other
    // argument is the command line: headless, no display needed, then exit.
    const bool fileToOpen = argc == 2 && vf::IsFileToOpen(argv[1]);
    if (argc > 1 && !fileToOpen) return platform::qt::RunCommandLineProgram(argc, argv);
    const std::string given = fileToOpen ? argv[1] : "";
    platform::qt::WarmUp warmUp;
    // The window's program: a local declared before the application, so that it outlives
    // the window and every Qt object that may still call into it (a static would be torn
    // down at exit in no order known to Qt). Only a return from main destroys it and so its
    // journal folder: Qt's exit() on a lost display leaves the snapshots for recovery.
    vf::Session session;
    QApplication app(argc, argv);
    warmUp.ApplicationReady();
    QApplication::setWindowIcon(platform::qt::ProgramIcon());

    vf::StartUp(session);
    // The platform's own dialogs (file chooser, colour chooser, box buttons) speak the
    // interface language too.
    QTranslator platformTexts;
    if (vf::IsFrench(session) &&
        platformTexts.load(QStringLiteral("qtbase_fr"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&platformTexts);
    }
    auto* window = new platform::qt::MainWindow(session);  // runs the creation event
    warmUp.Finish();  // the window has its fonts and its toolbar
    // The window is destroyed only when the system closes it: that ends the program.
    QObject::connect(window, &QObject::destroyed, &app, [] { QCoreApplication::exit(0); });
    window->showMaximized();
    window->activateWindow();
    if (!given.empty()) {
        QTimer::singleShot(0, window, [&session, given] { vf::OpenGivenFile(session, given); });
    }
    return QApplication::exec();
}
