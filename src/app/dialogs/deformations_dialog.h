// Dialog 105: the deformations of the active drawing, step by step with the main window
// following each one, and the generation of the half couples.
#pragma once

namespace vf {

struct Session;

// Command 123. "OK" keeps what was done, "Abandon" restores the drawing as it was; the
// caller repaints when the dialog ends.
void DeformationsDialog(Session& s);

}  // namespace vf
