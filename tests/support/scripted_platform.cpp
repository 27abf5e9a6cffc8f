/*
 * Stands in for the windowing system with plain memory: the platform calls read and write the one
 * State that Platform() returns. Calls that need a user's answer take it from the front of a queue
 * and fall back to a fixed answer when the queue is empty, so nothing waits for input. Modal
 * dialogs run synchronously on the stack of RunModalDialog, which sends the opening event, hands
 * the dialog to the next script and then closes it. The script's user actions change the in-memory
 * controls and call the dialog procedure, which comes back through the platform calls with a
 * handle that is the ScriptedDialog's address. Reset must run before each test to load the menu
 * and make the data folder.
 */
#include "support/scripted_platform.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "resources/menu.h"

namespace scripted {

// Orders names by their lower-case bytes, so "Son" and "SON" are one key in the store. The bytes
// are taken as unsigned because tolower is undefined for negative values other than EOF.
bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

State& Platform() {
    // Built on first use and then kept for the whole process. Reset assigns into this same object,
    // so a reference to the State itself stays valid, while references to elements inside its
    // containers do not.
    static State state;
    return state;
}

namespace {

// Fills two separate maps from the flat menu list. The first entry of depth 0 gets the key {-1,
// 0}, and the entries of depth 1 after it get {0, 0}, {0, 1} and so on, whatever their kind.
// Deeper entries get no position, but an item of any depth is recorded under its command.
void LoadMenu(State& state) {
    int barPosition = -1;
    int subPosition = 0;
    for (const res::MenuEntry& entry : res::MainMenu()) {
        if (entry.depth == 0) {
            ++barPosition;
            subPosition = 0;
            state.menuPositions[{-1, barPosition}] = entry.text;
        } else if (entry.depth == 1) {
            state.menuPositions[{barPosition, subPosition++}] = entry.text;
        }
        if (entry.kind == res::MenuEntry::Item) {
            state.menuItems[entry.command] = {entry.text, entry.checked, entry.greyed};
        }
    }
}

// The data folder given last, removed when the test program ends: each Reset removes the
// one before, and ctest runs every test in a process of its own. A forked child that ends
// normally leaves its parent's folder alone.
struct LastDataFolder {
    std::string path;
    pid_t owner = 0;
    ~LastDataFolder() {
        if (path.empty() || getpid() != owner) return;
        // The error code overload keeps a failed removal from throwing out of a destructor at
        // program exit.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::string FreshDataFolder() {
    static int serial = 0;
    static LastDataFolder last;
    // The process id keeps test programs that run side by side apart, and the serial number
    // separates the folders of one process. A folder of the same name can remain from an earlier
    // process with a reused id, so it is emptied before being created again.
    auto folder = std::filesystem::temp_directory_path() /
                  ("voliform-test-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    last.path = folder.string();
    last.owner = getpid();
    return folder.string();
}

}  // namespace

void Reset() {
    State& state = Platform();
    // The path has to be copied before the state is overwritten, or the old folder could no longer
    // be found and removed. It is empty on the first call.
    std::string oldFolder = state.dataFolder;
    state = State{};
    if (!oldFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(oldFolder, ignored);
    }
    LoadMenu(state);
    state.dataFolder = FreshDataFolder();
}

const MessageBoxCall& LastMessageBox() {
    // EXPECT_FALSE records a failure but lets the function go on, so there must be something to
    // return when the list is empty. A reference to a real entry holds until the next message box
    // or Reset.
    static const MessageBoxCall none;
    const auto& boxes = Platform().messageBoxes;
    EXPECT_FALSE(boxes.empty()) << "no message box was shown";
    return boxes.empty() ? none : boxes.back();
}

// ---- Scripted dialogs -------------------------------------------------------------------

ControlState& ScriptedDialog::Control(int control) { return controls[control]; }

std::string ScriptedDialog::Text(int control) const {
    auto it = controls.find(control);
    return it == controls.end() ? std::string() : it->second.text;
}

bool ScriptedDialog::Checked(int control) const {
    auto it = controls.find(control);
    return it != controls.end() && it->second.checked;
}

// Changes the control first and sends the event afterwards, so the procedure already reads the new
// state. Like the other actions that send events, it does nothing once the dialog has ended.
void ScriptedDialog::Click(int control) {
    if (ended) return;
    // This reference survives the insertions that controls[...] may make below, because a std::map
    // does not move its elements.
    ControlState& c = controls[control];
    if (c.kind == platform::ControlKind::CheckBox) c.checked = !c.checked;
    if (c.kind == platform::ControlKind::RadioButton) {
        // The radio buttons of one group are the run of radio buttons around this one.
        const auto& list = dialog->controls;
        auto self =
            std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.id == control; });
        if (self != list.end()) {
            auto first = self;
            // Steps back until the current button carries kGroup or the control before it is no
            // radio button. For buttons A1 (kGroup), A2, A3, B1 (kGroup), a click on A3 goes back
            // to A1; the loop below then clears A1 to A3 and stops at B1.
            while (first != list.begin() && !(first->flags & platform::kGroup) &&
                   std::prev(first)->kind == platform::ControlKind::RadioButton) {
                --first;
            }
            for (auto it = first;
                 it != list.end() && it->kind == platform::ControlKind::RadioButton; ++it) {
                // The first button usually carries kGroup itself, so the flag ends the run only on
                // a later button.
                if (it != first && (it->flags & platform::kGroup)) break;
                controls[it->id].checked = false;
            }
        }
        // Set after the loop, which has cleared this button along with its group.
        c.checked = true;
    }
    procedure(reinterpret_cast<platform::DialogHandle>(this),
              {platform::DialogEventKind::Command, control, 0});
}

void ScriptedDialog::SetText(int control, const std::string& text) {
    controls[control].text = text;
}

void ScriptedDialog::Type(int control, const std::string& text) {
    if (ended) return;
    controls[control].text = text;
    procedure(reinterpret_cast<platform::DialogHandle>(this),
              {platform::DialogEventKind::FocusLost, control, 0});
}

// Sends the step without moving the control's position; it is up to the procedure to answer with
// SetDlgScrollPos.
void ScriptedDialog::Scroll(int control, int code) {
    if (ended) return;
    procedure(reinterpret_cast<platform::DialogHandle>(this),
              {platform::DialogEventKind::ScrollStep, control, code});
}

void ScriptedDialog::Select(int control, int index) {
    if (ended) return;
    // The index is stored as given, without the range check of ListBoxSetSelection, so a test
    // should name a line that exists.
    controls[control].selection = index;
    procedure(reinterpret_cast<platform::DialogHandle>(this),
              {platform::DialogEventKind::SelectionChange, control, 0});
}

void ScriptedDialog::DoubleClick(int control, int index) {
    if (ended) return;
    // The selection is in place before the event, and no separate SelectionChange is sent for it.
    controls[control].selection = index;
    procedure(reinterpret_cast<platform::DialogHandle>(this),
              {platform::DialogEventKind::DoubleClick, control, 0});
}

void ScriptedDialog::Key(int control, int key) {
    if (ended) return;
    procedure(reinterpret_cast<platform::DialogHandle>(this),
              {platform::DialogEventKind::KeyDown, control, key});
}

void ScriptedDialog::Paint() {
    if (ended) return;
    // Starts from white so that nothing drawn by an earlier paint shows through.
    vf::Fill(surface, vf::kWhite);
    procedure(reinterpret_cast<platform::DialogHandle>(this),
              {platform::DialogEventKind::Paint, 0, 0});
}

// Asks the procedure to close and does not end the dialog itself: `ended` changes when the
// procedure calls EndDialog, or when RunModalDialog gives up waiting for that.
void ScriptedDialog::Close(int code) {
    if (ended) return;
    procedure(reinterpret_cast<platform::DialogHandle>(this),
              {platform::DialogEventKind::Close, 0, code});
}

}  // namespace scripted

