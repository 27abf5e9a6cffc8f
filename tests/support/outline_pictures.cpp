/*
 * Makes test outlines with known geometry, draws them into grey pictures and scores a traced curve
 * against the true one. Naca and Superellipse give closed curves around the origin or from it, and
 * FitPicture then moves the curve into the picture and returns the size to draw it at. Stroke,
 * AddStroke and AddNoise work on the pixels. Measure needs the curve as FitPicture left it, since
 * both curves must be in the same picture coordinates, where whole numbers are pixel centres.
 */
#include "support/outline_pictures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

namespace outlines {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Camber {
    double y = 0, slope = 0;
};

// Height and slope of the mean line at x, a fraction of the chord. Five digits always take the one
// line below, whatever the first three are. With four, "2412" gives m = 0.02 and p = 0.4, so at x
// = 0.4 the height is 0.02 and the slope 0.
Camber CamberAt(const std::string& digits, double x) {
    if (digits.size() == 5) {
        // The 230 mean line: design lift 0.3, maximum camber at 15 % of the chord.
        const double m = 0.2025, k1 = 15.957;
        if (x < m) {
            return {k1 / 6 * (x * x * x - 3 * m * x * x + m * m * (3 - m) * x),
                    k1 / 6 * (3 * x * x - 6 * m * x + m * m * (3 - m))};
        }
        // Behind m the line is straight; it meets the cubic at x = m in both height and slope.
        return {k1 * m * m * m / 6 * (1 - x), -k1 * m * m * m / 6};
    }
    const double m = (digits[0] - '0') / 100.0, p = (digits[1] - '0') / 10.0;
    // No camber, as in "0012"; this also keeps p = 0 out of the divisions.
    if (m == 0 || p == 0) return {};
    if (x < p) return {m / (p * p) * (2 * p * x - x * x), 2 * m / (p * p) * (p - x)};
    return {m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x),
            2 * m / ((1 - p) * (1 - p)) * (p - x)};
}

// Turns about the origin, so it has to come before FitPicture moves the curve. At 90 degrees the
// point (1, 0) goes to (0, -1), which is above the origin on screen.
void Turn(Curve& curve, double degrees) {
    if (degrees == 0) return;
    const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    for (vf::PicturePoint& p : curve) {
        // Counter-clockwise on screen, where y grows downwards.
        const double x = p.x, y = p.y;
        p.x = c * x + s * y;
        p.y = -s * x + c * y;
    }
}

