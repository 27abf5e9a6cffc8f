// The toolbar button table, in display order (30 buttons and the separators).
#pragma once

#include <span>

#include "platform/platform.h"

namespace res {

struct ToolbarEntry {
    int image = -1;  // index of the picture, -1 for a separator
    int command = 0;
    platform::ToolState initialState = platform::ToolState::Enabled;
    enum Style { Button, Check, CheckGroup, Separator } style = Button;
    const char* iconName = "";  // picture file in the resources, without extension
};
std::span<const ToolbarEntry> ToolbarButtons();

}  // namespace res
