// stub: replaced by the renderer.
#include "app/main_window.h"
#include "render/surface.h"

namespace vf {
void OnPaint(Surface&) {}
}  // namespace vf
