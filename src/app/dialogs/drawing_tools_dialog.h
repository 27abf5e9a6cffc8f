// The drawing tools (command 40059): segments and tangent arcs added after the current
// point of the active drawing, each shown at once; "Cancel" takes all of them back.
#pragma once

namespace vf {

struct Session;

// Runs dialog 162 modally; returns 1 ("OK") or 0 ("Cancel").
int DrawingToolsDialog(Session& s);

}  // namespace vf
