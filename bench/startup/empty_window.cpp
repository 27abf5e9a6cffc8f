// The yardstick of the start-up timing: an empty Qt main window, opened as the program opens
// its own (maximised, activated), built with the same compiler, flags and Qt.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();
    window.activateWindow();
    return QApplication::exec();
}
