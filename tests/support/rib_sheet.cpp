/*
 * Builds the test picture in steps: each part's outline is generated, moved to its place on the
 * sheet, given holes measured from the moved outline, and then stroked dark onto a light blank
 * picture. The curves stay in the sheet beside the picture, so a traced outline can be compared
 * with the points that were drawn. RibSheet and PartAlone share the same blank, stroke and noise
 * calls, so one part drawn alone has the same coordinates as on the full sheet.
 */
#include "support/rib_sheet.h"

#include <algorithm>
#include <cmath>

namespace outlines {
namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 720;

// Moves the curve so that its box's top-left corner lies at (x, y).
void MoveTo(Curve& curve, double x, double y) {
    // The curve must hold at least one point, since its first point starts the search for the
    // corner.
    double minX = curve[0].x, minY = curve[0].y;
    for (const auto& q : curve) {
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
    }
    for (auto& q : curve) {
        q.x += x - minX;
        q.y += y - minY;
    }
}

Curve Circle(double cx, double cy, double r) {
    Curve c = Superellipse(r, r, 2);
    for (auto& q : c) {
        q.x += cx;
        q.y += cy;
    }
    return c;
}

// A hole at `station` of the chord, midway between the surfaces, `share` of the thickness
// across.
Curve HoleAt(const Curve& rib, double chord, double station, double share) {
    double left = rib[0].x;
    for (const auto& q : rib) left = std::min(left, q.x);
    // With a left edge at 40.3, a chord of 500 and station 0.3, the hole's centre lies at x =
    // 190.3.
    const double x = left + station * chord;
    double top = 1e300, bottom = -1e300;
    for (const auto& q : rib) {
        // Points within one pixel of the station stand for both surfaces there, so the outline
        // must be sampled finely enough to have some on each. Picture y grows downwards, which
        // makes the smaller y the top.
        if (std::abs(q.x - x) < 1.0) {
            top = std::min(top, q.y);
            bottom = std::max(bottom, q.y);
        }
    }
    // A share of 0.4 where the rib is 60 pixels thick gives a radius of 12.
    return Circle(x, (top + bottom) / 2, share * (bottom - top) / 2);
}

SheetPart Rib(const char* digits, double chord, double x, double y,
              std::vector<double> holeStations = {}) {
    SheetPart part{Naca(digits, chord), true, chord, {}};
    // The outline is moved first because HoleAt measures from its placed position; holes made
    // earlier would stay behind.
    MoveTo(part.truth, x, y);
    for (double station : holeStations)
        part.holes.push_back(HoleAt(part.truth, chord, station, 0.4));
    return part;
}

SheetPart Former(double a, double b, double x, double y, bool hole) {
    SheetPart part{Superellipse(a, b, 2.5), false, 2 * a, {}};
    MoveTo(part.truth, x, y);
    if (hole) {
        // For a = 100 and b = 130 the hole is 110 wide and 130 high. Offsets of 45 and 78 centre
        // it across the width and leave 52 pixels below it against 78 above.
        Curve inner = Superellipse(0.55 * a, 0.5 * b, 2.5);
        MoveTo(inner, x + 0.45 * a, y + 0.6 * b);
        part.holes.push_back(inner);
    }
    return part;
}

void Draw(Picture& picture, const SheetPart& part, double lineWidth) {
    AddStroke(picture, part.truth, lineWidth, 25, true);
    for (const Curve& hole : part.holes) AddStroke(picture, hole, lineWidth, 25, true);
}

Picture Blank() {
    return {kWidth, kHeight,
            std::vector<std::uint8_t>(static_cast<std::size_t>(kWidth) * kHeight, 240)};
}

}  // namespace

Sheet RibSheet(double lineWidth, double noise) {
    Sheet sheet;
    // Positions off the pixel grid, as a scan has them.
    sheet.parts = {
        Rib("2412", 500, 40.3, 40.6, {0.3}),
        Rib("0012", 420, 620.7, 60.2),
        Former(100, 130, 1120.4, 40.9, true),
        Rib("4415", 450, 40.8, 200.3),
        Rib("23012", 380, 620.1, 210.7, {0.25, 0.5}),
        Rib("2412", 400, 40.5, 360.4, {0.35}),
        Rib("0012", 330, 620.6, 370.8),
        Rib("4415", 350, 40.2, 520.9),
        Rib("2412", 280, 620.9, 530.1),
        // Taller than the row's ribs and above them: it opens their row, read last in it.
        Former(70, 90, 1150.2, 460.5, false),
    };
    sheet.picture = Blank();
    for (const SheetPart& part : sheet.parts) Draw(sheet.picture, part, lineWidth);
    if (noise > 0) AddNoise(sheet.picture, noise, 5);
    return sheet;
}

Picture PartAlone(const Sheet& sheet, std::size_t index, double lineWidth, double noise) {
    Picture picture = Blank();
    Draw(picture, sheet.parts[index], lineWidth);
    if (noise > 0) AddNoise(picture, noise, 5);
    return picture;
}

std::string PpmOf(const Picture& picture) {
    scripted::RgbImage image{picture.width, picture.height, {}};
    image.pixels.reserve(picture.grey.size());
    // The multiplication copies the grey level into three bytes: 25 (0x19) becomes 0x191919.
    for (std::uint8_t g : picture.grey) image.pixels.push_back(g * 0x010101u);
    return scripted::PpmBytes(image);
}

}  // namespace outlines
