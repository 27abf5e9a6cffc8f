/*
 * Writes the display toggles into the session. Plain view and the radial grid also make the
 * settling due, because SettleDisplay branches on them.
 */
#include "app/session/view_toggles.h"

#include "app/session/session.h"

namespace vf {

// What the display's rules read: they are due again.
void SetPlainView(Session& s, bool on) {
    s.toggles.plainView = on;
    s.paint.settleDue = true;
}
void SetRadialGridShown(Session& s, bool on) {
    s.toggles.radialGridShown = on;
    s.paint.settleDue = true;
}
// The setters that only store a value leave the settling as it is, since its rules do not read
// these toggles.
void SetReticule(Session& s, bool on) { s.toggles.reticule = on; }
void SetZoomMode(Session& s, bool on) { s.toggles.zoomMode = on; }
void SetFitMode(Session& s, bool on) { s.toggles.fitMode = on; }
void SetCrossHairShown(Session& s, bool on) { s.toggles.crossHairShown = on; }
int GridStep(int gridChoice) {
    switch (gridChoice) {
        case cmd::kGrid20: return 20;
        case cmd::kGrid50: return 50;
        case cmd::kGrid100: return 100;
        default: return 0;
    }
}

void SetGridChoice(Session& s, int choice) { s.toggles.gridChoice = choice; }

}  // namespace vf
