// The 30 toolbar pictures. Every picture keeps to pixels 1..18 (a 1-pixel margin), outlines
// are 1 unit in the dark shade of their fill.

#include "pictures.h"

namespace icons {
namespace {

namespace pal = palette;

// A small landscape (sky and hill) standing for a picture, clipped to r.
void Landscape(Canvas& c, const QRectF& r) {
    // Save and restore keep the clip, pen and brush set here from leaking into the caller, which
    // may be halfway through its own painting.
    c.p.save();
    c.p.setClipRect(r);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Shade(QColor(0x9c, 0xd0, 0xff), QColor(0xd8, 0xee, 0xff), r));
    c.p.drawRect(r);
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom());
    hill.lineTo(r.left(), r.bottom() - r.height() * 0.35);
    // A quadratic curve only goes about halfway to its control point, so the hilltop stays well
    // below it. For the 7 by 7 scene at (7, 6), the ends are at y 10.55 and 10.9 and the control
    // point at 7.4, which puts the crest near y 9.06.
    hill.quadTo(r.center().x(), r.top() + r.height() * 0.2, r.right(), r.bottom() - r.height() * 0.3);
    hill.lineTo(r.right(), r.bottom());
    hill.closeSubpath();
    c.p.setBrush(Shade(pal::kGreen.light, pal::kGreen.base, r));
    c.p.drawPath(hill);
    c.p.restore();
}

void OpenPicture(Canvas& c) {
    // The sheet is painted from the callback, so Folder decides when it is drawn relative to the
    // folder's own parts.
    Folder(c, QRectF(1.5, 2.5, 17, 15), true, [&] {
        const QRectF sheet(5.5, 4.5, 10, 9);
        c.p.setPen(Stroke(pal::kPaper.dark));
        c.p.setBrush(pal::kWhite);
        c.p.drawRect(sheet);
        // Starting at 7 leaves one white pixel inside the sheet's outline, which covers x 5 to 6.
        // On the right the scene ends at 14 and the outline starts at 15.
        Landscape(c, QRectF(7, 6, 7, 7));
    });
}

void OpenDat(Canvas& c) { FilePage(c, "DAT", pal::kBlue); }
void OpenVisu(Canvas& c) { FilePage(c, "VISU", pal::kGreen); }
void OpenDxf(Canvas& c) { FilePage(c, "DXF", pal::kRed); }
void OpenHpgl(Canvas& c) { FilePage(c, "HPG", pal::kPurple); }
void OpenVrml(Canvas& c) { FilePage(c, "VRM", pal::kTeal); }

void ClosePicture(Canvas& c) {
    Folder(c, QRectF(1.5, 2.5, 17, 15), false);
    // Four thumbnails on the front of the folder.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) Landscape(c, QRectF(4 + col * 6, 8 + row * 5, 5, 4));
    // A small red cross on a white disc: this one closes.
    c.p.setPen(Qt::NoPen);
    // Landscape restores the painter on return, so pen and brush have to be set again here. The
    // disc spans 11 to 19 on both axes and covers part of the lower right thumbnail, so it must
    // come after the loop.
    c.p.setBrush(pal::kWhite);
    c.p.drawEllipse(QPointF(15, 15), 4, 4);
    CrossMark(c, QPointF(15, 15), 2.5, pal::kRed.base);
}

// Builds a square from lo to hi on both axes with its corners cut. The cut is measured along each
// side, so it must stay below half of hi - lo. With 1.5, 18.5 and 5 the straight sides are 17 - 10
// = 7 long and the slanted ones about 7.07, which is almost regular.
QPainterPath Octagon(qreal lo, qreal hi, qreal cut) {
    QPainterPath p;
    p.moveTo(lo + cut, lo);
    p.lineTo(hi - cut, lo);
    p.lineTo(hi, lo + cut);
    p.lineTo(hi, hi - cut);
    p.lineTo(hi - cut, hi);
    p.lineTo(lo + cut, hi);
    p.lineTo(lo, hi - cut);
    p.lineTo(lo, lo + cut);
    p.closeSubpath();
    return p;
}

