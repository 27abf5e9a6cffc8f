/*
 * Holds the single frame record that the setters update; margins and read contexts are computed
 * from it on demand. A context is a copy, so later resizes or bar toggles do not reach it.
 */
#include "app/frame.h"

#include "base/numeric.h"
#include "model/view_transform.h"

namespace vf {
namespace {

WindowFrame& State() {
    static WindowFrame frame;
    return frame;
}

}  // namespace

const WindowFrame& Frame() { return State(); }
// Both bars count as shown again, so both margins return to kBarMargin.
void ResetFrame() { State() = WindowFrame{}; }

void SetClientSize(int width, int height) {
    // Keeps the low 16 bits: 40000 is stored as -25536.
    State().clientWidth = static_cast<std::int16_t>(width);
    State().clientHeight = static_cast<std::int16_t>(height);
}

void SetToolbarShown(bool shown) { State().toolbarShown = shown; }
void SetStatusBarShown(bool shown) { State().statusBarShown = shown; }

void SetBarsCreated(bool toolbar, bool statusBar) {
    State().toolbarCreated = toolbar;
    State().statusBarCreated = statusBar;
}

// Depends on the shown flag alone; toolbarCreated plays no part.
int TopMargin() { return Frame().toolbarShown ? kBarMargin : kHiddenBarMargin; }
int BottomMargin() { return Frame().statusBarShown ? kBarMargin : kHiddenBarMargin; }

ReadContext CurrentReadContext() {
    ReadContext context;
    context.clientWidth = Frame().clientWidth;
    context.clientHeight = Frame().clientHeight;
    context.originOffsetX = View().offsetX;
    context.topMargin = TopMargin();
    context.bottomMargin = BottomMargin();
    return context;
}

ReadContext ReadContextFor(int clientWidth) {
    ReadContext context = CurrentReadContext();
    // Replaces the stored width without narrowing it to 16 bits.
    context.clientWidth = clientWidth;
    return context;
}

}  // namespace vf
