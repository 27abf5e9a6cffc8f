// Tooltip texts of the toolbar buttons, French and English.
#pragma once

#include <span>

namespace res {

// `french` is the string table entry of the command as stored, with its access letter "&"
// and shortcut text after "\t" (null: no string, so no tooltip in either language);
// `english` is the English tooltip (null: the button has no English text yet).
struct Tooltip {
    int command;
    const char* french;
    const char* english;
};
std::span<const Tooltip> Tooltips();
const Tooltip* FindTooltip(int command);

constexpr const char* kNotImplemented = "Not implemented";

}  // namespace res