// ---- The seam ---------------------------------------------------------------------------

namespace platform {

using scripted::Platform;

namespace {
// The handle must come from a dialog that is still running. The object is a local of
// RunModalDialog, so a handle kept after that returns points at nothing.
scripted::ScriptedDialog& D(DialogHandle handle) {
    return *reinterpret_cast<scripted::ScriptedDialog*>(handle);
}
}  // namespace

void SetWindowTitle(std::string_view text) { Platform().title = text; }
void InvalidateClient() { ++Platform().invalidations; }
void PresentSurface() { ++Platform().presents; }
void PostCloseRequest() { Platform().closeRequested = true; }
void DestroyMainWindow() { Platform().destroyed = true; }

// Changes the text of an existing entry, found by position or by command, and returns false for an
// unknown one. The two maps are independent: a text set by position does not appear under the
// command, nor the other way round.
bool SetMenuItemText(const MenuRef& ref, std::string_view text) {
    auto& state = Platform();
    if (state.failMenuTexts) return false;
    if (ref.byPosition) {
        auto it = state.menuPositions.find({ref.parent, ref.item});
        if (it == state.menuPositions.end()) return false;
        it->second = text;
        return true;
    }
    auto it = state.menuItems.find(ref.item);
    if (it == state.menuItems.end()) return false;
    // Replaces the whole entry, so the item also loses its check mark and its greyed state; a
    // caller that wants them must set them again after the text.
    it->second = {std::string(text), false, false};
    return true;
}

bool CheckMenuItem(int command, bool checked) {
    // An unknown command gets a new entry here, with an empty text and a previous state of
    // unchecked.
    auto& item = Platform().menuItems[command];
    bool previous = item.checked;
    item.checked = checked;
    return previous;
}

void EnableMenuItem(int command, bool enabled) { Platform().menuItems[command].greyed = !enabled; }

bool CreateToolbar() {
    auto& state = Platform();
    // A test sets failToolbar beforehand to see how the program copes without a toolbar;
    // SetToolbarState then drops what it is given. The status bar works the same way with its
    // parts, texts and tips.
    state.toolbarCreated = !state.failToolbar;
    return state.toolbarCreated;
}

bool CreateStatusBar() {
    auto& state = Platform();
    state.statusBarCreated = !state.failStatusBar;
    return state.statusBarCreated;
}

void SetToolbarState(int command, ToolState toolState) {
    if (Platform().toolbarCreated) Platform().toolStates[command] = toolState;
}
void ShowToolbar(bool shown) { Platform().toolbarShown = shown; }
void ShowStatusBar(bool shown) { Platform().statusBarShown = shown; }
void SetStatusParts(const std::vector<int>& rightEdges) {
    if (Platform().statusBarCreated) Platform().statusParts = rightEdges;
}
void SetStatusText(int part, std::string_view text, bool) {
    if (Platform().statusBarCreated) Platform().statusTexts[part] = text;
}
void SetStatusTipText(int part, std::string_view text) {
    if (Platform().statusBarCreated) Platform().statusTips[part] = text;
}

void SetScrollRange(ScrollBarId bar, int minimum, int maximum, bool) {
    // The bar's id indexes an array of two. The position is left alone here, even outside the new
    // range, unlike the scroll bars in dialogs, which are clamped.
    Platform().scrollRange[bar] = {minimum, maximum};
}
void SetScrollPos(ScrollBarId bar, int position, bool) { Platform().scrollPos[bar] = position; }
std::pair<int, int> GetScrollRange(ScrollBarId bar) { return Platform().scrollRange[bar]; }
int GetScrollPos(ScrollBarId bar) { return Platform().scrollPos[bar]; }

int MessageBox(std::string_view body, std::string_view title, unsigned style) {
    auto& state = Platform();
    int answer;
    if (!state.messageBoxAnswers.empty()) {
        answer = state.messageBoxAnswers.front();
        state.messageBoxAnswers.pop_front();
    } else {
        // The low four bits of the style select the set of buttons. With no queued answer, both
        // Yes/No sets are answered Yes and every other set OK. A queued answer is returned as it
        // is, without a check that the box has such a button.
        const unsigned buttons = style & 0xF;
        answer = buttons == kMbYesNoCancel || buttons == kMbYesNo ? kIdYes : kIdOk;
    }
    state.messageBoxes.push_back({std::string(body), std::string(title), style, answer});
    return answer;
}

void MessageBeep(unsigned type) { Platform().beeps.push_back(type); }

namespace {
bool AnswerFileDialog(FileDialogRequest& request, bool save) {
    auto& state = Platform();
    // Recorded before the answer is written into the request, so a test sees what the program
    // asked for.
    state.fileDialogs.push_back({save, request});
    // An empty queue and a queued nullopt both mean cancelled, but only the second has an entry to
    // remove. The request stays unchanged in either case.
    if (state.fileAnswers.empty() || !state.fileAnswers.front()) {
        if (!state.fileAnswers.empty()) state.fileAnswers.pop_front();
        return false;
    }
    std::string path = *state.fileAnswers.front();
    state.fileAnswers.pop_front();
    std::string title = std::filesystem::path(path).filename().string();
    // Saving as "/tmp/aile" with the default extension "dat" gives "/tmp/aile.dat" and the title
    // "aile.dat", while "/tmp/aile.txt" is kept. The title was taken before the extension was
    // added, so both strings need it.
    if (save && !request.defaultExtension.empty() &&
        std::filesystem::path(path).extension().empty()) {
        path += "." + request.defaultExtension;
        title += "." + request.defaultExtension;
    }
    request.fileName = path;
    request.fileTitle = title;
    return true;
}
}  // namespace

bool GetOpenFileName(FileDialogRequest& request) { return AnswerFileDialog(request, false); }
bool GetSaveFileName(FileDialogRequest& request) { return AnswerFileDialog(request, true); }

bool ChooseColour(std::uint32_t& colour) {
    auto& answers = Platform().colourAnswers;
    if (answers.empty()) return false;
    // Copied, because pop_front destroys the queue's element. On a cancelled or missing answer the
    // caller's colour keeps its value.
    auto answer = answers.front();
    answers.pop_front();
    if (!answer) return false;
    colour = *answer;
    return true;
}

bool BrowseForFolder(std::string& folder) {
    auto& answers = Platform().folderAnswers;
    if (answers.empty()) return false;
    auto answer = answers.front();
    answers.pop_front();
    if (!answer) return false;
    folder = *answer;
    return true;
}

// Runs a dialog from opening to result without an event loop. If the procedure ends the dialog
// during the Open event, the next script stays queued for a later dialog.
int RunModalDialog(const DialogTemplate& dialog, const DialogProcedure& procedure) {
    auto& state = Platform();
    state.dialogsRun.push_back(dialog.id);
    scripted::ScriptedDialog d;
    d.dialog = &dialog;
    d.procedure = procedure;
    d.title = dialog.caption;
    for (const ControlTemplate& c : dialog.controls) {
        // Controls with a negative id cannot be addressed by the calls, and several of them
        // sharing one id would overwrite each other in the map.
        if (c.id < 0) continue;
        auto& control = d.controls[c.id];
        control.kind = c.kind;
        control.text = c.text;
        control.enabled = !(c.flags & kDisabled);
    }
    // Dialog units to pixels as an 8-point font gives them: 4 x 8 dialog units per
    // average character of 6 x 13 pixels.
    vf::Resize(d.surface, dialog.width * 6 / 4, dialog.height * 13 / 8);
    vf::Fill(d.surface, vf::kWhite);
    auto handle = reinterpret_cast<DialogHandle>(&d);
    procedure(handle, {DialogEventKind::Open, 0, 0});
    if (!d.ended && !state.dialogScripts.empty()) {
        // Taken off the queue before it runs: a script may make the program open another dialog,
        // which must find its own script at the front.
        scripted::DialogScript script = std::move(state.dialogScripts.front());
        state.dialogScripts.pop_front();
        script(d);
    }
    if (!d.ended) d.Close();
    // A procedure that ignores the close event would leave the dialog open, so it is ended here
    // with result 0.
    if (!d.ended) {
        d.ended = true;
        d.result = 0;
    }
    // Written at the end, whereas dialogsRun is written at the start. With nested dialogs the
    // inner title therefore comes before the outer one, though their ids are in the opposite
    // order.
    state.dialogTitles.push_back(d.title);
    return d.result;
}

void EndDialog(DialogHandle dialog, int result) {
    // Only marks the dialog: the procedure and the script go on to their own ends, and
    // RunModalDialog returns after that. A second call overwrites the result.
    D(dialog).ended = true;
    D(dialog).result = result;
}
void SetDialogTitle(DialogHandle dialog, std::string_view title) { D(dialog).title = title; }
namespace {

// The dialog's control, or nullptr when its template has none. The real dialogs ignore
// calls on controls that they lack, or that are of another kind, and so do these.
scripted::ControlState* Find(DialogHandle dialog, int control) {
    auto& controls = D(dialog).controls;
    auto it = controls.find(control);
    return it == controls.end() ? nullptr : &it->second;
}

// Returns nullptr for a control of the wrong kind as well as for a missing one, so callers need a
// single test for both.
scripted::ControlState* Find(DialogHandle dialog, int control, bool (*accepts)(ControlKind)) {
    scripted::ControlState* c = Find(dialog, control);
    return c && accepts(c->kind) ? c : nullptr;
}

bool HoldsText(ControlKind kind) {
    return kind != ControlKind::ListBox && kind != ControlKind::HorizontalScrollBar &&
           kind != ControlKind::VerticalScrollBar && kind != ControlKind::Icon;
}
bool Checkable(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}
bool IsListBox(ControlKind kind) { return kind == ControlKind::ListBox; }
bool IsScrollBar(ControlKind kind) {
    return kind == ControlKind::HorizontalScrollBar || kind == ControlKind::VerticalScrollBar;
}

}  // namespace

void SetDlgItemText(DialogHandle dialog, int control, std::string_view text) {
    scripted::ControlState* c = Find(dialog, control, HoldsText);
    if (!c) return;
    // One form of line break, as the Qt controls keep it.
    c->text.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips a carriage return only when a line feed follows: "a\r\nb" is stored as "a\nb", and
        // a lone carriage return stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        c->text += text[i];
    }
}
std::string GetDlgItemText(DialogHandle dialog, int control) {
    const scripted::ControlState* c = Find(dialog, control, HoldsText);
    return c ? c->text : std::string();
}
void SetDlgItemInt(DialogHandle dialog, int control, int value) {
    SetDlgItemText(dialog, control, std::to_string(value));
}
int GetDlgItemInt(DialogHandle dialog, int control, bool* ok) {
    // As the Qt platform reads it: the leading decimal integer, within the int range.
    const std::string text = GetDlgItemText(dialog, control);
    // strtol sets errno on overflow but does not clear it on success, so an old error would make a
    // good number look invalid.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // `end` stays at the start when no digits were read, as with an empty text or a missing
    // control. The int limits matter where long is wider: "2147483648" then converts without an
    // error but is still refused.
    const bool valid = end != text.c_str() && errno == 0 && value >= INT_MIN && value <= INT_MAX;
    if (ok) *ok = valid;
    return valid ? static_cast<int>(value) : 0;
}
void CheckDlgButton(DialogHandle dialog, int control, bool checked) {
    if (scripted::ControlState* c = Find(dialog, control, Checkable)) c->checked = checked;
}
bool IsDlgButtonChecked(DialogHandle dialog, int control) {
    const scripted::ControlState* c = Find(dialog, control, Checkable);
    return c && c->checked;
}
void CheckRadioButton(DialogHandle dialog, int first, int last, int checked) {
    for (auto& [id, c] : D(dialog).controls) {
        // The range is one of ids, not of positions in the template, and it takes in check boxes
        // as well. If `checked` lies outside it, the whole range ends up cleared.
        if (id >= first && id <= last && Checkable(c.kind)) c.checked = (id == checked);
    }
}
void SetDlgItemFocus(DialogHandle dialog, int control) { D(dialog).focus = control; }
void ListBoxReset(DialogHandle dialog, int control) {
    scripted::ControlState* c = Find(dialog, control, IsListBox);
    if (!c) return;
    c->lines.clear();
    c->selection = -1;
}
int ListBoxAddString(DialogHandle dialog, int control, std::string_view text) {
    scripted::ControlState* c = Find(dialog, control, IsListBox);
    if (!c) return -1;
    c->lines.emplace_back(text);
    // Returns the new line's index, whereas ListBoxAddStrings returns the total count: adding two
    // lines to a list of one gives 3.
    return static_cast<int>(c->lines.size()) - 1;
}
int ListBoxAddStrings(DialogHandle dialog, int control, const std::vector<std::string>& lines) {
    scripted::ControlState* c = Find(dialog, control, IsListBox);
    if (!c) return -1;
    c->lines.insert(c->lines.end(), lines.begin(), lines.end());
    return static_cast<int>(c->lines.size());
}
int ListBoxGetSelection(DialogHandle dialog, int control) {
    const scripted::ControlState* c = Find(dialog, control, IsListBox);
    return c ? c->selection : -1;
}
void ListBoxSetSelection(DialogHandle dialog, int control, int index) {
    scripted::ControlState* c = Find(dialog, control, IsListBox);
    if (!c) return;
    // An index out of the lines leaves no selection.
    c->selection = index >= 0 && index < static_cast<int>(c->lines.size()) ? index : -1;
}
void SetDlgScrollRange(DialogHandle dialog, int control, int minimum, int maximum) {
    scripted::ControlState* c = Find(dialog, control, IsScrollBar);
    if (!c) return;
    c->scrollMin = minimum;
    c->scrollMax = maximum;
    // std::clamp needs its lower bound first, so the limits are sorted in case they arrive
    // reversed. A position of 80 becomes 40 when the range shrinks to 0 to 40.
    c->scrollPos = std::clamp(c->scrollPos, std::min(minimum, maximum), std::max(minimum, maximum));
}
void SetDlgScrollPos(DialogHandle dialog, int control, int position) {
    scripted::ControlState* c = Find(dialog, control, IsScrollBar);
    if (!c) return;
    c->scrollPos = std::clamp(position, std::min(c->scrollMin, c->scrollMax),
                              std::max(c->scrollMin, c->scrollMax));
}
vf::Surface& DialogSurface(DialogHandle dialog) { return D(dialog).surface; }
void InvalidateDialog(DialogHandle dialog) { ++D(dialog).invalidations; }
void MoveDialog(DialogHandle dialog, int x, int y) {
    D(dialog).movedX = x;
    D(dialog).movedY = y;
}
ScreenRect DialogScreenRect(DialogHandle dialog) {
    // The dialog lies where it was last moved, at its surface's size.
    const scripted::ScriptedDialog& d = D(dialog);
    return {d.movedX, d.movedY, d.movedX + d.surface.width, d.movedY + d.surface.height};
}
ScreenRect ClientScreenRect() { return Platform().clientScreen; }

