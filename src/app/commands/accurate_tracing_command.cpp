// The command around the pure accurate tracing: where the picture and the click lie in the
// window, the setting, the journal and the messages.
#include "app/commands/accurate_tracing_command.h"

#include <cstdint>
#include <vector>

#include "app/commands/file_readers.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "recognition/accurate_tracing.h"
#include "resources/message_ids.h"
#include "settings/settings_store.h"

namespace vf {

Outcome TraceShownPictureAccurately(Session& s) {
    if (!s.doc.picture) return Failed(MessageNotice(msg::kPictureNotLoaded));
    SettleDisplay(s);  // the origin that the picture pins
    const MonoBitmap& picture = *s.doc.picture;
    // A bitmap made without a file has no grey levels: its black and white stand in.
    std::vector<std::uint8_t> fromBlack;
    if (picture.grey.size() != picture.black.size()) {
        fromBlack.reserve(picture.black.size());
        for (std::uint8_t b : picture.black) fromBlack.push_back(b ? 0 : 255);
    }
    const GreyView grey{picture.width, picture.height,
                        fromBlack.empty() ? picture.grey : fromBlack};

    // Where the paint puts the picture, so that the click and the points fall where they show.
    const PicturePlacement placement = PlacePicture(picture, *PictureAreaOf(s));
    TraceOptions options;
    if (s.gesture.clicked)
        options.click = PictureFromWindow(placement, s.gesture.clickX, s.gesture.clickY);
    options.maxPoints = ReadSettingInt(settings::kTracePoints);  // held to its range by the store
    const TracedOutline traced = TraceCentreline(grey, options);
    if (traced.status != TraceStatus::kTraced) return Failed(MessageNotice(msg::kNoClosedLine));
    AssignReadPoints(ActiveDrawing(s.store), ModelFromPicture(traced.points, placement, s.view));
    SetModified(s, true);
    return {};
}

void AccurateTracingCommand(Session& s) {
    const Outcome traced = TraceShownPictureAccurately(s);
    ShowOutcome(s, traced);
    if (!traced.Done()) return;
    // The display's rules are applied to the traced outline now, so that the snapshot holds
    // what the repaint shows and the repaint changes nothing more.
    s.paint.settleDue = true;
    SettleDisplay(s);
    ShowOutcome(s, TakeSnapshot(s));
    platform::InvalidateClient();
}

}  // namespace vf
