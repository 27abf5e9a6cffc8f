// Start-up of the program and the main window's creation and activation events.
#include <string>

#include "app/document.h"
#include "app/file_commands.h"
#include "app/frame.h"
#include "app/journal.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/paint.h"
#include "app/preferences.h"
#include "app/small_dialogs.h"
#include "app/view_scroll.h"
#include "app/view_toggles.h"
#include "base/c_locale.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "resources/strings.h"
#include "settings/settings_store.h"

namespace vf {

// The language is set before anything else because the choice of start labels below reads it back
// through Prefs().
void StartUp() {
    // Only a system language name of exactly "French" gives "1"; any other name gives "2". The
    // result is passed along as the default for the stored language setting.
    const std::string defaultLanguage = platform::SystemLanguageName() == "French" ? "1" : "2";
    SetLanguage(ParseInt(ReadSetting(settings::kLanguage, defaultLanguage)));
    if (Prefs().language == 1) {
        SetLabel(1, "Tracé #1");
        SetLabel(2, "Tracé #2");
    } else {
        SetLabel(1, "Drawing #1");
        SetLabel(2, "Drawing #2");
    }
    platform::SetWindowTitle(res::kProgramTitle);
}

// Creates the toolbar, then the status bar, and goes on only if both exist. A failure shows a
// message and returns at once, so the menu labels, start settings, zoom text and recovery of
// unsaved work are all skipped.
void OnCreate() {
    SharedFileDialog().defaultExtension = "bmp";
    SetRadialGridColour(ColourFromText(ReadSetting(settings::kRadialGridColour)));
    MakeRadialGridPen();  // the pen is made once, here
    const int gridX = ReadSettingInt(settings::kRadialGridX);
    SetRadialGridOrigin(gridX, ReadSettingInt(settings::kRadialGridY));
    View().offsetY = -1;
    View().offsetX = 10;
    DeleteSnapshots();

    // The status bar is recorded as not created until its own attempt further down.
    SetBarsCreated(platform::CreateToolbar(), false);
    if (!Frame().toolbarCreated) {
        ShowMessage(msg::kNoToolbar, std::nullopt, 0);
        return;
    }
    SetBarsCreated(true, platform::CreateStatusBar());
    if (!Frame().statusBarCreated) {
        ShowMessage(msg::kNoStatusBar, std::nullopt, 0);
        return;
    }
    SetTipOfTheDay(ReadSettingInt(settings::kTips) != 0);
    RelabelMenus();
    platform::CheckMenuItem(cmd::kTipsAtStartup, Prefs().tipOfTheDay);
    platform::CheckMenuItem(cmd::kShowToolbar, true);
    platform::CheckMenuItem(cmd::kShowStatusBar, true);
    platform::CheckMenuItem(cmd::kDrawingTools, false);
    // Greyed at start because the radial grid is hidden; ToggleCommand enables this item when the
    // grid is shown.
    platform::EnableMenuItem(cmd::kRadialGridOrigin, false);
    // Relabelling clears every check mark: put back the ones the menu starts with.
    platform::CheckMenuItem(Toggles().gridChoice, true);
    SetSoundChoice(ReadSettingInt(settings::kSound));
    SetSuppressUseless(ReadSettingInt(settings::kSuppressUseless) != 0);
    // The check mark must agree with the stored setting, since ToggleCommand takes the previous
    // state from the mark and not from the flag.
    platform::CheckMenuItem(cmd::kSuppressUseless, Prefs().suppressUseless);
    platform::SetToolbarState(cmd::kSuppressUseless, Prefs().suppressUseless
                                                         ? platform::ToolState::EnabledPressed
                                                         : platform::ToolState::Enabled);
    View().zoom = 1.0f;
    ShowZoomText();
    // Asked once the window is complete; a window without its bars keeps what a crashed
    // run left for a start that gets this far.
    RecoverUnsavedWork();
}

void OnActivate() {
    if (Prefs().tipOfTheDay) {
        // Cleared before the dialog opens, so that another activation of the window finds the flag
        // off and does not open the tip again.
        SetTipOfTheDay(false);
        TipOfTheDayDialog();
        // The flag was just cleared and can no longer tell the user's choice, so the mark comes
        // from the stored setting.
        platform::CheckMenuItem(cmd::kTipsAtStartup, ReadSettingInt(settings::kTips) != 0);
    }
    ShowActiveLabel();
}

}  // namespace vf
