// The main window's size, close and destruction events.
#include "app/document.h"
#include "app/file_commands.h"
#include "app/frame.h"
#include "app/journal.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/status_bar.h"
#include "app/view_scroll.h"
#include "platform/platform.h"
#include "render/surface.h"
#include "resources/message_ids.h"

namespace vf {

void OnSize(int width, int height) {
    SetClientSize(width, height);
    Resize(WindowSurface(), Frame().clientWidth, Frame().clientHeight);
    UpdateScrollRanges();
    // The toolbar and the status bar lay themselves out in the platform; the parts are ours.
    LayoutStatusBar();
}

void OnClose() {
    if (Doc().modified) {
        const int answer = ShowMessage(msg::kSaveQuestion, std::nullopt, platform::kMbYesNoCancel);
        if (answer == platform::kIdCancel) return;
        // Cancelling the save dialog does not cancel closing; a save that fails does, so
        // that the drawing the user wanted to keep is not lost.
        if (answer == platform::kIdYes && !SaveDatBeforeClosing()) return;
    }
    DeleteSnapshots();
    platform::DestroyMainWindow();
}

// The pens are plain values and the menu belongs to the platform's window, which ends the
// event loop itself when it is destroyed: nothing is left to release here.
void OnDestroy() {}

}  // namespace vf
