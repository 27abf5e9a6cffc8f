// Direct manipulation in the main window: clicks, drags, the pop-up menu, panning, the keys.
// Every pointer position is a client pixel, converted to model units before any search.
#include <vector>

#include "app/document.h"
#include "app/editing.h"
#include "app/frame.h"
#include "app/interaction.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/point_dialog.h"
#include "app/preferences.h"
#include "app/readout.h"
#include "app/view_scroll.h"
#include "app/view_toggles.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"

namespace vf {
namespace {

enum PopupChoice { kDeletePoint = 1, kShowCoordinates = 2, kInsertIntermediate = 3 };

void InsertIntermediatePoint(int k) {
    // The thinning may take the new point away.
    if (Prefs().suppressUseless) ShowMessage(msg::kSuppressionOn);
    const std::optional<ModelPoint> p = IntermediatePoint(k);
    if (p && InsertPointAfter(k - 1, p->x, p->y)) Store().currentPoint = k;
}

void PointMenu(int k) {
    const std::vector<platform::PopupItem> items = {
        {kDeletePoint, Tr("&Supprimer le point", "&Delete the point")},
        {kShowCoordinates, Tr("&Afficher les coordonnées", "&Show coordinates")},
        {kInsertIntermediate,
         Tr("&Insérer un point intermédiaire", "&Insert an intermediate point")},
    };
    switch (platform::TrackPopupMenu(items)) {
        case kDeletePoint:
            SetModified(true);
            DeletePoint(k);
            break;
        case kShowCoordinates: PointDialog(k); break;
        case kInsertIntermediate: InsertIntermediatePoint(k); break;
        default: return;  // dismissed
    }
    platform::InvalidateClient();
}

// Away from every point the right click pans a tenth of the scroll range towards the edge
// quarter that was clicked (both ways in a corner).
void Pan(int px, int py) {
    ViewTransform& v = View();
    const int w = Frame().clientWidth;
    const int h = Frame().clientHeight;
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
    platform::InvalidateClient();
}

void RightRelease(int px, int py) {
    if (Toggles().zoomMode) {
        ZoomOut();
        return;
    }
    const ModelPoint m = ModelFromWindow(px, py);
    const int k = FindNearestPoint(m.x, m.y);
    SetPointUnderPointer(k);
    if (k != -1) {
        PointMenu(k);
    } else {
        Pan(px, py);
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

void ArrowKey(const ArrowStep& step, platform::Point p) {
    const bool shift = platform::IsShiftDown();
    const bool ctrl = platform::IsCtrlDown();
    if (ctrl && shift) {
        SetPictureOffset(Doc().pictureOffsetX + step.pictureDx,
                         Doc().pictureOffsetY + step.pictureDy);
        platform::InvalidateClient();
    } else if (ctrl) {
        TranslateDrawing(step.drawingDx, step.drawingDy);
        platform::InvalidateClient();
    } else {
        const int factor = shift ? 10 : 1;
        p.x += step.dx * factor;
        p.y += step.dy * factor;
    }
    // Placed even when it stays: the move event that follows refreshes the readout.
    platform::SetPointerPos(p.x, p.y);
}

}  // namespace

void OnPointerMove(int x, int y) {
    const ModelPoint model = ModelFromWindow(x, y);
    const int k = FindNearestPoint(model.x, model.y);
    // Moving over a point with Shift chooses the point after which insert mode inserts.
    if (k != -1 && platform::IsShiftDown()) {
        Store().currentPoint = k;
        platform::InvalidateClient();
    }
    if (GetPixel(WindowSurface(), x, y) == Prefs().radialGridColour) {
        platform::MessageBeep(platform::kMbIconExclamation);
    }
    ShowReadout(model, k);
    if (Toggles().reticule) {
        SetReticulePosition(x, y);
        platform::InvalidateClient();
    }
}

void OnLeftDown(int x, int y, bool, bool ctrl) {
    SetLastClick(x, y);
    if (Toggles().zoomMode || Gesture().insertMode) return;
    const ModelPoint model = ModelFromWindow(x, y);
    SetDragPoint(FindNearestPoint(model.x, model.y));
    // Point 0 is never grabbed: a press near it appends, and the release then moves point 0
    // onto the same spot, which closes the outline.
    if (Gesture().dragPoint <= 0) {
        AddClickedPoint(model.x, model.y);
        SetModified(true);
        platform::InvalidateClient();
    }
    if (ctrl) {
        const int k = FindNearestPoint(model.x, model.y);
        if (k != -1) {
            SetPointUnderPointer(k);
            PointDialog(k);
            platform::InvalidateClient();
        }
    }
}

void OnLeftUp(int x, int y, bool shift, bool) {
    if (Toggles().zoomMode) {
        ZoomIn();
        return;
    }
    const ModelPoint model = ModelFromWindow(x, y);
    DrawingStore& store = Store();
    if (Gesture().insertMode) {
        // Not journaled: the next snapshot holds the inserted points.
        if (InsertPointAfter(store.currentPoint, model.x, model.y)) ++store.currentPoint;
        platform::InvalidateClient();
    }
    if (Gesture().dragPoint != -1) {
        const int drag = Gesture().dragPoint;
        // The drawing may have changed under a long drag (thinning, a switch of drawing):
        // never write past its end.
        if (drag < ActiveDrawing().count) {
            if (shift) {
                InsertPointAfter(drag, model.x, model.y);
            } else {
                SetPoint(drag, model.x, model.y);
            }
            store.currentPoint = drag;
            SetModified(true);
        }
        SetDragPoint(-1);
        platform::InvalidateClient();
    }
    platform::SetCursor(platform::kCursorCrossHair);
}

void OnRightUp(int x, int y, bool, bool) { RightRelease(x, y); }

bool OnKeyDown(Key key) {
    const platform::Point p = platform::GetPointerPos();
    for (const ArrowStep& step : kArrowSteps) {
        if (step.key == key) {
            ArrowKey(step, p);
            return true;
        }
    }
    switch (key) {
        case Key::Escape: SetDragPoint(-1); return true;
        case Key::Delete: RightRelease(p.x, p.y); return true;
        case Key::Space:
            if (platform::IsCtrlDown()) {
                View().offsetX = p.x;
                View().offsetY = p.y;
            } else {
                const ModelPoint model = ModelFromWindow(p.x, p.y);
                AddClickedPoint(model.x, model.y);
            }
            platform::InvalidateClient();
            return true;
        case Key::F2:
            ToggleCrossHair();
            platform::SetPointerPos(p.x, p.y);
            return true;
        default: return false;
    }
}

void OnKeyUp(Key key) {
    if (key == Key::Insert) {
        SetInsertMode(!Gesture().insertMode);
        platform::SetStatusText(4, Gesture().insertMode ? "INS" : "RFP");
        platform::InvalidateClient();
    } else if (key == Key::Escape) {
        SetZoomMode(false);
        platform::SetToolbarState(cmd::kZoom, platform::ToolState::Enabled);
        platform::SetCursor(platform::kCursorCrossHair);
        platform::InvalidateClient();
    }
}

int CursorForClient() {
    return Toggles().zoomMode ? platform::kCursorMagnifier : platform::kCursorCrossHair;
}

}  // namespace vf
