/*
 * Edits whichever drawing is active by calling the store, then deals with the journal and the
 * notice for a full drawing. A snapshot is taken after the change and, where the store reports a
 * result, only if the edit was done, so a refused edit adds no undo step.
 */
#include "app/editing.h"

#include "app/frame.h"
#include "app/journal.h"
#include "app/messages.h"
#include "model/view_transform.h"

namespace vf {
namespace {

// The one rule after an edit: a done edit may be journaled, a full drawing says so.
bool Done(EditResult result) {
    if (result == EditResult::kFull) ShowPointLimitMessage();
    return result == EditResult::kDone;
}

}  // namespace

void SetPoint(int index, std::int32_t x, std::int32_t y) {
    if (Done(PutPoint(ActiveDrawing(), index, {x, y}))) TakeSnapshot();
}

void AppendPoint(std::int32_t x, std::int32_t y) {
    // Bypasses Done, so a full drawing is refused without a notice. AddClickedPoint shows the
    // notice before it gets here.
    if (PushPoint(ActiveDrawing(), {x, y}) == EditResult::kDone) TakeSnapshot();
}

void AddClickedPoint(std::int32_t x, std::int32_t y) {
    if (x < 0) return;
    Drawing& d = ActiveDrawing();
    if (d.count >= kMaxPoints) {
        ShowPointLimitMessage();
        return;
    }
    // The appended point will take the index count: with four points, 0 to 3, it becomes 4.
    Store().currentPoint = d.count;
    AppendPoint(x, y);
}

bool InsertPointAfter(int index, std::int32_t x, std::int32_t y) {
    if (!Done(InsertPoint(ActiveDrawing(), index, {x, y}))) return false;
    Store().currentPoint = index;
    return true;
}

void DeletePoint(int index) {
    if (Done(RemovePoint(ActiveDrawing(), index))) TakeSnapshot();
}

std::optional<ModelPoint> IntermediatePoint(int index) {
    return PointBefore(ActiveDrawing(), index);
}

void MirrorHorizontally() {
    MirrorY(ActiveDrawing());
    TakeSnapshot();
}

void MirrorDuplicate(int percentage) {
    Drawing& d = ActiveDrawing();
    if (d.count == 0) return;
    if (Done(AppendMirroredCopy(d, percentage))) TakeSnapshot();
}

void TranslateDrawing(std::int32_t dx, std::int32_t dy) { Translate(ActiveDrawing(), dx, dy); }

void CenterDrawing() { CenterOnOrigin(ActiveDrawing(), View(), Frame().clientHeight); }

// Only the count is reset; the old points stay in the array but no longer belong to the drawing.
void ClearDrawing() { ActiveDrawing().count = 0; }

}  // namespace vf
