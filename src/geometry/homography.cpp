/*
 * Maps between a tilted photo of a rectangle and its straight view, and resamples the photo
 * accordingly. Corners in any order are first brought into one clockwise order, which fixes both
 * the output scale and the four correspondences for the projective map. The map runs from the
 * straight view to the photo, so each output pixel looks up its own grey value and none is left
 * unfilled. Bad input ends in an empty optional at each stage, and StraightenPicture checks the
 * output size before it allocates anything.
 */
#include "geometry/homography.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vf {
namespace {

// The turn at b, as the cross product of sides a→b and b→c. With y down, (0,0), (1,0), (1,1) gives
// 1 * 1 - 0 * 0 = 1, a clockwise turn.
double Cross(PicturePoint a, PicturePoint b, PicturePoint c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

double Distance(PicturePoint a, PicturePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// +1 or -1 for a strictly convex quadrilateral in that order (clockwise on the screen is +1,
// y being down), 0 otherwise. A turn counts only when it is clearly off the line, relative
// to the sides' lengths, so that nearly collinear corners are refused too.
int ConvexTurn(const PictureCorners& q) {
    int sign = 0;
    for (int k = 0; k < 4; ++k) {
        const PicturePoint a = q[k], b = q[(k + 1) % 4], c = q[(k + 2) % 4];
        // Checking a alone suffices, since k takes each corner through that role before a nonzero
        // sign can be returned.
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) return 0;
        const double cross = Cross(a, b, c);
        // Written as a negated "greater than" so that a NaN is refused too. Two equal neighbouring
        // corners give 0 > 0 and are refused as well.
        if (!(std::abs(cross) > 1e-9 * Distance(a, b) * Distance(b, c))) return 0;
        const int turn = cross > 0 ? 1 : -1;
        if (sign != 0 && turn != sign) return 0;
        sign = turn;
    }
    // Four points cannot wind twice round, and a self-crossing order always turns both
    // ways: turns of one sign are enough.
    return sign;
}

// Moves the centroid to 0 and the mean distance to it to sqrt(2), so that the DLT system
// is well conditioned whatever the pixel counts.
Eigen::Matrix3d Normalising(const std::array<Eigen::Vector2d, 4>& points) {
    Eigen::Vector2d centre = Eigen::Vector2d::Zero();
    for (const auto& p : points) centre += p;
    centre /= 4;
    double mean = 0;
    for (const auto& p : points) mean += (p - centre).norm();
    mean /= 4;
    // The mean must not be 0, so the four points may not all coincide; the convexity test in
    // HomographyFromCorners ensures this. For the square (0,0) to (2,2) the centre is (1,1), the
    // mean distance sqrt(2) and s = 1, leaving a pure shift by -1.
    const double s = std::sqrt(2.0) / mean;
    Eigen::Matrix3d t;
    t << s, 0, -s * centre.x(), 0, s, -s * centre.y(), 0, 0, 1;
    return t;
}

}  // namespace

PicturePoint Homography::Apply(PicturePoint p) const {
    // This divisor changes from point to point and produces the perspective; with m[6] and m[7]
    // both 0 it is constant and the map is affine.
    const double w = m[6] * p.x + m[7] * p.y + m[8];
    return {(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
}

std::optional<PictureCorners> OrderCorners(const PictureCorners& points) {
    // Of the three cyclic orders of four points, at most one is convex.
    static constexpr int kOrders[3][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}};
    for (const auto& order : kOrders) {
        PictureCorners q;
        for (int k = 0; k < 4; ++k) q[k] = points[static_cast<std::size_t>(order[k])];
        const int turn = ConvexTurn(q);
        if (turn == 0) continue;
        // Swapping the second and fourth corners reverses the direction round the quadrilateral
        // and keeps its sides: 0,1,2,3 becomes 0,3,2,1.
        if (turn < 0) std::swap(q[1], q[3]);
        int first = 0;
        // The start is the corner with the least x + y, the upper one on a tie. For the diamond
        // (5,0), (10,5), (5,10), (0,5) the sums are 5, 15, 15, 5, and (5,0) wins with y = 0.
        for (int k = 1; k < 4; ++k) {
            const double sum = q[k].x + q[k].y, best = q[first].x + q[first].y;
            if (sum < best || (sum == best && q[k].y < q[first].y)) first = k;
        }
        PictureCorners ordered;
        for (int k = 0; k < 4; ++k) ordered[k] = q[(first + k) % 4];
        return ordered;
    }
    return std::nullopt;
}

std::optional<Homography> HomographyFromCorners(const PictureCorners& corners, double widthMm,
                                                double heightMm, double pixelsPerMm) {
    if (!(widthMm > 0) || !(heightMm > 0) || !(pixelsPerMm > 0) || !std::isfinite(widthMm) ||
        !std::isfinite(heightMm) || !std::isfinite(pixelsPerMm))
        return std::nullopt;
    // Either direction passes here, so corners given anticlockwise yield a mirrored map;
    // StraightenPicture passes ordered corners.
    if (ConvexTurn(corners) == 0) return std::nullopt;
    const double w = widthMm * pixelsPerMm, h = heightMm * pixelsPerMm;
    const std::array<Eigen::Vector2d, 4> from = {Eigen::Vector2d(0, 0), Eigen::Vector2d(w, 0),
                                                 Eigen::Vector2d(w, h), Eigen::Vector2d(0, h)};
    std::array<Eigen::Vector2d, 4> to;
    for (int k = 0; k < 4; ++k) to[k] = Eigen::Vector2d(corners[k].x, corners[k].y);
    const Eigen::Matrix3d tFrom = Normalising(from), tTo = Normalising(to);

    // h33 = 1: two equations a correspondence, eight unknowns.
    Eigen::Matrix<double, 8, 8> a;
    Eigen::Matrix<double, 8, 1> b;
    for (int k = 0; k < 4; ++k) {
        const Eigen::Vector3d p = tFrom * from[k].homogeneous();
        const Eigen::Vector3d q = tTo * to[k].homogeneous();
        const double x = p.x(), y = p.y(), u = q.x(), v = q.y();
        // From u = (h0 x + h1 y + h2) / (h6 x + h7 y + 1), multiplied by the divisor to become
        // linear in the unknowns; the next row does the same for v.
        a.row(2 * k) << x, y, 1, 0, 0, 0, -u * x, -u * y;
        a.row(2 * k + 1) << 0, 0, 0, x, y, 1, -v * x, -v * y;
        b(2 * k) = u;
        b(2 * k + 1) = v;
    }
    const Eigen::FullPivLU<Eigen::Matrix<double, 8, 8>> lu(a);
    if (!lu.isInvertible()) return std::nullopt;
    const Eigen::Matrix<double, 8, 1> solution = lu.solve(b);
    Eigen::Matrix3d normalised;
    normalised << solution(0), solution(1), solution(2), solution(3), solution(4), solution(5),
        solution(6), solution(7), 1;
    // Read from the right: normalise the straight point, apply the solved map, then undo the
    // photo's normalisation. The product's last entry is generally no longer 1, hence the
    // rescaling below.
    Eigen::Matrix3d full = tTo.inverse() * normalised * tFrom;
    if (!(std::abs(full(2, 2)) > 0) || !full.allFinite()) return std::nullopt;
    full /= full(2, 2);
    Homography result;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) result.m[static_cast<std::size_t>(3 * r + c)] = full(r, c);
    return result;
}

std::optional<StraightenedSize> SizeOfStraightened(const PictureCorners& corners, double widthMm,
                                                   double heightMm) {
    if (!(widthMm > 0) || !(heightMm > 0) || !std::isfinite(widthMm) || !std::isfinite(heightMm))
        return std::nullopt;
    const std::optional<PictureCorners> q = OrderCorners(corners);
    if (!q) return std::nullopt;
    const PictureCorners& c = *q;
    StraightenedSize size;
    // With ordered corners the four terms are top, bottom, left and right. For 200 x 100 mm and
    // sides of 800, 600, 450 and 300 pixels they are 4, 3, 4.5 and 3, so the scale is 4.5 and the
    // picture 900 x 450.
    size.pixelsPerMm = std::max({Distance(c[0], c[1]) / widthMm, Distance(c[3], c[2]) / widthMm,
                                 Distance(c[0], c[3]) / heightMm, Distance(c[1], c[2]) / heightMm});
    size.width = std::round(widthMm * size.pixelsPerMm);
    size.height = std::round(heightMm * size.pixelsPerMm);
    return size;
}

std::optional<StraightenedPicture> StraightenPicture(const MonoBitmap& photo,
                                                     const PictureCorners& corners, double widthMm,
                                                     double heightMm) {
    if (photo.width <= 0 || photo.height <= 0) return std::nullopt;
    const std::size_t count =
        static_cast<std::size_t>(photo.width) * static_cast<std::size_t>(photo.height);
    // The sampling loop reads through a raw pointer, so the buffers must match the stated
    // dimensions exactly.
    if (photo.black.size() != count || (!photo.grey.empty() && photo.grey.size() != count))
        return std::nullopt;
    const std::optional<PictureCorners> q = OrderCorners(corners);
    const std::optional<StraightenedSize> size = SizeOfStraightened(corners, widthMm, heightMm);
    if (!q || !size) return std::nullopt;
    const PictureCorners& c = *q;
    const double pixelsPerMm = size->pixelsPerMm, wide = size->width, tall = size->height;
    // Tested while still in double: with both sides at least 1 and their product bounded, each
    // side fits the int casts below.
    if (!(wide >= 1) || !(tall >= 1) || wide * tall > static_cast<double>(kMaxStraightenedPixels))
        return std::nullopt;
    const std::optional<Homography> map = HomographyFromCorners(c, widthMm, heightMm, pixelsPerMm);
    if (!map) return std::nullopt;

    // A photo loaded without grey levels reads as pure black and white.
    std::vector<std::uint8_t> ownGrey;
    if (photo.grey.empty()) {
        ownGrey.resize(count);
        for (std::size_t k = 0; k < count; ++k) ownGrey[k] = photo.black[k] ? 0 : 255;
    }
    const std::uint8_t* grey = photo.grey.empty() ? ownGrey.data() : photo.grey.data();
    const int pw = photo.width, ph = photo.height;
    auto at = [&](int x, int y) -> double {
        if (x < 0 || y < 0 || x >= pw || y >= ph) return 255;
        return grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(pw) +
                    static_cast<std::size_t>(x)];
    };

