/*
 * Applies point edits and whole-drawing changes to the active drawing and turns the model's edit
 * results into outcomes. Where a step is journaled, the edit comes first and the snapshot second,
 * so a refused edit never reaches the journal. Insertion, translation, centring and clearing take
 * no snapshot here, which leaves that to the caller.
 */
#include "app/commands/editing.h"

#include "app/commands/journal.h"
#include "app/session/frame.h"
#include "app/session/session.h"
#include "model/view_transform.h"

namespace vf {
namespace {

// The one rule after an edit: a done edit is journaled, a full drawing says so, an index
// outside the drawing changes nothing.
Outcome Journaled(Session& s, EditResult result) {
    switch (result) {
        case EditResult::kDone: return TakeSnapshot(s);
        case EditResult::kFull: return Failed(PointLimitNotice());
        case EditResult::kOutOfRange: return Failed();
    }
    return Failed();
}

}  // namespace

Outcome SetPoint(Session& s, int index, std::int32_t x, std::int32_t y) {
    return Journaled(s, PutPoint(ActiveDrawing(s.store), index, {x, y}));
}

Outcome AppendPoint(Session& s, std::int32_t x, std::int32_t y) {
    // Both kinds of refusal become one failure without a notice, which is why this does not go
    // through Journaled.
    if (PushPoint(ActiveDrawing(s.store), {x, y}) != EditResult::kDone) return Failed();
    return TakeSnapshot(s);
}

Outcome AddClickedPoint(Session& s, std::int32_t x, std::int32_t y) {
    if (x < 0) return Failed();
    Drawing& d = ActiveDrawing(s.store);
    // Tested before currentPoint moves, and here because AppendPoint would fail without a notice.
    if (d.count >= kMaxPoints) return Failed(PointLimitNotice());
    // The count before the append is the new point's index: with 5 points, 0 to 4, currentPoint
    // becomes 5.
    s.store.currentPoint = d.count;
    return AppendPoint(s, x, y);
}

Outcome InsertPointAfter(Session& s, int index, std::int32_t x, std::int32_t y) {
    switch (InsertPoint(ActiveDrawing(s.store), index, {x, y})) {
        // currentPoint stays on the point before the new one, so inserting at the front with index
        // -1 leaves it at -1.
        case EditResult::kDone: s.store.currentPoint = index; return {};
        case EditResult::kFull: return Failed(PointLimitNotice());
        case EditResult::kOutOfRange: return Failed();
    }
    return Failed();
}

Outcome DeletePoint(Session& s, int index) {
    return Journaled(s, RemovePoint(ActiveDrawing(s.store), index));
}

std::optional<ModelPoint> IntermediatePoint(const Session& s, int index) {
    return PointBefore(ActiveDrawing(s.store), index);
}

Outcome MirrorHorizontally(Session& s) {
    MirrorY(ActiveDrawing(s.store));
    return TakeSnapshot(s);
}

Outcome MirrorDuplicate(Session& s, int percentage) {
    Drawing& d = ActiveDrawing(s.store);
    if (d.count == 0) return Failed();
    return Journaled(s, AppendMirroredCopy(d, percentage));
}

void TranslateDrawing(Session& s, std::int32_t dx, std::int32_t dy) {
    Translate(ActiveDrawing(s.store), dx, dy);
}

void CenterDrawing(Session& s) {
    CenterOnOrigin(ActiveDrawing(s.store), s.view, s.frame.clientHeight);
}

// Only the count is reset; currentPoint keeps its old value.
void ClearDrawing(Session& s) { ActiveDrawing(s.store).count = 0; }

}  // namespace vf