void Exit(Canvas& c) {
    FillOutlined(c, Octagon(1.5, 18.5, 5), pal::kRed);
    // Without this the inner octagon would be filled with whatever brush is current, instead of
    // being a mere ring over the red.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(Stroke(QColor(0xff, 0xff, 0xff, 0xe0)));
    c.p.drawPath(Octagon(3.5, 16.5, 4));
    c.p.fillRect(QRectF(6, 9, 8, 2), pal::kWhite);
}

void SaveDat(Canvas& c) {
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(16.5, 1.5);
    body.lineTo(18.5, 3.5);
    body.lineTo(18.5, 18.5);
    body.lineTo(1.5, 18.5);
    body.closeSubpath();
    FillOutlined(c, body, pal::kBlue);
    // Metal shutter with its window.
    c.p.setBrush(Shade(pal::kSteel, QRectF(5, 1, 10, 7)));
    c.p.setPen(Stroke(pal::kSteel.dark));
    c.p.drawRect(QRectF(5.5, 1.5, 9, 6));
    c.p.fillRect(QRectF(11, 3, 2, 3), pal::kSteel.dark);
    // Label.
    c.p.setBrush(Shade(pal::kPaper, QRectF(4, 10, 12, 9)));
    c.p.setPen(Stroke(pal::kBlue.dark));
    c.p.drawRect(QRectF(4.5, 10.5, 11, 8));
    c.p.setPen(Stroke(pal::kTextLine));
    c.p.drawLine(QPointF(6.5, 13.5), QPointF(13.5, 13.5));
    c.p.drawLine(QPointF(6.5, 15.5), QPointF(11.5, 15.5));
}

void CoordinatesList(Canvas& c) {
    Page(c, QRectF(3.5, 1.5, 13, 17), 4);
    // Two columns of numbers: x and y.
    const qreal ends[][2] = {{8.5, 13.5}, {8.5, 14.5}, {7.5, 13.5}, {8.5, 14.5}, {8.5, 12.5}};
    // Each row of the table above holds the x where the left and the right line stop, so the loop
    // count must match the number of rows.
    for (int i = 0; i < 5; ++i) {
        const qreal y = 5.5 + i * 2.5;
        // Rows are 2.5 apart, so every other one would fall on a pixel border and blur over two
        // pixels. Snapping to the pixel centre turns 5.5, 8, 10.5, 13, 15.5 into 5.5, 8.5, 10.5,
        // 13.5, 15.5.
        const qreal yy = std::floor(y) + 0.5;
        c.p.setPen(Stroke(pal::kBlue.dark));
        c.p.drawLine(QPointF(5.5, yy), QPointF(ends[i][0], yy));
        c.p.setPen(Stroke(pal::kSlate.base));
        c.p.drawLine(QPointF(10.5, yy), QPointF(ends[i][1], yy));
    }
}

void Reset(Canvas& c) {
    QPainterPath plate;
    plate.addRoundedRect(QRectF(1.5, 5.5, 17, 10), 2, 2);
    FillOutlined(c, plate, pal::kPaper);
    DrawTextCentred(c, 2, 16, 7, "RAZ", Lettering::Small, pal::kRed.base);
}

void ZoomBmp(Canvas& c) {
    LabelBand(c, "BMP", pal::kSlate);
    DrawTextCentred(c, 1, 18, 1, "0", Lettering::Large, pal::kRed.base);
}

void Zoom(Canvas& c) { Magnifier(c, QPointF(8, 8), 6, 8.5); }

void Reticule(Canvas& c) {
    c.p.setPen(Stroke(pal::kInk));
    // Running from 1.5 to 17.5 gives the cross an odd number of pixels, 17, and so a true middle
    // pixel at 9.5. The red square is centred on that same point.
    c.p.drawLine(QPointF(9.5, 1.5), QPointF(9.5, 17.5));
    c.p.drawLine(QPointF(1.5, 9.5), QPointF(17.5, 9.5));
    c.p.setPen(Stroke(pal::kRed.base));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRect(QRectF(7.5, 7.5, 4, 4));
}

