/*
 * Keeps the main window's single state object, shows and shortens the drawing labels held in it,
 * and derives the client area's margins from its bar flags.
 */
#include "app/app_state.h"

#include <algorithm>

#include "model/drawing_store.h"

namespace vf {

MainWindowState& Main() {
    static MainWindowState state;
    return state;
}

void ResetMainWindowState() { Main() = MainWindowState{}; }

void ShowActiveLabel() {
    const std::string& label = Main().labels[ActiveDrawingNumber() - 1];
    platform::SetStatusText(0, label);
    platform::SetWindowTitle(label);
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    std::size_t length = std::min(text.size(), maxBytes);
    // A byte of the form 10xxxxxx continues a character, so the cut moves back to that character's
    // first byte: a two-byte "é" with maxBytes 1 gives an empty text.
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    return text.substr(0, length);
}

void SetActiveLabel(const std::string& text) {
    constexpr std::size_t kLabelCapacity = 255;
    Main().labels[ActiveDrawingNumber() - 1] = Utf8Prefix(text, kLabelCapacity);
}

int TopMargin() { return Main().toolbarShown ? 33 : 1; }
int BottomMargin() { return Main().statusBarShown ? 33 : 1; }

}  // namespace vf
