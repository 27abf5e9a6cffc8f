#include "app/commands/view_scroll.h"

#include <cstdlib>

#include "app/session/frame.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "model/view_transform.h"
#include "platform/platform.h"

namespace vf {
namespace {

void StepZoom(Session& s, int direction) {
    s.view.zoom = SteppedZoom(s.view.zoom, direction);
    ShowZoomText(s);
    RequestRepaint(s);
}

void SetBar(platform::ScrollBarId bar, int minimum, int maximum, int& remembered) {
    platform::SetScrollRange(bar, minimum, maximum, false);
    remembered = minimum + std::abs(maximum - minimum) / 2;
    platform::SetScrollPos(bar, remembered, true);
}

}  // namespace

void ShowZoomText(Session& s) {
    platform::SetStatusText(5, FormatInCLocale("Zoom %5.0f%%", s.view.zoom * 100.0));
}

void ZoomIn(Session& s) { StepZoom(s, +1); }
void ZoomOut(Session& s) { StepZoom(s, -1); }

void UpdateScrollRanges(Session& s) {
    const ScrollExtent e = ScrollExtentOf(s.frame.clientWidth, s.frame.clientHeight,
                                          DrawingNumber(s.store, 1), DrawingNumber(s.store, 2));
    SetBar(platform::kVerticalBar, e.verticalMinimum, e.verticalMaximum, s.view.verticalPosition);
    SetBar(platform::kHorizontalBar, e.horizontalMinimum, e.horizontalMaximum,
           s.view.horizontalPosition);
}

void OnScroll(Session& s, int bar, int code, int thumbPosition) {
    ViewTransform& v = s.view;
    const auto id =
        bar == platform::kVerticalBar ? platform::kVerticalBar : platform::kHorizontalBar;
    int& remembered = id == platform::kVerticalBar ? v.verticalPosition : v.horizontalPosition;
    int& offset = id == platform::kVerticalBar ? v.offsetY : v.offsetX;
    const auto [minimum, maximum] = platform::GetScrollRange(id);
    const int page = (maximum - minimum) / 10;
    switch (code) {
        case platform::kLineUp:
            remembered -= 1;
            offset += 1;
            break;
        case platform::kLineDown:
            remembered += 1;
            offset -= 1;
            break;
        case platform::kPageUp:
            remembered -= page;
            offset += page;
            break;
        case platform::kPageDown:
            remembered += page;
            offset -= page;
            break;
        case platform::kThumbPosition:
            offset += remembered - thumbPosition;
            remembered = thumbPosition;
            break;
        default: break;
    }
    if (remembered != platform::GetScrollPos(id)) {
        platform::SetScrollPos(id, remembered, true);
        RequestRepaint(s);
    }
}

}  // namespace vf
