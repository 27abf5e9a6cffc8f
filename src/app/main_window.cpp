/*
 * Owns the one window surface, built on first use, and forwards scroll events to OnScroll.
 */
#include "app/main_window.h"

#include "app/view_scroll.h"
#include "render/surface.h"

namespace vf {

Surface& WindowSurface() {
    static Surface surface;
    return surface;
}

void OnScrollEvent(int bar, int code, int thumbPosition) { OnScroll(bar, code, thumbPosition); }

}  // namespace vf
