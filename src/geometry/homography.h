// Straightening a photo of a flat drawing taken at an angle: the four corners of a rectangle
// of known size, marked on the photo, give the projective map from the rectangle seen
// straight at true scale to the photo, and the photo is resampled through it.
#pragma once

#include <array>
#include <optional>

#include "model/picture.h"

namespace vf {

// Top-left, top-right, bottom-right, bottom-left.
using PictureCorners = std::array<PicturePoint, 4>;

// The four points as top-left, top-right, bottom-right, bottom-left (clockwise on the
// screen, starting from the one nearest the picture's top-left corner), whatever their
// order. None unless they form a strictly convex quadrilateral: no two equal, no three on
// a line, none inside the triangle of the others.
std::optional<PictureCorners> OrderCorners(const PictureCorners& points);

// A 3x3 projective map, row-major, scaled so that its last entry is 1.
struct Homography {
    std::array<double, 9> m = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    PicturePoint Apply(PicturePoint p) const;
};

// The map from the straight view of a widthMm x heightMm rectangle at pixelsPerMm (its
// top-left corner at 0, 0) to the photo where its corners are `corners`, in that order.
// None when the corners in that order do not make a strictly convex quadrilateral (a
// crossing "bow-tie" order among them), and for a size or scale that is not positive.
std::optional<Homography> HomographyFromCorners(const PictureCorners& corners, double widthMm,
                                                double heightMm, double pixelsPerMm);

// The most pixels a straightened picture may have: the picture loader's bound.
inline constexpr long long kMaxStraightenedPixels = 36'000'000;

// What StraightenPicture makes of these corners (in any order) and size: the resolution of
// the photo's sharpest side (the largest of each side's length in photo pixels over its length
// in mm) and the picture's size in pixels at it, rounded. None for corners OrderCorners
// refuses and a size that is not positive.
struct StraightenedSize {
    double pixelsPerMm = 0;
    double width = 0, height = 0;
};
std::optional<StraightenedSize> SizeOfStraightened(const PictureCorners& corners, double widthMm,
                                                   double heightMm);

struct StraightenedPicture {
    MonoBitmap bitmap;  // with its grey levels
    double pixelsPerMm = 0;
};

// The widthMm x heightMm rectangle whose corners are `corners` (in any order) on `photo`,
// seen straight. It is made at the resolution of the photo's sharpest side (the largest of
// each side's length in photo pixels over its length in mm), so that no detail is lost.
// Grey levels are resampled bilinearly from the photo's grey (or its black when it has no
// grey), white beyond the photo; black is grey below 128, as for a loaded picture. None for
// corners OrderCorners refuses, a size that is not positive, an empty photo, and a result
// above kMaxStraightenedPixels.
std::optional<StraightenedPicture> StraightenPicture(const MonoBitmap& photo,
                                                     const PictureCorners& corners, double widthMm,
                                                     double heightMm);

}  // namespace vf
