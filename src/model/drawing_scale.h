// The real size of the drawings: `modelUnits` model units measure `micrometres` micrometres.
// Both 0: no size is known, and lengths stay in model units.
#pragma once

#include <cstdint>

namespace vf {

struct DrawingScale {
    std::int64_t modelUnits = 0;
    std::int64_t micrometres = 0;
    friend bool operator==(const DrawingScale&, const DrawingScale&) = default;
};

// Whether both counts are above 0.
bool IsKnown(const DrawingScale& scale);
// Millimetres in one model unit; 0 when the scale is not known.
double MillimetresPerModelUnit(const DrawingScale& scale);
// `modelUnits` as millimetres; 0 when the scale is not known.
double MillimetresOf(const DrawingScale& scale, double modelUnits);
// The scale of a picture shown at its own size (1000 model units a picture pixel) with
// `pixelsPerMm` picture pixels a millimetre; unknown for a value not finite or not above 0.
DrawingScale ScaleFromPixelsPerMm(double pixelsPerMm);
// The scale of drawings made `factor` times larger in model units, so that they keep their
// real size; unknown stays unknown, as does a factor not finite or not above 0.
DrawingScale GrownBy(const DrawingScale& scale, double factor);

}  // namespace vf
