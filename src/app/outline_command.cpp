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
#include "app/session.h"
#include "app/view_toggles.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "recognition/outline_recognition.h"
#include "resources/message_ids.h"

namespace vf {

void AutomaticRecognitionCommand(Session& s) {
    if (!s.doc.pictureLoaded) {
        ShowMessage(s, msg::kPictureNotLoaded);
        return;
    }
    ClearDrawing(s);
    platform::SetCursor(platform::kCursorRecognition);
    SetPlainView(s, true);
    // No repaint is asked for before the scan: the reports below run an event loop that
    // would paint at once and wipe the marks that they are about. The repaint at the end
    // shows the result.
    RecognizeOutline(s);
    SetModified(s, true);
    platform::InvalidateClient();
    SetPlainView(s, false);
}

void RecognizeOutline(Session& s) {
    if (!s.doc.picture) return;
    Surface& surface = s.surface;
    const int width = s.frame.clientWidth;
    const int height = s.frame.clientHeight;
    const BandScan scan = ScanBand(surface, width, height);
    MarkBand(surface, width, height);
    platform::PresentSurface();

    // Converted now, with the zoom and offsets the pixels were displayed with: a paint
    // during the boxes below may move the origin.
    std::vector<ModelPoint> buffer;
    buffer.reserve(scan.kept.size());
    for (const WindowPoint& p : scan.kept) buffer.push_back(ModelFromWindow(s.view, p.x, p.y));

    ShowPointCount(kCountTitle, scan.found);
    if (scan.found > kMaxPoints) {
        ShowPointCount(kOverLimitTitle, scan.found);
        return;
    }
    AssignReadPoints(ActiveDrawing(s.store), ChainOutline(buffer));
    platform::MessageBeep(platform::kMbIconExclamation);
}

}  // namespace vf
