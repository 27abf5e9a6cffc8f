/*
 * Keeps the one set of display toggles in a function-local static, created on first use. The
 * setters only store a value; repainting and updating menus or buttons is left to the caller.
 */
#include "app/view_toggles.h"

namespace vf {
namespace {

ViewToggles& State() {
    static ViewToggles toggles;
    return toggles;
}

}  // namespace

const ViewToggles& Toggles() { return State(); }
void ResetToggles() { State() = ViewToggles{}; }

void SetPlainView(bool on) { State().plainView = on; }
void SetRadialGridShown(bool on) { State().radialGridShown = on; }
void SetReticule(bool on) { State().reticule = on; }
void SetZoomMode(bool on) { State().zoomMode = on; }
void SetFitMode(bool on) { State().fitMode = on; }
void SetCrossHairShown(bool on) { State().crossHairShown = on; }
void SetGridChoice(int choice) { State().gridChoice = choice; }

}  // namespace vf