void SetCursor(int cursorId) {
    // Keeps the current cursor for simple checks and the full sequence for tests that follow a
    // change and its restoration.
    Platform().cursor = cursorId;
    Platform().cursors.push_back(cursorId);
}
Point GetPointerPos() { return Platform().pointer; }
void SetPointerPos(int x, int y) {
    // Later calls of GetPointerPos return this point, while the list lets a test tell a placement
    // by the program from a position that the test set itself.
    Platform().pointer = {x, y};
    Platform().pointerPlacements.push_back({x, y});
}
bool IsShiftDown() { return Platform().shift; }
bool IsCtrlDown() { return Platform().ctrl; }
int TrackPopupMenu(const std::vector<PopupItem>& items) {
    auto& state = Platform();
    state.popups.push_back(items);
    // The menu is recorded even when no answer is queued; 0 then stands for a menu dismissed
    // without a choice.
    if (state.popupAnswers.empty()) return 0;
    int answer = state.popupAnswers.front();
    state.popupAnswers.pop_front();
    return answer;
}

bool ReadStoredValue(std::string_view name, std::string& value) {
    auto& stored = Platform().stored;
    auto it = stored.find(std::string(name));
    // A missing name leaves the caller's value as it was, so a default put there beforehand
    // survives.
    if (it == stored.end()) return false;
    value = it->second;
    return true;
}

// Names compare without regard to case, so assigning to "SON" while "Son" is stored would change
// the value but keep the old key; erasing first avoids that.
void WriteStoredValue(std::string_view name, std::string_view value) {
    auto& stored = Platform().stored;
    stored.erase(std::string(name));  // the new spelling of the name replaces the old one
    stored[std::string(name)] = value;
}

std::string SystemLanguageName() { return Platform().systemLanguage; }
std::string UserDataFolder() { return Platform().dataFolder; }
std::string HomeFolder() {
    // Read from the real environment rather than from the State, so Reset does not affect it. An
    // unset or empty HOME gives the root folder.
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

bool DecodePicture(std::vector<unsigned char> bytes, PictureRows& rows) {
    auto& decoder = Platform().decoder;
    // Calling an empty std::function would throw, so without a decoder the picture is refused and
    // the rows stay untouched.
    return decoder ? decoder(bytes, rows) : false;
}

}  // namespace platform
