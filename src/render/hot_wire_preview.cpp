/*
 * Draws the paths of a cut's two faces and two towers into a rectangle, and words the line of
 * figures that goes with them. One box is taken round all four paths, a single scale and centre
 * are derived from it, and each path is stroked through that same mapping, so their relative
 * positions stay true.
 */
#include "render/hot_wire_preview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/c_locale.h"

namespace vf {
namespace {

struct Box {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

template <typename F>
void ForEachPoint(const HotWireCut& cut, F f) {
    for (const WireStation& s : cut.stations) {
        f(s.root);
        f(s.tip);
        f(s.leftTower);
        f(s.rightTower);
    }
}

// Needs at least one station, as the box starts from the first root point. When this returns false
// the box must not be used, since the points that are not finite were left out of it.
bool Bounds(const HotWireCut& cut, Box& box) {
    bool finite = true;
    box = {cut.stations[0].root.x, cut.stations[0].root.x, cut.stations[0].root.y,
           cut.stations[0].root.y};
    ForEachPoint(cut, [&](const PlanePoint& p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            finite = false;
            return;
        }
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    });
    return finite;
}

// Millimetres to pixels: one scale for both axes, the paths' box centred in the room left.
struct Fit {
    double scale = 1;
    double centreX = 0, centreY = 0;  // mm
    double pixelX = 0, pixelY = 0;    // where the centre lands
    int ToX(double x) const {
        return static_cast<int>(std::lround(pixelX + (x - centreX) * scale));
    }
    int ToY(double y) const {
        return static_cast<int>(std::lround(pixelY - (y - centreY) * scale));
    }
};

// `end` picks which of a station's four points to follow. The first LineTo goes to the point
// already moved to, so a cut of one station shows only through the pixel set at the end.
void PaintPath(Surface& surface, const Fit& fit, const HotWireCut& cut, Colour colour,
               PlanePoint WireStation::*end) {
    SelectPen(surface, Pen{PenStyle::Solid, 1, colour});
    const PlanePoint& first = cut.stations.front().*end;
    MoveTo(surface, fit.ToX(first.x), fit.ToY(first.y));
    for (const WireStation& s : cut.stations)
        LineTo(surface, fit.ToX((s.*end).x), fit.ToY((s.*end).y));
    // A segment stops one pixel short of its end: the path's last point is set by hand.
    const PlanePoint& last = cut.stations.back().*end;
    const int x = fit.ToX(last.x), y = fit.ToY(last.y);
    if (x >= 0 && y >= 0 && x < surface.width && y < surface.height)
        SetPixel(surface, x, y, colour);
}

}  // namespace

void PaintHotWirePreview(Surface& surface, const PreviewRect& rect, const HotWireCut& cut) {
    // The distance between the first and last usable pixels, one less than their number. A width
    // of 109 gives 100: the centre lands 54 pixels in and the extremes at 4 and 104, leaving
    // pixels 105 to 108 bare.
    const int roomX = rect.width - 2 * kHotWirePreviewMargin - 1;
    const int roomY = rect.height - 2 * kHotWirePreviewMargin - 1;
    if (cut.stations.empty() || roomX < 1 || roomY < 1) return;
    Box box;
    if (!Bounds(cut, box)) return;
    const double spanX = box.maxX - box.minX, spanY = box.maxY - box.minY;
    Fit fit;
    // A path with no extent either way still paints, as a dot or a line, at the centre.
    const double sx = spanX > 0 ? roomX / spanX : HUGE_VAL;
    const double sy = spanY > 0 ? roomY / spanY : HUGE_VAL;
    // The tighter axis decides: a room of 100 by 50 and spans of 200 by 20 mm give min(0.5, 2.5) =
    // 0.5 pixels per mm. An axis without extent offers infinity and leaves the choice to the
    // other.
    fit.scale = std::min(sx, sy);
    // Both are infinite when all points coincide, and infinity times a zero distance from the
    // centre would give NaN in ToX and ToY.
    if (!std::isfinite(fit.scale)) fit.scale = 1;
    fit.centreX = (box.minX + box.maxX) / 2;
    fit.centreY = (box.minY + box.maxY) / 2;
    fit.pixelX = rect.x + kHotWirePreviewMargin + roomX / 2.0;
    fit.pixelY = rect.y + kHotWirePreviewMargin + roomY / 2.0;
    // Towers first: the faces are what is cut and stay on top where the paths meet.
    PaintPath(surface, fit, cut, kHotWireLeftTowerColour, &WireStation::leftTower);
    PaintPath(surface, fit, cut, kHotWireRightTowerColour, &WireStation::rightTower);
    PaintPath(surface, fit, cut, kHotWireTipColour, &WireStation::tip);
    PaintPath(surface, fit, cut, kHotWireRootColour, &WireStation::root);
}

std::string HotWirePreviewSummary(const HotWireCut& cut, bool french) {
    // Strictly above: exactly 3 does not warn, while 3.004 does although it prints as 3.00.
    const bool warn = cut.largestSpeedRatio > kHotWireSpeedRatioWarning;
    if (french) {
        return FormatInCLocale(
            "Plus longue course de tour : %.1f mm ; plus grand rapport des "
            "vitesses des faces : %.2f%s",
            cut.longestTowerTravelMm, cut.largestSpeedRatio,
            warn ? " (!) une face va bien plus vite que l'autre" : "");
    }
    return FormatInCLocale("Longest tower travel: %.1f mm; largest face speed ratio: %.2f%s",
                           cut.longestTowerTravelMm, cut.largestSpeedRatio,
                           warn ? " (!) one face moves much faster than the other" : "");
}

}  // namespace vf
