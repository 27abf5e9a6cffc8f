// The toolbar as it starts: pictures in order and the buttons shown down or greyed.
#include "resources/toolbar.h"

#include <gtest/gtest.h>

#include <map>

#include "resources/command_ids.h"

namespace {

using platform::ToolState;

TEST(ToolbarTest, PicturesInOrderAndTheStartStates) {
    // Only the buttons that start in another state are listed; one that is not found here must
    // start Enabled.
    const std::map<int, ToolState> notReleased = {
        {cmd::kNoGrid, ToolState::EnabledPressed},
        {cmd::kSuppressUseless, ToolState::EnabledPressed},
        {cmd::kDrawing1, ToolState::EnabledPressed},
        {cmd::kClosePicture, ToolState::Indeterminate},
    };
    const auto buttons = res::ToolbarButtons();
    ASSERT_EQ(buttons.size(), 37u);
    int picture = 0;
    for (const res::ToolbarEntry& b : buttons) {
        if (b.style == res::ToolbarEntry::Separator) {
            // Separators carry -1 and leave the counter alone, so the pictures run from 0 to 29
            // without a gap across the 37 entries. A button moved in the table needs its image
            // number changed with it.
            EXPECT_EQ(b.image, -1);
            continue;
        }
        EXPECT_EQ(b.image, picture++) << b.command;
        const auto it = notReleased.find(b.command);
        EXPECT_EQ(b.initialState, it == notReleased.end() ? ToolState::Enabled : it->second)
            << b.command;
    }
    EXPECT_EQ(picture, 30);
}

}  // namespace
