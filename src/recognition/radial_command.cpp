// Command 40060 around the pure ray walk: flags, cursor, settings, the active drawing.
#include <algorithm>

#include "app/app_state.h"
#include "app/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "recognition/count_report.h"
#include "recognition/radial_recognition.h"
#include "recognition/recognition.h"
#include "render/renderer.h"
#include "settings/settings_store.h"

namespace vf {

void RadialRecognitionCommand() {
    MainWindowState& main = Main();
    main.plainView = true;
    if (main.radialGridShown) {
        // First press: a plain view to trace on; the flag stays up until a recognition ends.
        main.radialGridShown = false;
        platform::InvalidateClient();
        return;
    }
    platform::SetCursor(platform::kCursorRecognition);
    RecognizeAlongRays();
    main.modified = true;
    main.radialGridShown = true;
    platform::InvalidateClient();
    main.plainView = false;
}

void RecognizeAlongRays() {
    MainWindowState& main = Main();
    if (main.radialRayCount == 0) main.radialRayCount = ReadSettingInt("VALEURGR", 36);
    ClearDrawing();
    RaySetup setup;
    setup.width = main.clientWidth;
    setup.height = main.clientHeight;
    setup.originX = main.radialGridX;
    setup.originY = main.radialGridY;
    // A hand-edited count beyond a drawing's capacity would walk for ever without adding
    // anything a drawing could hold.
    setup.rayCount = std::min(main.radialRayCount, kMaxPoints);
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
    if (drawing.count >= kMaxPoints) {
        ShowPointCount(kOverLimitTitle, drawing.count);
        return false;
    }
    drawing.points[drawing.count++] = ModelFromWindow(x, y);
    return true;
}

}  // namespace vf
