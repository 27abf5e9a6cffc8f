// A yardstick of the program's own start-up work: a plain Qt main window with the program's
// furniture, made the usual Qt way (the menu bar of the program's menu table, a toolbar with
// its pictures, a status bar, scroll bars around an empty view) and opened as the program
// opens its own. What the program takes beyond it is its own: the system's start-up, the
// settings, the journal, the drawing surface.
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <vector>

#include "resources/menu.h"
#include "resources/toolbar.h"

namespace {

void AddMenus(QMenuBar& bar) {
    std::vector<QMenu*> open;  // open[d]: the menu that holds the entries of depth d + 1
    for (const res::MenuEntry& entry : res::MainMenu()) {
        if (entry.depth > static_cast<int>(open.size())) continue;
        open.resize(entry.depth);
        QMenu* parent = entry.depth == 0 ? nullptr : open[entry.depth - 1];
        const QString text = QString::fromUtf8(entry.text);
        if (entry.kind == res::MenuEntry::Popup) {
            open.push_back(parent ? parent->addMenu(text) : bar.addMenu(text));
        } else if (entry.kind == res::MenuEntry::Item) {
            QAction* action = parent ? parent->addAction(text) : bar.addAction(text);
            action->setCheckable(entry.checked);
            action->setChecked(entry.checked);
            action->setEnabled(!entry.greyed);
        } else if (parent) {
            parent->addSeparator();
        }
    }
}

void AddToolbar(QMainWindow& window) {
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    toolbar->setMovable(false);
    for (const res::ToolbarEntry& entry : res::ToolbarButtons()) {
        if (entry.style == res::ToolbarEntry::Separator) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = toolbar->addAction(
            QIcon(QStringLiteral(":/icons/%1.png").arg(QString::fromLatin1(entry.iconName))),
            QString());
        action->setCheckable(entry.style != res::ToolbarEntry::Button);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);  // as the program
    QMainWindow window;
    AddMenus(*window.menuBar());
    AddToolbar(window);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* view = new QScrollArea;
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window.setCentralWidget(view);
    if (QScreen* screen = window.screen()) window.resize(screen->availableGeometry().size());
    window.showMaximized();
    window.activateWindow();
    return QApplication::exec();
}
