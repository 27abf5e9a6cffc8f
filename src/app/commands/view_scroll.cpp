/*
 * Keeps the zoom, the model offsets and the two scroll bars of the main window in step. The
 * session's view holds an offset and a remembered bar position for each axis, and they move in
 * opposite directions: what is added to one is taken from the other. Zooming about a point and
 * panning compute a target offset and share one routine that moves both, while scroll events apply
 * the same rule directly. Recomputing the ranges puts both bars back at their middle without
 * touching the offsets.
 */
#include "app/commands/view_scroll.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "app/session/frame.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "model/view_transform.h"
#include "platform/platform.h"

namespace vf {
namespace {

// Changes the zoom alone and leaves the offsets as they are, unlike ZoomAt.
void StepZoom(Session& s, int direction) {
    s.view.zoom = SteppedZoom(s.view.zoom, direction);
    ShowZoomText(s);
    RequestRepaint(s);
}

// Clamps while still in double, because converting an out-of-range double to int is undefined.
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while 3e9 gives INT_MAX.
int Saturated(double v) {
    return static_cast<int>(std::clamp(std::round(v), double{INT_MIN}, double{INT_MAX}));
}

// An offset set to `target`: the remembered position moves the other way, as a scroll moves it.
void MoveOffset(platform::ScrollBarId bar, int& offset, int& remembered, int target) {
    if (target == offset) return;
    // Taken in double so that two distant offsets cannot overflow an int. Moving an offset from 10
    // to 25 takes a remembered position of 100 to 85.
    const double by = static_cast<double>(target) - offset;
    offset = target;
    remembered = Saturated(remembered - by);
    if (remembered != platform::GetScrollPos(bar)) platform::SetScrollPos(bar, remembered, true);
}

// Puts the position at the middle of the range, so -100 to 300 gives 100, and the former position
// is lost. Only the second call asks for a redraw, which spares drawing the bar twice.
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

void ZoomAt(Session& s, int direction, int px, int py) {
    ViewTransform& v = s.view;
    const double before = v.zoom;
    const float stepped = SteppedZoom(v.zoom, direction);
    // An unchanged step means the end of the ladder, so nothing is moved or repainted.
    if (stepped == v.zoom) return;
    const double after = stepped;
    // px / zoom - offset is the model point under the pointer, in pixels at zoom 1.
    int x = Saturated(v.offsetX + px / after - px / before);
    // With offset 10, pointer at 300 and zoom going from 1 to 2, this gives 10 + 150 - 300 = -140.
    // The point under the pointer is then 150 + 140 = 290, as it was at 300 - 10.
    int y = Saturated(v.offsetY + py / after - py / before);
    if (PictureHoldsOrigin(s, stepped)) {
        // The picture takes the origin back at its own zoom: the bars follow it there.
        x = 1;
        y = TopMargin(s);
    }
    v.zoom = stepped;
    MoveOffset(platform::kHorizontalBar, v.offsetX, v.horizontalPosition, x);
    MoveOffset(platform::kVerticalBar, v.offsetY, v.verticalPosition, y);
    ShowZoomText(s);
    RequestRepaint(s);
}

// The sums are taken in double and saturated, so a large drag stops at the int limits instead of
// overflowing.
void PanBy(Session& s, int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    ViewTransform& v = s.view;
    MoveOffset(platform::kHorizontalBar, v.offsetX, v.horizontalPosition,
               Saturated(static_cast<double>(v.offsetX) + dx));
    MoveOffset(platform::kVerticalBar, v.offsetY, v.verticalPosition,
               Saturated(static_cast<double>(v.offsetY) + dy));
    RequestRepaint(s);
}

void UpdateScrollRanges(Session& s) {
    const ScrollExtent e = ScrollExtentOf(s.frame.clientWidth, s.frame.clientHeight,
                                          DrawingNumber(s.store, 1), DrawingNumber(s.store, 2));
    SetBar(platform::kVerticalBar, e.verticalMinimum, e.verticalMaximum, s.view.verticalPosition);
    SetBar(platform::kHorizontalBar, e.horizontalMinimum, e.horizontalMaximum,
           s.view.horizontalPosition);
}

void OnScroll(Session& s, int bar, int code, int thumbPosition) {
    ViewTransform& v = s.view;
    // Anything other than the vertical bar is handled as the horizontal one.
    const auto id =
        bar == platform::kVerticalBar ? platform::kVerticalBar : platform::kHorizontalBar;
    int& remembered = id == platform::kVerticalBar ? v.verticalPosition : v.horizontalPosition;
    int& offset = id == platform::kVerticalBar ? v.offsetY : v.offsetX;
    const auto [minimum, maximum] = platform::GetScrollRange(id);
    // A page is a tenth of the range in whole units: a range of 1005 gives 100, and one under 10
    // gives 0, so paging then moves nothing.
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
            // Must come before the next line, as it needs the old position. From 100 to a thumb at
            // 130, the offset loses 30.
            offset += remembered - thumbPosition;
            remembered = thumbPosition;
            break;
        default: break;
    }
    // Scroll codes not handled above leave the position alone, so they normally cause no redraw.
    if (remembered != platform::GetScrollPos(id)) {
        platform::SetScrollPos(id, remembered, true);
        RequestRepaint(s);
    }
}

}  // namespace vf
