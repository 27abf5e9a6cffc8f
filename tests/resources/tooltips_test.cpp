// Every toolbar button has its tooltip in both languages.
#include "resources/tooltips.h"

#include <gtest/gtest.h>

#include <set>

#include "resources/command_ids.h"
#include "resources/toolbar.h"

namespace {

TEST(TooltipsTest, EveryButtonHasBothLanguagesAndNoCommandIsListedTwice) {
    std::set<int> seen;
    for (const res::Tooltip& t : res::Tooltips()) {
        EXPECT_TRUE(seen.insert(t.command).second) << t.command;
        // An entry may lack one language here as long as it has the other; the toolbar loop below
        // is stricter and wants both for a command that has a button.
        EXPECT_TRUE(t.french || t.english) << t.command;
    }
    int buttons = 0;
    for (const res::ToolbarEntry& button : res::ToolbarButtons()) {
        if (button.style == res::ToolbarEntry::Separator) continue;
        ++buttons;
        const res::Tooltip* t = res::FindTooltip(button.command);
        // The assertion ends the test on a null pointer, because the two checks after it
        // dereference t.
        ASSERT_NE(t, nullptr) << button.command;
        EXPECT_NE(t->french, nullptr) << button.command;
        EXPECT_NE(t->english, nullptr) << button.command;
    }
    EXPECT_EQ(buttons, 30);
}

}  // namespace
