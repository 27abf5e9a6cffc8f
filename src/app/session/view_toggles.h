// The display toggles of the main window: what the paint shows and how the pointer acts.
// Read by everyone; written only through the functions below.
#pragma once

#include "resources/command_ids.h"

namespace vf {

struct Session;

struct ViewToggles {
    bool plainView = false;  // a recognition runs: no grids, no point marks
    bool radialGridShown = false;
    bool reticule = false;
    bool zoomMode = false;
    bool fitMode = false;           // "Zoom BMP"
    bool crossHairShown = false;    // F2
    int gridChoice = cmd::kNoGrid;  // 105, 111, 112 or 110
};

void SetPlainView(Session& s, bool on);
void SetRadialGridShown(Session& s, bool on);
void SetReticule(Session& s, bool on);
void SetZoomMode(Session& s, bool on);
void SetFitMode(Session& s, bool on);
void SetCrossHairShown(Session& s, bool on);
void SetGridChoice(Session& s, int choice);
// The square grid's step of a grid choice, window pixels at zoom 1; 0 for no grid.
int GridStep(int gridChoice);

}  // namespace vf
