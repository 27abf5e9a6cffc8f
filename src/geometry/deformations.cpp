#include "geometry/deformations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"

namespace vf {
namespace {

// Computes every new point first, so that a point out of range leaves the drawing whole.
template <typename Transform>
bool TransformPoints(Drawing& d, Transform transform) {
    std::vector<ModelPoint> result(static_cast<std::size_t>(d.count));
    for (int k = 0; k < d.count; ++k) {
        const auto p = transform(d.points[k]);
        if (!p) return false;
        result[k] = *p;
    }
    std::copy(result.begin(), result.end(), d.points.begin());
    return true;
}

std::optional<std::int32_t> Scaled(std::int32_t value, double factor) {
    if (factor == 1.0) return value;
    return NintChecked(value * factor);
}

std::optional<std::int32_t> Moved(std::int32_t value, std::int64_t by) {
    const std::int64_t moved = value + by;
    if (!FitsInt32(moved)) return std::nullopt;
    return static_cast<std::int32_t>(moved);
}

double SineOfDegrees(int degrees) { return std::sin(degrees * kPi / 180); }

struct Box {
    std::int64_t xMin, xMax, yMin, yMax;
};

Box BoundingBox(const Drawing& d) {
    Box b{d.points[0].x, d.points[0].x, d.points[0].y, d.points[0].y};
    for (int k = 1; k < d.count; ++k) {
        b.xMin = std::min<std::int64_t>(b.xMin, d.points[k].x);
        b.xMax = std::max<std::int64_t>(b.xMax, d.points[k].x);
        b.yMin = std::min<std::int64_t>(b.yMin, d.points[k].y);
        b.yMax = std::max<std::int64_t>(b.yMax, d.points[k].y);
    }
    return b;
}

}  // namespace

bool ScalePoints(Drawing& d, double fx, double fy) {
    return TransformPoints(d, [&](ModelPoint p) -> std::optional<ModelPoint> {
        const auto x = Scaled(p.x, fx);
        const auto y = Scaled(p.y, fy);
        if (!x || !y) return std::nullopt;
        return ModelPoint{*x, *y};
    });
}

bool MovePoints(Drawing& d, std::int64_t dx, std::int64_t dy) {
    return TransformPoints(d, [&](ModelPoint p) -> std::optional<ModelPoint> {
        const auto x = Moved(p.x, dx);
        const auto y = Moved(p.y, dy);
        if (!x || !y) return std::nullopt;
        return ModelPoint{*x, *y};
    });
}

bool ProjectX(Drawing& d, int degrees) {
    const double s = SineOfDegrees(degrees);
    return TransformPoints(d, [&](ModelPoint p) -> std::optional<ModelPoint> {
        const auto x = NintChecked(p.x * s);
        if (!x) return std::nullopt;
        return ModelPoint{*x, p.y};
    });
}

bool ProjectY(Drawing& d, int degrees) {
    const double s = SineOfDegrees(degrees);
    return TransformPoints(d, [&](ModelPoint p) -> std::optional<ModelPoint> {
        const auto y = NintChecked(p.y * s);
        if (!y) return std::nullopt;
        return ModelPoint{p.x, *y};
    });
}

bool MoveToOrigin(Drawing& d) {
    if (d.count == 0) return true;
    const Box b = BoundingBox(d);
    return MovePoints(d, -b.xMin, -b.yMin);
}

void ReverseOrder(Drawing& d) { std::reverse(d.points.begin(), d.points.begin() + d.count); }

bool RotateDrawing(Drawing& d, int degrees) {
    if (d.count == 0) return true;
    const Box b = BoundingBox(d);
    const std::int64_t cx = (b.xMax + b.xMin) / 2;
    const std::int64_t cy = (b.yMax + b.yMin) / 2;
    const double turn = degrees * kPi / 180;
    return TransformPoints(d, [&](ModelPoint p) -> std::optional<ModelPoint> {
        const double dx = static_cast<double>(p.x - cx);
        const double dy = static_cast<double>(p.y - cy);
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r == 0) return p;
        const double theta = std::atan2(dy, dx) + turn;
        const auto x = NintChecked(r * std::cos(theta));
        const auto y = NintChecked(r * std::sin(theta));
        if (!x || !y) return std::nullopt;
        const auto px = Moved(*x, cx);
        const auto py = Moved(*y, cy);
        if (!px || !py) return std::nullopt;
        return ModelPoint{*px, *py};
    });
}

}  // namespace vf
