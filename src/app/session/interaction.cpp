/*
 * Plain writes to the session's gesture state, with no range check on an index and no repaint
 * request.
 */
#include "app/session/interaction.h"

#include "app/session/session.h"

namespace vf {

void SetDragPoint(Session& s, int index) { s.gesture.dragPoint = index; }
void SetPointUnderPointer(Session& s, int index) { s.gesture.pointUnderPointer = index; }
void SetInsertMode(Session& s, bool on) { s.gesture.insertMode = on; }

void SetLastClick(Session& s, int x, int y) {
    // Tells a press at (0, 0) from no press yet.
    s.gesture.clicked = true;
    s.gesture.clickX = x;
    s.gesture.clickY = y;
}

void SetReticulePosition(Session& s, int x, int y) {
    s.gesture.reticuleX = x;
    s.gesture.reticuleY = y;
}

}  // namespace vf
