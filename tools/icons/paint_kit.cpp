/*
 * Supplies the pens, gradients, lettering and shared shapes that the pictures are built from, all
 * working in picture units on a painter the caller has already scaled. Lettering takes two routes:
 * at scale 1 it fills single pixels from the glyph tables, and at larger scales it fits font
 * outlines to a box of the same height. The larger shapes are layered, so the order of drawing
 * decides what covers what. Most helpers leave their pen and brush set on the painter, so a caller
 * must choose its own before drawing further.
 */
#include "paint_kit.h"

#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace icons {

// A square cap adds half the width at each end, so a 1-unit line from 5.5 to 10.5 covers the whole
// pixels from 5 to 11.
QPen Stroke(const QColor& colour, qreal width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The gradient is fixed to the coordinates of r, not to the shape later filled, so pass the box of
// that shape. Beyond r the end colours simply continue.
QBrush Shade(const QColor& top, const QColor& bottom, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return QBrush(g);
}

QBrush Shade(const Tone& tone, const QRectF& r) { return Shade(tone.light, tone.base, r); }

// The gradient spans the path's own box; the outline is centred on the path and reaches half a
// unit outside it.
void FillOutlined(Canvas& c, const QPainterPath& shape, const Tone& tone) {
    c.p.setBrush(Shade(tone, shape.boundingRect()));
    c.p.setPen(Stroke(tone.dark));
    c.p.drawPath(shape);
}

void SharpLines(Canvas& c, const QPen& pen, std::initializer_list<QLineF> lines) {
    // Saving and restoring keeps the changed antialiasing and pen from reaching the caller's next
    // drawing.
    c.p.save();
    c.p.setRenderHint(QPainter::Antialiasing, c.scale > 1);
    c.p.setPen(pen);
    for (const QLineF& l : lines) c.p.drawLine(l);
    c.p.restore();
}

void CrossMark(Canvas& c, QPointF m, qreal h, const QColor& colour) {
    // At scale 2 the stroke is 1.5 units, or 3 device pixels.
    const QPen pen(colour, c.scale > 1 ? 1.5 : 1.0, Qt::SolidLine, Qt::FlatCap);
    SharpLines(c, pen, {QLineF(m + QPointF(-h, -h), m + QPointF(h, h)),
                        QLineF(m + QPointF(-h, h), m + QPointF(h, -h))});
}

// ---- lettering ----------------------------------------------------------------------------

namespace {

// Rows of a glyph must be equally wide, since only the first is measured, and their number must
// agree with TextHeight, which sizes the outline lettering.
struct Glyph {
    char ch;
    const char* rows;  // rows joined by '/', '#' = ink
};

// 7 rows, 1-unit strokes: four letters must fit 18 pixels.
constexpr Glyph kSmall[] = {
    {'A', ".##./#..#/#..#/####/#..#/#..#/#..#"},
    {'B', "###./#..#/#..#/###./#..#/#..#/###."},
    {'D', "###./#..#/#..#/#..#/#..#/#..#/###."},
    {'F', "####/#.../#.../###./#.../#.../#..."},
    {'G', ".##./#..#/#.../#.##/#..#/#..#/.###"},
    {'H', "#..#/#..#/#..#/####/#..#/#..#/#..#"},
    {'I', "#/#/#/#/#/#/#"},
    {'M', "#...#/##.##/#.#.#/#.#.#/#...#/#...#/#...#"},
    {'P', "###./#..#/#..#/###./#.../#.../#..."},
    {'R', "###./#..#/#..#/###./#.#./#..#/#..#"},
    {'S', ".##./#..#/#.../.##./...#/#..#/.##."},
    {'T', "#####/..#../..#../..#../..#../..#../..#.."},
    {'U', "#..#/#..#/#..#/#..#/#..#/#..#/.##."},
    {'V', "#...#/#...#/#...#/.#.#./.#.#./.#.#./..#.."},
    {'X', "#...#/#...#/.#.#./..#../.#.#./#...#/#...#"},
    {'Z', "#####/....#/...#./..#../.#.../#..../#####"},
    {'0', ".##./#..#/#..#/#..#/#..#/#..#/.##."},
    {'1', ".#./##./.#./.#./.#./.#./###"},
    {'2', ".##./#..#/...#/..#./.#../#.../####"},
    {'5', "####/#.../###./...#/...#/#..#/.##."},
};

// 8 rows, 2-unit stems: the bold characters that stand alone on a button.
constexpr Glyph kLarge[] = {
    {'#', ".##..##./.##..##./########/.##..##./.##..##./########/.##..##./.##..##."},
    {'0', ".####./##..##/##..##/##..##/##..##/##..##/##..##/.####."},
    {'1', "..##../.###../..##../..##../..##../..##../..##../######"},
    {'2', ".#####./##...##/.....##/...###./.###.../##...../##...../#######"},
};

// Never returns without a glyph: a character absent from the table ends the program with status 1,
// so callers need no check. A character outside Latin-1 becomes zero and ends the same way. A new
// label may thus need new table entries, even for DrawText at scale 2, which measures its box with
// them.
const Glyph& Find(char ch, Lettering size) {
    const Glyph* begin = size == Lettering::Small ? std::begin(kSmall) : std::begin(kLarge);
    const Glyph* end = size == Lettering::Small ? std::end(kSmall) : std::end(kLarge);
    for (const Glyph* g = begin; g != end; ++g)
        if (g->ch == ch) return *g;
    std::fprintf(stderr, "draw_icons: no pixel glyph for '%c'\n", ch);
    std::exit(1);
}

int GlyphWidth(const Glyph& g) { return int(std::strcspn(g.rows, "/")); }

QFont LetteringFont() {
    // The font is loaded once, on the first call, and a missing font file ends the program rather
    // than letting another typeface slip in.
    static const QString family = [] {
        const char* file = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            std::fprintf(stderr, "draw_icons: cannot load %s\n", file);
            std::exit(1);
        }
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    QFont f(family);
    f.setBold(true);
    // The size has no effect on the final height, as DrawOutlineText rescales the ink.
    f.setPixelSize(100);
    return f;
}

void DrawPixels(Canvas& c, int x, int y, const QString& text, Lettering size,
                const QColor& colour) {
    c.p.save();
    // Without antialiasing each '#' becomes one full pixel at scale 1.
    c.p.setRenderHint(QPainter::Antialiasing, false);
    for (QChar qc : text) {
        const Glyph& g = Find(qc.toLatin1(), size);
        int row = 0, col = 0;
        for (const char* s = g.rows; *s; ++s) {
            if (*s == '/') {
                ++row;
                col = 0;
                continue;
            }
            if (*s == '#') c.p.fillRect(QRectF(x + col, y + row, 1, 1), colour);
            ++col;
        }
        // Moves on by the glyph and a gap of one unit, the same advance that TextWidth counts.
        x += GlyphWidth(g) + 1;
    }
    c.p.restore();
}

// The font's ink scaled to exactly `height` units (whole device pixels, so the baseline and
// cap line are sharp), narrowed if it would overflow the region.
void DrawOutlineText(Canvas& c, qreal left, qreal width, qreal y, const QString& text,
                     Lettering size, const QColor& colour, bool centred) {
    QPainterPath ink;
    ink.addText(0, 0, LetteringFont(), text);
    // The box of the ink itself, not the font's line height, so capitals fill the full height
    // asked for.
    const QRectF b = ink.boundingRect();
    const qreal h = TextHeight(size) * c.scale;
    const qreal sy = h / b.height();
    const qreal natural = b.width() * sy;
    const qreal room = width * c.scale;
    // Only the horizontal scale gives way when the text is too wide; the height stays exact, so
    // labels of different lengths line up.
    const qreal sx = natural > room ? room / b.width() : sy;
    const qreal inkWidth = b.width() * sx;
    qreal x0 = left * c.scale;
    if (centred) x0 += (room - inkWidth) / 2;
    QTransform t;
    // These act in reverse order: the ink's top-left corner goes to the origin, is scaled there,
    // then moves to its place. Text drawn on a baseline has its ink above zero, hence the shift by
    // the box's corner.
    t.translate(x0, y * c.scale);
    t.scale(sx, sy);
    t.translate(-b.left(), -b.top());
    c.p.save();
    // Everything above is already in device pixels, so the painter's scale must not apply again. A
    // translation set by the caller is dropped as well.
    c.p.resetTransform();
    c.p.setRenderHint(QPainter::Antialiasing, true);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(colour);
    c.p.drawPath(t.map(ink));
    c.p.restore();
}

}  // namespace

int TextHeight(Lettering size) { return size == Lettering::Small ? 7 : 8; }

// Each glyph counts with a gap after it and the last gap is taken off: BMP is 5 + 6 + 5 - 1 = 15.
// Empty text gives 0.
int TextWidth(const QString& text, Lettering size) {
    int w = 0;
    for (QChar qc : text) w += GlyphWidth(Find(qc.toLatin1(), size)) + 1;
    return w > 0 ? w - 1 : 0;
}

void DrawText(Canvas& c, qreal x, qreal y, const QString& text, Lettering size,
              const QColor& colour) {
    // At scale 1 a fractional position is cut to whole pixels; at larger scales it is kept. The
    // measured width is only a limit there, so narrower font text keeps its proportions.
    if (c.scale == 1)
        DrawPixels(c, int(x), int(y), text, size, colour);
    else
        DrawOutlineText(c, x, TextWidth(text, size), y, text, size, colour, false);
}

void DrawTextCentred(Canvas& c, qreal left, qreal width, qreal y, const QString& text,
                     Lettering size, const QColor& colour) {
    if (c.scale == 1) {
        // Odd leftovers go to the right: the glyphs' own left columns carry their weight.
        const int x = int(left) + (int(width) - TextWidth(text, size)) / 2;
        // For BMP in a region 18 wide starting at 1, 3 units are left over and x becomes 2: one
        // free column on the left, two on the right.
        DrawPixels(c, x, int(y), text, size, colour);
    } else {
        DrawOutlineText(c, left, width, y, text, size, colour, true);
    }
}

// ---- shapes -------------------------------------------------------------------------------

void Page(Canvas& c, const QRectF& r, qreal fold) {
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    // The outline cuts the corner diagonally, and the triangle drawn below fills in the
    // turned-down flap.
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    c.p.setBrush(Shade(palette::kPaper, r));
    c.p.setPen(Stroke(palette::kPaper.dark));
    c.p.drawPath(page);

    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    // The pen set for the page is still in force and outlines the flap too.
    c.p.setBrush(QColor(0xd4, 0xdb, 0xe3));
    c.p.drawPath(corner);
}

void FilePage(Canvas& c, const QString& label, const Tone& tone) {
    Page(c, QRectF(3.5, 1.5, 13, 17), 4);
    c.p.setPen(Stroke(palette::kTextLine));
    // This line is shorter than the next so that it ends before the fold, which begins at x =
    // 12.5.
    c.p.drawLine(QPointF(5.5, 4.5), QPointF(10.5, 4.5));
    c.p.drawLine(QPointF(5.5, 7.5), QPointF(14.5, 7.5));

    // The band goes on last because it covers the lower part of the page.
    LabelBand(c, label, tone);
}

void LabelBand(Canvas& c, const QString& label, const Tone& tone) {
    // The band sticks out of the page on both sides: four letters need the full width.
    const QRectF band(0, 10, 20, 9);
    QPainterPath ribbon;
    ribbon.addRoundedRect(band, 1.5, 1.5);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Shade(tone.base, tone.dark, band));
    c.p.drawPath(ribbon);
    // The text starts at 11 and is 7 tall, leaving one unit of the band free above and below; the
    // region from 1 to 19 leaves one free on each side.
    DrawTextCentred(c, 1, 18, 11, label, Lettering::Small, palette::kWhite);
}

