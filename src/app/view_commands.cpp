/*
 * Carries out the commands that change how the main window displays its drawings. Simple on/off
 * commands are rows of one table, which a single function interprets; grid choice, drawing switch
 * and reset have their own functions because they touch more than one button or clear data. The
 * state itself lives in the toggles, the frame, the preferences and the drawing store, and menu
 * marks and toolbar buttons are brought into line with it here.
 */
#include "app/view_commands.h"

#include <cstdio>

#include "app/document.h"
#include "app/editing.h"
#include "app/frame.h"
#include "app/journal.h"
#include "app/language.h"
#include "app/preferences.h"
#include "app/view_toggles.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using platform::ToolState;

// One row of the toggle table. A row with inMenu false must have a flag reader, because
// ToggleCommand calls it without a null test.
struct Toggle {
    int command;
    bool inMenu;  // the menu's check mark holds the previous state
    // The flag's reader and its owner's writer; null: none.
    bool (*flag)();
    void (*setFlag)(bool on);
    const Setting* setting;  // written "1" or "0", null: none
    bool button;             // its toolbar button shows pressed or released
    bool repaint;
    void (*follow)(bool on);  // what else follows the new state, null: nothing
};

void FollowToolbar(bool on) { platform::ShowToolbar(on); }
void FollowStatusBar(bool on) { platform::ShowStatusBar(on); }
void FollowRadialGrid(bool on) { platform::EnableMenuItem(cmd::kRadialGridOrigin, on); }
// The pointer's shape tells the user whether zoom mode is on.
void FollowZoom(bool on) {
    platform::SetCursor(on ? platform::kCursorMagnifier : platform::kCursorCrossHair);
}

bool ToolbarShown() { return Frame().toolbarShown; }
bool StatusBarShown() { return Frame().statusBarShown; }
bool SuppressUseless() { return Prefs().suppressUseless; }
bool RadialGridShown() { return Toggles().radialGridShown; }
bool Reticule() { return Toggles().reticule; }
bool FitMode() { return Toggles().fitMode; }
bool ZoomMode() { return Toggles().zoomMode; }

// The tips row has neither reader nor writer: its command changes the check mark and the stored
// setting, and leaves the running preference alone.
constexpr Toggle kToggles[] = {
    {cmd::kShowToolbar, true, ToolbarShown, SetToolbarShown, nullptr, false, false, FollowToolbar},
    {cmd::kShowStatusBar, true, StatusBarShown, SetStatusBarShown, nullptr, false, false,
     FollowStatusBar},
    {cmd::kTipsAtStartup, true, nullptr, nullptr, &settings::kTips, false, false, nullptr},
    {cmd::kSuppressUseless, true, SuppressUseless, SetSuppressUseless, &settings::kSuppressUseless,
     true, false, nullptr},
    {cmd::kRadialGrid, true, RadialGridShown, SetRadialGridShown, nullptr, true, true,
     FollowRadialGrid},
    {cmd::kReticule, false, Reticule, SetReticule, nullptr, true, true, nullptr},
    {cmd::kZoomBmp, false, FitMode, SetFitMode, nullptr, true, true, nullptr},
    {cmd::kZoom, false, ZoomMode, SetZoomMode, nullptr, true, true, FollowZoom},
};

}  // namespace

void ToggleCommand(int command) {
    const Toggle* toggle = nullptr;
    for (const Toggle& t : kToggles) {
        if (t.command == command) toggle = &t;
    }
    if (!toggle) return;
    // For a menu toggle this one call both clears the mark and returns what it was, so the mark
    // needs setting again only when the new state is on.
    const bool wasOn = toggle->inMenu ? platform::CheckMenuItem(command, false) : toggle->flag();
    const bool on = !wasOn;
    if (toggle->inMenu && on) platform::CheckMenuItem(command, true);
    // The flag is written before the repaint is requested at the end, so the paint finds the new
    // state.
    if (toggle->setFlag) toggle->setFlag(on);
    if (toggle->setting) WriteSetting(*toggle->setting, on ? "1" : "0");
    if (toggle->button) {
        platform::SetToolbarState(command, on ? ToolState::EnabledPressed : ToolState::Enabled);
    }
    if (toggle->follow) toggle->follow(on);
    if (toggle->repaint) platform::InvalidateClient();
}

void GridCommand(int command) {
    // The old choice must be unmarked and its button released before SetGridChoice overwrites it,
    // as nothing else remembers which one it was. Choosing the current grid again ends with it
    // marked, because the new marks are set last.
    platform::CheckMenuItem(Toggles().gridChoice, false);
    platform::SetToolbarState(Toggles().gridChoice, ToolState::Enabled);
    SetGridChoice(command);
    platform::CheckMenuItem(command, true);
    // Pressed and greyed: the chosen grid cannot be clicked again.
    platform::SetToolbarState(command, ToolState::Pressed);
    platform::InvalidateClient();
}

void SwitchDrawingCommand() {
    // Read before the store changes, since the buttons below depend on the former drawing. With
    // drawing 1 active, the store moves to 2, button 2 is pressed and button 1 released.
    const bool firstWasActive = ActiveDrawingNumber() == 1;
    Store().active = firstWasActive ? 2 : 1;
    ShowActiveLabel();
    platform::SetToolbarState(cmd::kDrawing2,
                              firstWasActive ? ToolState::EnabledPressed : ToolState::Enabled);
    platform::SetToolbarState(cmd::kDrawing1,
                              firstWasActive ? ToolState::Enabled : ToolState::EnabledPressed);
}

void ResetCoordinatesCommand() {
    char label[32];
    // The number is that of the active drawing, so resetting the second one in English labels it
    // "Drawing #2".
    std::snprintf(label, sizeof label, Tr("Tracé #%d", "Drawing #%d"), ActiveDrawingNumber());
    SetActiveLabel(label);
    ClearDrawing();
    ShowActiveLabel();
    SetModified(false);
    platform::InvalidateClient();
    SetDatComment("");
    DeleteSnapshots();
}

}  // namespace vf
