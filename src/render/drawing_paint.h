// Painting the drawings: each one's polyline and point crosses, and the reticule over them.
// The painters take what they draw and change nothing but the surface.
#pragma once

#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"

namespace vf {

// The mark and line colours of one drawing.
struct DrawingColours {
    Colour end = kBlack;
    Colour point = kBlack;
    Colour line = kBlack;
};

struct DrawingsScene {
    const Drawing* drawings[2] = {nullptr, nullptr};  // null or empty: not drawn
    DrawingColours colours[2];
    ViewTransform view;
    int crossSize = 5;       // half-length of a cross arm, window pixels
    int currentPoint = -1;   // marked thick by index, in both drawings
    bool plainView = false;  // lines only, no crosses
    bool reticule = false;
    int reticuleX = 0, reticuleY = 0;
    int width = 0, height = 0;  // client size
};

// Drawing #1 then Drawing #2: from point 0 a line to each point, each point with a point
// cross (the last one an end cross, the current point a thick end cross), then the
// reticule in the pen the last drawing left (a thin black one when none was drawn).
void PaintDrawings(Surface& surface, const DrawingsScene& scene);

}  // namespace vf
