// Dialog 106: every point of both drawings, one line per index; Insert, Edit and Delete act
// on the active drawing at the selected line.
#include "app/dialogs/coordinates_list.h"

#include <algorithm>

#include "app/commands/editing.h"
#include "app/dialogs/point_dialog.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "base/numeric.h"
#include "geometry/coordinates_list.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "resources/coordinates_dialogs.h"

namespace vf {
namespace {

using platform::DialogHandle;

// The offset of the point dialog from the list's top-left corner, in pixels.
constexpr int kEditOffset = 20;

void Fill(const Session& s, DialogHandle dialog, int selection) {
    platform::ListBoxReset(dialog, res::kCoordinatesLines);
    platform::ListBoxAddStrings(
        dialog, res::kCoordinatesLines,
        ListLines(DrawingNumber(s.store, 1), DrawingNumber(s.store, 2), s.doc.scale));
    platform::ListBoxSetSelection(dialog, res::kCoordinatesLines, selection);
}

// The selected line when it names a point of the active drawing. Lines run up to the longer
// drawing, so a line past the active one's end is refused with a beep.
int SelectedPoint(const Session& s, DialogHandle dialog) {
    const int i = platform::ListBoxGetSelection(dialog, res::kCoordinatesLines);
    if (i < 0) return -1;
    if (i >= ActiveDrawing(s.store).count) {
        platform::MessageBeep(0xFFFFFFFF);
        return -1;
    }
    return i;
}

void Open(const Session& s, DialogHandle dialog) {
    if (!IsFrench(s)) {
        platform::SetDlgItemText(dialog, res::kListHeading, "   Draw  n°1          Draw  n° 2");
        platform::SetDlgItemText(dialog, res::kListEnd, "End");
    }
    if (IsKnown(s.doc.scale)) {
        platform::SetDlgItemText(dialog, res::kListColumns, MillimetreListColumns());
    }
    Fill(s, dialog, 0);
    // The keys belong to the list: the arrows walk the points and Space edits one.
    platform::SetDlgItemFocus(dialog, res::kCoordinatesLines);
}

void Insert(Session& s, DialogHandle dialog) {
    const int i = SelectedPoint(s, dialog);
    if (i < 0) return;
    const ModelPoint p = ActiveDrawing(s.store).points[static_cast<std::size_t>(i)];
    // One unit right and up, stopped at the ends of the range.
    if (!ShowOutcome(s, InsertPointAfter(s, i, AddSaturating(p.x, 1), AddSaturating(p.y, 1)))) {
        return;
    }
    SetModified(s, true);
    Fill(s, dialog, i);
    s.store.currentPoint = i;
    RequestRepaint(s);
}

void Delete(Session& s, DialogHandle dialog) {
    const int i = SelectedPoint(s, dialog);
    if (i < 0) return;
    SetModified(s, true);
    ShowOutcome(s, DeletePoint(s, i));
    const int selection = std::max(i - 1, 0);
    Fill(s, dialog, selection);
    // The main window marks the line that is selected now.
    s.store.currentPoint = selection < ActiveDrawing(s.store).count ? selection : -1;
    RequestRepaint(s);
}

void Edit(Session& s, DialogHandle dialog) {
    const int i = SelectedPoint(s, dialog);
    if (i < 0) return;
    const platform::ScreenRect r = platform::DialogScreenRect(dialog);
    if (PointDialogAt(s, i, r.left + kEditOffset, r.top + kEditOffset) == 1) Fill(s, dialog, i);
    // The point dialog leaves no current point; the line stays selected and marked.
    s.store.currentPoint = i;
    RequestRepaint(s);
}

void End(Session& s, DialogHandle dialog) {
    s.store.currentPoint = -1;
    RequestRepaint(s);
    platform::EndDialog(dialog, 1);
}

void Procedure(Session& s, DialogHandle dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open: Open(s, dialog); break;
        case Kind::SelectionChange:
        case Kind::DoubleClick: {
            const int i = platform::ListBoxGetSelection(dialog, res::kCoordinatesLines);
            if (i < 0) break;
            s.store.currentPoint = i;
            RequestRepaint(s);
            if (event.kind == Kind::DoubleClick) Edit(s, dialog);
            break;
        }
        case Kind::KeyDown:
            if (event.code == platform::kKeyInsert) Insert(s, dialog);
            if (event.code == platform::kKeyDelete) Delete(s, dialog);
            if (event.code == platform::kKeySpace) Edit(s, dialog);
            break;
        case Kind::Command:
            switch (event.control) {
                case res::kListInsert: Insert(s, dialog); break;
                case res::kListDelete: Delete(s, dialog); break;
                case res::kListEdit: Edit(s, dialog); break;
                case res::kListEnd: End(s, dialog); break;
                default: break;
            }
            break;
        case Kind::Close:
            // The close box ends the list as "End" does; Escape does nothing.
            if (event.code == platform::kCloseBox) End(s, dialog);
            break;
        default: break;
    }
}

}  // namespace

int CoordinatesListDialog(Session& s) {
    return platform::RunModalDialog(res::CoordinatesListDialog(),
                                    [&s](DialogHandle dialog, const platform::DialogEvent& event) {
                                        Procedure(s, dialog, event);
                                    });
}

}  // namespace vf
