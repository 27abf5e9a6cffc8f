// The steps of the deformations dialog on one drawing, in model units. Every step changes
// all the points or, when a result would not fit a 32-bit coordinate, none: it then
// answers false and the drawing is as it was. Stretches, zooms and projections act about
// the model origin; values become coordinates with nint.
#pragma once

#include <cstdint>

#include "model/drawing_store.h"

namespace vf {

// x := nint(x × fx), y := nint(y × fy); a factor of 1 leaves its coordinate as it is.
bool ScalePoints(Drawing& drawing, double fx, double fy);
// Exact integer moves.
bool MovePoints(Drawing& drawing, std::int64_t dx, std::int64_t dy);
// The oblique projection of a profile: x (or y) := nint(x × sin(degrees × π / 180)).
bool ProjectX(Drawing& drawing, int degrees);
bool ProjectY(Drawing& drawing, int degrees);
// Moves the drawing so that its bounding box starts at the model origin.
bool MoveToOrigin(Drawing& drawing);
// The point order backwards: the hot wire cuts the other way round.
void ReverseOrder(Drawing& drawing);
// Turns the drawing by whole degrees, counter-clockwise (model y up), about the middle of
// its bounding box (each sum halved with truncation); a point on that middle stays.
bool RotateDrawing(Drawing& drawing, int degrees);

}  // namespace vf
