// A W x H pixel surface with the line drawing of the windowing system the program was made
// for: pens, MoveTo/LineTo (a segment covers its start pixel and stops one pixel short of
// its end), pixels, fill, and the stretched AND blit of a black-and-white picture.
// Coordinates are pixels; drawing outside the surface is clipped.
#pragma once

#include <cstdint>
#include <vector>

namespace vf {

struct MonoBitmap;

// A colour as 0x00BBGGRR (red in the low byte), as the settings store writes it.
using Colour = std::uint32_t;
constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>(r & 0xFF) | (static_cast<Colour>(g & 0xFF) << 8) |
           (static_cast<Colour>(b & 0xFF) << 16);
}
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

enum class PenStyle { Solid, Dot, DashDot };
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;  // 1 or 3; a wider pen is a square of that side around each pixel
    Colour colour = kBlack;
};

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // row-major, width * height
    Pen pen;
    int penX = 0;  // current position of MoveTo/LineTo
    int penY = 0;
    int dashPhase = 0;  // position in the pen's dash pattern, kept between segments
};

void Resize(Surface& surface, int width, int height);
void Fill(Surface& surface, Colour colour);
// Inline: the drawings select two pens and move three times for each point.
inline void SelectPen(Surface& surface, const Pen& pen) {
    surface.pen = pen;
    surface.dashPhase = 0;
}
inline void MoveTo(Surface& surface, int x, int y) {
    surface.penX = x;
    surface.penY = y;
    surface.dashPhase = 0;
}
void LineTo(Surface& surface, int x, int y);
// MoveTo(x, y - t), LineTo(x, y + t), MoveTo(x - t, y), LineTo(x + t, y), then MoveTo(x, y):
// the same pixels and the same final pen state, with the coordinates wrapping as int does.
void Cross(Surface& surface, int x, int y, int t);
// With the current pen, for each of `columns` MoveTo(x, 0) and LineTo(x, columnEnd), then for
// each of `rows` MoveTo(0, y) and LineTo(rowEnd, y): the same pixels and the same final pen
// state, with the columns written row by row rather than down each column.
void GridLines(Surface& surface, const std::vector<int>& columns, int columnEnd,
               const std::vector<int>& rows, int rowEnd);
void SetPixel(Surface& surface, int x, int y, Colour colour);
// n pixels from `pixels` on set to the colour (none when n <= 0), for painters that write
// whole runs of a row.
void FillRun(Colour* pixels, int n, Colour colour);
// Colour at (x, y); outside the surface, 0xFFFFFFFF (no colour), as the platform answers.
Colour GetPixel(const Surface& surface, int x, int y);
constexpr Colour kNoColour = 0xFFFFFFFF;
// Stretches the whole bitmap onto the rectangle (x, y, w, h), dropping rows or columns
// (nearest source pixel, no blending), each destination pixel ANDed with the source colour.
void StretchAndBlit(Surface& surface, const MonoBitmap& bitmap, int x, int y, int w, int h);
// Fill(surface, background) then StretchAndBlit(surface, bitmap, x, y, w, h), to the pixel,
// with each row written once.
void FillAndStretchAndBlit(Surface& surface, Colour background, const MonoBitmap& bitmap, int x,
                           int y, int w, int h);

}  // namespace vf
