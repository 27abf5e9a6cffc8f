// The main window's size and close events.
#include "app/commands/file_commands.h"
#include "app/commands/journal.h"
#include "app/commands/view_scroll.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/session.h"
#include "app/window/main_window.h"
#include "app/window/status_bar.h"
#include "platform/platform.h"
#include "render/surface.h"
#include "resources/message_ids.h"

namespace vf {

void OnSize(Session& s, int width, int height) {
    SetClientSize(s, width, height);
    Resize(s.surface, s.frame.clientWidth, s.frame.clientHeight);
    UpdateScrollRanges(s);
    // The toolbar and the status bar lay themselves out in the platform; the parts are ours.
    LayoutStatusBar(s);
}

void OnClose(Session& s) {
    if (s.doc.modified) {
        const int answer =
            ShowMessage(s, msg::kSaveQuestion, std::nullopt, platform::kMbYesNoCancel);
        if (answer == platform::kIdCancel) return;
        // Cancelling the save dialog does not cancel closing; a save that fails does, so
        // that the drawing the user wanted to keep is not lost.
        if (answer == platform::kIdYes && !SaveDatBeforeClosing(s)) return;
    }
    DeleteSnapshots(s);
    platform::DestroyMainWindow();
}

}  // namespace vf
