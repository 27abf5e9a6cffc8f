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

void SetActiveLabel(const std::string& text) {
    constexpr std::size_t kLabelCapacity = 255;
    std::string& label = Main().labels[ActiveDrawingNumber() - 1];
    std::size_t length = std::min(text.size(), kLabelCapacity);
    // Never cut a UTF-8 character in two.
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    label = text.substr(0, length);
}

int TopMargin() { return Main().toolbarShown ? 33 : 1; }
int BottomMargin() { return Main().statusBarShown ? 33 : 1; }

}  // namespace vf
