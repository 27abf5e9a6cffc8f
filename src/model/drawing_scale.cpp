#include "model/drawing_scale.h"

#include <cmath>

namespace vf {

bool IsKnown(const DrawingScale& scale) { return scale.modelUnits > 0 && scale.micrometres > 0; }

double MillimetresPerModelUnit(const DrawingScale& scale) {
    if (!IsKnown(scale)) return 0;
    return static_cast<double>(scale.micrometres) / 1000.0 / static_cast<double>(scale.modelUnits);
}

double MillimetresOf(const DrawingScale& scale, double modelUnits) {
    return modelUnits * MillimetresPerModelUnit(scale);
}

DrawingScale ScaleFromPixelsPerMm(double pixelsPerMm) {
    // A million model units (1000 pixels) keeps six figures of the micrometre count for any
    // picture from 0.01 to 1000 pixels a millimetre.
    constexpr std::int64_t kUnits = 1000000;
    if (!std::isfinite(pixelsPerMm) || pixelsPerMm <= 0) return {};
    const double micrometres = std::round(1.0e6 / pixelsPerMm);
    if (micrometres < 1 || micrometres > 1.0e15) return {};
    return {kUnits, static_cast<std::int64_t>(micrometres)};
}

DrawingScale GrownBy(const DrawingScale& scale, double factor) {
    if (!IsKnown(scale) || !std::isfinite(factor) || factor <= 0) return {};
    // Both counts multiplied until the model units hold six figures, so that rounding them
    // costs under a millionth of the size.
    constexpr double kFigures = 1.0e6;
    const double units = static_cast<double>(scale.modelUnits) * factor;
    const double k = units >= kFigures ? 1 : std::ceil(kFigures / units);
    const double modelUnits = std::round(units * k);
    const double micrometres = static_cast<double>(scale.micrometres) * k;
    if (modelUnits < 1 || modelUnits > 1.0e15 || micrometres > 1.0e15) return {};
    return {static_cast<std::int64_t>(modelUnits), static_cast<std::int64_t>(micrometres)};
}

}  // namespace vf
