// The sharp trailing edge of a thin rib traced from a straightened photo: where the two
// blurred strokes run together their ink adds up, and the rebuilt corner must still land on
// the true one, neither short nor long.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "geometry/homography.h"
#include "recognition/accurate_tracing.h"
#include "support/synthetic_photo.h"

namespace vf {
namespace {

struct Edge {
    double alongPixels = 0;  // traced trailing edge past the true one, along the chord
    double pixelsPerMm = 0;
};

// The rib of a photo of `shot`, straightened and traced from a click on its upper surface.
Edge TraceTrailingEdge(const photos::Shot& shot) {
    const photos::Photo photo = photos::TakePhoto(shot);
    MonoBitmap bitmap{photo.picture.width, photo.picture.height, {}, photo.picture.grey};
    for (std::uint8_t g : bitmap.grey) bitmap.black.push_back(g < 128);
    const auto straight =
        StraightenPicture(bitmap, photo.frame, photos::kFrameWidthMm, photos::kFrameHeightMm);
    EXPECT_TRUE(straight.has_value());
    if (!straight) return {};
    const double k = straight->pixelsPerMm;
    const outlines::Curve& rib = photo.sheet.rib;
    TraceOptions options;
    const PicturePoint click = rib[rib.size() / 4];
    options.click = PicturePoint{click.x * k - 0.5, click.y * k - 0.5};
    const MonoBitmap& b = straight->bitmap;
    const TracedOutline t = TraceCentreline({b.width, b.height, b.grey}, options);
    EXPECT_EQ(t.status, TraceStatus::kTraced);
    EXPECT_TRUE(t.airfoil);
    if (t.points.empty()) return {};
    // The true chord: from the trailing edge, the first point, to the point farthest from it.
    const PicturePoint te = rib.front();
    PicturePoint le = te;
    for (const PicturePoint& p : rib)
        if (std::hypot(p.x - te.x, p.y - te.y) > std::hypot(le.x - te.x, le.y - te.y)) le = p;
    const double chord = std::hypot(te.x - le.x, te.y - le.y);
    const PicturePoint traced{(t.points.front().x + 0.5) / k, (t.points.front().y + 0.5) / k};
    const double alongMm =
        ((traced.x - te.x) * (te.x - le.x) + (traced.y - te.y) * (te.y - le.y)) / chord;
    return {alongMm * k, k};
}

TEST(TrailingEdgeTest, ThinBlurredRibEndsAtItsTrueTrailingEdge) {
    // The sheet's 160 mm rib at 3 to 4 pixels a millimetre: a chord of 480 to 700 pixels, the
    // line 1.5 to 2.7 pixels wide before the blur, as a 120 mm rib photographed at 4.
    struct Case {
        double pixelsPerMm, lineWidthMm, tiltDegrees;
    } cases[] = {
        {3, 0.5, 0},      {3, 0.5, 30},    {3, 2.0 / 3, 0},
        {3, 2.0 / 3, 30}, {4, 2.0 / 3, 0}, {4, 2.0 / 3, 30},
    };
    double sum = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pixelsPerMm) + " px/mm, line " +
                     std::to_string(c.lineWidthMm) + " mm, tilt " + std::to_string(c.tiltDegrees));
        photos::Shot shot;
        shot.pixelsPerMm = c.pixelsPerMm;
        shot.lineWidthMm = c.lineWidthMm;
        shot.tiltDegrees = c.tiltDegrees;
        const Edge e = TraceTrailingEdge(shot);
        std::printf("%.3f px/mm, line %.2f px, tilt %.0f: trailing edge %+.2f px (%+.3f mm)\n",
                    e.pixelsPerMm, c.lineWidthMm * c.pixelsPerMm, c.tiltDegrees, e.alongPixels,
                    e.alongPixels / e.pixelsPerMm);
        // Each within a pixel: the merged strokes used to leave it one to two pixels short.
        EXPECT_LT(std::abs(e.alongPixels), 1.0);
        sum += e.alongPixels;
    }
    // And no lean either way over the shots.
    EXPECT_LT(std::abs(sum / std::size(cases)), 0.4);
}

}  // namespace
}  // namespace vf
