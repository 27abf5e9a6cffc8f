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
PicturePlacement Placement(const MonoBitmap& picture) {
    PicturePlacement placement;
    placement.left = 1;
    placement.top = TopMargin();
    if (!Toggles().fitMode || picture.width <= 0 || picture.height <= 0) return placement;
    const int fitHeight = Frame().clientHeight - 2 * TopMargin() - BottomMargin();
    const double p = static_cast<double>(picture.width) / picture.height;
    const double q = static_cast<double>(Frame().clientWidth) / fitHeight;
    int width = Frame().clientWidth, height = fitHeight;
    if (p > q)
        height = static_cast<int>(Frame().clientWidth / p);
    else
        width = static_cast<int>(fitHeight * p);
    if (width > 0 && height > 0) {
        placement.scaleX = static_cast<double>(width) / picture.width;
        placement.scaleY = static_cast<double>(height) / picture.height;
    }
    return placement;
}

}  // namespace

bool TraceShownPictureAccurately() {
    if (!Doc().picture) return false;
    const MonoBitmap& picture = *Doc().picture;
    // A bitmap made without a file has no grey levels: its black and white stand in.
    std::vector<std::uint8_t> fromBlack;
    if (picture.grey.size() != picture.black.size()) {
        fromBlack.reserve(picture.black.size());
        for (std::uint8_t b : picture.black) fromBlack.push_back(b ? 0 : 255);
    }
    const GreyView grey{picture.width, picture.height,
                        fromBlack.empty() ? picture.grey : fromBlack};

    const PicturePlacement placement = Placement(picture);
    TraceOptions options;
    if (Gesture().clicked)
        options.click = PictureFromWindow(placement, Gesture().clickX, Gesture().clickY);
    options.maxPoints = std::clamp(ReadSettingInt(settings::kTracePoints),
                                   settings::kTracePoints.minimum, settings::kTracePoints.maximum);
    const TracedOutline traced = TraceCentreline(grey, options);
    if (traced.status != TraceStatus::kTraced) return false;
    AssignReadPoints(ActiveDrawing(), ModelFromPicture(traced.points, placement, View()));
    SetModified(true);
    return true;
}

void AccurateTracingCommand() {
    if (!Doc().picture) {
        ShowMessage(msg::kPictureNotLoaded);
        return;
    }
    if (!TraceShownPictureAccurately()) {
        ShowMessage(msg::kNoClosedLine);
        return;
    }
    TakeSnapshot();
    platform::InvalidateClient();
}

}  // namespace vf