void Deformations(Canvas& c) {
    QPainterPath wedge;
    wedge.moveTo(2.5, 17.5);
    wedge.lineTo(17.5, 17.5);
    wedge.lineTo(17.5, 2.5);
    wedge.closeSubpath();
    // The wedge is painted in three passes: shaded fill, clipped hatching, then the outline on top
    // to cover the ends of the hatch lines.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Shade(pal::kPaper, wedge.boundingRect()));
    c.p.drawPath(wedge);
    c.p.save();
    c.p.setClipPath(wedge);
    // Each line falls at 45 degrees and keeps x - y equal to k. Inside the wedge x - y runs from
    // -15 to 15, so the lines for -18 and 18 miss it and the eight from -14 to 14 show.
    for (qreal k = -18; k < 20; k += 4)
        SharpLines(c, QPen(pal::kBlue.base, 1.0), {QLineF(k, 0, k + 20, 20)});
    // The clip has to go before the outline is drawn, or the outer half of the pen's width would
    // be cut off.
    c.p.restore();
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(Stroke(pal::kBlue.dark));
    c.p.drawPath(wedge);
}

void Center(Canvas& c) {
    c.p.setPen(Stroke(pal::kRed.base));
    c.p.drawLine(QPointF(9.5, 1.5), QPointF(9.5, 17.5));
    c.p.drawLine(QPointF(1.5, 9.5), QPointF(17.5, 9.5));
    // An empty brush lets the red cross show through the circle.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(pal::kBlue.dark, 1.6));
    c.p.drawEllipse(QPointF(9.5, 9.5), 5.5, 5.5);
}

void NoGrid(Canvas& c) { RedGrid(c); }

// Draws the same grid as NoGrid, with the step written over its lower half.
void GridStep(Canvas& c, const char* step) {
    RedGrid(c);
    const int w = TextWidth(step, Lettering::Small);
    // Centres the text around 10, an odd width leaning left: 10 wide gives 5 to 15, 11 wide gives
    // 4 to 15. The tag adds one unit on each side, so text up to 16 wide stays within the margin,
    // the tag then spanning 1 to 19.
    const int x = 10 - (w + 1) / 2;
    // A white tag keeps the figures readable across the grid lines.
    c.p.fillRect(QRectF(x - 1, 10, w + 2, 9), pal::kWhite);
    DrawText(c, x, 11, step, Lettering::Small, pal::kInk);
}
void Grid20(Canvas& c) { GridStep(c, "20"); }
void Grid50(Canvas& c) { GridStep(c, "50"); }
void Grid100(Canvas& c) { GridStep(c, "100"); }

void DrawingTools(Canvas& c) {
    c.p.save();
    // The hammer is laid out upright around its own origin and then turned clockwise about (10.5,
    // 9). Translation must come before rotation, or the offset itself would be turned. The
    // handle's end at (0, 10.5) lands near (3.1, 16.4), at the lower left.
    c.p.translate(10.5, 9);
    c.p.rotate(45);
    // Handle.
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-1.5, -1, 3, 11.5), 1, 1);
    FillOutlined(c, handle, pal::kWood);
    // Head: a striking face on the left, a claw on the right.
    QPainterPath head;
    head.moveTo(-7, -4);
    head.lineTo(3, -4);
    head.lineTo(7, -2.5);
    head.lineTo(3, -0.5);
    head.lineTo(-7, -0.5);
    head.closeSubpath();
    // Painted after the handle, whose top reaches half a unit under the head, so no gap shows at
    // the joint.
    FillOutlined(c, head, pal::kSteel);
    c.p.restore();
}

