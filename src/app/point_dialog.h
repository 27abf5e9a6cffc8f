// The point dialog: shows and edits the coordinates of one point of the active drawing.
#pragma once

namespace vf {

// Runs the dialog modally for point `index` of the active drawing.
void PointDialog(int index);

}  // namespace vf
