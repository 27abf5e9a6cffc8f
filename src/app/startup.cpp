// Start-up of the program and the main window's creation and activation events.
#include <string>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "model/drawing_store.h"
#include "model/journal.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "resources/strings.h"
#include "settings/dialogs.h"
#include "settings/settings_store.h"

namespace vf {

void StartUp() {
    MainWindowState& m = Main();
    const std::string defaultLanguage = platform::SystemLanguageName() == "French" ? "1" : "2";
    m.language = ParseInt(ReadSetting("Langue", defaultLanguage));
    if (m.language == 1) {
        m.labels[0] = "Tracé #1";
        m.labels[1] = "Tracé #2";
    } else {
        m.labels[0] = "Drawing #1";
        m.labels[1] = "Drawing #2";
    }
    platform::SetWindowTitle(res::kProgramTitle);
}

void OnCreate() {
    MainWindowState& m = Main();
    m.fileDialog.defaultExtension = "bmp";
    m.radialGridColour = ColourFromText(ReadSetting("Couleur_GR", "11711154"));
    m.radialGridPenColour = m.radialGridColour;  // the pen is made once, here
    m.radialGridX = ReadSettingInt("X_Grille", 20);
    m.radialGridY = ReadSettingInt("Y_Grille", 150);
    View().offsetY = -1;
    View().offsetX = 10;
    DeleteSnapshots();

    m.toolbarCreated = platform::CreateToolbar();
    if (!m.toolbarCreated) {
        ShowMessage(11, std::nullopt, 0);
        return;
    }
    m.statusBarCreated = platform::CreateStatusBar();
    if (!m.statusBarCreated) {
        ShowMessage(10, std::nullopt, 0);
        return;
    }
    m.tipOfTheDay = ReadSettingInt("Tips", 1) != 0;
    RelabelMenus();
    platform::CheckMenuItem(cmd::kTipsAtStartup, m.tipOfTheDay);
    platform::CheckMenuItem(cmd::kShowToolbar, true);
    platform::CheckMenuItem(cmd::kShowStatusBar, true);
    platform::CheckMenuItem(cmd::kDrawingTools, false);
    platform::EnableMenuItem(cmd::kRadialGridOrigin, false);
    // Relabelling clears every check mark: put back the ones the menu starts with.
    platform::CheckMenuItem(m.gridChoice, true);
    m.soundChoice = ReadSettingInt("SON", 1);
    m.suppressUseless = ReadSettingInt("SUPPR", 1) != 0;
    platform::CheckMenuItem(cmd::kSuppressUseless, m.suppressUseless);
    platform::SetToolbarState(cmd::kSuppressUseless, m.suppressUseless
                                                         ? platform::ToolState::EnabledPressed
                                                         : platform::ToolState::Enabled);
    View().zoom = 1.0f;
    ShowZoomText();
}

void OnActivate() {
    MainWindowState& m = Main();
    if (m.tipOfTheDay) {
        m.tipOfTheDay = false;
        TipOfTheDayDialog();
        platform::CheckMenuItem(cmd::kTipsAtStartup, ReadSettingInt("Tips", 1) != 0);
    }
    ShowActiveLabel();
}

}  // namespace vf
