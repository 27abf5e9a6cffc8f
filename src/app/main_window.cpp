/*
 * Passes the main window's scroll events on to the view scrolling, unchanged.
 */
#include "app/main_window.h"

#include "app/session.h"
#include "app/view_scroll.h"

namespace vf {

void OnScrollEvent(Session& s, int bar, int code, int thumbPosition) {
    OnScroll(s, bar, code, thumbPosition);
}

}  // namespace vf
