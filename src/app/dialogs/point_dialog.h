// The point dialog: shows and edits the coordinates of one point of the active drawing.
#pragma once

namespace vf {

struct Session;

// Runs the dialog modally for point `index` of the active drawing, beside the point in the
// main window. Returns 1 when the point was set ("OK", journaled), 0 when it was restored
// ("CANCEL") or when there is no such point (no dialog then).
int PointDialog(Session& s, int index);
// The same, with the dialog's top-left corner at (screenX, screenY).
int PointDialogAt(Session& s, int index, int screenX, int screenY);

}  // namespace vf
