// Saving the whole work as a project (.VFM): drawings, offsets and scale; and the step that
// sets the scale, which the project keeps.
#pragma once

#include "app/session/outcome.h"
#include "model/drawing_scale.h"

namespace vf {

struct Session;

// "Save project": the save dialog of a .VFM, then both drawings, the origin offsets, the
// picture offset pair and the scale written at once (app/commands/file_commands.h). Both
// drawings empty: message 130 and no dialog, since a project of no point would open as
// nothing.
void SaveProjectCommand(Session& s);
// Sets the scale of the drawings as one journaled step: the document is modified, and undo
// brings the previous scale back. A scale that is not known (a count not above 0) sets none;
// the scale already set is no step and changes nothing.
[[nodiscard]] Outcome ApplyScale(Session& s, DrawingScale scale);

}  // namespace vf
