#include "render/drawing_paint.h"

#include <algorithm>

#include "render/grids.h"

namespace vf {
namespace {

struct DrawingPens {
    Pen line, point, end, thickEnd;
};

// Draws one drawing; returns the pen it leaves for the reticule.
Pen PaintDrawing(Surface& s, const Drawing& d, const DrawingPens& pens,
                 const DrawingsScene& scene) {
    const int current = scene.currentPoint;
    const WindowPoint first = WindowFromModel(scene.view, d.points[0].x, d.points[0].y);
    MoveTo(s, first.x, first.y);
    // The points a batch at a time: the transforms run back to back, apart from the stores.
    constexpr int kBatch = 256;
    WindowPoint window[kBatch];
    for (int from = 0; from < d.count; from += kBatch) {
        const int n = std::min(kBatch, d.count - from);
        for (int k = 0; k < n; ++k) {
            window[k] = WindowFromModel(scene.view, d.points[from + k].x, d.points[from + k].y);
        }
        for (int k = 0; k < n; ++k) {
            const int i = from + k;
            const WindowPoint w = window[k];
            SelectPen(s, pens.line);
            LineTo(s, w.x, w.y);
            if (scene.plainView) continue;
            // The current point is marked by index, so it shows in both drawings.
            SelectPen(s, current != -1 && current == i ? pens.thickEnd
                         : i == d.count - 1            ? pens.end
                                                       : pens.point);
            Cross(s, w.x, w.y, scene.crossSize);
        }
    }
    return current == d.count - 1 ? pens.end : pens.line;
}

}  // namespace

void PaintDrawings(Surface& surface, const DrawingsScene& scene) {
    // A fresh drawing context offers a thin black pen.
    Pen reticulePen;
    for (int i = 0; i < 2; ++i) {
        const Drawing* d = scene.drawings[i];
        if (!d || d->count < 1) continue;
        const DrawingColours& c = scene.colours[i];
        const DrawingPens pens = {{PenStyle::Solid, 1, c.line},
                                  {PenStyle::Solid, 1, c.point},
                                  {PenStyle::Solid, 1, c.end},
                                  {PenStyle::Solid, 3, c.end}};
        reticulePen = PaintDrawing(surface, *d, pens, scene);
    }
    if (scene.reticule) {
        SelectPen(surface, reticulePen);
        PaintReticule(surface, scene.reticuleX, scene.reticuleY, scene.width, scene.height);
    }
}

}  // namespace vf
