// Shared palette, strokes and shapes for every picture, so the set keeps one look.
//
// Pictures are drawn in logical pixels (a 20 x 20 toolbar picture has units 0..20) and the
// painter is scaled by 1 or 2. A 1-unit stroke centred on a half unit (3.5) covers whole
// pixels at both scales, so outlines stay crisp; fills use whole units.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <initializer_list>

namespace icons {

struct Canvas {
    QPainter& p;
    int scale;  // 1 for the base picture, 2 for "@2x"
};

// One palette for the whole set: a base tone, its lighter top and its dark outline.
struct Tone {
    QColor light, base, dark;
};
namespace palette {
inline const Tone kBlue{QColor(0x8f, 0xc1, 0xf5), QColor(0x2f, 0x72, 0xd0), QColor(0x17, 0x3f, 0x80)};
inline const Tone kRed{QColor(0xf2, 0x7a, 0x6a), QColor(0xd3, 0x2f, 0x23), QColor(0x82, 0x16, 0x10)};
inline const Tone kYellow{QColor(0xff, 0xe2, 0x8a), QColor(0xf2, 0xbb, 0x3a), QColor(0x9a, 0x6a, 0x0c)};
inline const Tone kGreen{QColor(0x8f, 0xd8, 0x8c), QColor(0x33, 0x99, 0x3f), QColor(0x1b, 0x5e, 0x24)};
inline const Tone kPurple{QColor(0xc6, 0x9c, 0xe6), QColor(0x80, 0x44, 0xb8), QColor(0x4c, 0x22, 0x75)};
inline const Tone kTeal{QColor(0x7e, 0xd6, 0xd2), QColor(0x14, 0x8f, 0x8c), QColor(0x0a, 0x55, 0x54)};
inline const Tone kOrange{QColor(0xff, 0xbf, 0x73), QColor(0xe0, 0x76, 0x16), QColor(0x8a, 0x43, 0x06)};
inline const Tone kSteel{QColor(0xe4, 0xe9, 0xee), QColor(0x9c, 0xa7, 0xb2), QColor(0x4a, 0x55, 0x61)};
inline const Tone kSlate{QColor(0x7d, 0x89, 0x96), QColor(0x4a, 0x55, 0x61), QColor(0x25, 0x2d, 0x36)};
inline const Tone kWood{QColor(0xe0, 0xa8, 0x6a), QColor(0xb0, 0x6f, 0x2c), QColor(0x66, 0x3b, 0x12)};
inline const Tone kPaper{QColor(0xff, 0xff, 0xff), QColor(0xe9, 0xee, 0xf3), QColor(0x6e, 0x7b, 0x8a)};
inline const QColor kInk(0x25, 0x2d, 0x36);       // lines and letters drawn on paper
inline const QColor kTextLine(0xa9, 0xb6, 0xc4);  // the grey "text" lines on a page
inline const QColor kWhite(0xff, 0xff, 0xff);
}  // namespace palette

// A pen of `width` units, square caps and mitred joins (crisp ends on the pixel grid).
QPen Stroke(const QColor& colour, qreal width = 1.0);
// A vertical gradient from tone.light (top of r) to tone.base (bottom of r).
QBrush Shade(const Tone& tone, const QRectF& r);
QBrush Shade(const QColor& top, const QColor& bottom, const QRectF& r);

// Fills `shape` with the shaded tone and outlines it in the tone's dark colour.
void FillOutlined(Canvas& c, const QPainterPath& shape, const Tone& tone);

// Text drawn with hand-placed pixels at scale 1 (a font blurs at 7 pixels) and with
// DejaVu Sans Condensed Bold at larger scales, fitted to the same box.
enum class Lettering { Small, Large };  // Small: 7 units tall; Large (bold): 8 units tall
int TextWidth(const QString& text, Lettering size);  // in units, 1-unit gaps between glyphs
int TextHeight(Lettering size);
void DrawText(Canvas& c, qreal x, qreal y, const QString& text, Lettering size,
              const QColor& colour);  // (x, y) = top-left of the box, whole units
// Centred horizontally in [left, left + width).
void DrawTextCentred(Canvas& c, qreal left, qreal width, qreal y, const QString& text,
                     Lettering size, const QColor& colour);

// Lines at 0, 45 or 90 degrees, aliased at scale 1 so each lands on whole pixels as a clean
// staircase instead of a blurred band.
void SharpLines(Canvas& c, const QPen& pen, std::initializer_list<QLineF> lines);
// A small diagonal cross of half-size h, crisp at scale 1.
void CrossMark(Canvas& c, QPointF centre, qreal h, const QColor& colour);

// Common shapes.
// A white page with a folded top-right corner; the rect is the outline's pixel-centre box.
void Page(Canvas& c, const QRectF& r, qreal fold);
// The page of a file type: a page with two text lines and a coloured label carrying `label`.
void FilePage(Canvas& c, const QString& label, const Tone& tone);
// White letters on a band of the tone across the lower half (rows 10..18, full width).
void LabelBand(Canvas& c, const QString& label, const Tone& tone);
// A yellow folder; open shows the front flap tilted forward. `inside` draws what sits between
// the back and the front.
void Folder(Canvas& c, const QRectF& r, bool open, const std::function<void()>& inside = {});
// A square grid of red lines (the program's grid colour) inside the standard margins.
void RedGrid(Canvas& c);
// A magnifying glass, lens of radius r centred on `centre`, handle towards the bottom right.
void Magnifier(Canvas& c, QPointF centre, qreal r, qreal handle);
// The outline recognised from a picture: a thick dark arc across the lower half.
QPainterPath OutlineArc();

}  // namespace icons
