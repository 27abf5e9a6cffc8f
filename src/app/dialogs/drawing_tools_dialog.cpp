/*
 * Adds straight segments and tangent arcs to the active drawing after its current point. Segment
 * and Arc read their fields, have the geometry computed, insert the points into the store at once
 * and move the current point to the last one, so that pieces chain from one to the next. The
 * drawing is copied at opening: "OK" compares against that copy to decide whether an undo step is
 * needed, and "Cancel" writes it back.
 */
#include "app/dialogs/drawing_tools_dialog.h"

#include <algorithm>
#include <vector>

#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/dialogs/english_texts.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "geometry/drawing_tools.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "resources/drawing_tools_dialog.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using platform::DialogHandle;

// Serves both the segment's orientation and the arc's amplitude, in degrees. These two fields
// start here at each opening, while the other three come from the settings.
constexpr int kStartAngle = 90;

// What the dialog holds while it is open: the drawing as it was, for "Cancel".
struct DrawingToolsDialogState {
    Drawing backup;
};

void Open(const Session& s, DrawingToolsDialogState& state, DialogHandle dialog) {
    // Must be taken before the first piece is added, since the tools write straight into the
    // store.
    state.backup = ActiveDrawing(s.store);
    if (!IsFrench(s)) ShowEnglishTexts(dialog, "Drawing", res::DrawingToolsEnglishTexts());
    platform::SetDlgItemInt(dialog, res::kSegmentLengthEdit,
                            ReadSettingInt(settings::kSegmentLength));
    platform::SetDlgItemInt(dialog, res::kSegmentOrientationEdit, kStartAngle);
    platform::SetDlgItemInt(dialog, res::kArcAmplitudeEdit, kStartAngle);
    platform::SetDlgItemInt(dialog, res::kArcRadiusEdit, ReadSettingInt(settings::kArcRadius));
    platform::SetDlgItemInt(dialog, res::kArcPointsEdit, ReadSettingInt(settings::kArcPoints));
}

// Compares the counts first, then only the points in use; what lies beyond the count in either
// array plays no part. One segment added to 10 points gives 11 against 10, and no point is
// compared.
bool Changed(const Session& s, const DrawingToolsDialogState& state) {
    const Drawing& d = ActiveDrawing(s.store);
    const Drawing& b = state.backup;
    return d.count != b.count ||
           !std::equal(d.points.begin(), d.points.begin() + d.count, b.points.begin());
}

// Holds for 0 to count - 1, so it refuses both the -1 that stands for no current point and any
// index in an empty drawing.
bool IsPoint(const Session& s, int index) {
    return index >= 0 && index < ActiveDrawing(s.store).count;
}

void Segment(Session& s, DialogHandle dialog) {
    const int length = platform::GetDlgItemInt(dialog, res::kSegmentLengthEdit);
    // A zero length would only put a second point on top of the current one, so it is dropped
    // without a message.
    if (length == 0) return;
    const int c = s.store.currentPoint;
    if (!IsPoint(s, c)) {
        ShowMessage(s, msg::kNoCurrentPoint);
        return;
    }
    const int degrees = platform::GetDlgItemInt(dialog, res::kSegmentOrientationEdit);
    const std::optional<ModelPoint> end =
        SegmentEnd(ActiveDrawing(s.store).points[static_cast<std::size_t>(c)], length, degrees);
    if (!end) {
        ShowMessage(s, msg::kToolOutOfRange);
        return;
    }
    if (!ShowOutcome(s, InsertPointAfter(s, c, end->x, end->y))) return;  // a full drawing says so
    // The new point sits right after the old one: from current point 4 it is number 5, and the
    // next segment starts there.
    s.store.currentPoint = c + 1;
    RequestRepaint(s);
}

