#include "render/renderer.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <string_view>

#include "app/app_state.h"
#include "app/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/grids.h"
#include "render/picture_paint.h"
#include "settings/settings_store.h"

namespace vf {

namespace {

void RemoveAt(Drawing& d, int index) {
    std::copy(d.points.begin() + index + 1, d.points.begin() + d.count, d.points.begin() + index);
    --d.count;
}

// One pass over a drawing: of three equal points in a row one goes, and the last point is
// never compared, so a repetition at the very end stays.
void RemoveRepeatedPoints(Drawing& d) {
    if (d.count < 3) return;
    for (int i = 1; i < d.count - 1; ++i) {
        if (d.points[i] == d.points[i - 1]) RemoveAt(d, i);
    }
}

void RemoveAlignedPoints(Drawing& d) {
    if (d.count < 3) return;
    int k = 0;
    while (k < d.count - 2) {
        const ModelPoint& a = d.points[k];
        const ModelPoint& b = d.points[k + 1];
        const ModelPoint& c = d.points[k + 2];
        if (SameSlope(a.x, a.y, b.x, b.y, c.x, c.y)) {
            RemoveAt(d, k + 1);  // the same k is tested again with its new neighbour
        } else {
            ++k;
        }
    }
}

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
Pen PaintDrawing(Surface& s, const Drawing& d, const DrawingPens& pens, int crossSize) {
    const MainWindowState& m = Main();
    const int current = Store().currentPoint;
    const WindowPoint first = WindowFromModel(d.points[0].x, d.points[0].y);
    MoveTo(s, first.x, first.y);
    for (int i = 0; i < d.count; ++i) {
        const ModelPoint& p = d.points[i];
        const WindowPoint w = WindowFromModel(p.x, p.y);
        if (p.x > Main().chordEnd) Main().chordEnd = p.x;
        SelectPen(s, pens.line);
        LineTo(s, w.x, w.y);
        if (m.plainView) continue;
        // The current point is marked by index, so it shows in both drawings.
        SelectPen(s, current != -1 && current == i ? pens.thickEnd
                     : i == d.count - 1           ? pens.end
                                                  : pens.point);
        Cross(s, w.x, w.y, crossSize);
    }
    return current == d.count - 1 ? pens.end : pens.line;
}

}  // namespace

bool SameSlope(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
               std::int32_t x2, std::int32_t y2) {
    const auto slope = [](std::int64_t dx, std::int64_t dy) {
        return dx == 0 ? static_cast<double>(FLT_MAX)
                       : static_cast<double>(dy) / static_cast<double>(dx);
    };
    return slope(std::int64_t{x1} - x0, std::int64_t{y1} - y0) ==
           slope(std::int64_t{x2} - x0, std::int64_t{y2} - y0);
}

void ThinDrawings() {
    RemoveRepeatedPoints(DrawingNumber(1));
    RemoveRepeatedPoints(DrawingNumber(2));
    if (!Main().suppressUseless) return;
    RemoveAlignedPoints(DrawingNumber(1));
    RemoveAlignedPoints(DrawingNumber(2));
}

namespace {

// A thinning that removed nothing would remove nothing again: the pass before Drawing #2 is
// then skipped, with the same result.
bool ThinDrawingsChanged() {
    const int before = DrawingNumber(1).count + DrawingNumber(2).count;
    ThinDrawings();
    return DrawingNumber(1).count + DrawingNumber(2).count != before;
}

}  // namespace

std::array<DrawingColours, 2> ReadDrawingColours() {
    constexpr std::array<std::string_view, 6> kPaintOrder = {
        "Couleur_Croix_Fin1",   "Couleur_Croix_Fin2", "Couleur_Croix_Point1",
        "Couleur_Croix_Point2", "Couleur_Trait1",     "Couleur_Trait2"};
    const auto c = ReadColourChain(kPaintOrder);
    return {{{c[0], c[2], c[4]}, {c[1], c[3], c[5]}}};
}

std::int32_t ChordEnd() { return Main().chordEnd; }
float ChordEndCopy() { return Main().chordEndCopy; }

void PaintDrawings(Surface& surface) {
    // A hand-edited size must not overflow the pixel arithmetic.
    const int crossSize = std::clamp(ReadSettingInt("Taille_Croix", 5), -100000, 100000);
    const auto colours = ReadDrawingColours();
    DrawingPens pens[2];
    for (int i = 0; i < 2; ++i) {
        pens[i] = {{PenStyle::Solid, 1, colours[i].line}, {PenStyle::Solid, 1, colours[i].point},
                   {PenStyle::Solid, 1, colours[i].end}, {PenStyle::Solid, 3, colours[i].end}};
    }
    MainWindowState& m = Main();
    // A fresh drawing context offers a thin black pen.
    Pen reticulePen;
    if (DrawingNumber(1).count > 0 || DrawingNumber(2).count > 0) m.chordEnd = 0;
    bool thinningMayChange = true;
    for (int number = 1; number <= 2; ++number) {
        if (DrawingNumber(number).count < 1) continue;
        // Thinning acts on both drawings, before each one is drawn.
        if (thinningMayChange) thinningMayChange = ThinDrawingsChanged();
        reticulePen = PaintDrawing(surface, DrawingNumber(number), pens[number - 1], crossSize);
        m.chordEndCopy = static_cast<float>(m.chordEnd);
    }
    if (m.reticule) {
        SelectPen(surface, reticulePen);
        PaintReticule(surface);
    }
}

void OnPaint(Surface& surface) {
    MainWindowState& m = Main();
    PaintPicture(surface);
    if (!m.plainView) {
        PaintSquareGrid(surface, m.gridChoice, m.clientWidth, m.clientHeight);
        PaintRadialGrid(surface, m.radialGridShown);
        if (View().offsetY == -1) View().offsetY = m.clientHeight / 2;
        PaintAxisLines(surface);
    }
    PaintDrawings(surface);
}

}  // namespace vf