// Squared, so that callers can compare without a root. The foot of the perpendicular is clamped to
// the segment: from (5, 3) to the segment (0, 0)-(2, 0), t = 2.5 becomes 1 and the result is 18. A
// segment of no length counts as its point a.
double SegmentDistance2(const vf::PicturePoint& p, const vf::PicturePoint& a,
                        const vf::PicturePoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

// Segments of a polyline in cells of 4 pixels, for distances of a few pixels.
class SegmentGrid {
  public:
    SegmentGrid(const Curve& curve, bool closed) : curve_(curve) {
        // A closed curve has one more segment, from the last point back to the first. An open one
        // needs at least one point, because the size is unsigned.
        const std::size_t n = closed ? curve.size() : curve.size() - 1;
        for (std::size_t i = 0; i < n; ++i) segments_.push_back(i);
        minX_ = minY_ = 1e300;
        double maxX = -1e300, maxY = -1e300;
        for (const auto& p : curve) {
            minX_ = std::min(minX_, p.x);
            minY_ = std::min(minY_, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        // Two cells of margin, so that points a little outside the curve still get a cell of their
        // own.
        minX_ -= 8;
        minY_ -= 8;
        cols_ = static_cast<int>((maxX - minX_ + 8) / kCell) + 1;
        rows_ = static_cast<int>((maxY - minY_ + 8) / kCell) + 1;
        cells_.resize(static_cast<std::size_t>(cols_) * rows_);
        for (std::size_t i : segments_) {
            const auto& a = curve[i];
            const auto& b = curve[(i + 1) % curve.size()];
            const int x0 = Col(std::min(a.x, b.x)), x1 = Col(std::max(a.x, b.x));
            const int y0 = Row(std::min(a.y, b.y)), y1 = Row(std::max(a.y, b.y));
            // The segment goes into each cell its bounding box touches. It may be met several
            // times in a search, which does not change a minimum.
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    cells_[static_cast<std::size_t>(y) * cols_ + x].push_back(i);
        }
    }
    double Distance(const vf::PicturePoint& p) const {
        double best = 1e300;
        const int cx = Col(p.x), cy = Row(p.y);
        for (int y = cy - 1; y <= cy + 1; ++y) {
            for (int x = cx - 1; x <= cx + 1; ++x) {
                if (x < 0 || y < 0 || x >= cols_ || y >= rows_) continue;
                for (std::size_t i : cells_[static_cast<std::size_t>(y) * cols_ + x])
                    best = std::min(best, D2(p, i));
            }
        }
        // A segment absent from the nine cells is at least one cell away, so a best within 4
        // pixels (16 squared) is final. Anything farther needs the full search.
        if (best <= kCell * kCell) return std::sqrt(best);
        for (std::size_t i : segments_) best = std::min(best, D2(p, i));
        return std::sqrt(best);
    }

  private:
    static constexpr double kCell = 4;
    int Col(double x) const {
        return std::clamp(static_cast<int>((x - minX_) / kCell), 0, cols_ - 1);
    }
    int Row(double y) const {
        return std::clamp(static_cast<int>((y - minY_) / kCell), 0, rows_ - 1);
    }
    double D2(const vf::PicturePoint& p, std::size_t i) const {
        return SegmentDistance2(p, curve_[i], curve_[(i + 1) % curve_.size()]);
    }
    // Held by reference: the curve must outlive the grid and stay unchanged.
    const Curve& curve_;
    std::vector<std::size_t> segments_;
    std::vector<std::vector<std::size_t>> cells_;
    double minX_ = 0, minY_ = 0;
    int cols_ = 1, rows_ = 1;
};

// Area coverage of a stroke, on 8 x 8 sub-samples of each pixel.
std::vector<double> Coverage(const Curve& curve, int width, int height, double lineWidth,
                             bool closed) {
    constexpr int kSub = 8;
    // One bit per sub-sample, 64 to a pixel. Segments are merged with OR, so the overlap at a
    // joint is not counted twice.
    std::vector<std::uint64_t> bits(static_cast<std::size_t>(width) * height, 0);
    const double r = lineWidth / 2, r2 = r * r;
    const std::size_t n = closed ? curve.size() : curve.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = curve[i];
        const auto& b = curve[(i + 1) % curve.size()];
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - r - 1)));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + r + 1)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - r - 1)));
        const int y1 =
            std::min(height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + r + 1)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                std::uint64_t& m = bits[static_cast<std::size_t>(y) * width + x];
                if (m == ~0ull) continue;
                // The pixel centred on (x, y) spans x - 0.5 ... x + 0.5.
                for (int sy = 0; sy < kSub; ++sy) {
                    for (int sx = 0; sx < kSub; ++sx) {
                        const vf::PicturePoint s{x - 0.5 + (sx + 0.5) / kSub,
                                                 y - 0.5 + (sy + 0.5) / kSub};
                        // Distance to the segment alone decides, which gives the stroke round ends
                        // and joints.
                        if (SegmentDistance2(s, a, b) <= r2) m |= 1ull << (sy * kSub + sx);
                    }
                }
            }
        }
    }
    std::vector<double> cover(bits.size());
    for (std::size_t i = 0; i < bits.size(); ++i) cover[i] = std::popcount(bits[i]) / 64.0;
    return cover;
}

}  // namespace

Curve Naca(const std::string& digits, double chord, double skewDegrees) {
    // The last two digits are the thickness in percent of the chord: "2412" gives 0.12.
    const double t = std::stoi(digits.substr(digits.size() - 2)) / 100.0;
    const int n = std::max(1500, static_cast<int>(3 * chord));
    auto surface = [&](double x, bool upper) {
        const double yt = 5 * t *
                          (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                           0.2843 * x * x * x - 0.1036 * x * x * x * x);
        const Camber c = CamberAt(digits, x);
        const double theta = std::atan(c.slope), s = upper ? 1 : -1;
        // Upper surface up on screen: picture y is the negative of the airfoil's.
        return vf::PicturePoint{(x - s * yt * std::sin(theta)) * chord,
                                -(c.y + s * yt * std::cos(theta)) * chord};
    };
    Curve curve;
    // Cosine spacing crowds the points at both edges, where x changes slowest. The upper side runs
    // from the trailing edge to the leading edge and the lower side back. The lower loop leaves
    // out both ends because the thickness is 0 there, so the 2n points repeat none and the curve
    // closes by itself.
    for (int k = n; k >= 0; --k) curve.push_back(surface(0.5 * (1 - std::cos(kPi * k / n)), true));
    for (int k = 1; k < n; ++k) curve.push_back(surface(0.5 * (1 - std::cos(kPi * k / n)), false));
    Turn(curve, skewDegrees);
    return curve;
}

