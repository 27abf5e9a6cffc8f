// Dialog 163: the VRML import. A couple (a cross-section of the fuselage) of a .WRL model is
// chosen from a list, previewed, and taken into Drawing #1 fitted to the window.
#pragma once

#include <string>
#include <vector>

#include "app/session/outcome.h"
#include "formats/vrml.h"
#include "model/drawing_store.h"

namespace vf {

struct Session;

// Command 164: Drawing #1 becomes the active drawing, then the dialog runs. It ends with
// Drawing #1 holding the generated couple, or restored as it was when the dialog is closed.
void OpenVrmlCommand(Session& s);

// Whether `path` opens as a VRML 2.0 file, from its first line: failed when it cannot be
// opened (message 18 when too large), or with message 50 and the path when it is another
// kind of file.
Outcome CheckVrmlHeader(const std::string& path);
// "Generate .DAT" without the dialog: the couple fitted to the window less the bars' room
// and rounded with nint, taken into Drawing #1 (made active) and centred; failed, with
// message 55 and nothing changed, for a couple that has no extent.
Outcome TakeCouple(Session& s, const std::vector<VrmlPair>& outline);

}  // namespace vf
