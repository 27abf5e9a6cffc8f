/*
 * Forwards paint and scroll events to the view code, settling the display before the surface is
 * painted.
 */
#include "app/window/main_window.h"

#include "app/commands/view_scroll.h"
#include "app/session/session.h"

namespace vf {

void OnPaint(Session& s, Surface& surface) {
    SettleDisplay(s);
    EraseAndPaint(s, surface);
}

void OnScrollEvent(Session& s, int bar, int code, int thumbPosition) {
    OnScroll(s, bar, code, thumbPosition);
}

}  // namespace vf
