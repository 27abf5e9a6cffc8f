// Voliform: the Qt application around the system's start-up and main window.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/language.h"
#include "app/main_window.h"
#include "platform/qt/headless.h"
#include "platform/qt/icons.h"
#include "platform/qt/main_window.h"

int main(int argc, char** argv) {
    // Any argument is the command line: headless, no display needed, then exit.
    if (argc > 1) return platform::qt::RunCommandLineProgram(argc, argv);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(platform::qt::ProgramIcon());

    vf::StartUp();
    // The platform's own dialogs (file chooser, colour chooser, box buttons) speak the
    // interface language too.
    QTranslator platformTexts;
    if (vf::IsFrench() && platformTexts.load(QStringLiteral("qtbase_fr"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&platformTexts);
    }
    auto* window = new platform::qt::MainWindow();  // runs the creation event
    // The window is destroyed only when the system closes it: that ends the program.
    QObject::connect(window, &QObject::destroyed, &app, [] { QCoreApplication::exit(0); });
    window->showMaximized();
    window->activateWindow();
    return QApplication::exec();
}
