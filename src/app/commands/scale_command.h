// The real size of the drawings from the picture: the scale of a length measured on it, or
// of the resolution its file records, set as one journaled step ("Set scale" asks for them:
// app/dialogs/scale_dialog.h; the command line's --scale and --dpi give them).
#pragma once

#include "app/session/outcome.h"
#include "model/drawing_scale.h"
#include "model/picture.h"

namespace vf {

struct Session;

// The model units between picture points `a` and `b` where the picture is shown now: through
// its placement and the view, as the tracing places its points (each rounded with nint).
// 0 without a picture.
double PictureModelDistance(const Session& s, PicturePoint a, PicturePoint b);
// The scale that makes `millimetres` the length between `a` and `b` as shown now, so that it
// holds for what is traced from the picture whatever its zoom or fit: that many model units
// (rounded) measure that many micrometres (rounded). Unknown when there is no picture, when
// the points fall on one model point, or when the length is below half a micrometre or
// above 10^12 mm.
DrawingScale ScaleOfPictureLength(const Session& s, PicturePoint a, PicturePoint b,
                                  double millimetres);
// The scale of `pixelsPerMm` picture pixels a millimetre across, where the picture is shown
// now; unknown as above, or for a value not finite or not above 0.
DrawingScale ScaleOfPictureResolution(const Session& s, double pixelsPerMm);

// The two steps that set it, journaled: failed without a change, with message 100 when no
// picture is shown, 104 when the points are on one spot, 105 when the scale is out of range.
Outcome SetScaleFromPoints(Session& s, PicturePoint a, PicturePoint b, double millimetres);
Outcome SetScaleFromResolution(Session& s, double pixelsPerMm);

}  // namespace vf
