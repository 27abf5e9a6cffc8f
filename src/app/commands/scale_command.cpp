/*
 * Turns a length or a resolution measured on the shown picture into a scale, a pair of whole model
 * units and micrometres. Both setters first require a picture, then work out the pair through
 * PictureModelDistance and hand it to ApplyScale. A pair that cannot be formed comes back as an
 * empty scale, which ApplyKnownScale turns into a failure.
 */
#include "app/commands/scale_command.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/commands/project_commands.h"
#include "app/session/document.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "recognition/accurate_tracing.h"
#include "render/picture_paint.h"
#include "resources/message_ids.h"

namespace vf {
namespace {

// The micrometre count is held below this, far inside 64 bits.
constexpr double kMaxMicrometres = 1.0e15;

// ApplyScale takes an unknown scale as a wish for none and would clear the present one, so it is
// stopped here.
Outcome ApplyKnownScale(Session& s, const DrawingScale& scale) {
    if (!IsKnown(scale)) return Failed(MessageNotice(msg::kScaleOutOfRange));
    return ApplyScale(s, scale);
}

}  // namespace

double PictureModelDistance(const Session& s, PicturePoint a, PicturePoint b) {
    const std::optional<PictureArea> area = PictureAreaOf(s);
    if (!area) return 0;
    const std::array<PicturePoint, 2> ends{a, b};
    const std::vector<ModelPoint> model =
        ModelFromPicture(ends, PlacePicture(*s.doc.picture, *area), s.view);
    // Converted before subtracting, so that the difference is taken in double and cannot overflow.
    return std::hypot(static_cast<double>(model[1].x) - model[0].x,
                      static_cast<double>(model[1].y) - model[0].y);
}

DrawingScale ScaleOfPictureLength(const Session& s, PicturePoint a, PicturePoint b,
                                  double millimetres) {
    // The model units as they are, and the length to the micrometre: the scale keeps the
    // figures of the measure itself.
    const double units = std::round(PictureModelDistance(s, a, b));
    const double micrometres = std::round(millimetres * 1000);
    // Written as negated comparisons so that a NaN fails them too. A distance of 1500.2 units for
    // 25.4 mm gives the pair 1500 and 25400; 0.0004 mm rounds to 0 micrometres and gives no scale.
    if (!(units >= 1) || !(micrometres >= 1) || !(micrometres < kMaxMicrometres)) return {};
    return {static_cast<std::int64_t>(units), static_cast<std::int64_t>(micrometres)};
}

DrawingScale ScaleOfPictureResolution(const Session& s, double pixelsPerMm) {
    // Ten thousand pixels across keep seven figures of the model units at zoom 1.
    constexpr double kPixels = 10000;
    if (!std::isfinite(pixelsPerMm) || !(pixelsPerMm > 0)) return {};
    // At 10 pixels per millimetre, the 10000 pixels stand for 1000 mm, or 1000000 micrometres.
    return ScaleOfPictureLength(s, {0, 0}, {kPixels, 0}, kPixels / pixelsPerMm);
}

Outcome SetScaleFromPoints(Session& s, PicturePoint a, PicturePoint b, double millimetres) {
    if (!s.doc.picture) return Failed(MessageNotice(msg::kScaleNeedsPicture));
    // Tested apart so that coinciding points get their own message; the empty scale they lead to
    // would be reported as out of range.
    if (PictureModelDistance(s, a, b) < 1) {
        return Failed(MessageNotice(msg::kScalePointsTogether));
    }
    return ApplyKnownScale(s, ScaleOfPictureLength(s, a, b, millimetres));
}

Outcome SetScaleFromResolution(Session& s, double pixelsPerMm) {
    if (!s.doc.picture) return Failed(MessageNotice(msg::kScaleNeedsPicture));
    return ApplyKnownScale(s, ScaleOfPictureResolution(s, pixelsPerMm));
}

}  // namespace vf
