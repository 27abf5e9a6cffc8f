// The state of the pointer gestures between events: the point being dragged, the point
// under the pointer for the point dialog, insert mode and the reticule position.
// Written by the gestures (app/gestures.cpp) through the functions below.
#pragma once

namespace vf {

struct Interaction {
    int dragPoint = -1;          // index in the active drawing, -1: no drag
    int pointUnderPointer = -1;  // for the point dialog
    bool insertMode = false;     // "INS": clicks insert after the current point
    int reticuleX = 0;           // window pixels
    int reticuleY = 0;
    // The last press of the left button in the client area, window pixels: where the
    // accurate tracing looks for the line to trace.
    bool clicked = false;
    int clickX = 0;
    int clickY = 0;
};

const Interaction& Gesture();
void ResetInteraction();

void SetDragPoint(int index);
void SetPointUnderPointer(int index);
void SetInsertMode(bool on);
void SetReticulePosition(int x, int y);
void SetLastClick(int x, int y);

}  // namespace vf
