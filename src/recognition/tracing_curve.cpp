/*
 * Measures, respaces and smooths polylines, and reads area, turning and a fitted direction from
 * them. The functions share no state and leave their input unchanged. A closed curve does not
 * repeat its first point: the segment back to it is implied and reached by wrapping the index. The
 * resamplers take their spacing from the length functions, and Smooth is two passes of Blur.
 */
#include "recognition/tracing_curve.h"

#include <algorithm>
#include <cmath>

namespace vf::tracing {

std::vector<double> ArcLengths(const Curve& c) {
    std::vector<double> s(c.size(), 0);
    for (std::size_t i = 1; i < c.size(); ++i) s[i] = s[i - 1] + Length(c[i] - c[i - 1]);
    return s;
}

double PathLength(const Curve& c, bool closed) {
    double s = 0;
    for (std::size_t i = 1; i < c.size(); ++i) s += Length(c[i] - c[i - 1]);
    if (closed && !c.empty()) s += Length(c.front() - c.back());
    return s;
}

Curve ResampleOpen(const Curve& in, double step) {
    if (in.size() < 2) return in;
    const std::vector<double> s = ArcLengths(in);
    // Length 10 at step 3 rounds to 3 segments, so 4 points 3.33 apart; the spacing gives way so
    // that both ends are kept.
    const int count = std::max(2, static_cast<int>(std::lround(s.back() / step)) + 1);
    Curve out;
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        const double target = s.back() * k / (count - 1);
        while (i + 2 < in.size() && s[i + 1] < target) ++i;
        const double len = s[i + 1] - s[i];
        const double f = len > 0 ? std::clamp((target - s[i]) / len, 0.0, 1.0) : 0;
        out.push_back(in[i] + f * (in[i + 1] - in[i]));
    }
    return out;
}

Curve ResampleClosed(const Curve& in, double step) {
    Curve out;
    const std::size_t n = in.size();
    if (n < 3) return in;
    const double total = PathLength(in, true);
    const int count =
        std::max(static_cast<int>(kFewestLoopPoints), static_cast<int>(std::lround(total / step)));
    const double d = total / count;
    double along = 0;
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        // The last target lies one spacing short of the full length, so the first point is not
        // repeated at the end.
        const double target = k * d;
        while (i < n) {
            const double len = Length(in[(i + 1) % n] - in[i]);
            // The closing segment takes any target that rounding pushes past the end, so exactly
            // count points come out.
            if (along + len >= target || i == n - 1) {
                const double f = len > 0 ? std::clamp((target - along) / len, 0.0, 1.0) : 0;
                out.push_back(in[i] + f * (in[(i + 1) % n] - in[i]));
                break;
            }
            along += len;
            ++i;
        }
    }
    return out;
}

Curve Blur(const Curve& in, double sigma, bool closed) {
    if (sigma <= 0 || in.size() < 3) return in;
    // Past three sigmas the weights no longer count.
    const int r = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> weight(static_cast<std::size_t>(r) + 1);
    for (int k = 0; k <= r; ++k)
        weight[static_cast<std::size_t>(k)] = std::exp(-0.5 * k * k / (sigma * sigma));
    const Index n = static_cast<Index>(in.size());
    auto at = [&](Index i) -> Vec {
        // The remainder of a negative index is negative, hence the second wrap: with n = 10, -3
        // becomes 7.
        if (closed) return in[static_cast<std::size_t>(((i % n) + n) % n)];
        if (i < 0) return 2.0 * in.front() - in[static_cast<std::size_t>(std::min(-i, n - 1))];
        // With n = 10, index 11 mirrors to point 7, reflected through point 9; the clamp serves a
        // kernel longer than the curve.
        if (i >= n)
            return 2.0 * in.back() -
                   in[static_cast<std::size_t>(std::max<Index>(0, 2 * (n - 1) - i))];
        return in[static_cast<std::size_t>(i)];
    };
    Curve out(in.size());
    for (Index i = 0; i < n; ++i) {
        if (!closed && (i == 0 || i == n - 1)) {
            out[static_cast<std::size_t>(i)] = in[static_cast<std::size_t>(i)];
            continue;
        }
        Vec sum;
        double total = 0;
        for (int k = -r; k <= r; ++k) {
            const double wk = weight[static_cast<std::size_t>(std::abs(k))];
            sum = sum + wk * at(i + k);
            total += wk;
        }
        // The weights are not normalised beforehand, so their sum is divided out here.
        out[static_cast<std::size_t>(i)] = (1 / total) * sum;
    }
    return out;
}

Curve Smooth(const Curve& in, double sigma, bool closed) {
    const Curve once = Blur(in, sigma, closed);
    const Curve twice = Blur(once, sigma, closed);
    Curve out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = 2.0 * once[i] - twice[i];
    return out;
}

double SignedArea(const Curve& c) {
    double a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) a += Cross(c[i], c[(i + 1) % c.size()]);
    return a / 2;
}

double Turning(const Curve& c, std::size_t i, std::size_t span, bool closed) {
    const std::size_t n = c.size();
    if (!closed && (i < span || i + span >= n)) return 0;
    // Adding n before subtracting span keeps the unsigned index from wrapping below zero.
    const Vec a = c[i] - c[(i + n - span) % n];
    const Vec b = c[(i + span) % n] - c[i];
    return std::abs(std::atan2(Cross(a, b), Dot(a, b)));
}

Curve Rotated(const Curve& c, std::size_t start) {
    Curve out(c.begin() + static_cast<Index>(start), c.end());
    out.insert(out.end(), c.begin(), c.begin() + static_cast<Index>(start));
    return out;
}

// Needs from < to, as the mean divides by their difference.
Line FitLine(const Curve& c, std::size_t from, std::size_t to) {
    Vec mean;
    for (std::size_t i = from; i < to; ++i) mean = mean + c[i];
    mean = (1.0 / static_cast<double>(to - from)) * mean;
    double sxx = 0, sxy = 0, syy = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Vec d = c[i] - mean;
        sxx += d.x * d.x;
        sxy += d.x * d.y;
        syy += d.y * d.y;
    }
    // The main axis of the scatter, so distances count square to the line and vertical runs work:
    // sxx = sxy = 0 gives half of pi.
    const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
    return {mean, {std::cos(angle), std::sin(angle)}};
}

}  // namespace vf::tracing
