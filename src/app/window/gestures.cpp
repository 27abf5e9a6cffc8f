// Direct manipulation in the main window: clicks, drags, the pop-up menu, panning, zooming
// with the wheel and the keys.
// Every pointer position is a client pixel, converted to model units before any search.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "app/commands/editing.h"
#include "app/commands/readout.h"
#include "app/commands/view_scroll.h"
#include "app/dialogs/point_dialog.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/hot_wire_shown.h"
#include "app/session/interaction.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/picture_pick.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"

namespace vf {
namespace {

enum PopupChoice { kDeletePoint = 1, kShowCoordinates = 2, kInsertIntermediate = 3 };

void InsertIntermediatePoint(Session& s, int k) {
    // The thinning may take the new point away.
    if (s.prefs.suppressUseless) ShowMessage(s, msg::kSuppressionOn);
    const std::optional<ModelPoint> p = IntermediatePoint(s, k);
    if (p && ShowOutcome(s, InsertPointAfter(s, k - 1, p->x, p->y))) s.store.currentPoint = k;
}

void PointMenu(Session& s, int k) {
    const std::vector<platform::PopupItem> items = {
        {kDeletePoint, Tr(s, "&Supprimer le point", "&Delete the point")},
        {kShowCoordinates, Tr(s, "&Afficher les coordonnées", "&Show coordinates")},
        {kInsertIntermediate,
         Tr(s, "&Insérer un point intermédiaire", "&Insert an intermediate point")},
    };
    switch (platform::TrackPopupMenu(items)) {
        case kDeletePoint:
            SetModified(s, true);
            ShowOutcome(s, DeletePoint(s, k));
            break;
        case kShowCoordinates: PointDialog(s, k); break;
        case kInsertIntermediate: InsertIntermediatePoint(s, k); break;
        default: return;  // dismissed
    }
    RequestRepaint(s);
}

// Away from every point the right click pans a tenth of the scroll range towards the edge
// quarter that was clicked (both ways in a corner).
void Pan(Session& s, int px, int py) {
    ViewTransform& v = s.view;
    const int w = s.frame.clientWidth;
    const int h = s.frame.clientHeight;
    const auto [hMin, hMax] = platform::GetScrollRange(platform::kHorizontalBar);
    const auto [vMin, vMax] = platform::GetScrollRange(platform::kVerticalBar);
    const int dh = (hMax - hMin) / 10;
    const int dv = (vMax - vMin) / 10;
    if (px > (3 * w) / 4) {
        v.horizontalPosition -= dh;
        v.offsetX += dh;
    }
    if (px < w / 4) {
        v.horizontalPosition += dh;
        v.offsetX -= dh;
    }
    if (py > (3 * h) / 4) {
        v.verticalPosition -= dv;
        v.offsetY += dv;
    }
    if (py < h / 4) {
        v.verticalPosition += dv;
        v.offsetY -= dv;
    }
    RequestRepaint(s);
}

void RightRelease(Session& s, int px, int py) {
    if (s.toggles.zoomMode) {
        ZoomOut(s);
        return;
    }
    const ModelPoint m = ModelFromWindow(s.view, px, py);
    const int k = FindNearestPoint(s.store, m.x, m.y);
    SetPointUnderPointer(s, k);
    if (k != -1) {
        PointMenu(s, k);
    } else {
        Pan(s, px, py);
    }
}

struct ArrowStep {
    Key key;
    int dx, dy;                // pointer step in pixels, times 10 with Shift
    int drawingDx, drawingDy;  // Ctrl: drawing step in model units
    int pictureDx, pictureDy;  // Ctrl+Shift: picture offset pair
};
constexpr ArrowStep kArrowSteps[] = {
    {Key::Up, 0, -1, 0, 10, 0, 1},
    {Key::Down, 0, 1, 0, -10, 0, -1},
    {Key::Left, -1, 0, -10, 0, -1, 0},
    {Key::Right, 1, 0, 10, 0, 1, 0},
};

void ArrowKey(Session& s, const ArrowStep& step, platform::Point p) {
    const bool shift = platform::IsShiftDown();
    const bool ctrl = platform::IsCtrlDown();
    if (ctrl && shift) {
        SetPictureOffset(s, s.doc.pictureOffsetX + step.pictureDx,
                         s.doc.pictureOffsetY + step.pictureDy);
        RequestRepaint(s);
    } else if (ctrl) {
        TranslateDrawing(s, step.drawingDx, step.drawingDy);
        RequestRepaint(s);
    } else {
        const int factor = shift ? 10 : 1;
        p.x += step.dx * factor;
        p.y += step.dy * factor;
    }
    // Placed even when it stays: the move event that follows refreshes the readout.
    platform::SetPointerPos(p.x, p.y);
}

// The client pixel that + and - zoom about: the pointer, or the centre when it is outside.
platform::Point ZoomCentre(const Session& s, platform::Point p) {
    const int w = s.frame.clientWidth;
    const int h = s.frame.clientHeight;
    if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) return p;
    return {w / 2, h / 2};
}

// The origin follows the middle-button drag: the model point pressed stays under the
// pointer, to a pixel at zoom 1.
void FollowPan(Session& s, int x, int y) {
    if (PictureHoldsOrigin(s, s.view.zoom)) return;  // the next settling would undo it
    const Interaction& g = s.gesture;
    const double zoom = s.view.zoom;
    // The step from the offset now to the one the drag asks for.
    const auto step = [zoom](int start, int moved, int now) {
        const double target = std::round(start + moved / zoom);
        return static_cast<int>(std::clamp(target - now, double{INT_MIN}, double{INT_MAX}));
    };
    PanBy(s, step(g.panOffsetX, x - g.panStartX, s.view.offsetX),
          step(g.panOffsetY, y - g.panStartY, s.view.offsetY));
}

// A pan goes on from (x, y) with the view as it is now (after a zoom step in the drag).
void StartPan(Session& s, int x, int y) {
    Interaction& g = s.gesture;
    g.panStartX = x;
    g.panStartY = y;
    g.panOffsetX = s.view.offsetX;
    g.panOffsetY = s.view.offsetY;
}

void ZoomStepAt(Session& s, int direction, int x, int y) {
    ZoomAt(s, direction, x, y);
    if (s.gesture.panning) StartPan(s, x, y);
}

}  // namespace

