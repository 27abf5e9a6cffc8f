/*
 * Keeps one Interaction for the whole process in a function-local static; the setters change it in
 * place, so a reference obtained from Gesture shows later changes, a reset included, without being
 * fetched again.
 */
#include "app/interaction.h"

namespace vf {
namespace {

Interaction& State() {
    static Interaction interaction;
    return interaction;
}

}  // namespace

const Interaction& Gesture() { return State(); }
void ResetInteraction() { State() = Interaction{}; }

void SetDragPoint(int index) { State().dragPoint = index; }
void SetPointUnderPointer(int index) { State().pointUnderPointer = index; }
void SetInsertMode(bool on) { State().insertMode = on; }

void SetLastClick(int x, int y) {
    State().clicked = true;
    State().clickX = x;
    State().clickY = y;
}

void SetReticulePosition(int x, int y) {
    State().reticuleX = x;
    State().reticuleY = y;
}

}  // namespace vf
