// Dialog 107: one point's coordinates, stepped with the scroll bars or typed, live in the
// main window; "OK" journals the point, "CANCEL" puts it back.
#include "app/dialogs/point_dialog.h"

#include <optional>

#include "app/commands/journal.h"
#include "app/dialogs/step_bars.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "base/numeric.h"
#include "geometry/coordinates_list.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "resources/coordinates_dialogs.h"
#include "resources/message_ids.h"

namespace vf {
namespace {

using platform::DialogHandle;

// What the dialog holds while it is open.
struct PointDialogState {
    int index = 0;
    ModelPoint saved;
    std::optional<platform::Point> requested;  // screen position of the top-left corner
};

ModelPoint& EditedPoint(Session& s, const PointDialogState& state) {
    return ActiveDrawing(s.store).points[static_cast<std::size_t>(state.index)];
}

void FillPointFields(Session& s, const PointDialogState& state, DialogHandle dialog) {
    const ModelPoint p = EditedPoint(s, state);
    platform::SetDlgItemText(dialog, res::kPointXEdit, CoordinateText(p.x, s.doc.scale));
    platform::SetDlgItemText(dialog, res::kPointYEdit, CoordinateText(p.y, s.doc.scale));
}

// Beside the point, towards the middle of the main window's client area.
void Place(Session& s, const PointDialogState& state, DialogHandle dialog) {
    const platform::ScreenRect self = platform::DialogScreenRect(dialog);
    int left = self.left;
    int top = self.top;
    if (state.requested) {
        left = state.requested->x;
        top = state.requested->y;
    } else {
        const platform::ScreenRect client = platform::ClientScreenRect();
        const ModelPoint p = EditedPoint(s, state);
        const WindowPoint w = WindowFromModel(s.view, p.x, p.y);
        const int width = self.right - self.left;
        const int height = self.bottom - self.top;
        left = w.x < (client.right - client.left) / 2 ? client.left + w.x + 15
                                                      : client.left + w.x - 10 - width;
        top = w.y < (client.bottom - client.top) / 2 ? client.top + w.y + 5
                                                     : client.top + w.y - 5 - height;
    }
    platform::MoveDialog(dialog, left, top);
}

void Open(Session& s, PointDialogState& state, DialogHandle dialog) {
    state.saved = EditedPoint(s, state);
    Place(s, state, dialog);
    ShowStepBars(dialog, {res::kPointVerticalSteps, res::kPointHorizontalSteps});
    if (IsKnown(s.doc.scale)) platform::SetDialogTitle(dialog, Tr(s, "X, Y en mm", "X, Y in mm"));
    FillPointFields(s, state, dialog);
    s.store.currentPoint = state.index;
    RequestRepaint(s);
    platform::SetDlgItemFocus(dialog, res::kPointXEdit);
}

// A field's coordinate: the point's own while the field shows it as it was filled, so that
// millimetres shown rounded do not move a point that was not edited.
std::optional<std::int32_t> FieldCoordinate(const Session& s, const std::string& text,
                                            std::int32_t current) {
    if (text == CoordinateText(current, s.doc.scale)) return current;
    return CoordinateFromText(text, s.doc.scale);
}

// The typed coordinates become the point; a value out of range is refused with a message
// and the fields show the point as it stays.
bool TakeFields(Session& s, const PointDialogState& state, DialogHandle dialog) {
    const std::string xText = platform::GetDlgItemText(dialog, res::kPointXEdit);
    const std::string yText = platform::GetDlgItemText(dialog, res::kPointYEdit);
    const ModelPoint current = EditedPoint(s, state);
    const std::optional<std::int32_t> x = FieldCoordinate(s, xText, current.x);
    const std::optional<std::int32_t> y = FieldCoordinate(s, yText, current.y);
    if (!x || !y) {
        ShowMessage(s, msg::kCoordinateOutOfRange, !x ? xText : yText);
        FillPointFields(s, state, dialog);
        return false;
    }
    EditedPoint(s, state) = {*x, *y};
    RequestRepaint(s);
    return true;
}

void Step(Session& s, const PointDialogState& state, DialogHandle dialog, int bar, int code) {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    const bool horizontal = bar == res::kPointHorizontalSteps;
    switch (code) {
        case platform::kLineUp: (horizontal ? dx : dy) = horizontal ? -1 : 1; break;
        case platform::kLineDown: (horizontal ? dx : dy) = horizontal ? 1 : -1; break;
        case platform::kPageUp: (horizontal ? dx : dy) = horizontal ? -1000 : 1000; break;
        case platform::kPageDown: (horizontal ? dx : dy) = horizontal ? 1000 : -1000; break;
        // The thumb and the end of a step change nothing; the point stays marked.
        default: return;
    }
    ModelPoint& p = EditedPoint(s, state);
    // A step stops at the ends of the coordinate range.
    p = {AddSaturating(p.x, dx), AddSaturating(p.y, dy)};
    FillPointFields(s, state, dialog);
    RequestRepaint(s);
}

void Command(Session& s, const PointDialogState& state, DialogHandle dialog, int control) {
    switch (control) {
        case res::kPointOk:
            if (!TakeFields(s, state, dialog)) return;
            SetModified(s, true);
            ShowOutcome(s, TakeSnapshot(s));
            s.store.currentPoint = -1;
            platform::EndDialog(dialog, 1);
            break;
        case res::kPointCancel:
            EditedPoint(s, state) = state.saved;
            s.store.currentPoint = -1;
            RequestRepaint(s);
            platform::EndDialog(dialog, 0);
            break;
        default: break;
    }
}

void Procedure(Session& s, PointDialogState& state, DialogHandle dialog,
               const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open: Open(s, state, dialog); break;
        case Kind::ScrollStep: Step(s, state, dialog, event.control, event.code); break;
        case Kind::FocusLost:
            if (event.control == res::kPointXEdit || event.control == res::kPointYEdit)
                TakeFields(s, state, dialog);
            break;
        case Kind::Command: Command(s, state, dialog, event.control); break;
        default: break;  // no close box, and Escape does nothing: OK or CANCEL ends it
    }
}

int Run(Session& s, int index, std::optional<platform::Point> requested) {
    if (index < 0 || index >= ActiveDrawing(s.store).count) return 0;
    PointDialogState state{index, {}, requested};
    return platform::RunModalDialog(
        res::PointDialog(), [&s, &state](DialogHandle dialog, const platform::DialogEvent& event) {
            Procedure(s, state, dialog, event);
        });
}

}  // namespace

int PointDialog(Session& s, int index) { return Run(s, index, std::nullopt); }

int PointDialogAt(Session& s, int index, int screenX, int screenY) {
    return Run(s, index, platform::Point{screenX, screenY});
}

}  // namespace vf
