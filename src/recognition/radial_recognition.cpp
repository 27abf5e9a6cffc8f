#include "recognition/radial_recognition.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace vf {
namespace {

// A value with no integer (NaN, out of range) becomes INT_MIN, which every band test then
// refuses, as the processor's own conversion does.
long long TruncToInt(double value) { return TruncOrIntMin(value); }

struct Ray {
    const Surface* surface = nullptr;
    const RaySetup* setup = nullptr;
    int visibleWidth = 0;  // pixels outside these are never outline pixels
    int visibleHeight = 0;
    double bestDistance = 0.0;
    WindowPoint bestPixel;
};

bool IsOutline(const Ray& ray, long long x, long long y) {
    if (x < 0 || y < 0 || x >= ray.visibleWidth || y >= ray.visibleHeight) return false;
    const Colour c = GetPixel(*ray.surface, static_cast<int>(x), static_cast<int>(y));
    return c == kBlack || c == ray.setup->lineColour;
}

void Probe(Ray& ray, long long x, long long y) {
    if (!IsOutline(ray, x, y) && !IsOutline(ray, x + 1, y) && !IsOutline(ray, x - 1, y)) return;
    const double dx = static_cast<double>(x - ray.setup->originX);
    const double dy = static_cast<double>(y - ray.setup->originY);
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d > ray.bestDistance) {
        ray.bestDistance = d;
        ray.bestPixel = {static_cast<int>(x), static_cast<int>(y)};
    }
}

// v = from, from + 1 ... to (nothing when from > to), limited to [low, high].
template <typename Step>
void Ascending(long long from, long long to, long long low, long long high, Step step) {
    for (long long v = std::max(from, low); v <= std::min(to, high); ++v) step(v);
}
// v = from, from - 1 ... to (nothing when from < to), limited to [low, high].
template <typename Step>
void Descending(long long from, long long to, long long low, long long high, Step step) {
    for (long long v = std::min(from, high); v >= std::max(to, low); --v) step(v);
}

void WalkRay(Ray& ray, long long k, int n) {
    const RaySetup& s = *ray.setup;
    const long long ox = s.originX, oy = s.originY;
    const long long w = s.width, bandBottom = static_cast<long long>(s.height) - kRayBottomMargin;
    const double theta = (kTwoPi / n) * static_cast<double>(k);
    const double radius = 2.0 * s.height;
    const long long ex = TruncToInt(ox + radius * std::cos(theta) + 0.5);
    const long long ey = TruncToInt(oy + radius * std::sin(theta) + 0.5);
    const long long cx = ex > w ? w : (ex < 0 ? 0 : ex);
    const long long cy = ey > bandBottom ? bandBottom : (ey < kRayTopRow ? kRayTopRow : ey);
    const double t = std::tan(theta);
    const double u = 1.0 / t;

    // Positions whose probe can see a pixel: x - 1 ... x + 1 and y must touch the surface.
    // The walks skip the others, which changes nothing since those can never hit.
    const long long x0 = -1, x1 = ray.visibleWidth, y0 = 0, y1 = ray.visibleHeight - 1;
    // The computed coordinate of a slanted walk is probed only inside the work band.
    auto probeAtX = [&](long long x) {
        const long long y = TruncToInt(t * static_cast<double>(x - ox) + oy + 0.5);
        if (y >= kRayTopRow && y <= bandBottom) Probe(ray, x, y);
    };
    auto probeAtY = [&](long long y) {
        const long long x = TruncToInt(u * static_cast<double>(y - oy) + ox + 0.5);
        if (x >= 0 && x <= w) Probe(ray, x, y);
    };
    auto alongRow = [&](long long x) { Probe(ray, x, oy); };
    auto alongColumn = [&](long long y) { Probe(ray, ox, y); };

    switch (ClassOfRay(static_cast<int>(k), n)) {
        case RayClass::Right:
            if (ox <= w) Ascending(ox, w, x0, x1, alongRow);
            break;
        case RayClass::Left:
            if (ox > 0) Descending(ox, 1, x0, x1, alongRow);
            break;
        case RayClass::Up:
            if (oy >= kRayTopRow) Descending(oy, kRayTopRow, y0, y1, alongColumn);
            break;
        case RayClass::Down:
            if (oy <= cy) Ascending(oy, cy, y0, y1, alongColumn);
            break;
        case RayClass::RightDown:
            Ascending(ox, cx - 1, x0, x1, probeAtX);
            Ascending(oy, cy - 1, y0, y1, probeAtY);
            break;
        case RayClass::LeftDown:
            Descending(ox, 1, x0, x1, probeAtX);
            Ascending(oy, cy - 1, y0, y1, probeAtY);
            break;
        case RayClass::LeftUp:
            Descending(ox, 1, x0, x1, probeAtX);
            Descending(oy, kRayTopRow, y0, y1, probeAtY);
            break;
        case RayClass::RightUp: {
            // The line through the origin and the unclamped end point.
            const double m = static_cast<double>(oy - ey) / static_cast<double>(ox - ex);
            const double b = static_cast<double>(oy) - static_cast<double>(ox) * m;
            Ascending(ox, cx, x0, x1, [&](long long x) {
                const long long y = TruncToInt(static_cast<double>(x) * m + b);
                if (y >= kRayTopRow && y <= bandBottom) Probe(ray, x, y);
            });
            Ascending(cy, oy, y0, y1, [&](long long y) {
                const long long x = TruncToInt((static_cast<double>(y) - b) / m);
                if (x >= 0 && x <= w) Probe(ray, x, y);
            });
            break;
        }
    }
}

}  // namespace

RayClass ClassOfRay(int k, int n) {
    const long long q1 = n / 4, q2 = n / 2, q3 = (3LL * n) / 4;
    // Each later test that holds replaces the earlier result, as the rays were always told.
    RayClass c = RayClass::Right;
    if (k == 0 || k == n) c = RayClass::Right;
    if (k > 0 && k < q1) c = RayClass::RightDown;
    if (k == q1) c = RayClass::Down;
    if (k > q1 && k < q2) c = RayClass::LeftDown;
    if (k == q2) c = RayClass::Left;
    if (k > q2 && k < q3) c = RayClass::LeftUp;
    if (k == q3) c = RayClass::Up;
    if (k > q3) c = RayClass::RightUp;
    if (k == n) c = RayClass::Right;
    return c;
}

std::vector<WindowPoint> TraceRays(const Surface& surface, const RaySetup& setup) {
    std::vector<WindowPoint> points;
    Ray ray;
    ray.surface = &surface;
    ray.setup = &setup;
    ray.visibleWidth = std::max(0, std::min(setup.width, surface.width));
    ray.visibleHeight = std::max(0, std::min(setup.height, surface.height));
    for (long long k = setup.rayCount; k >= 0 && setup.rayCount > 0; --k) {
        ray.bestDistance = 0.0;
        WalkRay(ray, k, setup.rayCount);
        if (ray.bestDistance > 0.0) points.push_back(ray.bestPixel);
    }
    return points;
}

}  // namespace vf
