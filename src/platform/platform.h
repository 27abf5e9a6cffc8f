// The platform seam: every service of the windowing system that the program uses.
//
// Free functions, resolved at link time: src/platform/qt/ links them into the program,
// tests/support/ links a scripted set into the tests. Positions are client-area pixels of
// the main window (x right, y down) unless a function says otherwise. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vf {
struct Surface;
}  // namespace vf

namespace platform {

// ---- Main window -------------------------------------------------------------------------

void SetWindowTitle(std::string_view text);
// Asks for a repaint of the whole client area, background erased to white. Repaints are
// coalesced: several requests before the next paint give one paint.
void InvalidateClient();
// Shows the window surface as it is now, without a paint: marks drawn outside a paint
// (recognition pixels, the cross-hair) become visible at once.
void PresentSurface();
// Close request (as the close box does); the close handling runs from the event loop.
void PostCloseRequest();
// Destroys the main window and ends the event loop with exit code 0.
void DestroyMainWindow();

// ---- Menus (the menu bar is built from resources::MainMenu()) ---------------------------

// A menu entry by command identifier, or by position: in the menu bar (parent -1) or in the
// drop-down menu at bar position `parent`.
struct MenuRef {
    int item = 0;
    bool byPosition = false;
    int parent = -1;
};
// Replaces the text and makes the entry a plain, enabled, unchecked entry. False when there
// is no such entry.
bool SetMenuItemText(const MenuRef& ref, std::string_view text);
// Sets the check mark; returns the previous state, as the toggles rely on.
bool CheckMenuItem(int command, bool checked);
void EnableMenuItem(int command, bool enabled);

// ---- Toolbar and status bar (built from the resource tables) ----------------------------

enum class ToolState {
    Enabled,         // shown released
    EnabledPressed,  // a toggle that is on
    Pressed,         // shown pressed and greyed: cannot be clicked
    Indeterminate,   // greyed
};
// Each returns false when the control could not be made; later calls then do nothing.
bool CreateToolbar();
bool CreateStatusBar();
void SetToolbarState(int command, ToolState state);
void ShowToolbar(bool shown);
void ShowStatusBar(bool shown);
// Right edges of the status bar parts, in pixels from the bar's left edge.
void SetStatusParts(const std::vector<int>& rightEdges);
void SetStatusText(int part, std::string_view text, bool popout = false);
void SetStatusTipText(int part, std::string_view text);

// ---- Main window scroll bars ------------------------------------------------------------

enum ScrollBarId { kHorizontalBar = 0, kVerticalBar = 1 };
// Scroll event codes, as the scroll handlers of the main window and of dialogs receive them.
enum ScrollCode {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
    kTop = 6,
    kBottom = 7,
    kEndScroll = 8,
};
void SetScrollRange(ScrollBarId bar, int minimum, int maximum, bool redraw);
void SetScrollPos(ScrollBarId bar, int position, bool redraw);
std::pair<int, int> GetScrollRange(ScrollBarId bar);
int GetScrollPos(ScrollBarId bar);

// ---- Message boxes and sounds -----------------------------------------------------------

// Style bits and answers, with the values of the message table's callers.
enum : unsigned {
    kMbOk = 0x0,
    kMbOkCancel = 0x1,
    kMbYesNoCancel = 0x3,
    kMbYesNo = 0x4,
    kMbIconHand = 0x10,
    kMbIconQuestion = 0x20,
    kMbIconExclamation = 0x30,
    kMbIconAsterisk = 0x40,
};
enum : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };
// A modal box with no owner window; returns the button pressed (kIdOk ...).
int MessageBox(std::string_view body, std::string_view title, unsigned style);
// A system sound: 0xFFFFFFFF the simple beep, or one of the icon styles above (0 = default).
void MessageBeep(unsigned type);

// ---- File dialogs -----------------------------------------------------------------------

struct FileFilter {
    std::string description;  // "DAT (*.DAT)"
    std::string pattern;      // "*.dat"
};
// The shared description of the file dialogs. `fileName` holds the initial text (a name, a
// pattern such as "*.DAT", or a folder and a pattern) and receives the chosen path;
// `fileTitle` receives the chosen name without folder.
struct FileDialogRequest {
    std::string title;  // empty: the platform's default title
    std::vector<FileFilter> filters;
    std::string fileName;
    std::string fileTitle;
    std::string initialFolder;
    std::string defaultExtension;  // added to a typed name without extension (save)
};
bool GetOpenFileName(FileDialogRequest& request);
bool GetSaveFileName(FileDialogRequest& request);
// Colour chooser opened on `colour` (0x00BBGGRR); false when cancelled.
bool ChooseColour(std::uint32_t& colour);
// Folder chooser; false when cancelled.
bool BrowseForFolder(std::string& folder);

// ---- Modal dialogs from templates -------------------------------------------------------

struct DialogTemplate;  // src/resources/dialog_template.h
struct DialogObject;
using DialogHandle = DialogObject*;

enum class DialogEventKind {
    Open,             // the controls exist; set texts here
    Command,          // button, check box or radio button pressed: control
    ScrollStep,       // a scroll bar of the dialog: control, code (ScrollCode)
    FocusLost,        // an edit lost the keyboard focus: control
    SelectionChange,  // a list box selection changed: control
    DoubleClick,      // a list box line was double-clicked: control
    Paint,            // draw on DialogSurface()
    Close,            // the close box (code kCloseBox) or Escape (code kEscapeKey)
    KeyDown,          // a key of DialogKey in a control flagged kWantKeys: control, code
};
// The keys that a control flagged kWantKeys hands to the procedure instead of acting on
// them itself.
enum DialogKey { kKeySpace = 0x20, kKeyInsert = 0x2D, kKeyDelete = 0x2E };
enum CloseCode { kCloseBox = 0, kEscapeKey = 1 };
struct DialogEvent {
    DialogEventKind kind = DialogEventKind::Open;
    int control = 0;
    int code = 0;
};
using DialogProcedure = std::function<void(DialogHandle, const DialogEvent&)>;

