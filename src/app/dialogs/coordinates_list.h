// The coordinates list (command 101): both drawings as numbers, and the edits of the active
// drawing's points from there.
#pragma once

namespace vf {

struct Session;

// Runs dialog 106 modally; returns 1 ("End" or the close box).
int CoordinatesListDialog(Session& s);

}  // namespace vf
