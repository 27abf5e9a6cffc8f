// The menu bar, the accelerators and the pop-up menu.
#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "platform/qt/headless.h"
#include "platform/qt/main_window.h"
#include "platform/qt/text.h"
#include "resources/menu.h"

namespace platform::qt {
namespace {

// Only the system changes check marks: an entry shows a check box only while it is checked.
void ShowCheck(MenuModel& menus, QAction* action, bool checked) {
    menus.checked[action] = checked;
    const QSignalBlocker blocker(action);
    action->setCheckable(checked);
    action->setChecked(checked);
}

void AddItem(MenuModel& menus, QAction* action, const res::MenuEntry& entry) {
    const int command = entry.command;
    menus.byCommand[command] = action;
    ShowCheck(menus, action, entry.checked);
    action->setEnabled(!entry.greyed);
    QObject::connect(action, &QAction::triggered, action, [action, command] {
        MainWindow* w = Window();
        if (!w) return;
        // Qt has toggled a checked entry: put back the mark the system set.
        ShowCheck(w->menus, action, w->menus.checked[action]);
        vf::OnCommand(w->session, command);
    });
    // Hovered, the entry's status text: the system writes it into part 0.
    if (entry.tooltip) {
        QObject::connect(action, &QAction::hovered, action, [command] {
            if (MainWindow* w = Window()) vf::OnTooltip(w->session, command);
        });
    }
}

// The tooltip of an entry that shows one, in the language of the moment, set each time its
// menu opens: a greyed entry is never hovered, yet shows its tooltip.
void ShowTooltipOf(QMenu* menu, QAction* action, int command) {
    menu->setToolTipsVisible(true);  // only tooltips set on purpose, never an entry's own text
    QObject::connect(menu, &QMenu::aboutToShow, action, [action, command] {
        MainWindow* w = Window();
        const std::optional<std::string> text =
            w ? vf::TooltipText(w->session, command) : std::nullopt;
        action->setToolTip(text ? ToQString(*text) : QString());
    });
}

QAction* FindEntry(const MenuModel& menus, const MenuRef& ref) {
    if (!ref.byPosition) {
        auto it = menus.byCommand.find(ref.item);
        return it == menus.byCommand.end() ? nullptr : it->second;
    }
    QList<QAction*> entries = menus.bar->actions();
    if (ref.parent >= 0) {
        if (ref.parent >= entries.size() || !entries[ref.parent]->menu()) return nullptr;
        entries = entries[ref.parent]->menu()->actions();
    }
    return ref.item >= 0 && ref.item < entries.size() ? entries[ref.item] : nullptr;
}

}  // namespace

void BuildMenus(MainWindow& window) {
    MenuModel& menus = window.menus;
    // The menu bar stays in the window, where the client area's geometry expects it. Asked
    // before the bar exists, this also spares the bar its look for a global menu bar on the
    // session bus, a wait before the window can open.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    menus.bar = window.menuBar();
    std::vector<QMenu*> open;  // open[d]: the drop-down menu that holds entries of depth d + 1
    for (const res::MenuEntry& entry : res::MainMenu()) {
        const int depth = entry.depth;
        if (depth > static_cast<int>(open.size())) continue;  // a malformed table: skip
        open.resize(depth);
        QMenu* parent = depth == 0 ? nullptr : open[depth - 1];
        const QString text = ToQString(entry.text);
        switch (entry.kind) {
            case res::MenuEntry::Popup:
                open.push_back(parent ? parent->addMenu(text) : menus.bar->addMenu(text));
                break;
            case res::MenuEntry::Item: {
                QAction* action = parent ? parent->addAction(text) : menus.bar->addAction(text);
                AddItem(menus, action, entry);
                if (entry.tooltip && parent) ShowTooltipOf(parent, action, entry.command);
                break;
            }
            case res::MenuEntry::Separator:
                if (parent) parent->addSeparator();
                break;
        }
    }
    for (const res::Accelerator& accelerator : res::Accelerators()) {
        const auto key =
            static_cast<Qt::Key>(std::toupper(static_cast<unsigned char>(accelerator.key)));
        const QKeyCombination combination(
            accelerator.shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier, key);
        auto* shortcut = new QShortcut(QKeySequence(combination), &window);
        shortcut->setContext(Qt::WindowShortcut);
        const int command = accelerator.command;
        QObject::connect(shortcut, &QShortcut::activated, &window, [command] {
            if (MainWindow* w = Window()) vf::OnCommand(w->session, command);
        });
    }
}

}  // namespace platform::qt

namespace platform {

using qt::Window;

bool SetMenuItemText(const MenuRef& ref, std::string_view text) {
    qt::MainWindow* w = Window();
    if (!w) return false;
    QAction* action = qt::FindEntry(w->menus, ref);
    if (!action) return false;
    action->setText(qt::ToQString(text));
    action->setEnabled(true);
    qt::ShowCheck(w->menus, action, false);
    return true;
}

bool CheckMenuItem(int command, bool checked) {
    qt::MainWindow* w = Window();
    if (!w) return false;
    auto it = w->menus.byCommand.find(command);
    if (it == w->menus.byCommand.end()) return false;
    const bool previous = w->menus.checked[it->second];
    qt::ShowCheck(w->menus, it->second, checked);
    return previous;
}

void EnableMenuItem(int command, bool enabled) {
    qt::MainWindow* w = Window();
    if (!w) return;
    auto it = w->menus.byCommand.find(command);
    if (it != w->menus.byCommand.end()) it->second->setEnabled(enabled);
}

int TrackPopupMenu(const std::vector<PopupItem>& items) {
    if (qt::IsHeadless()) return 0;
    QMenu menu(Window());
    std::vector<std::pair<QAction*, int>> ids;
    for (const PopupItem& item : items)
        ids.emplace_back(menu.addAction(qt::ToQString(item.text)), item.id);
    QAction* chosen = menu.exec(QCursor::pos());
    for (const auto& [action, id] : ids) {
        if (action == chosen) return id;
    }
    return 0;
}

}  // namespace platform
