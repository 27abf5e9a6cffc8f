// Command 114 around the pure scan and chaining: flags, cursor, marks, reports.
#include <vector>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "recognition/count_report.h"
#include "recognition/outline_recognition.h"
#include "recognition/picture.h"
#include "recognition/recognition.h"

namespace vf {

namespace {
constexpr int kPictureNotLoaded = 12;
}

void AutomaticRecognitionCommand() {
    MainWindowState& main = Main();
    if (!main.pictureLoaded) {
        ShowMessage(kPictureNotLoaded);
        return;
    }
    ClearDrawing();
    platform::SetCursor(platform::kCursorRecognition);
    main.plainView = true;
    // No repaint is asked for before the scan: the reports below run an event loop that
    // would paint at once and wipe the marks that they are about. The repaint at the end
    // shows the result.
    RecognizeOutline();
    main.modified = true;
    platform::InvalidateClient();
    main.plainView = false;
}

void RecognizeOutline() {
    if (!Picture().displayed) return;
    Surface& surface = WindowSurface();
    const int width = Main().clientWidth;
    const int height = Main().clientHeight;
    const BandScan scan = ScanBand(surface, width, height);
    MarkBand(surface, width, height);
    platform::PresentSurface();

    // Converted now, with the zoom and offsets the pixels were displayed with: a paint
    // during the boxes below may move the origin.
    std::vector<ModelPoint> buffer;
    buffer.reserve(scan.kept.size());
    for (const WindowPoint& p : scan.kept) buffer.push_back(ModelFromWindow(p.x, p.y));

    ShowPointCount(kCountTitle, scan.found);
    if (scan.found > kMaxPoints) {
        ShowPointCount(kOverLimitTitle, scan.found);
        return;
    }
    const std::vector<ModelPoint> outline = ChainOutline(buffer);
    Drawing& drawing = ActiveDrawing();
    for (std::size_t i = 0; i < outline.size(); ++i) drawing.points[i] = outline[i];
    drawing.count = static_cast<std::int32_t>(outline.size());
    platform::MessageBeep(platform::kMbIconExclamation);
}

}  // namespace vf