    StraightenedPicture result;
    result.pixelsPerMm = pixelsPerMm;
    MonoBitmap& out = result.bitmap;
    out.width = static_cast<int>(wide);
    out.height = static_cast<int>(tall);
    const std::size_t outCount =
        static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height);
    out.grey.resize(outCount);
    out.black.resize(outCount);
    const std::array<double, 9>& m = map->m;
    for (int j = 0; j < out.height; ++j) {
        // Output pixel j covers j to j + 1 in the straight view, so its centre is at j + 0.5; the
        // 0.5 factors below do the same for the first column.
        const double v = j + 0.5;
        // Along a row the numerators and the denominator are linear in u: one step each.
        double nx = m[0] * 0.5 + m[1] * v + m[2];
        double ny = m[3] * 0.5 + m[4] * v + m[5];
        double nw = m[6] * 0.5 + m[7] * v + m[8];
        std::uint8_t* row = out.grey.data() + static_cast<std::size_t>(j) * out.width;
        for (int i = 0; i < out.width; ++i, nx += m[0], ny += m[3], nw += m[6]) {
            // Photo positions are those of its pixels' centres, where the samples sit.
            const double fx = nx / nw, fy = ny / nw;
            const double x0 = std::floor(fx), y0 = std::floor(fy);
            const double tx = fx - x0, ty = fy - y0;
            double value = 255;
            // All four neighbours lie inside the photo, so they are read directly. The range tests
            // are on doubles, so a NaN or infinite position fails both branches and stays white.
            if (x0 >= 0 && y0 >= 0 && x0 + 1 < pw && y0 + 1 < ph) {
                const std::uint8_t* p =
                    grey + static_cast<std::size_t>(y0) * pw + static_cast<std::size_t>(x0);
                const double top = p[0] + tx * (p[1] - p[0]);
                const double bottom = p[pw] + tx * (p[pw + 1] - p[pw]);
                value = top + ty * (bottom - top);
            } else if (x0 >= -1 && y0 >= -1 && x0 < pw && y0 < ph) {
                // At the photo's rim the missing neighbours count as white, fading the edge. At fx
                // = -0.25, floor gives x0 = -1 and tx = 0.75, so a rim grey of 55 yields 255 +
                // 0.75 * (55 - 255) = 105.
                const int xi = static_cast<int>(x0), yi = static_cast<int>(y0);
                const double top = at(xi, yi) + tx * (at(xi + 1, yi) - at(xi, yi));
                const double bottom = at(xi, yi + 1) + tx * (at(xi + 1, yi + 1) - at(xi, yi + 1));
                value = top + ty * (bottom - top);
            }
            // Adding 0.5 before the truncating cast rounds to nearest; the clamp keeps 255 + 0.5
            // within a byte.
            row[i] = static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
        }
    }
    // Black is derived from the finished grey, so the two planes agree: 127 is black and 128 is
    // white.
    for (std::size_t k = 0; k < outCount; ++k) out.black[k] = out.grey[k] < 128 ? 1 : 0;
    return result;
}

}  // namespace vf
