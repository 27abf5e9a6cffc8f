// How long a run of picture pixels measures in mm, where the picture is shown now: through
// the same placement the tracing uses, so that a scale is checked as traced outlines see it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/session/paint.h"
#include "app/session/session.h"
#include "model/drawing_scale.h"
#include "recognition/accurate_tracing.h"

namespace vf {

inline double MillimetresAcrossPicture(const Session& s, double pixels) {
    const std::optional<PictureArea> area = PictureAreaOf(s);
    const std::array<PicturePoint, 2> ends{PicturePoint{0, 0}, PicturePoint{pixels, 0}};
    const std::vector<ModelPoint> m =
        ModelFromPicture(ends, PlacePicture(*s.doc.picture, *area), s.view);
    return MillimetresOf(s.doc.scale, m[1].x - m[0].x);
}

}  // namespace vf