Curve Superellipse(double a, double b, double exponent, double skewDegrees) {
    const int n = std::max(2000, static_cast<int>(12 * (a + b)));
    Curve curve;
    for (int k = 0; k < n; ++k) {
        const double u = 2 * kPi * k / n, c = std::cos(u), s = std::sin(u);
        // The power is taken of the absolute value and the sign put back, since a negative base
        // with a fractional exponent gives NaN. Exponent 2 is a plain ellipse; larger ones
        // approach a rectangle.
        curve.push_back({a * std::copysign(std::pow(std::abs(c), 2 / exponent), c),
                         -b * std::copysign(std::pow(std::abs(s), 2 / exponent), s)});
    }
    Turn(curve, skewDegrees);
    return curve;
}

Frame FitPicture(Curve& curve, int margin) {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& p : curve) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // A fractional offset, so that no outline is lined up on the pixel grid.
    const double dx = margin - minX + 0.37, dy = margin - minY + 0.61;
    for (auto& p : curve) {
        p.x += dx;
        p.y += dy;
    }
    // For an extent of 100 and a margin of 10 the curve runs from 10.37 to 110.37 in 121 pixels.
    return {static_cast<int>(std::ceil(maxX - minX)) + 2 * margin + 1,
            static_cast<int>(std::ceil(maxY - minY)) + 2 * margin + 1};
}

Picture Stroke(const Curve& curve, int width, int height, double lineWidth, std::uint8_t paper,
               std::uint8_t ink, bool closed) {
    Picture picture{width, height,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, paper)};
    AddStroke(picture, curve, lineWidth, ink, closed);
    return picture;
}

void AddStroke(Picture& picture, const Curve& curve, double lineWidth, std::uint8_t ink,
               bool closed) {
    const std::vector<double> cover =
        Coverage(curve, picture.width, picture.height, lineWidth, closed);
    for (std::size_t i = 0; i < cover.size(); ++i) {
        if (cover[i] == 0) continue;
        const double g = picture.grey[i];
        // Blends towards the ink by coverage: grey 200 with ink 40 and a quarter covered gives
        // 160. The minimum keeps a stroke from lightening a pixel already darker than its ink.
        picture.grey[i] =
            static_cast<std::uint8_t>(std::lround(std::min(g, g + (ink - g) * cover[i])));
    }
}

void AddNoise(Picture& picture, double sigma, unsigned seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, sigma);
    // Clamped before the narrowing, or 260 would wrap round to 4.
    for (std::uint8_t& g : picture.grey)
        g = static_cast<std::uint8_t>(std::clamp(std::lround(g + noise(rng)), 0L, 255L));
}

// Looks both ways. The rms and largest errors go from the traced points to the truth, and the
// covered share goes from the truth to the trace, so a short but exact trace has small errors and
// low coverage.
Accuracy Measure(const Curve& truth, const Curve& traced, bool tracedClosed) {
    Accuracy a;
    if (traced.empty()) return a;
    const SegmentGrid truthGrid(truth, true);
    double sum = 0;
    for (const auto& p : traced) {
        const double d = truthGrid.Distance(p);
        sum += d * d;
        a.largest = std::max(a.largest, d);
    }
    a.rms = std::sqrt(sum / static_cast<double>(traced.size()));
    // A single point makes no segment, so coverage keeps its initial value.
    if (traced.size() < 2) return a;
    const SegmentGrid tracedGrid(traced, tracedClosed);
    int near = 0, all = 0;
    // Every half pixel along the truth, whatever the spacing of its points.
    double carry = 0;
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const auto& p = truth[i];
        const auto& q = truth[(i + 1) % truth.size()];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        // carry is the distance from p to the next sample, and what is left passes to the next
        // segment. With lengths of 0.3, samples fall at 0 in the first and 0.2 in the second, and
        // the third has none. A segment of no length skips the loop and so the division.
        for (; carry < len; carry += 0.5) {
            const double f = carry / len;
            ++all;
            if (tracedGrid.Distance({p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)}) <= 1.0) ++near;
        }
        carry -= len;
    }
    a.covered = static_cast<double>(near) / all;
    return a;
}

}  // namespace outlines
