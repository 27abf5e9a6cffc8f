// The program-wide state, part by part: the drawing store and the view (model/), the
// document, the frame, the toggles, the interaction, the preferences, the paint cache, the
// shared file dialog, the journal counter and the VRML import's file (app/). Each part is written
// by its own unit's functions and read by the rest.
#pragma once

namespace vf {

// Every part back to its start values (tests call it between cases).
void ResetProgramState();

}  // namespace vf
