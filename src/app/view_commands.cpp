#include "app/view_commands.h"

#include <cstdio>

#include "app/app_state.h"
#include "model/drawing_store.h"
#include "model/journal.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using platform::ToolState;

struct Toggle {
    int command;
    bool inMenu;                  // the menu's check mark holds the previous state
    bool MainWindowState::*flag;  // null: none
    const char* setting;          // written "1" or "0", null: none
    bool button;                  // its toolbar button shows pressed or released
    bool repaint;
    void (*follow)(bool on);  // what else follows the new state, null: nothing
};

void FollowToolbar(bool on) {
    platform::ShowToolbar(on);
}
void FollowStatusBar(bool on) {
    platform::ShowStatusBar(on);
}
void FollowRadialGrid(bool on) {
    platform::EnableMenuItem(cmd::kRadialGridOrigin, on);
}
void FollowZoom(bool on) {
    platform::SetCursor(on ? platform::kCursorMagnifier : platform::kCursorCrossHair);
}

using M = MainWindowState;

constexpr Toggle kToggles[] = {
    {cmd::kShowToolbar, true, &M::toolbarShown, nullptr, false, false, FollowToolbar},
    {cmd::kShowStatusBar, true, &M::statusBarShown, nullptr, false, false, FollowStatusBar},
    {cmd::kTipsAtStartup, true, nullptr, "Tips", false, false, nullptr},
    {cmd::kSuppressUseless, true, &M::suppressUseless, "SUPPR", true, false, nullptr},
    {cmd::kRadialGrid, true, &M::radialGridShown, nullptr, true, true, FollowRadialGrid},
    {cmd::kReticule, false, &M::reticule, nullptr, true, true, nullptr},
    {cmd::kZoomBmp, false, &M::fitMode, nullptr, true, true, nullptr},
    {cmd::kZoom, false, &M::zoomMode, nullptr, true, true, FollowZoom},
};

}  // namespace

void ToggleCommand(int command) {
    const Toggle* toggle = nullptr;
    for (const Toggle& t : kToggles) {
        if (t.command == command) toggle = &t;
    }
    if (!toggle) return;
    MainWindowState& m = Main();
    const bool wasOn = toggle->inMenu ? platform::CheckMenuItem(command, false) : m.*toggle->flag;
    const bool on = !wasOn;
    if (toggle->inMenu && on) platform::CheckMenuItem(command, true);
    if (toggle->flag) m.*toggle->flag = on;
    if (toggle->setting) WriteSetting(toggle->setting, on ? "1" : "0");
    if (toggle->button) {
        platform::SetToolbarState(command, on ? ToolState::EnabledPressed : ToolState::Enabled);
    }
    if (toggle->follow) toggle->follow(on);
    if (toggle->repaint) platform::InvalidateClient();
}

void GridCommand(int command) {
    MainWindowState& m = Main();
    platform::CheckMenuItem(m.gridChoice, false);
    platform::SetToolbarState(m.gridChoice, ToolState::Enabled);
    m.gridChoice = command;
    platform::CheckMenuItem(command, true);
    // Pressed and greyed: the chosen grid cannot be clicked again.
    platform::SetToolbarState(command, ToolState::Pressed);
    platform::InvalidateClient();
}

void SwitchDrawingCommand() {
    const bool firstWasActive = ActiveDrawingNumber() == 1;
    Store().active = firstWasActive ? 2 : 1;
    ShowActiveLabel();
    platform::SetToolbarState(cmd::kDrawing2,
                              firstWasActive ? ToolState::EnabledPressed : ToolState::Enabled);
    platform::SetToolbarState(cmd::kDrawing1,
                              firstWasActive ? ToolState::Enabled : ToolState::EnabledPressed);
}

void ResetCoordinatesCommand() {
    MainWindowState& m = Main();
    char label[32];
    std::snprintf(label, sizeof label, Tr("Tracé #%d", "Drawing #%d"), ActiveDrawingNumber());
    SetActiveLabel(label);
    ClearDrawing();
    ShowActiveLabel();
    m.modified = false;
    platform::InvalidateClient();
    m.datComment.clear();
    DeleteSnapshots();
}

}  // namespace vf
