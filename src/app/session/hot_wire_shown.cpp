/*
 * Keeps a planned cut in the paint state beside copies of both drawings. Nothing has to cancel it
 * on an edit: each lookup compares the copies with the drawings as they are.
 */
#include "app/session/hot_wire_shown.h"

#include <algorithm>

#include "app/session/paint.h"
#include "app/session/session.h"

namespace vf {
namespace {

// Compares the points in use; what lies beyond count is left over and must not matter. Equal
// counts are checked first, so one length serves both arrays.
bool SameDrawing(const Drawing& a, const Drawing& b) {
    return a.count == b.count &&
           std::equal(a.points.begin(), a.points.begin() + a.count, b.points.begin());
}

}  // namespace

void ShowHotWirePreview(Session& s, const HotWireCut& cut) {
    // Drawings are large fixed arrays: built in place rather than copied through a temporary.
    s.paint.hotWirePreview.emplace();
    s.paint.hotWirePreview->cut = cut;
    s.paint.hotWirePreview->root = DrawingNumber(s.store, 1);
    s.paint.hotWirePreview->tip = DrawingNumber(s.store, 2);
    RequestRepaint(s);
}

bool CloseHotWirePreview(Session& s) {
    if (!s.paint.hotWirePreview) return false;
    s.paint.hotWirePreview.reset();
    RequestRepaint(s);
    return true;
}

// A mismatch hides the cut without dropping it: if the drawings get the same points back, it shows
// again. The pointer leads into the session and ends with the next show or close.
const HotWireCut* ShownHotWireCut(const Session& s) {
    const auto& shown = s.paint.hotWirePreview;
    if (!shown) return nullptr;
    if (!SameDrawing(shown->root, DrawingNumber(s.store, 1)) ||
        !SameDrawing(shown->tip, DrawingNumber(s.store, 2))) {
        return nullptr;
    }
    return &shown->cut;
}

PreviewRect HotWirePreviewRect(int clientWidth, int clientHeight) {
    // The corner is found by subtraction, so an odd size still reaches the edge: width 801 gives w
    // = 400 from x = 401.
    const int w = clientWidth / 2, h = clientHeight / 2;
    return {clientWidth - w, clientHeight - h, w, h};
}

}  // namespace vf
