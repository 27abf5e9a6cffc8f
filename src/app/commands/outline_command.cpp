// Command 114 around the pure scan and chaining: flags, cursor, marks, reports.
#include <vector>

#include "app/commands/editing.h"
#include "app/commands/file_readers.h"
#include "app/commands/recognition_commands.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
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
    const Outcome found = AutomaticRecognition(s);
    // No repaint is asked for before the reports: their boxes run an event loop that would
    // paint at once and wipe the marks that they are about. The repaint after them shows
    // the result.
    ShowOutcome(s, found);
    if (found.Done()) platform::MessageBeep(platform::kMbIconExclamation);
    RequestRepaint(s);
}

Outcome AutomaticRecognition(Session& s) {
    ClearDrawing(s);
    platform::SetCursor(platform::kCursorRecognition);
    SetPlainView(s, true);
    Outcome found = RecognizeOutline(s);
    SetModified(s, true);
    SetPlainView(s, false);
    return found;
}

Outcome RecognizeOutline(Session& s) {
    if (!s.doc.picture) return Failed();
    Surface& surface = s.surface;
    const int width = s.frame.clientWidth;
    const int height = s.frame.clientHeight;
    const BandScan scan = ScanBand(surface, width, height);
    MarkBand(surface, width, height);
    platform::PresentSurface();

    // Converted now, with the zoom and offsets the pixels were displayed with: a paint
    // during the reports may move the origin.
    std::vector<ModelPoint> buffer;
    buffer.reserve(scan.kept.size());
    for (const WindowPoint& p : scan.kept) buffer.push_back(ModelFromWindow(s.view, p.x, p.y));

    Outcome outcome;
    outcome.Tell(PointCountNotice(scan.found));
    if (scan.found > kMaxPoints) {
        outcome.status = OutcomeStatus::kFailed;
        return outcome.Tell(PointsOverLimitNotice(scan.found));
    }
    AssignReadPoints(ActiveDrawing(s.store), ChainOutline(buffer));
    return outcome;
}

}  // namespace vf
