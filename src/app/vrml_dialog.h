// Dialog 163: the VRML import. A couple (a cross-section of the fuselage) of a .WRL model is
// chosen from a list, previewed, and taken into Drawing #1 fitted to the window.
#pragma once

#include <string>

namespace vf {

// Command 164: Drawing #1 becomes the active drawing, then the dialog runs. It ends with
// Drawing #1 holding the generated couple, or restored as it was when the dialog is closed.
void OpenVrmlCommand();

// The file the dialog read last, shown when it opens again.
const std::string& VrmlPath();
void ResetVrmlImport();

}  // namespace vf
