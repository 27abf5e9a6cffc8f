// Command 40060 around the pure ray walk: flags, cursor, settings, the active drawing.
#include <algorithm>

#include "app/count_report.h"
#include "app/document.h"
#include "app/editing.h"
#include "app/frame.h"
#include "app/main_window.h"
#include "app/paint.h"
#include "app/preferences.h"
#include "app/recognition_commands.h"
#include "app/view_toggles.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "recognition/radial_recognition.h"

namespace vf {

void RadialRecognitionCommand() {
    SetPlainView(true);
    if (Toggles().radialGridShown) {
        // First press: a plain view to trace on; the flag stays up until a recognition ends.
        SetRadialGridShown(false);
        platform::InvalidateClient();
        return;
    }
    platform::SetCursor(platform::kCursorRecognition);
    RecognizeAlongRays();
    SetModified(true);
    SetRadialGridShown(true);
    platform::InvalidateClient();
    SetPlainView(false);
}

void RecognizeAlongRays() {
    const int rayCount = RadialRayCount();
    ClearDrawing();
    RaySetup setup;
    setup.width = Frame().clientWidth;
    setup.height = Frame().clientHeight;
    setup.originX = Prefs().radialGridX;
    setup.originY = Prefs().radialGridY;
    // A hand-edited count beyond a drawing's capacity would walk for ever without adding
    // anything a drawing could hold.
    setup.rayCount = std::min(rayCount, kMaxPoints);
    // The line colour as the repaint paints it.
    setup.lineColour = ReadDrawingColours()[ActiveDrawingNumber() - 1].line;
    for (const WindowPoint& p : TraceRays(WindowSurface(), setup)) {
        // A full drawing refuses every later point too: one box is enough.
        if (!AppendWindowPoint(p.x, p.y)) break;
    }
    platform::MessageBeep(platform::kMbIconExclamation);
}

bool AppendWindowPoint(int x, int y) {
    Drawing& drawing = ActiveDrawing();
    if (PushPoint(drawing, ModelFromWindow(x, y)) == EditResult::kFull) {
        ShowPointCount(kOverLimitTitle, drawing.count);
        return false;
    }
    return true;
}

}  // namespace vf
