/*
 * Each setter stores one display toggle in the session and does nothing else: a caller that wants
 * the change seen at once has to ask for the repaint.
 */
#include "app/view_toggles.h"

#include "app/session.h"

namespace vf {

void SetPlainView(Session& s, bool on) { s.toggles.plainView = on; }
void SetRadialGridShown(Session& s, bool on) { s.toggles.radialGridShown = on; }
void SetReticule(Session& s, bool on) { s.toggles.reticule = on; }
void SetZoomMode(Session& s, bool on) { s.toggles.zoomMode = on; }
void SetFitMode(Session& s, bool on) { s.toggles.fitMode = on; }
void SetCrossHairShown(Session& s, bool on) { s.toggles.crossHairShown = on; }
void SetGridChoice(Session& s, int choice) { s.toggles.gridChoice = choice; }

}  // namespace vf
