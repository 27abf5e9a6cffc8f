/*
 * Makes pictures of outlines whose exact shape is known, and measures how well a traced curve
 * matches them. An outline starts as a Curve from Naca or Superellipse, and FitPicture or
 * PlaceOnPage shifts it in place, so the same Curve then serves as the truth in picture
 * coordinates. It is drawn in grey by Stroke or in colour by DrawOnGraphPaper, optionally spoiled
 * with noise or a JPEG round trip, and the trace is judged by Measure and BackwardSteps. Outlines
 * are closed without repeating their first point, so indices wrap at the end.
 */
#include "support/outline_pictures.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace outlines {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Camber {
    double y = 0, slope = 0;
};

// Height and slope of the mean line at x, in chord units. Any five-digit name gets the 230 line,
// whatever its first three digits; a four-digit name with a zero camber or position digit gets a
// flat line, which also keeps p out of the divisions.
Camber CamberAt(const std::string& digits, double x) {
    if (digits.size() == 5) {
        // The 230 mean line: design lift 0.3, maximum camber at 15 % of the chord.
        const double m = 0.2025, k1 = 15.957;
        if (x < m) {
            return {k1 / 6 * (x * x * x - 3 * m * x * x + m * m * (3 - m) * x),
                    k1 / 6 * (3 * x * x - 6 * m * x + m * m * (3 - m))};
        }
        return {k1 * m * m * m / 6 * (1 - x), -k1 * m * m * m / 6};
    }
    const double m = (digits[0] - '0') / 100.0, p = (digits[1] - '0') / 10.0;
    if (m == 0 || p == 0) return {};
    if (x < p) return {m / (p * p) * (2 * p * x - x * x), 2 * m / (p * p) * (p - x)};
    return {m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x),
            2 * m / ((1 - p) * (1 - p)) * (p - x)};
}

// Turns about the origin, which is the leading edge for Naca and the centre for Superellipse, so
// it has to come before the curve is shifted onto a picture. With 90 degrees, (1, 0) goes to (0,
// -1), which is up on screen.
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

// Squared distance, which spares callers the root when they only compare. The foot of the
// perpendicular is held to the segment: for p = (5, 3) and a segment from (0, 0) to (4, 0), t is
// 1.25, becomes 1, and the result is 1 + 9 = 10. A segment of no length counts as the point a.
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
        // An open curve has one segment fewer than points, and must hold at least one point for
        // the subtraction to be valid.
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
        // Two cells of margin on every side, so that a point slightly off the curve still gets a
        // cell of its own instead of being clamped into a border cell.
        minX_ -= 8;
        minY_ -= 8;
        cols_ = static_cast<int>((maxX - minX_ + 8) / kCell) + 1;
        rows_ = static_cast<int>((maxY - minY_ + 8) / kCell) + 1;
        cells_.resize(static_cast<std::size_t>(cols_) * rows_);
        for (std::size_t i : segments_) {
            const auto& a = curve[i];
            const auto& b = curve[(i + 1) % curve.size()];
            // A segment is entered in all the cells of its bounding box. That is more than it
            // crosses, which costs some extra distance tests but cannot miss a cell.
            const int x0 = Col(std::min(a.x, b.x)), x1 = Col(std::max(a.x, b.x));
            const int y0 = Row(std::min(a.y, b.y)), y1 = Row(std::max(a.y, b.y));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    cells_[static_cast<std::size_t>(y) * cols_ + x].push_back(i);
        }
    }
    // Looks in the 3 x 3 cells around p first. Whatever lies within one cell width of p is in that
    // block, so a result of up to 4 pixels is exact. Beyond that a nearer segment could sit
    // outside the block, and all segments are searched.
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
    // Held by reference: the curve must outlive the grid and keep its points unchanged, since the
    // cells store indices into it.
    const Curve& curve_;
    std::vector<std::size_t> segments_;
    std::vector<std::vector<std::size_t>> cells_;
    double minX_ = 0, minY_ = 0;
    int cols_ = 1, rows_ = 1;
};