void OnPointerMove(Session& s, int x, int y) {
    if (s.gesture.panning) FollowPan(s, x, y);
    const ModelPoint model = ModelFromWindow(s.view, x, y);
    const int k = FindNearestPoint(s.store, model.x, model.y);
    // Moving over a point with Shift chooses the point after which insert mode inserts.
    if (k != -1 && platform::IsShiftDown()) {
        s.store.currentPoint = k;
        RequestRepaint(s);
    }
    if (GetPixel(s.surface, x, y) == s.prefs.radialGridColour) {
        platform::MessageBeep(platform::kMbIconExclamation);
    }
    ShowReadout(s, model, k);
    if (s.toggles.reticule) {
        SetReticulePosition(s, x, y);
        RequestRepaint(s);
    }
}

void OnLeftDown(Session& s, int x, int y, bool, bool ctrl) {
    SetLastClick(s, x, y);
    if (TakePickPress(s, x, y)) return;
    if (s.toggles.zoomMode || s.gesture.insertMode) return;
    const ModelPoint model = ModelFromWindow(s.view, x, y);
    SetDragPoint(s, FindNearestPoint(s.store, model.x, model.y));
    // Point 0 is never grabbed: a press near it appends, and the release then moves point 0
    // onto the same spot, which closes the outline.
    if (s.gesture.dragPoint <= 0) {
        ShowOutcome(s, AddClickedPoint(s, model.x, model.y));
        SetModified(s, true);
        RequestRepaint(s);
    }
    if (ctrl) {
        const int k = FindNearestPoint(s.store, model.x, model.y);
        if (k != -1) {
            SetPointUnderPointer(s, k);
            PointDialog(s, k);
            RequestRepaint(s);
        }
    }
}

