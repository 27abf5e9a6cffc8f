// The status bar's parts and tips, and the tooltips of the toolbar buttons.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vf {

struct Session;

// Right edges of the six parts for client width `width` (signed 16-bit): W/4, then + W/5,
// + W/5, + W/20, + W/20, + W/10, each term truncated toward zero.
std::array<int, 6> StatusPartEdges(int width);
// Sets the parts from the client width and the tip texts of parts 1, 3 and 5 in the
// interface language.
void LayoutStatusBar(const Session& s);
// Removes every "&" and ends the text before its first tab; at most 79 bytes are kept.
std::string CleanTooltipText(std::string_view text);

}  // namespace vf