// Works from back to front: the back, then the contents, then the front that hides their lower
// part. The painter is not saved around the callback, so a transform or clip set inside must be
// undone there; pen and brush may change, as the front sets its own.
void Folder(Canvas& c, const QRectF& r, bool open, const std::function<void()>& inside) {
    const Tone& y = palette::kYellow;
    // Back with its tab.
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top());
    back.lineTo(r.left() + 5, r.top());
    back.lineTo(r.left() + 7, r.top() + 2);
    // An open folder's back is 2 units narrower, which lets the tilted flap stand out on the
    // right.
    back.lineTo(r.right() - (open ? 2 : 0), r.top() + 2);
    back.lineTo(r.right() - (open ? 2 : 0), r.bottom());
    back.closeSubpath();
    c.p.setBrush(Shade(y.base, y.dark.lighter(160), r));
    c.p.setPen(Stroke(y.dark));
    c.p.drawPath(back);
    if (inside) inside();

    QPainterPath front;
    if (open) {
        // The flap tilts forward: its top edge sits lower and further right.
        front.moveTo(r.left(), r.bottom());
        front.lineTo(r.left() + 3, r.top() + 7);
        front.lineTo(r.right(), r.top() + 7);
        front.lineTo(r.right() - 3, r.bottom());
        front.closeSubpath();
    } else {
        // When closed, the front is a plain rectangle that leaves the top 4 units of the back and
        // its contents visible.
        front.addRect(QRectF(r.left(), r.top() + 4, r.width(), r.height() - 4));
    }
    c.p.setBrush(Shade(y, front.boundingRect()));
    c.p.setPen(Stroke(y.dark));
    c.p.drawPath(front);
}

