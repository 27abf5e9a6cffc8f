// The menu resource VOLIFORM_FRA and the accelerator table, as data.
#pragma once

#include <span>

namespace res {

// One entry of the menu tree, listed depth-first. `depth` 0 is the menu bar.
struct MenuEntry {
    int depth = 0;
    enum Kind { Item, Popup, Separator } kind = Item;
    int command = 0;        // Item only
    const char* text = "";  // as built (French); "\t" introduces the shortcut text
    bool checked = false;
    bool greyed = false;
    // Shows its tooltip (res::FindTooltip) and its status text while it is hovered, for an
    // entry that no toolbar button explains.
    bool tooltip = false;
};
std::span<const MenuEntry> MainMenu();

struct Accelerator {
    char key;  // with Ctrl
    int command;
    bool shift = false;  // with Ctrl and Shift
};
std::span<const Accelerator> Accelerators();

}  // namespace res
