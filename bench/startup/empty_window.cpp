// The yardstick of the start-up timing: an empty Qt main window, opened as the program opens
// its own (the size of the screen's free area, maximised, activated), built with the same
// compiler, flags and Qt.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    // As the program does: without a window manager a maximised window keeps its own size.
    if (QScreen* screen = window.screen()) window.resize(screen->availableGeometry().size());
    window.showMaximized();
    window.activateWindow();
    return QApplication::exec();
}
