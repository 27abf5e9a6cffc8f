// The state of the pointer gestures between events: the point being dragged, the point
// under the pointer for the point dialog, insert mode and the reticule position.
// Written by the gestures (app/gestures.cpp) through the functions below.
#pragma once

#include "app/session/picture_pick.h"

namespace vf {

struct Session;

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
    PicturePick pick;  // points clicked on the picture for a command (picture_pick.h)
    // A drag with the middle button pans: where it was pressed and the offsets then.
    bool panning = false;
    int panStartX = 0, panStartY = 0;  // window pixels
    int panOffsetX = 0, panOffsetY = 0;
};

void SetDragPoint(Session& s, int index);
void SetPointUnderPointer(Session& s, int index);
void SetInsertMode(Session& s, bool on);
void SetReticulePosition(Session& s, int x, int y);
void SetLastClick(Session& s, int x, int y);

}  // namespace vf
