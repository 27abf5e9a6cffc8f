/*
 * Tidies a measured closed curve into an even loop, then cuts it open at a chosen start. CleanLoop
 * smooths, drops bad points, evens the spacing and settles the direction. OpenAtStart counts the
 * span of a corner in points, not pixels, so it relies on the even spacing that CleanLoop gives.
 */
#include "recognition/tracing_loop.h"

#include <algorithm>

namespace vf::tracing {
namespace {

// Points that run backwards where the edge turns round a corner sharper than the line is
// wide (the normals there cross before they reach the middle): dropped.
Curve DropBackSteps(const Curve& c, double duplicate, double backStep) {
    if (c.size() < kFewestLoopPoints) return c;
    Curve out;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec before = c[i] - c[(i + n - 2) % n];
        const Vec after = c[(i + 2) % n] - c[i];
        // Compared with the previous input point, even if that one was itself dropped.
        if (Length(c[i] - c[(i + n - 1) % n]) < duplicate) continue;
        if (Dot(before, after) < 0 && Length(before) < backStep && Length(after) < backStep)
            continue;
        out.push_back(c[i]);
    }
    return out;
}

}  // namespace

Curve CleanLoop(const Curve& middle, const LoopParameters& p) {
    // Dropping points leaves uneven gaps, so the resampling has to follow it.
    Curve loop = DropBackSteps(Smooth(middle, p.smoothing, true), p.duplicate, p.backStep);
    loop = ResampleClosed(loop, p.spacing);
    if (SignedArea(loop) > 0) std::reverse(loop.begin(), loop.end());
    return loop;
}

OpenLoop OpenAtStart(const Curve& loop, double lineWidth, const StartParameters& p) {
    double minX = loop[0].x, maxX = loop[0].x, minY = loop[0].y, maxY = loop[0].y;
    std::size_t right = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        minX = std::min(minX, loop[i].x);
        minY = std::min(minY, loop[i].y);
        maxY = std::max(maxY, loop[i].y);
        if (loop[i].x > maxX) {
            maxX = loop[i].x;
            right = i;
        }
    }
    OpenLoop open;
    open.chord = maxX - minX;
    std::size_t start = right;
    const std::size_t span = std::max<std::size_t>(
        p.fewestTurnSpan, static_cast<std::size_t>(lineWidth + p.turnSpanExtra));
    double sharpest = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // By default, with a chord of 200, corners up to 0.03 * 200 + 2 = 8 pixels left of the
        // rightmost point compete.
        if (loop[i].x < maxX - p.cornerZoneShare * open.chord - p.cornerZonePixels) continue;
        const double turn = Turning(loop, i, span, true);
        if (turn > sharpest) {
            sharpest = turn;
            start = i;
        }
    }
    open.airfoil = (maxY - minY) < p.thickest * open.chord && sharpest > p.sharpestCorner;
    if (!open.airfoil) start = right;
    open.curve = Rotated(loop, start);
    open.curve.push_back(open.curve.front());
    return open;
}

}  // namespace vf::tracing
