// The display toggles of the main window: what the paint shows and how the pointer acts.
// Read by everyone; written only through the functions below.
#pragma once

#include "resources/command_ids.h"

namespace vf {

struct ViewToggles {
    bool plainView = false;  // a recognition runs: no grids, no point marks
    bool radialGridShown = false;
    bool reticule = false;
    bool zoomMode = false;
    bool fitMode = false;           // "Zoom BMP"
    bool crossHairShown = false;    // F2
    int gridChoice = cmd::kNoGrid;  // 105, 111, 112 or 110
};

const ViewToggles& Toggles();
void ResetToggles();

void SetPlainView(bool on);
void SetRadialGridShown(bool on);
void SetReticule(bool on);
void SetZoomMode(bool on);
void SetFitMode(bool on);
void SetCrossHairShown(bool on);
void SetGridChoice(int choice);

}  // namespace vf