void OnLeftUp(Session& s, int x, int y, bool shift, bool) {
    if (TakePickRelease(s)) return;
    if (s.toggles.zoomMode) {
        ZoomIn(s);
        return;
    }
    const ModelPoint model = ModelFromWindow(s.view, x, y);
    DrawingStore& store = s.store;
    if (s.gesture.insertMode) {
        // Not journaled: the next snapshot holds the inserted points.
        if (ShowOutcome(s, InsertPointAfter(s, store.currentPoint, model.x, model.y))) {
            ++store.currentPoint;
        }
        RequestRepaint(s);
    }
    if (s.gesture.dragPoint != -1) {
        const int drag = s.gesture.dragPoint;
        // The drawing may have changed under a long drag (thinning, a switch of drawing):
        // never write past its end.
        if (drag < ActiveDrawing(store).count) {
            if (shift) {
                ShowOutcome(s, InsertPointAfter(s, drag, model.x, model.y));
            } else {
                ShowOutcome(s, SetPoint(s, drag, model.x, model.y));
            }
            store.currentPoint = drag;
            SetModified(s, true);
        }
        SetDragPoint(s, -1);
        RequestRepaint(s);
    }
    platform::SetCursor(platform::kCursorCrossHair);
}

void OnRightUp(Session& s, int x, int y, bool, bool) { RightRelease(s, x, y); }

void OnMiddleDown(Session& s, int x, int y) {
    s.gesture.panning = true;
    StartPan(s, x, y);
}

void OnMiddleUp(Session& s, int x, int y) {
    if (!s.gesture.panning) return;
    FollowPan(s, x, y);
    s.gesture.panning = false;
}

void OnWheel(Session& s, int x, int y, int notches) {
    for (int k = 0; k < notches; ++k) ZoomStepAt(s, +1, x, y);
    for (int k = 0; k > notches; --k) ZoomStepAt(s, -1, x, y);
}

bool OnKeyDown(Session& s, Key key) {
    const platform::Point p = platform::GetPointerPos();
    for (const ArrowStep& step : kArrowSteps) {
        if (step.key == key) {
            ArrowKey(s, step, p);
            return true;
        }
    }
    switch (key) {
        case Key::Escape:
            SetDragPoint(s, -1);
            CancelPicturePick(s);
            CloseHotWirePreview(s);
            return true;
        case Key::Delete: RightRelease(s, p.x, p.y); return true;
        case Key::Space:
            if (platform::IsCtrlDown()) {
                s.view.offsetX = p.x;
                s.view.offsetY = p.y;
            } else {
                const ModelPoint model = ModelFromWindow(s.view, p.x, p.y);
                ShowOutcome(s, AddClickedPoint(s, model.x, model.y));
            }
            RequestRepaint(s);
            return true;
        case Key::F2:
            ToggleCrossHair(s);
            platform::SetPointerPos(p.x, p.y);
            return true;
        case Key::Plus:
        case Key::Minus: {
            const platform::Point at = ZoomCentre(s, p);
            ZoomStepAt(s, key == Key::Plus ? +1 : -1, at.x, at.y);
            return true;
        }
        default: return false;
    }
}

void OnKeyUp(Session& s, Key key) {
    if (key == Key::Insert) {
        SetInsertMode(s, !s.gesture.insertMode);
        platform::SetStatusText(4, s.gesture.insertMode ? "INS" : "RFP");
        RequestRepaint(s);
    } else if (key == Key::Escape) {
        SetZoomMode(s, false);
        platform::SetToolbarState(cmd::kZoom, platform::ToolState::Enabled);
        platform::SetCursor(platform::kCursorCrossHair);
        RequestRepaint(s);
    }
}

int CursorForClient(const Session& s) {
    return s.toggles.zoomMode ? platform::kCursorMagnifier : platform::kCursorCrossHair;
}

}  // namespace vf
