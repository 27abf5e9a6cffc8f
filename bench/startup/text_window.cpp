// The least window that shows a word: the empty Qt main window of empty_window.cpp with one
// menu title. Against the empty window it shows what text alone costs before a window can
// open (reading the font configuration, the font database, shaping), which any window with
// a menu pays.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    if (QScreen* screen = window.screen()) window.resize(screen->availableGeometry().size());
    window.showMaximized();
    window.activateWindow();
    return QApplication::exec();
}
