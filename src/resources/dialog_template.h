// Dialog templates: the controls of a modal dialog in dialog units, as data.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class ControlKind {
    Static,         // left-aligned label
    CentredStatic,  // centred label
    BorderLabel,    // label with a sunken border
    Edit,
    Button,
    DefaultButton,
    CheckBox,
    RadioButton,  // `group` starts a new group of radio buttons
    GroupBox,
    ListBox,
    HorizontalScrollBar,  // used as step buttons: left/right arrows send line steps
    VerticalScrollBar,    // up/down arrows send line steps
    Icon,                 // the program's icon
};

enum ControlFlags : unsigned {
    kNoFlags = 0,
    kMultiLine = 1u << 0,
    kCentred = 1u << 1,
    kDisabled = 1u << 2,
    kReadOnly = 1u << 3,
    kGroup = 1u << 4,       // first control of a group (radio buttons)
    kWantReturn = 1u << 5,  // Enter makes a new line in a multi-line edit
    kScrollBoth = 1u << 6,  // a multi-line edit scrolling both ways
    kNumber = 1u << 7,
    kWantKeys = 1u << 8,       // hands the DialogKey keys to the procedure (KeyDown)
    kFixedPitch = 1u << 9,     // a fixed-pitch font, so that columns of text line up
    kFollowBottom = 1u << 10,  // in a resizable dialog: keeps its distance to the bottom edge
    kStretch = 1u << 11,       // in a resizable dialog: grows with it both ways
};

struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int id = -1;  // -1: no identifier
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units
    unsigned flags = kNoFlags;
};

enum DialogFlags : unsigned {
    kDialogNoFlags = 0,
    kNoCloseBox = 1u << 0,
    kResizable = 1u << 1,  // the user may enlarge it; never below its template size
};

struct DialogTemplate {
    int id = 0;
    std::string caption;  // as built (French)
    std::string fontName = "MS Sans Serif";
    int fontSize = 8;
    int width = 0, height = 0;  // dialog units
    unsigned flags = kDialogNoFlags;
    std::vector<ControlTemplate> controls;
};

}  // namespace platform