// Area coverage of a stroke, on 8 x 8 sub-samples of each pixel.
std::vector<double> Coverage(const Curve& curve, int width, int height, double lineWidth,
                             bool closed) {
    // 8 x 8 samples fill one 64-bit mask per pixel. Segments are merged by setting bits, so a
    // sample covered by two neighbouring segments counts once and joints come out no darker than
    // the rest of the stroke.
    constexpr int kSub = 8;
    std::vector<std::uint64_t> bits(static_cast<std::size_t>(width) * height, 0);
    const double r = lineWidth / 2, r2 = r * r;
    const std::size_t n = closed ? curve.size() : curve.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = curve[i];
        const auto& b = curve[(i + 1) % curve.size()];
        // The segment's box, widened by the radius and a pixel for the samples around a pixel's
        // centre, then cut to the picture. A segment wholly outside leaves an empty range.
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
                        // Row sy and column sx of the samples map to bit 8 sy + sx, so row 1,
                        // column 2 is bit 10.
                        if (SegmentDistance2(s, a, b) <= r2) m |= 1ull << (sy * kSub + sx);
                    }
                }
            }
        }
    }
    std::vector<double> cover(bits.size());
    // The share of samples hit: 16 of 64 gives a coverage of 0.25.
    for (std::size_t i = 0; i < bits.size(); ++i) cover[i] = std::popcount(bits[i]) / 64.0;
    return cover;
}

}  // namespace

// The section in picture units with its leading edge at the origin. Without a positive perSurface
// the number of steps follows the chord, 3 a pixel but at least 1500: a chord of 1000 gives 3000.
// The last thickness factor, -0.1036, makes the thickness vanish at x = 1 up to rounding.
Curve Naca(const std::string& digits, double chord, double skewDegrees, int perSurface) {
    const double t = std::stoi(digits.substr(digits.size() - 2)) / 100.0;
    const int n = perSurface > 0 ? perSurface : std::max(1500, static_cast<int>(3 * chord));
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
    // Cosine spacing crowds the points at both ends, where the nose bends most. The upper surface
    // runs from the trailing edge to the leading edge.
    for (int k = n; k >= 0; --k) curve.push_back(surface(0.5 * (1 - std::cos(kPi * k / n)), true));
    // Starts after the leading edge and stops before the trailing edge, as both are already in the
    // curve. The outline has 2n points, and the closing segment leads back to the first.
    for (int k = 1; k < n; ++k) curve.push_back(surface(0.5 * (1 - std::cos(kPi * k / n)), false));
    Turn(curve, skewDegrees);
    return curve;
}

// Points with |x/a|^exponent + |y/b|^exponent = 1, centred on the origin; an exponent of 2 is an
// ellipse and larger ones approach a rectangle. With a = 200 and b = 100 there are 3600 points.
Curve Superellipse(double a, double b, double exponent, double skewDegrees) {
    const int n = std::max(2000, static_cast<int>(12 * (a + b)));
    Curve curve;
    for (int k = 0; k < n; ++k) {
        const double u = 2 * kPi * k / n, c = std::cos(u), s = std::sin(u);
        // The power is taken of the absolute value and the sign put back afterwards, because pow
        // of a negative base with a fractional exponent is not a number.
        curve.push_back({a * std::copysign(std::pow(std::abs(c), 2 / exponent), c),
                         -b * std::copysign(std::pow(std::abs(s), 2 / exponent), s)});
    }
    Turn(curve, skewDegrees);
    return curve;
}

// Shifts the curve so that its box starts a margin in from the top left, and returns the picture
// size that holds it. A curve 100.2 wide with a margin of 10 needs 101 + 20 + 1 = 122 columns; the
// extra one makes room for the fractional offset.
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

