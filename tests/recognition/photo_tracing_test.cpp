// Tracing straightened phone photos: a rib and a former seen off square, unevenly lit, with
// a soft shadow across them, blurred and JPEG-compressed, traced as a clean scan is.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "geometry/homography.h"
#include "recognition/accurate_tracing.h"
#include "support/synthetic_photo.h"

namespace vf {
namespace {

// Sheet millimetres of picture positions of a picture at `pixelsPerMm` whose top-left
// corner is the sheet's origin.
outlines::Curve InMm(const std::vector<PicturePoint>& points, double pixelsPerMm) {
    outlines::Curve mm;
    for (const PicturePoint& p : points)
        mm.push_back({(p.x + 0.5) / pixelsPerMm, (p.y + 0.5) / pixelsPerMm});
    return mm;
}

TracedOutline TraceAt(const MonoBitmap& b, PicturePoint clickMm, double pixelsPerMm) {
    TraceOptions options;
    options.click = PicturePoint{clickMm.x * pixelsPerMm - 0.5, clickMm.y * pixelsPerMm - 0.5};
    return TraceCentreline({b.width, b.height, b.grey}, options);
}

TEST(PhotoTracingTest, StraightenedPhotosTraceWithinTheAims) {
    for (double tilt : {0.0, 30.0, 35.0}) {
        SCOPED_TRACE("tilt " + std::to_string(tilt));
        photos::Shot shot;
        shot.tiltDegrees = tilt;
        const photos::Photo photo = photos::TakePhoto(shot);
        MonoBitmap bitmap{photo.picture.width, photo.picture.height, {}, photo.picture.grey};
        for (std::uint8_t g : bitmap.grey) bitmap.black.push_back(g < 128);
        const auto straight =
            StraightenPicture(bitmap, photo.frame, photos::kFrameWidthMm, photos::kFrameHeightMm);
        ASSERT_TRUE(straight.has_value());
        const double ppm = straight->pixelsPerMm;
        const photos::Sheet& sheet = photo.sheet;
        const TracedOutline rib = TraceAt(straight->bitmap, sheet.rib[sheet.rib.size() / 4], ppm);
        const TracedOutline former =
            TraceAt(straight->bitmap, sheet.former[sheet.former.size() / 4], ppm);
        ASSERT_EQ(rib.status, TraceStatus::kTraced);
        ASSERT_EQ(former.status, TraceStatus::kTraced);
        EXPECT_TRUE(rib.airfoil);
        const photos::Figures f =
            photos::Measure(sheet, InMm(rib.points, ppm), InMm(former.points, ppm));
        std::printf("tilt %.0f: %.3f px/mm, chord %.3f mm, rms %.5f chord, former %.3f x %.3f\n",
                    tilt, ppm, f.chordMm, f.ribRms, f.formerWidthMm, f.formerHeightMm);
        EXPECT_NEAR(f.chordMm, sheet.chordMm, 0.003 * sheet.chordMm);
        EXPECT_LE(f.ribRms, 0.001);
        EXPECT_NEAR(f.formerWidthMm, sheet.formerWidthMm, 0.003 * sheet.formerWidthMm);
        EXPECT_NEAR(f.formerHeightMm, sheet.formerHeightMm, 0.003 * sheet.formerHeightMm);
    }
}

}  // namespace
}  // namespace vf
