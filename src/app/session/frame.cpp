/*
 * Holds the client size and the bar flags, and derives the margins and the readers' context from
 * them. Each change that can move the origin raises settleDue, so that the origin is settled again
 * later rather than here.
 */
#include "app/session/frame.h"

#include "app/session/session.h"
#include "base/numeric.h"
#include "model/view_transform.h"

namespace vf {

void SetClientSize(Session& s, int width, int height) {
    // The cast keeps the low 16 bits as a signed number: 40000 is stored as -25536.
    s.frame.clientWidth = static_cast<std::int16_t>(width);
    s.frame.clientHeight = static_cast<std::int16_t>(height);
    s.paint.settleDue = true;  // the origin's first place is the middle line
}

// The margins move the origin that a picture pins.
void SetToolbarShown(Session& s, bool shown) {
    s.frame.toolbarShown = shown;
    s.paint.settleDue = true;
}
void SetStatusBarShown(Session& s, bool shown) {
    s.frame.statusBarShown = shown;
    s.paint.settleDue = true;
}

// No settleDue here: the margins depend on the shown flags, not on the created ones.
void SetBarsCreated(Session& s, bool toolbar, bool statusBar) {
    s.frame.toolbarCreated = toolbar;
    s.frame.statusBarCreated = statusBar;
}

int TopMargin(const Session& s) { return s.frame.toolbarShown ? kBarMargin : kHiddenBarMargin; }
int BottomMargin(const Session& s) {
    return s.frame.statusBarShown ? kBarMargin : kHiddenBarMargin;
}

// The context is a copy, so one taken before a resize or a bar change keeps the old values.
ReadContext CurrentReadContext(const Session& s) {
    ReadContext context;
    context.clientWidth = s.frame.clientWidth;
    context.clientHeight = s.frame.clientHeight;
    context.originOffsetX = s.view.offsetX;
    context.topMargin = TopMargin(s);
    context.bottomMargin = BottomMargin(s);
    return context;
}

ReadContext ReadContextFor(const Session& s, int clientWidth) {
    ReadContext context = CurrentReadContext(s);
    context.clientWidth = clientWidth;
    return context;
}

}  // namespace vf
