// Straightening the shown photo from four corners of a rectangle of known size ("Straighten
// photo" asks for them: app/dialogs/straighten_dialog.h; the command line's --corners and
// --size give them).
#pragma once

#include "app/session/outcome.h"
#include "geometry/homography.h"

namespace vf {

struct Session;

// Replaces the shown picture by the widthMm x heightMm rectangle whose corners (picture
// pixels, any order) are `corners`, seen straight at the resolution of its sharpest side, and
// sets the scale from it as one undoable step; the drawings keep their model units. Failed,
// nothing changed: message 110 without a picture, 111 for corners that are not a convex
// quadrilateral, 113 ("W\tH") for a result too large to trace, 105 for a scale out of range.
Outcome StraightenShownPicture(Session& s, const PictureCorners& corners, double widthMm,
                               double heightMm);

}  // namespace vf