void Recognition(Canvas& c) {
    const QPainterPath arc = OutlineArc();
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(pal::kSlate.light, 2, Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(arc);
    // The points the recognition lays along the outline.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(pal::kBlue.base);
    for (qreal t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const QPointF q = arc.pointAtPercent(t);
        // Rounding the centre gives every marker the same position relative to the pixel grid, so
        // all five look alike.
        c.p.drawRect(QRectF(std::round(q.x()) - 1.5, std::round(q.y()) - 1.5, 3, 3));
    }
}

void RadialRecognition(Canvas& c) {
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(pal::kInk, 2, Qt::SolidLine, Qt::RoundCap));
    // Uses the same outline as Recognition, so the two pictures match; the rays go on afterwards
    // and cross over it.
    c.p.drawPath(OutlineArc());
    const QPointF o(9.5, 17.5);
    SharpLines(c, QPen(pal::kRed.base, 1.0), {QLineF(o, QPointF(9.5, 1.5)),
                                              QLineF(o, o + QPointF(-8, -8)),
                                              QLineF(o, o + QPointF(8, -8))});
}

void AccurateTracing(Canvas& c) {
    // A drawn airfoil: the wide grey ink, and the thin line traced along its middle.
    QPainterPath airfoil;
    airfoil.moveTo(17.5, 12.5);
    airfoil.cubicTo(12, 4.5, 4, 4, 2.5, 10.5);
    airfoil.cubicTo(3.5, 15, 10, 14.5, 17.5, 12.5);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(pal::kSlate.light, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // One path is stroked twice, so the thin line runs exactly along the middle of the wide one.
    // The wide stroke must come first or it would hide the other.
    c.p.drawPath(airfoil);
    c.p.setPen(QPen(pal::kBlue.base, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.drawPath(airfoil);
    // Closer points where the outline bends: the leading edge and the trailing edge.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(pal::kBlue.dark);
    // The path starts and ends at the trailing edge, so 1.0 would only repeat 0.0. Its two curves
    // are of similar length and meet at the leading edge, near 0.5, which is why the other three
    // values gather there.
    for (qreal t : {0.0, 0.42, 0.5, 0.58}) {
        const QPointF q = airfoil.pointAtPercent(t);
        c.p.drawRect(QRectF(std::round(q.x()) - 1, std::round(q.y()) - 1, 2, 2));
    }
}

void Undo(Canvas& c) {
    QPainterPath arrow;
    arrow.moveTo(7, 4.5);
    arrow.lineTo(11, 4.5);
    // The arrow is a half ring around (11, 11) with radii 6.5 and 3. This outer arc runs clockwise
    // from the top to (11, 17.5), and the inner one comes back the other way to (11, 8). Both
    // begin where the previous line stopped, so arcTo adds no extra joining line.
    arrow.arcTo(QRectF(11 - 6.5, 11 - 6.5, 13, 13), 90, -180);
    arrow.lineTo(5, 17.5);
    arrow.lineTo(5, 14);
    arrow.lineTo(11, 14);
    arrow.arcTo(QRectF(11 - 3, 11 - 3, 6, 6), -90, 180);
    arrow.lineTo(7, 8);
    arrow.lineTo(7, 11.5);
    // The tip sits level with the middle of the shaft, which spans 4.5 to 8, and of the head,
    // which spans 1 to 11.5: both give 6.25.
    arrow.lineTo(1.5, 6.25);
    arrow.lineTo(7, 1);
    arrow.closeSubpath();
    c.p.setBrush(Shade(pal::kBlue, arrow.boundingRect()));
    QPen pen(pal::kBlue.dark, 1.0);
    // QPen bevels its joins by default, which would blunt the arrow's tip.
    pen.setJoinStyle(Qt::MiterJoin);
    c.p.setPen(pen);
    c.p.drawPath(arrow);
}

void SuppressUseless(Canvas& c) {
    // A kinked polyline; the points lying on its straight runs are useless and crossed out.
    const QPointF a(2.5, 15.5), k(9.5, 8.5), b(17.5, 16.5);
    SharpLines(c, QPen(pal::kBlue.base, 1.0), {QLineF(a, k), QLineF(k, b)});
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(pal::kInk);
    for (QPointF q : {a, k, b}) c.p.drawRect(QRectF(q - QPointF(1.5, 1.5), QSizeF(3, 3)));
    // Both crosses lie exactly on the segments: x + y is 18 along the first and x - y is 1 along
    // the second. Moving a, k or b means moving them too.
    CrossMark(c, QPointF(5.5, 12.5), 2, pal::kRed.base);
    CrossMark(c, QPointF(13.5, 12.5), 2, pal::kRed.base);
}

void RadialGrid(Canvas& c) {
    const QPointF o(9.5, 9.5);
    const QPen ray(pal::kRed.base, 1.0, Qt::SolidLine, Qt::FlatCap);
    // A reach of 6 on both axes makes a ray about 8.5 long, close to the 8 of the straight ones.
    const qreal d = 6;  // diagonal reach, so the star stays round
    SharpLines(c, ray, {QLineF(1.5, 9.5, 17.5, 9.5), QLineF(9.5, 1.5, 9.5, 17.5),
                        QLineF(o - QPointF(d, d), o + QPointF(d, d)),
                        QLineF(o - QPointF(d, -d), o + QPointF(d, -d))});
    c.p.fillRect(QRectF(8, 8, 3, 3), pal::kRed.dark);
}

void DrawingNumber(Canvas& c, const char* label, const Tone& tone) {
    DrawTextCentred(c, 1, 18, 6, label, Lettering::Large, tone.base);
}
void Drawing1(Canvas& c) { DrawingNumber(c, "#1", pal::kBlue); }
void Drawing2(Canvas& c) { DrawingNumber(c, "#2", pal::kOrange); }

void DatComments(Canvas& c) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 2.5, 17, 11), 3, 3);
    QPainterPath tail;
    tail.moveTo(4.5, 12);
    tail.lineTo(4.5, 17.5);
    tail.lineTo(10, 12);
    tail.closeSubpath();
    // The tail starts at y 12, inside the bubble that ends at 13.5. Uniting the two gives a single
    // contour, with no outline drawn across the joint.
    FillOutlined(c, bubble.united(tail), pal::kPaper);
    for (int x : {5, 9, 13}) c.p.fillRect(QRectF(x, 7, 2, 2), pal::kBlue.dark);
}

