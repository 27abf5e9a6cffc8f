// Every command the menu, the toolbar and the accelerators send has an entry of its own.
#include <set>

#include "app/commands/file_commands.h"
#include "app/shell_fixture.h"
#include "app/window/commands.h"
#include "resources/command_ids.h"
#include "resources/menu.h"
#include "resources/toolbar.h"

namespace vf {
namespace {

using CommandTableTest = ShellTest;

// Collects the ids in sets, so a command sent from several places is looked up once and reported
// once.
TEST_F(CommandTableTest, EverySentCommandHasOneEntry) {
    std::set<int> table;
    for (const CommandEntry& entry : CommandTable()) {
        // The second member is false when the id was already in the set. Without this check a
        // duplicate entry would vanish, because the later counts can only be 0 or 1.
        EXPECT_TRUE(table.insert(entry.command).second) << "listed twice: " << entry.command;
    }
    std::set<int> sent;
    for (const res::MenuEntry& e : res::MainMenu()) {
        if (e.kind == res::MenuEntry::Item) sent.insert(e.command);
    }
    for (const res::ToolbarEntry& b : res::ToolbarButtons()) {
        if (b.style != res::ToolbarEntry::Separator) sent.insert(b.command);
    }
    for (const res::Accelerator& a : res::Accelerators()) sent.insert(a.command);
    for (int command : sent) EXPECT_EQ(table.count(command), 1u) << command;
    for (const FileType& type : FileTypes())
        EXPECT_EQ(table.count(type.command), 1u) << type.command;
}

// The drawing gets one point first, so that a command that cleared or extended it would show in
// the final count. The list of dialogs run starts empty because the fixture stores 0 for the tips.
TEST_F(CommandTableTest, UnknownCommandsChangeNothing) {
    GivePoints(1, {{1000, 0}});
    for (int command : {0, -1, 4242, 40068}) OnCommand(session, command);
    EXPECT_TRUE(p.fileDialogs.empty());
    EXPECT_TRUE(p.dialogsRun.empty());
    EXPECT_EQ(p.invalidations, 0);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 1);
}

}  // namespace
}  // namespace vf
