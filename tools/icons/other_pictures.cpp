// The program icon and the three pointer shapes.
#include <QtMath>
#include <cmath>

#include "pictures.h"

namespace icons {
namespace {

namespace pal = palette;

// A cambered, thick model-aircraft section (4-digit series formula), chord along x from
// `lead` to `lead + chord`, its chord line at height `y` (y grows downwards).
QPainterPath Airfoil(qreal lead, qreal chord, qreal y) {
    // Fractions of the chord: the camber reaches 7 % at 35 % of the length, and the thickness is
    // 24 %.
    const qreal m = 0.07, p = 0.35, t = 0.24;
    const int n = 48;
    QPolygonF upper, lower;
    for (int i = 0; i <= n; ++i) {
        // The first step covers about 0.001 of the chord, where even spacing would cover 0.021, so
        // the round nose does not look faceted.
        const qreal x = (1 - std::cos(M_PI * i / n)) / 2;  // dense at both edges
        // The coefficients sum to zero at x = 1, so the upper and lower sides meet in a sharp
        // trailing edge.
        const qreal yt = 5 * t *
                         (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                          0.2843 * x * x * x - 0.1036 * x * x * x * x);
        // The two camber curves join at x = p, where both give exactly m.
        const qreal yc = x < p ? m / (p * p) * (2 * p * x - x * x)
                               : m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
        upper << QPointF(lead + x * chord, y - (yc + yt) * chord);
        lower << QPointF(lead + x * chord, y - (yc - yt) * chord);
    }
    // Runs along the upper side to the trailing edge and back along the lower one, making a single
    // closed outline that can be filled.
    QPainterPath path;
    path.moveTo(upper.first());
    for (int i = 1; i <= n; ++i) path.lineTo(upper[i]);
    for (int i = n; i >= 0; --i) path.lineTo(lower[i]);
    path.closeSubpath();
    return path;
}

void ProgramIconPicture(Canvas& c) {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
    c.p.setBrush(Shade(QColor(0xff, 0xff, 0xff), QColor(0xd9, 0xea, 0xfb), tile.boundingRect()));
    c.p.setPen(Stroke(pal::kBlue.dark));
    c.p.drawPath(tile);

    // The clip keeps the grid inside the rounded corners; restoring afterwards frees the wing from
    // it.
    c.p.save();
    c.p.setClipPath(tile);
    c.p.setPen(Stroke(QColor(0xc8, 0xdc, 0xf0)));
    for (qreal v = 6.5; v < 30; v += 5) {
        c.p.drawLine(QPointF(v, 2), QPointF(v, 30));
        c.p.drawLine(QPointF(2, v), QPointF(30, v));
    }
    c.p.restore();

    // Nose up a little, as in flight.
    QTransform pitch;
    // The call written last acts first: the middle of the chord, (16, 18), moves to the origin,
    // the section turns, and it moves back. That point therefore stays in place.
    pitch.translate(16, 18);
    pitch.rotate(-8);
    pitch.translate(-16, -18);
    const QPainterPath wing = pitch.map(Airfoil(4, 24, 18));
    c.p.setBrush(Shade(pal::kBlue, wing.boundingRect()));
    QPen edge(pal::kBlue.dark, 1.0);
    edge.setJoinStyle(Qt::RoundJoin);
    c.p.setPen(edge);
    c.p.drawPath(wing);
}

// Black arms around an open centre, each with a white halo so they show on any picture.
void CrossArms(Canvas& c, qreal centre, qreal gap, qreal reach) {
    // With centre 16.5, gap 4 and reach 14 the arms run from 2.5 to 12.5 and from 20.5 to 30.5.
    const qreal lo = centre - reach, hi = centre + reach;
    const QLineF arms[] = {
        {centre, lo, centre, centre - gap}, {centre, centre + gap, centre, hi},
        {lo, centre, centre - gap, centre}, {centre + gap, centre, hi, centre}};
    // All halos go down before any black, so no arm's halo can cover another arm.
    c.p.setPen(Stroke(pal::kWhite, 3));
    for (const QLineF& l : arms) c.p.drawLine(l);
    c.p.setPen(Stroke(Qt::black, 1));
    for (const QLineF& l : arms) c.p.drawLine(l);
}

void CrosshairCursor(Canvas& c) { CrossArms(c, 16.5, 4, 14); }

void RecognitionCursor(Canvas& c) {
    CrossArms(c, 16.5, 4, 14);
    // An hourglass in the free quarter: the recognition is busy.
    QPainterPath glass;
    // The outline narrows to one unit at the waist, between x = 24.5 and 25.5.
    glass.moveTo(21.5, 22.5);
    glass.lineTo(28.5, 22.5);
    glass.lineTo(25.5, 26);
    glass.lineTo(28.5, 29.5);
    glass.lineTo(21.5, 29.5);
    glass.lineTo(24.5, 26);
    glass.closeSubpath();
    const QRectF top(20.5, 20.5, 9, 2), bottom(20.5, 29.5, 9, 2);
    QPainterPath whole = glass;
    whole.addRect(top);
    whole.addRect(bottom);
    // The whole silhouette is painted in white first. Its pen reaches 1.5 units outwards and the
    // later outlines cover half a unit of that, leaving a white rim one unit wide.
    c.p.setPen(QPen(pal::kWhite, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    c.p.setBrush(pal::kWhite);
    c.p.drawPath(whole);

    c.p.setPen(Stroke(pal::kSlate.dark));
    c.p.setBrush(QColor(0xea, 0xf4, 0xff));
    c.p.drawPath(glass);
    QPainterPath sand;
    sand.moveTo(23.2, 23.5);
    sand.lineTo(26.8, 23.5);
    sand.lineTo(25, 25.5);
    sand.closeSubpath();
    sand.moveTo(25, 27);
    sand.lineTo(27.6, 29);
    sand.lineTo(22.4, 29);
    sand.closeSubpath();
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(pal::kOrange.base);
    c.p.drawPath(sand);
    // The wooden ends come last, over the edges of the glass.
    c.p.setPen(Stroke(pal::kWood.dark));
    c.p.setBrush(Shade(pal::kWood, top));
    c.p.drawRect(top);
    c.p.setBrush(Shade(pal::kWood, bottom));
    c.p.drawRect(bottom);
}

void MagnifierCursor(Canvas& c) {
    const QPointF centre(12.5, 12.5);
    const qreal r = 8, handle = 11;
    const QPointF dir(M_SQRT1_2, M_SQRT1_2);
    // The halo must precede the Magnifier call and repeat its geometry: this pen is 2 units wider
    // than the handle's dark one, which leaves one unit of white on each side.
    c.p.setPen(QPen(pal::kWhite, handle * 0.55 + 3.4, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(centre + dir * (r + 0.5), centre + dir * (r + handle));
    c.p.setPen(QPen(pal::kWhite, 2));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(centre, r + 1, r + 1);
    Magnifier(c, centre, r, handle);
}

constexpr Picture kProgramIcon{"voliform", 32, ProgramIconPicture};

// Hot spots are pixel numbers, while the shapes are centred on pixel middles: the arms cross at
// 16.5, inside pixel 16, and the lens centre 12.5 lies in pixel 12. Moving a shape means changing
// its hot spot too.
constexpr Cursor kCursors[] = {
    {{"cursor_crosshair", 32, CrosshairCursor}, 16, 16},
    {{"cursor_recognition", 32, RecognitionCursor}, 16, 16},
    {{"cursor_magnifier", 32, MagnifierCursor}, 12, 12},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const Cursor> Cursors() { return kCursors; }
const Picture& ProgramIcon() { return kProgramIcon; }

}  // namespace icons