// The drawing functions are local to this source file and reach callers only through this table,
// so a new picture needs a row here.
constexpr Picture kToolbar[] = {
    {"open_picture", 20, OpenPicture},
    {"open_dat", 20, OpenDat},
    {"open_visu", 20, OpenVisu},
    {"open_dxf", 20, OpenDxf},
    {"open_hpgl", 20, OpenHpgl},
    {"open_vrml", 20, OpenVrml},
    {"close_picture", 20, ClosePicture},
    {"exit", 20, Exit},
    {"save_dat", 20, SaveDat},
    {"coordinates_list", 20, CoordinatesList},
    {"reset", 20, Reset},
    {"zoom_bmp", 20, ZoomBmp},
    {"zoom", 20, Zoom},
    {"reticule", 20, Reticule},
    {"deformations", 20, Deformations},
    {"center", 20, Center},
    {"no_grid", 20, NoGrid},
    {"grid_20", 20, Grid20},
    {"grid_50", 20, Grid50},
    {"grid_100", 20, Grid100},
    {"drawing_tools", 20, DrawingTools},
    {"recognition", 20, Recognition},
    {"radial_recognition", 20, RadialRecognition},
    {"accurate_tracing", 20, AccurateTracing},
    {"undo", 20, Undo},
    {"suppress_useless", 20, SuppressUseless},
    {"radial_grid", 20, RadialGrid},
    {"drawing_1", 20, Drawing1},
    {"drawing_2", 20, Drawing2},
    {"dat_comments", 20, DatComments},
};

}  // namespace

// The span refers to a constant array with static lifetime, so callers may keep it and have
// nothing to free.
std::span<const Picture> ToolbarPictures() { return kToolbar; }

}  // namespace icons