// Blends the stroke into what is already there, so several strokes can be laid on one picture.
// Grey 200 under ink 0 at coverage 0.25 becomes 150. The minimum lets a stroke darken but not
// lighten: ink paler than the ground leaves no mark.
void AddStroke(Picture& picture, const Curve& curve, double lineWidth, std::uint8_t ink,
               bool closed) {
    const std::vector<double> cover =
        Coverage(curve, picture.width, picture.height, lineWidth, closed);
    for (std::size_t i = 0; i < cover.size(); ++i) {
        if (cover[i] == 0) continue;
        const double g = picture.grey[i];
        picture.grey[i] =
            static_cast<std::uint8_t>(std::lround(std::min(g, g + (ink - g) * cover[i])));
    }
}

// The generator is seeded on each call, so a test gets the same noise every run. Clamping comes
// before the narrowing, as 260 would otherwise wrap to 4 instead of staying white; the bounds are
// long to match what lround returns.
void AddNoise(Picture& picture, double sigma, unsigned seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, sigma);
    for (std::uint8_t& g : picture.grey)
        g = static_cast<std::uint8_t>(std::clamp(std::lround(g + noise(rng)), 0L, 255L));
}

namespace {

struct Channels {
    double r = 0, g = 0, b = 0;
};
// Red is in the lowest byte: 0x102030 splits into red 48, green 32 and blue 16.
Channels Split(std::uint32_t c) {
    return {static_cast<double>(c & 0xFF), static_cast<double>((c >> 8) & 0xFF),
            static_cast<double>((c >> 16) & 0xFF)};
}
// The inverse of Split, rounding and clamping each channel, so callers may pass values that noise
// or the Lanczos filter has pushed outside 0 to 255.
std::uint32_t Join(double r, double g, double b) {
    auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return byte(r) | byte(g) << 8 | byte(b) << 16;
}

// The product of sinc(t) and sinc(t / 3), cut off at 3 on either side. At t = 0 the formula would
// be 0 / 0, so its limit of 1 is returned directly.
double Lanczos3(double t) {
    if (t == 0) return 1;
    if (std::abs(t) >= 3) return 0;
    const double a = kPi * t;
    return 3 * std::sin(a) * std::sin(a / 3) / (a * a);
}

// The weights of the inputs from `first` on, relative to `factor` times the output's index,
// that make one output pixel along an axis.
std::vector<double> ReductionWeights(int factor, Reduction reduction, int& first) {
    std::vector<double> w;
    if (reduction == Reduction::kBox) {
        first = 0;
        w.assign(static_cast<std::size_t>(factor), 1.0 / factor);
        return w;
    }
    // Output pixel x is centred on input (factor x + (factor - 1) / 2).
    const double centre = (factor - 1) / 2.0;
    // The range from here to 4 factor - 1 covers every input less than 3 output pixels from the
    // centre; inputs beyond that get a weight of 0. For a factor of 4 it runs from -11 to 15,
    // around a centre of 1.5.
    first = -3 * factor + 1;
    double sum = 0;
    for (int k = first; k < 3 * factor + factor; ++k) {
        w.push_back(Lanczos3((k - centre) / factor));
        sum += w.back();
    }
    // Sampled weights do not add up to exactly 1; dividing by their sum keeps an even area at its
    // own level.
    for (double& v : w) v /= sum;
    return w;
}

}  // namespace

