// The platform of the command-line program, without Qt: the command line as the window's
// program runs it headless (platform/qt/headless.h), so that a conversion does not pay for
// loading and relocating the Qt libraries. No window, no box, no dialog: boxes answer their
// default button, choosers answer cancelled, settings live in memory for the run, and the
// window, menu and bar calls do nothing. The folders and the language come from the
// environment, read as the Qt platform reads them. Pictures are not decoded here: the
// commands that read them run in the window's program.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/headless/memory_settings.h"
#include "platform/headless/paths.h"
#include "platform/platform.h"
#include "render/surface.h"

namespace platform {

// ---- Main window, menus, bars, scroll bars: there is no window ------------------------------

void SetWindowTitle(std::string_view) {}
void InvalidateClient() {}
void PresentSurface() {}
void PostCloseRequest() {}
void DestroyMainWindow() {}

bool SetMenuItemText(const MenuRef&, std::string_view) { return false; }
bool CheckMenuItem(int, bool) { return false; }
void EnableMenuItem(int, bool) {}

bool CreateToolbar() { return false; }
bool CreateStatusBar() { return false; }
void SetToolbarState(int, ToolState) {}
void ShowToolbar(bool) {}
void ShowStatusBar(bool) {}
void SetStatusParts(const std::vector<int>&) {}
void SetStatusText(int, std::string_view, bool) {}
void SetStatusTipText(int, std::string_view) {}

void SetScrollRange(ScrollBarId, int, int, bool) {}
void SetScrollPos(ScrollBarId, int, bool) {}
std::pair<int, int> GetScrollRange(ScrollBarId) { return {0, 0}; }
int GetScrollPos(ScrollBarId) { return 0; }

// ---- Boxes and choosers ---------------------------------------------------------------------

// The box's first button, which the box makes its default.
int MessageBox(std::string_view, std::string_view, unsigned style) {
    switch (style & 0xF) {
        case kMbYesNo:
        case kMbYesNoCancel: return kIdYes;
        default: return kIdOk;
    }
}
void MessageBeep(unsigned) {}

bool GetOpenFileName(FileDialogRequest&) { return false; }
bool GetSaveFileName(FileDialogRequest&) { return false; }
bool ChooseColour(std::uint32_t&) { return false; }
bool BrowseForFolder(std::string&) { return false; }

// ---- Dialogs: none is shown, so no handle is ever given out -------------------------------

// Answered as its close box would be, without running the procedure.
int RunModalDialog(const DialogTemplate&, const DialogProcedure&) { return kIdCancel; }
void EndDialog(DialogHandle, int) {}
void SetDialogTitle(DialogHandle, std::string_view) {}
void SetDlgItemText(DialogHandle, int, std::string_view) {}
std::string GetDlgItemText(DialogHandle, int) { return {}; }
void SetDlgItemInt(DialogHandle, int, int) {}
int GetDlgItemInt(DialogHandle, int, bool* ok) {
    if (ok) *ok = false;
    return 0;
}
void CheckDlgButton(DialogHandle, int, bool) {}
bool IsDlgButtonChecked(DialogHandle, int) { return false; }
void CheckRadioButton(DialogHandle, int, int, int) {}
void SetDlgItemFocus(DialogHandle, int) {}
void ListBoxReset(DialogHandle, int) {}
int ListBoxAddString(DialogHandle, int, std::string_view) { return -1; }
int ListBoxAddStrings(DialogHandle, int, const std::vector<std::string>&) { return -1; }
int ListBoxGetSelection(DialogHandle, int) { return -1; }
void ListBoxSetSelection(DialogHandle, int, int) {}
void SetDlgScrollRange(DialogHandle, int, int, int) {}
void SetDlgScrollPos(DialogHandle, int, int) {}
vf::Surface& DialogSurface(DialogHandle) {
    static vf::Surface none;
    return none;
}
void InvalidateDialog(DialogHandle) {}
void MoveDialog(DialogHandle, int, int) {}
ScreenRect DialogScreenRect(DialogHandle) { return {}; }
ScreenRect ClientScreenRect() { return {}; }

// ---- Pointer and keyboard: none to ask --------------------------------------------------------

void SetCursor(int) {}
Point GetPointerPos() { return {}; }
void SetPointerPos(int, int) {}
bool IsShiftDown() { return false; }
bool IsCtrlDown() { return false; }
int TrackPopupMenu(const std::vector<PopupItem>&) { return 0; }

// ---- Settings: in memory for the run, the user's own are neither read nor written ---------

bool ReadStoredValue(std::string_view name, std::string& value) {
    return headless::ReadMemoryValue(name, value);
}

void WriteStoredValue(std::string_view name, std::string_view value) {
    headless::WriteMemoryValue(name, value);
}

// ---- System -----------------------------------------------------------------------------------

std::string SystemLanguageName() {
    return headless::LanguageNameOf(
        {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string folder = headless::DataFolderOf(dataHome ? dataHome : "", HomeFolder());
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return headless::CleanPath(home && *home ? home : "/");
}

bool DecodePicture(std::vector<unsigned char>, PictureRows&) { return false; }

}  // namespace platform
