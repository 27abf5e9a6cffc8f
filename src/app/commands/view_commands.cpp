/*
 * Carries out the display commands by changing the session's state and then bringing the menu
 * marks, toolbar buttons and window into line with it. Toggles are driven by a table: one routine
 * finds the command's row, works out the new state and applies whatever that row asks for. The
 * grid choice behaves as a group in which the old choice is released before the new one is held.
 * Switching and resetting act on whichever drawing is active in the store, so their label and
 * button updates depend on when that changes.
 */
#include "app/commands/view_commands.h"

#include <cstdio>

#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/language.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using platform::ToolState;

// One row of the table. A row whose inMenu is false must have a flag reader, because ToggleCommand
// calls it without a null test.
struct Toggle {
    int command;
    bool inMenu;  // the menu's check mark holds the previous state
    // The flag's reader and its owner's writer; null: none.
    bool (*flag)(const Session& s);
    void (*setFlag)(Session& s, bool on);
    // Written at each change and not read back here: the previous state comes from the check mark
    // or the flag.
    const Setting* setting;  // written "1" or "0", null: none
    bool button;             // its toolbar button shows pressed or released
    bool repaint;
    void (*follow)(bool on);  // what else follows the new state, null: nothing
};

void FollowToolbar(bool on) { platform::ShowToolbar(on); }
void FollowStatusBar(bool on) { platform::ShowStatusBar(on); }
void FollowRadialGrid(bool on) { platform::EnableMenuItem(cmd::kRadialGridOrigin, on); }
// The cursor shows the mode: a magnifier while zooming, the cross-hair otherwise.
void FollowZoom(bool on) {
    platform::SetCursor(on ? platform::kCursorMagnifier : platform::kCursorCrossHair);
}

bool ToolbarShown(const Session& s) { return s.frame.toolbarShown; }
bool StatusBarShown(const Session& s) { return s.frame.statusBarShown; }
bool SuppressUseless(const Session& s) { return s.prefs.suppressUseless; }
bool RadialGridShown(const Session& s) { return s.toggles.radialGridShown; }
bool Reticule(const Session& s) { return s.toggles.reticule; }
bool FitMode(const Session& s) { return s.toggles.fitMode; }
bool ZoomMode(const Session& s) { return s.toggles.zoomMode; }

// Rows are filled by position in the order of Toggle's fields. The startup tips row has neither
// reader nor writer, so its state lives in the check mark and in the setting.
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

// An unknown command changes nothing. For a known one the new state is the opposite of the old,
// and it reaches the session before the setting, the button, the follower and the repaint.
void ToggleCommand(Session& s, int command) {
    const Toggle* toggle = nullptr;
    for (const Toggle& t : kToggles) {
        if (t.command == command) toggle = &t;
    }
    if (!toggle) return;
    // Unchecking returns the previous mark, so this one call both reads and clears it. An item
    // that was on is thus already correct, and only a change to on needs the mark set again.
    const bool wasOn = toggle->inMenu ? platform::CheckMenuItem(command, false) : toggle->flag(s);
    const bool on = !wasOn;
    if (toggle->inMenu && on) platform::CheckMenuItem(command, true);
    if (toggle->setFlag) toggle->setFlag(s, on);
    if (toggle->setting) WriteSetting(*toggle->setting, on ? "1" : "0");
    if (toggle->button) {
        platform::SetToolbarState(command, on ? ToolState::EnabledPressed : ToolState::Enabled);
    }
    if (toggle->follow) toggle->follow(on);
    if (toggle->repaint) RequestRepaint(s);
}

// The old choice must be unchecked and released first, since s.toggles.gridChoice is the only
// record of which item that is. Choosing the current grid again also works: it is released and
// then held once more.
void GridCommand(Session& s, int command) {
    platform::CheckMenuItem(s.toggles.gridChoice, false);
    platform::SetToolbarState(s.toggles.gridChoice, ToolState::Enabled);
    SetGridChoice(s, command);
    platform::CheckMenuItem(command, true);
    // Pressed and greyed: the chosen grid cannot be clicked again.
    platform::SetToolbarState(command, ToolState::Pressed);
    RequestRepaint(s);
}

void SwitchDrawingCommand(Session& s) {
    // Read before the change: the new active drawing and both buttons below are derived from it.
    const bool firstWasActive = ActiveDrawingNumber(s.store) == 1;
    s.store.active = firstWasActive ? DrawingId::kSecond : DrawingId::kFirst;
    // Has to follow the switch, so that the label shown is the new drawing's.
    ShowActiveLabel(s);
    platform::SetToolbarState(cmd::kDrawing2,
                              firstWasActive ? ToolState::EnabledPressed : ToolState::Enabled);
    platform::SetToolbarState(cmd::kDrawing1,
                              firstWasActive ? ToolState::Enabled : ToolState::EnabledPressed);
}

// Only the active drawing is emptied and relabelled, but the modified flag, the DAT comment, the
// steps and the snapshots are reset along with it.
void ResetCoordinatesCommand(Session& s) {
    char label[32];
    // Formats the start label in the current language, so drawing 2 becomes "Drawing #2" in
    // English. snprintf keeps the text within the buffer.
    std::snprintf(label, sizeof label, Tr(s, "Tracé #%d", "Drawing #%d"),
                  ActiveDrawingNumber(s.store));
    SetActiveLabel(s, label);
    ClearDrawing(s);
    ShowActiveLabel(s);
    SetModified(s, false);
    RequestRepaint(s);
    SetDatComment(s, "");
    ForgetSteps(s);
    DeleteSnapshots(s);
}

}  // namespace vf
