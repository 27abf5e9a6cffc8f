// Command 114 around the pure scan and chaining: flags, cursor, marks, reports.
#include <vector>

#include "app/count_report.h"
#include "app/document.h"
#include "app/editing.h"
#include "app/file_readers.h"
#include "app/frame.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/recognition_commands.h"
#include "app/view_toggles.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "recognition/outline_recognition.h"
#include "resources/message_ids.h"

namespace vf {

void AutomaticRecognitionCommand() {
    if (!Doc().pictureLoaded) {
        ShowMessage(msg::kPictureNotLoaded);
        return;
    }
    ClearDrawing();
    platform::SetCursor(platform::kCursorRecognition);
    SetPlainView(true);
    // No repaint is asked for before the scan: the reports below run an event loop that
    // would paint at once and wipe the marks that they are about. The repaint at the end
    // shows the result.
    RecognizeOutline();
    SetModified(true);
    platform::InvalidateClient();
    SetPlainView(false);
}

void RecognizeOutline() {
    if (!Doc().picture) return;
    Surface& surface = WindowSurface();
    const int width = Frame().clientWidth;
    const int height = Frame().clientHeight;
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
    AssignReadPoints(ActiveDrawing(), ChainOutline(buffer));
    platform::MessageBeep(platform::kMbIconExclamation);
}

}  // namespace vf
