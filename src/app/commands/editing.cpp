#include "app/commands/editing.h"

#include "app/commands/journal.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/session.h"
#include "model/view_transform.h"

namespace vf {
namespace {

// The one rule after an edit: a done edit may be journaled, a full drawing says so.
bool Done(EditResult result) {
    if (result == EditResult::kFull) ShowPointLimitMessage();
    return result == EditResult::kDone;
}

}  // namespace

void SetPoint(Session& s, int index, std::int32_t x, std::int32_t y) {
    if (Done(PutPoint(ActiveDrawing(s.store), index, {x, y}))) TakeSnapshot(s);
}

void AppendPoint(Session& s, std::int32_t x, std::int32_t y) {
    if (PushPoint(ActiveDrawing(s.store), {x, y}) == EditResult::kDone) TakeSnapshot(s);
}

void AddClickedPoint(Session& s, std::int32_t x, std::int32_t y) {
    if (x < 0) return;
    Drawing& d = ActiveDrawing(s.store);
    if (d.count >= kMaxPoints) {
        ShowPointLimitMessage();
        return;
    }
    s.store.currentPoint = d.count;
    AppendPoint(s, x, y);
}

bool InsertPointAfter(Session& s, int index, std::int32_t x, std::int32_t y) {
    if (!Done(InsertPoint(ActiveDrawing(s.store), index, {x, y}))) return false;
    s.store.currentPoint = index;
    return true;
}

void DeletePoint(Session& s, int index) {
    if (Done(RemovePoint(ActiveDrawing(s.store), index))) TakeSnapshot(s);
}

std::optional<ModelPoint> IntermediatePoint(const Session& s, int index) {
    return PointBefore(ActiveDrawing(s.store), index);
}

void MirrorHorizontally(Session& s) {
    MirrorY(ActiveDrawing(s.store));
    TakeSnapshot(s);
}

void MirrorDuplicate(Session& s, int percentage) {
    Drawing& d = ActiveDrawing(s.store);
    if (d.count == 0) return;
    if (Done(AppendMirroredCopy(d, percentage))) TakeSnapshot(s);
}

void TranslateDrawing(Session& s, std::int32_t dx, std::int32_t dy) {
    Translate(ActiveDrawing(s.store), dx, dy);
}

void CenterDrawing(Session& s) {
    CenterOnOrigin(ActiveDrawing(s.store), s.view, s.frame.clientHeight);
}

void ClearDrawing(Session& s) { ActiveDrawing(s.store).count = 0; }

}  // namespace vf