// Shifts the curve to about 30 pixels from the left edge and centres it vertically, then returns
// the page size. A chord of 600 gives a width of 660 and a height of 220, or more if the curve's
// own height plus 60 exceeds that.
std::pair<int, int> PlaceOnPage(Curve& curve, double chord) {
    double minX = 1e300, minY = 1e300, maxY = -1e300;
    for (const auto& q : curve) {
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    const int width = static_cast<int>(chord) + 60;
    const int height = std::max(width / 3, static_cast<int>(maxY - minY) + 60);
    for (auto& q : curve) q = {q.x - minX + 30.37, q.y - (minY + maxY) / 2 + height / 2 + 0.61};
    return {width, height};
}

// Paints the grid and then the stroke at factor times the final size, and reduces the result, so
// that lines get the soft, mixed edges of a scan. The curve is in final pixels and is treated as
// closed. Memory and time grow with the square of the factor.
scripted::RgbImage DrawOnGraphPaper(const Curve& curve, int width, int height, double lineWidth,
                                    const GraphPaper& paper, Reduction reduction, int factor) {
    const int bw = width * factor, bh = height * factor;
    const std::size_t pixels = static_cast<std::size_t>(bw) * bh;
    // The grid, sampled at the middle of each large pixel.
    std::vector<float> r(pixels), g(pixels), b(pixels);
    const double a = paper.skewDegrees * kPi / 180, ca = std::cos(a), sa = std::sin(a);
    const double pitch = paper.pitch * factor;
    const Channels base = Split(paper.paper), light = Split(paper.light),
                   heavy = Split(paper.heavy);
    auto lineAt = [&](double u) {
        const double k = std::floor(u / pitch), off = u - k * pitch;
        const bool isHeavy = static_cast<long>(k) % paper.heavyEvery == 0;
        if (isHeavy && off < paper.heavyWidth * factor) return 2;
        return off < paper.lightWidth * factor ? 1 : 0;
    };
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) {
            // Offsets of a few pixels, so that no line sits on the picture's edge.
            const double u = ca * x + sa * y + 3.3 * factor + 1e4 * pitch;
            // Adding 10000 whole pitches moves no line, but it does shift the line index that
            // decides which ones are heavy.
            const double v = -sa * x + ca * y + 5.6 * factor + 1e4 * pitch;
            // The stronger line wins where two cross, so a heavy line is not broken by the light
            // ones.
            const int line = std::max(lineAt(u), lineAt(v));
            const Channels& c = line == 2 ? heavy : line == 1 ? light : base;
            const std::size_t i = static_cast<std::size_t>(y) * bw + x;
            r[i] = static_cast<float>(c.r);
            g[i] = static_cast<float>(c.g);
            b[i] = static_cast<float>(c.b);
        }
    }
    // The black stroke over it, each large pixel covered by its distance from the line.
    Curve big;
    // Pixel x covers the large pixels from factor x to factor x + factor - 1, and their middle is
    // what its centre maps to: with a factor of 4, 10 becomes 41.5. ReductionWeights uses the same
    // centre, so the drawn stroke stays on the curve after the reduction.
    for (const auto& p : curve)
        big.push_back({factor * p.x + (factor - 1) / 2.0, factor * p.y + (factor - 1) / 2.0});
    const double radius = lineWidth * factor / 2;
    // Pixels that no segment's box reaches keep this distance, which clamps to a coverage of 0
    // below.
    std::vector<float> nearest(pixels, 1e9f);
    for (std::size_t i = 0; i < big.size(); ++i) {
        const auto& p = big[i];
        const auto& q = big[(i + 1) % big.size()];
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(p.x, q.x) - radius - 1)));
        const int x1 =
            std::min(bw - 1, static_cast<int>(std::ceil(std::max(p.x, q.x) + radius + 1)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(p.y, q.y) - radius - 1)));
        const int y1 =
            std::min(bh - 1, static_cast<int>(std::ceil(std::max(p.y, q.y) + radius + 1)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                float& d = nearest[static_cast<std::size_t>(y) * bw + x];
                d = std::min(d, static_cast<float>(std::sqrt(SegmentDistance2(
                                    {static_cast<double>(x), static_cast<double>(y)}, p, q))));
            }
        }
    }
    for (std::size_t i = 0; i < pixels; ++i) {
        // An edge one large pixel wide: with a radius of 6, coverage is 1 up to a distance of 5.5,
        // a half at 6 and 0 from 6.5 on.
        const float cover = std::clamp(static_cast<float>(radius) - nearest[i] + 0.5f, 0.0f, 1.0f);
        r[i] *= 1 - cover;
        g[i] *= 1 - cover;
        b[i] *= 1 - cover;
    }
    // Reduced along rows, then along columns, the edges repeated.
    int first = 0;
    const std::vector<double> w = ReductionWeights(factor, reduction, first);
    // Shrinks one axis and leaves the other alone. The filter is separable, so two passes give the
    // same as a full square of weights at far less work.
    auto reduce = [&](const std::vector<float>& in, int inW, int inH, bool alongRows) {
        const int outW = alongRows ? width : inW, outH = alongRows ? inH : height;
        std::vector<float> out(static_cast<std::size_t>(outW) * outH);
        for (int y = 0; y < outH; ++y) {
            for (int x = 0; x < outW; ++x) {
                double sum = 0;
                for (std::size_t k = 0; k < w.size(); ++k) {
                    const int at = (alongRows ? x : y) * factor + first + static_cast<int>(k);
                    const int c = std::clamp(at, 0, (alongRows ? inW : inH) - 1);
                    sum += w[k] * in[alongRows ? static_cast<std::size_t>(y) * inW + c
                                               : static_cast<std::size_t>(c) * inW + x];
                }
                out[static_cast<std::size_t>(y) * outW + x] = static_cast<float>(sum);
            }
        }
        return out;
    };
    // The first pass turns bw x bh into width x bh, which is why the second is given width as its
    // row length. The values stay unrounded floats until Join.
    const auto rr = reduce(reduce(r, bw, bh, true), width, bh, false);
    const auto gg = reduce(reduce(g, bw, bh, true), width, bh, false);
    const auto bb = reduce(reduce(b, bw, bh, true), width, bh, false);
    scripted::RgbImage image{width, height, {}};
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = Join(rr[i], gg[i], bb[i]);
    return image;
}

