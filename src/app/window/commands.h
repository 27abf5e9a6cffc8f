// The command table of the main window: menu items, toolbar buttons and accelerators.
#pragma once

#include <span>

namespace vf {

struct Session;

struct CommandEntry {
    int command;
    // Given the command identifier. Null: the command's dialog does not exist yet, and the
    // command does nothing.
    void (*action)(Session& s, int command);
};
std::span<const CommandEntry> CommandTable();

}  // namespace vf
