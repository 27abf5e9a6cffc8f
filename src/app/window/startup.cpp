// Start-up of the program and the main window's creation and activation events.
#include <string>

#include "app/commands/file_commands.h"
#include "app/commands/journal.h"
#include "app/commands/view_scroll.h"
#include "app/dialogs/small_dialogs.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "base/c_locale.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "resources/strings.h"
#include "settings/settings_store.h"

namespace vf {

// The language is settled first, because the two drawing labels are picked from it.
void StartUp(Session& s) {
    // The environment only supplies the default for when no language is stored: "1" for French,
    // "2" for anything else.
    const std::string defaultLanguage = EnvironmentLanguage() == Language::kFrench ? "1" : "2";
    SetLanguage(s, LanguageOfSetting(ParseInt(ReadSetting(settings::kLanguage, defaultLanguage))));
    if (s.prefs.language == Language::kFrench) {
        SetLabel(s, 1, "Tracé #1");
        SetLabel(s, 2, "Tracé #2");
    } else {
        SetLabel(s, 1, "Drawing #1");
        SetLabel(s, 2, "Drawing #2");
    }
    platform::SetWindowTitle(res::kProgramTitle);
}

// Sets up the session in stages: grid and view offsets, then the two bars, then the menu and
// toolbar states that show the stored preferences. Failing to create either bar ends the set-up
// early, so whatever must hold even then belongs above the first return.
void OnCreate(Session& s) {
    s.fileDialog.defaultExtension = "bmp";
    SetRadialGridColour(s, ColourFromText(ReadSetting(settings::kRadialGridColour)));
    MakeRadialGridPen(s);  // the pen is made once, here
    const int gridX = ReadSettingInt(settings::kRadialGridX);
    SetRadialGridOrigin(s, gridX, ReadSettingInt(settings::kRadialGridY));
    s.view.offsetY = -1;
    s.view.offsetX = 10;
    DeleteSnapshots(s);

    // The flags are recorded after each creation, so they are right on both early returns: here
    // the toolbar's result, with no status bar yet.
    SetBarsCreated(s, platform::CreateToolbar(), false);
    if (!s.frame.toolbarCreated) {
        ShowMessage(s, msg::kNoToolbar, std::nullopt, 0);
        return;
    }
    // Reached only with a toolbar, hence the fixed true.
    SetBarsCreated(s, true, platform::CreateStatusBar());
    if (!s.frame.statusBarCreated) {
        ShowMessage(s, msg::kNoStatusBar, std::nullopt, 0);
        return;
    }
    SetTipOfTheDay(s, ReadSettingInt(settings::kTips) != 0);
    // Relabelling comes before the check marks and enabled states below, since it would reset them
    // if it ran later.
    RelabelMenus(s);
    platform::CheckMenuItem(cmd::kTipsAtStartup, s.prefs.tipOfTheDay);
    platform::CheckMenuItem(cmd::kShowToolbar, true);
    platform::CheckMenuItem(cmd::kShowStatusBar, true);
    platform::CheckMenuItem(cmd::kDrawingTools, false);
    platform::EnableMenuItem(cmd::kRadialGridOrigin, false);
    ShowRedoState(s);  // relabelling enables every entry
    // Relabelling clears every check mark: put back the ones the menu starts with.
    platform::CheckMenuItem(s.toggles.gridChoice, true);
    SetPointSound(s, PointSoundOfSetting(ReadSettingInt(settings::kSound)));
    SetSuppressUseless(s, ReadSettingInt(settings::kSuppressUseless) != 0);
    // The menu entry and the toolbar button both follow the preference just set, so they start in
    // agreement.
    platform::CheckMenuItem(cmd::kSuppressUseless, s.prefs.suppressUseless);
    platform::SetToolbarState(cmd::kSuppressUseless, s.prefs.suppressUseless
                                                         ? platform::ToolState::EnabledPressed
                                                         : platform::ToolState::Enabled);
    s.view.zoom = 1.0f;
    ShowZoomText(s);
    // Asked once the window is complete; a window without its bars keeps what a crashed
    // run left for a start that gets this far.
    RecoverUnsavedWork(s);
}

// The tip flag is cleared before the dialog opens, so that an activation arriving while it is
// open, or as it closes, does not open a second one.
void OnActivate(Session& s) {
    if (s.prefs.tipOfTheDay) {
        SetTipOfTheDay(s, false);
        TipOfTheDayDialog(s);
        // The flag is false by now, so the check mark comes from the stored setting instead.
        platform::CheckMenuItem(cmd::kTipsAtStartup, ReadSettingInt(settings::kTips) != 0);
    }
    ShowActiveLabel(s);
}

}  // namespace vf
