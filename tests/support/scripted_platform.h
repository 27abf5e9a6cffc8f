// The scripted platform: an implementation of src/platform/platform.h for the tests.
// It records what the system shows and answers message boxes, file dialogs, pop-up menus
// and modal dialogs from queues that a test fills beforehand.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/session/session.h"
#include "platform/platform.h"
#include "render/surface.h"
#include "resources/dialog_template.h"

namespace scripted {

struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

struct MenuItemState {
    std::string text;
    bool checked = false;
    bool greyed = false;
};

struct MessageBoxCall {
    std::string body;
    std::string title;
    unsigned style = 0;
    int answer = 0;
};

struct FileDialogCall {
    bool save = false;
    platform::FileDialogRequest request;  // as the system passed it
};

// A dialog run by RunModalDialog, with in-memory controls.
struct ControlState {
    platform::ControlKind kind = platform::ControlKind::Static;
    std::string text;
    bool checked = false;
    bool enabled = true;
    std::vector<std::string> lines;  // list boxes
    int selection = -1;
    int scrollMin = 0, scrollMax = 100, scrollPos = 0;  // a new scroll bar's range, as on Qt
};

struct ScriptedDialog {
    const platform::DialogTemplate* dialog = nullptr;
    platform::DialogProcedure procedure;
    std::string title;
    std::map<int, ControlState> controls;
    vf::Surface surface;
    bool ended = false;
    int result = 0;
    int invalidations = 0;
    int focus = -1;
    int movedX = 0, movedY = 0;

    // User actions: each sends the event the real dialog would send.
    void Click(int control);  // buttons, check boxes (toggled first), radio buttons
    void Type(int control, const std::string& text);     // sets the text, then focus lost
    void SetText(int control, const std::string& text);  // sets the text, no event
    void Scroll(int control, int code);
    void Select(int control, int index);
    void DoubleClick(int control, int index);
    void Key(int control, int key);  // a platform::DialogKey in a control flagged kWantKeys
    void Paint();
    void Close(int code = platform::kCloseBox);  // the close box, or kEscapeKey

    std::string Text(int control) const;
    // The dialog behind a handle that RunModalDialog gave its procedure.
    static ScriptedDialog& Of(platform::DialogHandle handle) {
        return *reinterpret_cast<ScriptedDialog*>(handle);
    }
    bool Checked(int control) const;
    ControlState& Control(int control);
};

// What a test does with a dialog once it is open (after the opening event).
using DialogScript = std::function<void(ScriptedDialog&)>;

struct State {
    std::string title;
    int invalidations = 0;
    int presents = 0;
    bool closeRequested = false;
    bool destroyed = false;

    std::map<int, MenuItemState> menuItems;                    // by command
    std::map<std::pair<int, int>, std::string> menuPositions;  // (parent, position) -> text
    bool failMenuTexts = false;                                // SetMenuItemText refuses

    bool failToolbar = false;
    bool failStatusBar = false;
    bool toolbarCreated = false;
    bool statusBarCreated = false;
    bool toolbarShown = true;
    bool statusBarShown = true;
    std::map<int, platform::ToolState> toolStates;
    std::vector<int> statusParts;
    std::map<int, std::string> statusTexts;
    std::map<int, std::string> statusTips;

    // Where the main window's client area lies on the screen.
    platform::ScreenRect clientScreen{100, 50, 900, 650};

    std::pair<int, int> scrollRange[2] = {{0, 100}, {0, 100}};
    int scrollPos[2] = {0, 0};

    std::vector<MessageBoxCall> messageBoxes;
    std::deque<int> messageBoxAnswers;  // empty: OK (or Yes for a Yes/No/Cancel box)
    std::vector<unsigned> beeps;

    std::vector<FileDialogCall> fileDialogs;
    std::deque<std::optional<std::string>> fileAnswers;  // a path, or nullopt: cancelled
    std::deque<std::optional<std::uint32_t>> colourAnswers;
    std::deque<std::optional<std::string>> folderAnswers;

    std::deque<DialogScript> dialogScripts;  // empty: the dialog is closed at once
    std::vector<int> dialogsRun;             // template ids, in order
    std::vector<std::string> dialogTitles;   // title when each dialog ended

    int cursor = 0;
    std::vector<int> cursors;
    platform::Point pointer;
    std::vector<platform::Point> pointerPlacements;
    bool shift = false;
    bool ctrl = false;
    std::vector<std::vector<platform::PopupItem>> popups;
    std::deque<int> popupAnswers;  // empty: dismissed (0)

    std::map<std::string, std::string, CaseInsensitiveLess> stored;
    std::string systemLanguage = "English";
    std::string dataFolder;  // a fresh temporary folder per test
    // DecodePicture: the test's decoder of a file's bytes; none refuses every picture.
    std::function<bool(const std::vector<unsigned char>&, platform::PictureRows&)> decoder;
};

State& Platform();
// A fresh scripted platform: empty store, the built menu, a new temporary data folder.
void Reset();

// The last message box shown; fails the test when none was.
const MessageBoxCall& LastMessageBox();

}  // namespace scripted

// Base fixture of the logic tests: a fresh scripted platform and one program session.
class ProgramTest : public ::testing::Test {
  protected:
    vf::Session session;

    void SetUp() override { ResetProgram(); }
    // A fresh scripted platform and a fresh session in place of the test's one.
    void ResetProgram() {
        scripted::Reset();
        session = vf::Session{};
    }
};
