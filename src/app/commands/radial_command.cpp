// Command 40060 around the pure ray walk: flags, cursor, settings, the active drawing.
#include <algorithm>

#include "app/commands/editing.h"
#include "app/commands/recognition_commands.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "recognition/radial_recognition.h"

namespace vf {

void RadialRecognitionCommand(Session& s) {
    SetPlainView(s, true);
    if (s.toggles.radialGridShown) {
        // First press: a plain view to trace on; the flag stays up until a recognition ends.
        SetRadialGridShown(s, false);
        RequestRepaint(s);
        return;
    }
    platform::SetCursor(platform::kCursorRecognition);
    RecognizeAlongRays(s);
    SetModified(s, true);
    SetRadialGridShown(s, true);
    RequestRepaint(s);
    SetPlainView(s, false);
}

void RecognizeAlongRays(Session& s) {
    const int rayCount = RadialRayCount(s);
    ClearDrawing(s);
    RaySetup setup;
    setup.width = s.frame.clientWidth;
    setup.height = s.frame.clientHeight;
    setup.originX = s.prefs.radialGridX;
    setup.originY = s.prefs.radialGridY;
    // A hand-edited count beyond a drawing's capacity would walk for ever without adding
    // anything a drawing could hold.
    setup.rayCount = std::min(rayCount, kMaxPoints);
    // The line colour as the repaint paints it.
    setup.lineColour = ReadDrawingColours()[ActiveDrawingNumber(s.store) - 1].line;
    for (const WindowPoint& p : TraceRays(s.surface, setup)) {
        // A full drawing refuses every later point too: one box is enough.
        if (!AppendWindowPoint(s, p.x, p.y)) break;
    }
    platform::MessageBeep(platform::kMbIconExclamation);
}

bool AppendWindowPoint(Session& s, int x, int y) {
    Drawing& drawing = ActiveDrawing(s.store);
    if (PushPoint(drawing, ModelFromWindow(s.view, x, y)) == EditResult::kFull) {
        ShowOutcome(s, Failed(PointsOverLimitNotice(drawing.count)));
        return false;
    }
    return true;
}

}  // namespace vf