// Runs the dialog modally; returns the value given to EndDialog.
int RunModalDialog(const DialogTemplate& dialog, const DialogProcedure& procedure);
void EndDialog(DialogHandle dialog, int result);
void SetDialogTitle(DialogHandle dialog, std::string_view title);
void SetDlgItemText(DialogHandle dialog, int control, std::string_view text);
std::string GetDlgItemText(DialogHandle dialog, int control);
void SetDlgItemInt(DialogHandle dialog, int control, int value);
// The control's text read as a signed decimal int: leading white space, an optional sign,
// then the digits; whatever follows the digits is ignored ("12abc" and "8 mm" read 12 and 8).
// A text without leading digits ("", "abc", "-"), or a value outside the int range, gives 0
// and *ok false (never a clipped value); else *ok is true.
int GetDlgItemInt(DialogHandle dialog, int control, bool* ok = nullptr);
void CheckDlgButton(DialogHandle dialog, int control, bool checked);
bool IsDlgButtonChecked(DialogHandle dialog, int control);
void CheckRadioButton(DialogHandle dialog, int first, int last, int checked);
void SetDlgItemFocus(DialogHandle dialog, int control);
void ListBoxReset(DialogHandle dialog, int control);
int ListBoxAddString(DialogHandle dialog, int control, std::string_view text);
// Appends all the lines in one go (a list of thousands opens without a stall); returns the
// new number of lines, -1 without such a list box.
int ListBoxAddStrings(DialogHandle dialog, int control, const std::vector<std::string>& lines);
int ListBoxGetSelection(DialogHandle dialog, int control);  // -1 when none
void ListBoxSetSelection(DialogHandle dialog, int control, int index);
void SetDlgScrollRange(DialogHandle dialog, int control, int minimum, int maximum);
void SetDlgScrollPos(DialogHandle dialog, int control, int position);
// The dialog's own pixel surface, the size of its client area, shown behind its controls.
vf::Surface& DialogSurface(DialogHandle dialog);
void InvalidateDialog(DialogHandle dialog);
// Moves the dialog to a position on the screen.
void MoveDialog(DialogHandle dialog, int x, int y);
// A rectangle on the screen in pixels, right and bottom exclusive.
struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// The dialog's outer rectangle (frame included) on the screen.
ScreenRect DialogScreenRect(DialogHandle dialog);
// The main window's client area on the screen; its top-left corner is client pixel (0, 0).
ScreenRect ClientScreenRect();

// ---- Pointer, keyboard, pop-up menu -----------------------------------------------------

// Cursor resource identifiers.
enum CursorId { kCursorCrossHair = 140, kCursorRecognition = 141, kCursorMagnifier = 165 };
void SetCursor(int cursorId);
struct Point {
    int x = 0;
    int y = 0;
};
Point GetPointerPos();             // client coordinates
void SetPointerPos(int x, int y);  // client coordinates; produces a pointer-move event
bool IsShiftDown();
bool IsCtrlDown();
struct PopupItem {
    int id = 0;
    std::string text;
};
// A pop-up menu at the pointer; returns the chosen item's id, 0 when dismissed.
int TrackPopupMenu(const std::vector<PopupItem>& items);

// ---- Settings backend ---------------------------------------------------------------------

// Value names match without regard to case. Read returns false when the value is absent.
bool ReadStoredValue(std::string_view name, std::string& value);
void WriteStoredValue(std::string_view name, std::string_view value);

// ---- System -------------------------------------------------------------------------------

// English name of the user interface language of the system ("French", "English", ...).
std::string SystemLanguageName();
// Per-user data folder of the program (created when missing), without trailing '/'.
std::string UserDataFolder();
// The user's home folder ("/" when the system names none).
std::string HomeFolder();

// A picture whose decoded image would need more bytes than this is refused before it is
// decoded, whatever Begin said: 8 bytes a pixel (16-bit RGBA) for the program's bound of
// pixels.
constexpr std::int64_t kMaxDecodedPictureBytes = std::int64_t{256} << 20;

// Takes a decoded picture row by row, so that no full-size colour copy of it is made beside
// the decoder's own image and what the program keeps.
class PictureRows {
  public:
    // The picture's size, once, before any row: as the file's header announces it, before
    // anything is decoded, when it does. False refuses the picture: no row follows, and the
    // decoder allocates nothing for its pixels.
    virtual bool Begin(int width, int height) = 0;
    // The next row, top first: `width` pixels 0x00BBGGRR, valid during the call only.
    virtual void Row(const std::uint32_t* pixels) = 0;
    // The most bytes the decoder's image may take, also for a picture whose header tells no
    // size or less than it holds (a fuzzing sets it low).
    virtual std::int64_t MaxDecodedBytes() const { return kMaxDecodedPictureBytes; }

  protected:
    ~PictureRows() = default;
};

// Decodes a picture file's bytes, BMP (a DIB file is one), JPEG, GIF or PNG told apart by
// their content, into `rows`: Begin, then every row. The bytes are the decoder's, to let go
// of as soon as it has decoded them. False when the bytes are none of these, not decodable,
// above rows.MaxDecodedBytes(), or refused by Begin; `rows` may have had Begin and some rows
// then.
bool DecodePicture(std::vector<unsigned char> bytes, PictureRows& rows);

}  // namespace platform