void AddColourNoise(scripted::RgbImage& image, double sigma, unsigned seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, sigma);
    for (std::uint32_t& pixel : image.pixels) {
        const Channels c = Split(pixel);
        pixel = Join(c.r + noise(rng), c.g + noise(rng), c.b + noise(rng));
    }
}

// The whole chain for one scan. The curve is shifted onto the page in place, so afterwards the
// caller holds the truth to measure a trace against.
scripted::RgbImage GraphPaperScanImage(Curve& curve, double chord, const GraphPaper& paper,
                                       Reduction reduction, unsigned seed) {
    const auto [width, height] = PlaceOnPage(curve, chord);
    scripted::RgbImage image = DrawOnGraphPaper(curve, width, height, 3, paper, reduction);
    AddColourNoise(image, 6, seed);
    return image;
}

// Integer luma with weights that add up to 1000, so white stays 255; pure red gives 299 * 255 /
// 1000 = 76, rounded down.
Picture GreyOf(const scripted::RgbImage& image) {
    Picture p{image.width, image.height, std::vector<std::uint8_t>(image.pixels.size())};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t c = image.pixels[i];
        p.grey[i] = static_cast<std::uint8_t>(
            (299 * (c & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * ((c >> 16) & 0xFF)) / 1000);
    }
    return p;
}

