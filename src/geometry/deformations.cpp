/*
 * Applies scaling, moving, projecting, reversing and rotating to a drawing's points in place. All
 * but the reversal end in TransformPoints, which writes the results back only when each of them
 * fits; projections go through ScalePoints, and the move to the origin through MovePoints. Sums
 * and differences of coordinates are taken in 64 bits, so the range is tested on the true value.
 */
#include "geometry/deformations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/numeric.h"

namespace vf {
namespace {

// nint into a 32-bit coordinate; false when the value has none.
inline bool NintInto(double value, std::int32_t& out) {
    // Halves round away from zero, since the cast below truncates: 2.5 gives 3 and -2.5 gives -3.
    const double rounded = value > 0 ? value + 0.5 : value - 0.5;
    // Written as a negated "inside" test so that a NaN is refused too. The lower bound is one
    // below the smallest integer because -2147483648.5 still truncates to a valid -2147483648.
    if (!(rounded > -2147483649.0 && rounded < 2147483648.0)) return false;
    out = static_cast<std::int32_t>(rounded);
    return true;
}

inline bool MovedInto(std::int32_t value, std::int64_t by, std::int32_t& out) {
    const std::int64_t moved = value + by;
    // Out of range this is not the moved value; the caller must drop it when the answer is false.
    out = static_cast<std::int32_t>(moved);
    return FitsInt32(moved);
}

// Computes every new point first, so that a point out of range leaves the drawing whole.
// `transform(point, result)` answers whether the result fits. The work copy lives on the
// stack (48 KB): clearing it costs little beside a step's repaint.
template <typename Transform>
bool TransformPoints(Drawing& d, Transform transform) {
    std::array<ModelPoint, kMaxPoints> result;
    bool fits = true;
    // The loop runs on after a misfit, which does no harm: the results are then discarded.
    for (int k = 0; k < d.count; ++k) fits &= transform(d.points[k], result[k]);
    if (!fits) return false;
    std::copy(result.begin(), result.begin() + d.count, d.points.begin());
    return true;
}

double SineOfDegrees(int degrees) { return std::sin(degrees * kPi / 180); }

struct Box {
    std::int64_t xMin, xMax, yMin, yMax;
};

// Needs at least one point, so callers return early on an empty drawing.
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
    // A factor of 1 leaves its coordinate exactly as it is.
    if (fy == 1.0) {
        return TransformPoints(d, [&](ModelPoint p, ModelPoint& out) {
            out.y = p.y;
            return NintInto(p.x * fx, out.x);
        });
    }
    if (fx == 1.0) {
        return TransformPoints(d, [&](ModelPoint p, ModelPoint& out) {
            out.x = p.x;
            return NintInto(p.y * fy, out.y);
        });
    }
    return TransformPoints(d, [&](ModelPoint p, ModelPoint& out) {
        return NintInto(p.x * fx, out.x) && NintInto(p.y * fy, out.y);
    });
}

bool MovePoints(Drawing& d, std::int64_t dx, std::int64_t dy) {
    return TransformPoints(d, [&](ModelPoint p, ModelPoint& out) {
        return MovedInto(p.x, dx, out.x) && MovedInto(p.y, dy, out.y);
    });
}

// At 30 degrees the sine is 0.5, so an x of 1000 becomes 500; y goes through the factor-1 path
// untouched.
bool ProjectX(Drawing& d, int degrees) { return ScalePoints(d, SineOfDegrees(degrees), 1); }

bool ProjectY(Drawing& d, int degrees) { return ScalePoints(d, 1, SineOfDegrees(degrees)); }

bool MoveToOrigin(Drawing& d) {
    if (d.count == 0) return true;
    const Box b = BoundingBox(d);
    // An xMin of -200 moves every point by +200. The 64-bit box lets even the smallest 32-bit
    // value be negated.
    return MovePoints(d, -b.xMin, -b.yMin);
}

void ReverseOrder(Drawing& d) { std::reverse(d.points.begin(), d.points.begin() + d.count); }

bool RotateDrawing(Drawing& d, int degrees) {
    if (d.count == 0) return true;
    const Box b = BoundingBox(d);
    // Truncation goes toward zero: 5 and -2 give 1, while -5 and 2 give -1.
    const std::int64_t cx = (b.xMax + b.xMin) / 2;
    const std::int64_t cy = (b.yMax + b.yMin) / 2;
    const double turn = degrees * kPi / 180;
    return TransformPoints(d, [&](ModelPoint p, ModelPoint& out) {
        const double dx = static_cast<double>(p.x - cx);
        const double dy = static_cast<double>(p.y - cy);
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r == 0) {
            out = p;
            return true;
        }
        const double theta = std::atan2(dy, dx) + turn;
        std::int32_t x = 0, y = 0;
        // The offset from the centre is rounded before the whole-number centre is added back: at
        // 90 degrees, an offset of (100, 0) becomes (0, 100).
        return NintInto(r * std::cos(theta), x) && NintInto(r * std::sin(theta), y) &&
               MovedInto(x, cx, out.x) && MovedInto(y, cy, out.y);
    });
}

}  // namespace vf
