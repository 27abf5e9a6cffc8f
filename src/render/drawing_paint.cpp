#include "render/drawing_paint.h"

#include "render/grids.h"

namespace vf {
namespace {

struct DrawingPens {
    Pen line, point, end, thickEnd;
};

void Cross(Surface& s, int x, int y, int t) {
    MoveTo(s, x, y - t);
    LineTo(s, x, y + t);
    MoveTo(s, x - t, y);
    LineTo(s, x + t, y);
    MoveTo(s, x, y);
}

// Draws one drawing; returns the pen it leaves for the reticule.
Pen PaintDrawing(Surface& s, const Drawing& d, const DrawingPens& pens,
                 const DrawingsScene& scene) {
    const int current = scene.currentPoint;
    const WindowPoint first = WindowFromModel(scene.view, d.points[0].x, d.points[0].y);
    MoveTo(s, first.x, first.y);
    for (int i = 0; i < d.count; ++i) {
        const ModelPoint& p = d.points[i];
        const WindowPoint w = WindowFromModel(scene.view, p.x, p.y);
        SelectPen(s, pens.line);
        LineTo(s, w.x, w.y);
        if (scene.plainView) continue;
        // The current point is marked by index, so it shows in both drawings.
        SelectPen(s, current != -1 && current == i ? pens.thickEnd
                     : i == d.count - 1            ? pens.end
                                                   : pens.point);
        Cross(s, w.x, w.y, scene.crossSize);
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