void Arc(Session& s, DialogHandle dialog) {
    const int c = s.store.currentPoint;
    // The tangent needs the point before the current one.
    if (c < 1) return;
    // With c at least 1 here, this stops an index past the last point before points[c] is read
    // below.
    if (!IsPoint(s, c)) {
        ShowMessage(s, msg::kNoCurrentPoint);
        return;
    }
    ArcRequest request;
    request.amplitude = platform::GetDlgItemInt(dialog, res::kArcAmplitudeEdit);
    request.radius = platform::GetDlgItemInt(dialog, res::kArcRadiusEdit);
    request.points = platform::GetDlgItemInt(dialog, res::kArcPointsEdit);
    const Drawing& d = ActiveDrawing(s.store);
    // The arc is computed in full into this list before anything is inserted, because inserting
    // changes the very drawing that the two starting points are read from.
    std::vector<ModelPoint> points;
    // The whole arc or nothing: it never stops half way at the point limit.
    switch (TangentArc(d.points[static_cast<std::size_t>(c - 1)],
                       d.points[static_cast<std::size_t>(c)], request, kMaxPoints - d.count,
                       points)) {
        case ArcResult::kDone: break;
        // This result and the two below return before the first insertion, so the drawing and the
        // current point stay as they were.
        case ArcResult::kBadRequest: ShowMessage(s, msg::kBadArc); return;
        case ArcResult::kTooMany: ShowPointLimitMessage(); return;
        case ArcResult::kOutOfRange: ShowMessage(s, msg::kToolOutOfRange); return;
    }
    // Follows the last point inserted, so each new one lands behind it and the arc keeps its
    // order. From c = 4, three points become numbers 5, 6 and 7, and it ends at 7.
    int at = c;
    for (const ModelPoint& p : points) {
        if (!ShowOutcome(s, InsertPointAfter(s, at, p.x, p.y))) break;
        ++at;
    }
    // The arc's end is the current point: the next segment or arc leaves from there.
    s.store.currentPoint = at;
    RequestRepaint(s);
}

void Command(Session& s, const DrawingToolsDialogState& state, DialogHandle dialog, int control) {
    switch (control) {
        case res::kDrawSegment: Segment(s, dialog); break;
        case res::kDrawArc: Arc(s, dialog); break;
        case res::kToolsOk:
            SetModified(s, true);
            // All the pieces added here are one undo step.
            if (Changed(s, state)) ShowOutcome(s, TakeSnapshot(s));
            // The typed values are kept even if nothing was drawn with them, and are read while
            // the dialog is still open. "Cancel" leaves the settings alone.
            WriteSettingInt(settings::kSegmentLength,
                            platform::GetDlgItemInt(dialog, res::kSegmentLengthEdit));
            WriteSettingInt(settings::kArcRadius,
                            platform::GetDlgItemInt(dialog, res::kArcRadiusEdit));
            WriteSettingInt(settings::kArcPoints,
                            platform::GetDlgItemInt(dialog, res::kArcPointsEdit));
            platform::EndDialog(dialog, 1);
            break;
        case res::kToolsCancel:
            ActiveDrawing(s.store) = state.backup;
            // The pieces were already shown in the main window, so it has to be redrawn without
            // them.
            RequestRepaint(s);
            platform::EndDialog(dialog, 0);
            break;
        default: break;
    }
}

void Procedure(Session& s, DrawingToolsDialogState& state, DialogHandle dialog,
               const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    if (event.kind == Kind::Open) Open(s, state, dialog);
    if (event.kind == Kind::Command) Command(s, state, dialog, event.control);
    // No close box, and Escape does nothing: "OK" or "Cancel" ends it.
}

}  // namespace

int DrawingToolsDialog(Session& s) {
    DrawingToolsDialogState state;
    // Passes on the value given to EndDialog in Command.
    return platform::RunModalDialog(
        res::DrawingToolsDialog(),
        [&s, &state](DialogHandle dialog, const platform::DialogEvent& event) {
            Procedure(s, state, dialog, event);
        });
}

}  // namespace vf