void RedGrid(Canvas& c) {
    const Tone& r = palette::kRed;
    c.p.setPen(Qt::NoPen);
    // A nearly opaque white ground softens whatever was drawn before, so the red lines stand out.
    c.p.setBrush(QColor(0xff, 0xff, 0xff, 0xd0));
    c.p.drawRect(QRectF(2, 2, 16, 16));
    c.p.setPen(Stroke(r.base));
    // Four lines each way, 5 units apart, make three by three squares.
    for (qreal v : {2.5, 7.5, 12.5, 17.5}) {
        c.p.drawLine(QPointF(v, 2.5), QPointF(v, 17.5));
        c.p.drawLine(QPointF(2.5, v), QPointF(17.5, v));
    }
}

// A magnifying glass with its lens centred on `centre` (radius r, handle towards bottom right).
void Magnifier(Canvas& c, QPointF centre, qreal r, qreal handle) {
    // A unit vector at 45 degrees, so distances along the handle are true lengths from the lens
    // centre.
    const QPointF dir(M_SQRT1_2, M_SQRT1_2);
    c.p.setPen(QPen(palette::kSlate.dark, handle * 0.55 + 1.4, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(centre + dir * (r + 0.5), centre + dir * (r + handle));
    // This pen is 2 units narrower than the dark one beneath it, which leaves a dark rim of one
    // unit along each side. The width is positive only for a handle longer than about 1.1.
    c.p.setPen(QPen(palette::kSlate.light, handle * 0.55 - 0.6, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(centre + dir * (r + 1.5), centre + dir * (r + handle - 0.5));

    // The bright spot sits up and left of the centre, and the glass is partly transparent. The
    // lens is drawn after the handle to cover its inner end.
    QRadialGradient glass(centre - QPointF(r, r) * 0.35, r * 1.4);
    glass.setColorAt(0, QColor(0xff, 0xff, 0xff, 0xf0));
    glass.setColorAt(1, QColor(0x8f, 0xc1, 0xf5, 0xc0));
    c.p.setBrush(glass);
    c.p.setPen(QPen(palette::kSlate.dark, 1.0));
    c.p.drawEllipse(centre, r, r);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(palette::kSteel.base, 1.0));
    // A lighter ring just inside the rim, which needs a radius above 1.
    c.p.drawEllipse(centre, r - 1, r - 1);
}

// The curve peaks at (10, 9.5), short of its control points at height 7. The path is left open,
// and the caller chooses the pen; a brush still set on the painter would fill the area under it.
QPainterPath OutlineArc() {
    QPainterPath arc;
    arc.moveTo(2.5, 17);
    arc.cubicTo(3.5, 7, 16.5, 7, 17.5, 17);
    return arc;
}

}  // namespace icons
