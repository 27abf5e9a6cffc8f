// Voliform: the Qt application around the system's start-up and main window.
#include <QApplication>

#include "app/main_window.h"
#include "platform/qt/icons.h"
#include "platform/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(platform::qt::ProgramIcon());

    vf::StartUp();
    auto* window = new platform::qt::MainWindow();  // runs the creation event
    // The window is destroyed only when the system closes it: that ends the program.
    QObject::connect(window, &QObject::destroyed, &app, [] { QCoreApplication::exit(0); });
    window->showMaximized();
    window->activateWindow();
    return QApplication::exec();
}