// Sends the image through a JPEG file and back with the convert command, replacing its pixels. It
// returns false when the command fails, in which case the image is untouched, or when the picture
// read back does not fit.
bool JpegThroughConvert(scripted::RgbImage& image, int quality) {
    // One name for each process and call: test programs of several builds run at once.
    static int calls = 0;
    const std::string stem =
        "/tmp/voliform-scan-" + std::to_string(::getpid()) + "-" + std::to_string(++calls);
    {
        std::ofstream out(stem + ".ppm", std::ios::binary);
        out << scripted::PpmBytes(image);
    }
    const std::string command = "convert " + stem + ".ppm -quality " + std::to_string(quality) +
                                " " + stem + ".jpg 2>/dev/null && convert " + stem + ".jpg " +
                                stem + "-back.ppm 2>/dev/null";
    const bool converted = std::system(command.c_str()) == 0;
    std::ifstream in(stem + "-back.ppm", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // The bytes are in memory by now, so the files go before either return. Results are ignored
    // because a failed conversion may not have written them all.
    std::remove((stem + ".ppm").c_str());
    std::remove((stem + ".jpg").c_str());
    std::remove((stem + "-back.ppm").c_str());
    if (!converted) return false;
    // Writes decoded rows straight over the image. Begin reports a different size as false because
    // Row relies on the buffer already having the right dimensions, and y counts the rows so that
    // a short picture shows at the end.
    struct Rows final : platform::PictureRows {
        scripted::RgbImage& image;
        int y = 0;
        explicit Rows(scripted::RgbImage& i) : image(i) {}
        bool Begin(int w, int h) override { return w == image.width && h == image.height; }
        void Row(const std::uint32_t* pixels) override {
            std::copy_n(pixels, image.width,
                        &image.pixels[static_cast<std::size_t>(y++) * image.width]);
        }
    } rows(image);
    return scripted::DecodePpm(bytes, rows) && rows.y == image.height;
}

// Counts the steps of a closed trace that run against its overall direction by more than the
// tolerance, measured as length along the truth. It finds doubled-back stretches that plain
// distances to the outline would not show.
int BackwardSteps(const Curve& truth, const Curve& traced, double tolerance) {
    // Where along the truth each traced point lies nearest.
    std::vector<double> along(truth.size() + 1, 0);
    // Running length at the start of each segment; the extra last entry includes the closing
    // segment and so is the full perimeter.
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const auto& p = truth[i];
        const auto& q = truth[(i + 1) % truth.size()];
        along[i + 1] = along[i] + std::hypot(q.x - p.x, q.y - p.y);
    }
    const double length = along.back();
    std::vector<double> s;
    for (const auto& t : traced) {
        double best = 1e300, at = 0;
        for (std::size_t i = 0; i < truth.size(); ++i) {
            const auto& p = truth[i];
            const auto& q = truth[(i + 1) % truth.size()];
            const double d2 = SegmentDistance2(t, p, q);
            if (d2 < best) {
                best = d2;
                const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
                const double f =
                    len2 > 0 ? std::clamp(((t.x - p.x) * dx + (t.y - p.y) * dy) / len2, 0.0, 1.0)
                             : 0;
                at = along[i] + f * (along[i + 1] - along[i]);
            }
        }
        s.push_back(at);
    }
    std::vector<double> steps;
    double total = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double d = s[(i + 1) % s.size()] - s[i];
        // Takes the shorter way round the loop. On a perimeter of 100, a step from 98 to 3 is -95
        // and becomes 5, not a long jump backwards.
        if (d > length / 2) d -= length;
        if (d < -length / 2) d += length;
        steps.push_back(d);
        total += d;
    }
    // The sign of the summed steps gives the direction, so a trace may go round either way.
    const double direction = total >= 0 ? 1 : -1;
    return static_cast<int>(std::count_if(steps.begin(), steps.end(),
                                          [&](double d) { return d * direction < -tolerance; }));
}

// Measures both ways. The distances from traced points to the truth give rms and largest, but a
// trace of half the outline would score well there; covered is the share of the truth that has the
// trace within a pixel. An empty trace returns the defaults, and a single point gets distances but
// no coverage.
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
    if (traced.size() < 2) return a;
    const SegmentGrid tracedGrid(traced, tracedClosed);
    int near = 0, all = 0;
    // Every half pixel along the truth, whatever the spacing of its points.
    double carry = 0;
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const auto& p = truth[i];
        const auto& q = truth[(i + 1) % truth.size()];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        // The remainder carries over to the next segment: with a length of 1.2, samples fall at 0,
        // 0.5 and 1.0, and the next segment starts at 0.3. A segment of no length is skipped, so
        // the division by len is never reached with 0.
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
