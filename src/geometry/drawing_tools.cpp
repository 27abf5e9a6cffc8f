#include "geometry/drawing_tools.h"

#include <cmath>

#include "base/numeric.h"

namespace vf {

FloatPoint PolarPoint(float cx, float cy, float r, float degrees) {
    const double radians = static_cast<double>(degrees) * kRadiansPerDegree;
    return {static_cast<float>(cx + r * std::cos(radians)),
            static_cast<float>(cy + r * std::sin(radians))};
}

std::optional<ModelPoint> SegmentEnd(ModelPoint from, int lengthPixels, int degrees) {
    // In double: 1000 times a typed length may not fit an int.
    const double r = 1000.0 * lengthPixels;
    const double a = degrees * kPi / 180.0;
    const std::optional<std::int32_t> x = TruncChecked(r * std::cos(a) + from.x);
    const std::optional<std::int32_t> y = TruncChecked(r * std::sin(a) + from.y);
    if (!x || !y) return std::nullopt;
    return ModelPoint{*x, *y};
}

ArcResult TangentArc(ModelPoint before, ModelPoint at, const ArcRequest& request, int room,
                     std::vector<ModelPoint>& out) {
    out.clear();
    if (request.amplitude == 0 || request.radius < 1 || request.points < 1) {
        return ArcResult::kBadRequest;
    }
    if (request.points > room) return ArcResult::kTooMany;
    const double r = 1000.0 * request.radius;
    double phi =
        std::atan2(static_cast<double>(at.y) - before.y, static_cast<double>(at.x) - before.x);
    if (request.amplitude < 0) phi += kPi;
    const float cx = static_cast<float>(at.x - r * std::sin(phi));
    const float cy = static_cast<float>(at.y + r * std::cos(phi));
    // The angle of `at` seen from the centre: the arc starts there, so that it leaves `at`
    // along the direction it arrived in, whatever the amplitude.
    const double start = phi * kDegreesPerRadian + (request.amplitude < 0 ? 270.0 : -90.0);
    const double step = static_cast<double>(request.amplitude) / request.points;
    out.reserve(static_cast<std::size_t>(request.points));
    for (int k = 1; k <= request.points; ++k) {
        // Each angle from its index: an accumulated sum could gain or lose a point.
        const FloatPoint p =
            PolarPoint(cx, cy, static_cast<float>(r), static_cast<float>(start + k * step));
        const std::optional<std::int32_t> x = TruncChecked(p.x);
        const std::optional<std::int32_t> y = TruncChecked(p.y);
        if (!x || !y) {
            out.clear();
            return ArcResult::kOutOfRange;
        }
        out.push_back({*x, *y});
    }
    return ArcResult::kDone;
}

}  // namespace vf
