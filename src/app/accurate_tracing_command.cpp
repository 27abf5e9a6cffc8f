// The command around the pure accurate tracing: where the picture and the click lie in the
// window, the setting, the journal and the messages.
#include "app/accurate_tracing_command.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/document.h"
#include "app/file_readers.h"
#include "app/frame.h"
#include "app/interaction.h"
#include "app/journal.h"
#include "app/messages.h"
#include "app/session.h"
#include "app/view_toggles.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "recognition/accurate_tracing.h"
#include "resources/message_ids.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

// Where the picture is painted: at its own size with its top-left corner at (1, top
// margin), or fitted ("Zoom BMP") in the free area keeping its proportion, with the sizes
// truncated as the painter does.
PicturePlacement Placement(const Session& s, const MonoBitmap& picture) {
    PicturePlacement placement;
    placement.left = 1;
    placement.top = TopMargin(s);
    if (!s.toggles.fitMode || picture.width <= 0 || picture.height <= 0) return placement;
    const int fitHeight = s.frame.clientHeight - 2 * TopMargin(s) - BottomMargin(s);
    const double p = static_cast<double>(picture.width) / picture.height;
    const double q = static_cast<double>(s.frame.clientWidth) / fitHeight;
    int width = s.frame.clientWidth, height = fitHeight;
    if (p > q)
        height = static_cast<int>(s.frame.clientWidth / p);
    else
        width = static_cast<int>(fitHeight * p);
    if (width > 0 && height > 0) {
        placement.scaleX = static_cast<double>(width) / picture.width;
        placement.scaleY = static_cast<double>(height) / picture.height;
    }
    return placement;
}

}  // namespace

bool TraceShownPictureAccurately(Session& s) {
    if (!s.doc.picture) return false;
    const MonoBitmap& picture = *s.doc.picture;
    // A bitmap made without a file has no grey levels: its black and white stand in.
    std::vector<std::uint8_t> fromBlack;
    if (picture.grey.size() != picture.black.size()) {
        fromBlack.reserve(picture.black.size());
        for (std::uint8_t b : picture.black) fromBlack.push_back(b ? 0 : 255);
    }
    const GreyView grey{picture.width, picture.height,
                        fromBlack.empty() ? picture.grey : fromBlack};

    const PicturePlacement placement = Placement(s, picture);
    TraceOptions options;
    if (s.gesture.clicked)
        options.click = PictureFromWindow(placement, s.gesture.clickX, s.gesture.clickY);
    options.maxPoints = std::clamp(ReadSettingInt(settings::kTracePoints),
                                   settings::kTracePoints.minimum, settings::kTracePoints.maximum);
    const TracedOutline traced = TraceCentreline(grey, options);
    if (traced.status != TraceStatus::kTraced) return false;
    AssignReadPoints(ActiveDrawing(s.store), ModelFromPicture(traced.points, placement, s.view));
    SetModified(s, true);
    return true;
}

void AccurateTracingCommand(Session& s) {
    if (!s.doc.picture) {
        ShowMessage(s, msg::kPictureNotLoaded);
        return;
    }
    if (!TraceShownPictureAccurately(s)) {
        ShowMessage(s, msg::kNoClosedLine);
        return;
    }
    TakeSnapshot(s);
    platform::InvalidateClient();
}

}  // namespace vf
