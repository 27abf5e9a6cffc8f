#include "recognition/tracing_centreline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace vf::tracing {
namespace {

struct Profile {
    enum Kind { kEmpty, kLine, kWide } kind = kEmpty;
    double edge = 0;    // where the ink begins, along the normal
    double centre = 0;  // grey-weighted middle of the ink met first
    double width = 0;
    double area = 0;  // darkness summed across: the ink's amount, whatever the phase
    float peak = 0;   // the darkest of the run
};

// Room for the samples across the widest line at the finest step.
constexpr std::size_t kProfileSamples = 512;

// The ink met along the normal from just outside the outer edge inwards. Its edge is at a
// share of the run's peak, or of `alonePeak` when that is lower and not 0.
Profile MeasureProfile(const Ink& ink, Vec p, Vec n, double reach,
                       const CentrelineParameters& params, float alonePeak = 0) {
    const double step = params.profileStep;
    const double begin = params.profileStart;
    const int samples = static_cast<int>((reach - begin) / step) + 1;
    std::array<float, kProfileSamples> f{};
    const int m = std::min(samples, static_cast<int>(f.size()));
    for (int k = 0; k < m; ++k) {
        const double t = begin + k * step;
        f[static_cast<std::size_t>(k)] = ink.Sample(p.x + t * n.x, p.y + t * n.y);
    }
    Profile profile;
    int first = 0;
    while (first < m && f[static_cast<std::size_t>(first)] <= ink.threshold) ++first;
    if (first == m) return profile;
    // The run of this line: until the darkness falls to the paper's noise again.
    const float low = std::max(params.runEndNoise * ink.noise, params.runEndShare * ink.threshold);
    int a = first, b = first;
    while (a > 0 && f[static_cast<std::size_t>(a - 1)] > low) --a;
    while (b < m - 1 && f[static_cast<std::size_t>(b + 1)] > low) ++b;
    float peak = 0;
    for (int k = first; k <= b; ++k) peak = std::max(peak, f[static_cast<std::size_t>(k)]);
    // Rising edge at a share of the peak, interpolated between samples.
    const float level = params.edgeLevel * (alonePeak > 0 ? std::min(peak, alonePeak) : peak);
    int e = a;
    while (e < b && f[static_cast<std::size_t>(e + 1)] < level) ++e;
    const float f0 = f[static_cast<std::size_t>(e)],
                f1 = f[static_cast<std::size_t>(std::min(e + 1, m - 1))];
    const double frac = f1 > f0 ? std::clamp((level - f0) / (f1 - f0), 0.0f, 1.0f) : 0.0;
    profile.edge = begin + (e + frac) * step;
    double sum = 0, weighted = 0;
    for (int k = a; k <= b; ++k) {
        const double wk = std::max(0.0f, f[static_cast<std::size_t>(k)] - low);
        sum += wk;
        weighted += wk * (begin + k * step);
        profile.area += f[static_cast<std::size_t>(k)] * step;
    }
    profile.centre = sum > 0 ? weighted / sum : profile.edge;
    // Width between the edges' levels: steadier than the run's, which the noise lengthens.
    int fall = b;
    while (fall > e && f[static_cast<std::size_t>(fall)] < level) --fall;
    const float g0 = f[static_cast<std::size_t>(fall)],
                g1 = f[static_cast<std::size_t>(std::min(fall + 1, m - 1))];
    const double back = g0 > g1 ? std::clamp((g0 - level) / (g0 - g1), 0.0f, 1.0f) : 0.0;
    profile.width = begin + (fall + back) * step - profile.edge;
    profile.kind = b >= m - 1 ? Profile::kWide : Profile::kLine;
    profile.peak = peak;
    return profile;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<Index>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Where two strokes merge into one run, an unsaturated line reads darker than alone and an
// edge at half the run's peak lies inside the line: the middle, half a width further in, is
// then pulled towards the other stroke, which shortens a thin trailing edge several times as
// much along the chord. Such runs are measured again with their edge at half the line's
// usual peak. A saturated line is never darker merged, and is left as it was.
void MeasureMergedEdgesAgain(std::vector<Profile>& profiles, const Ink& ink, const Curve& edge,
                             const std::vector<Vec>& normal, double reach,
                             const CentrelineParameters& p) {
    std::vector<double> peaks;
    for (const Profile& profile : profiles)
        if (profile.kind == Profile::kLine) peaks.push_back(profile.peak);
    if (peaks.empty()) return;
    const double usual = Median(peaks);
    std::sort(peaks.begin(), peaks.end());
    const double darkest =
        peaks[static_cast<std::size_t>(p.darkerThanAlone * static_cast<double>(peaks.size() - 1))];
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        if (profiles[i].kind != Profile::kWide || profiles[i].peak <= darkest) continue;
        profiles[i].edge =
            MeasureProfile(ink, edge[i], normal[i], reach, p, static_cast<float>(usual)).edge;
    }
}

}  // namespace

Centreline MeasureCentreline(const Ink& ink, const Curve& boundary, double widthGuess,
                             const CentrelineParameters& p) {
    Centreline result;
    Curve edge = ResampleClosed(boundary, p.edgeSpacing);
    if (edge.size() < kFewestLoopPoints) return result;
    edge = Blur(edge, p.edgeBlur + p.edgeBlurPerWidth * widthGuess, true);
    // Normals into the ink: the outer boundary runs round the ink.
    const double orientation = SignedArea(edge) > 0 ? 1 : -1;
    const std::size_t n = edge.size();
    std::vector<Vec> normal(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec t = edge[(i + 1) % n] - edge[(i + n - 1) % n];
        const double len = Length(t);
        normal[i] = len > 0 ? Vec{-t.y * orientation / len, t.x * orientation / len} : Vec{};
    }
    const double reach =
        std::clamp(p.reachPerWidth * widthGuess + p.reachPixels, p.nearestReach, p.farthestReach);
    std::vector<Profile> profiles(n);
    std::vector<double> halfWidths, widths, areas;
    for (std::size_t i = 0; i < n; ++i) {
        profiles[i] = MeasureProfile(ink, edge[i], normal[i], reach, p);
        if (profiles[i].kind == Profile::kLine) {
            widths.push_back(profiles[i].width);
            areas.push_back(profiles[i].area);
        }
    }
    const double typical = Median(widths), typicalArea = Median(areas);
    for (std::size_t i = 0; i < n; ++i) {
        Profile& profile = profiles[i];
        // Two strokes merging (at a sharp corner) or a line crossing read as one wide run
        // holding more ink. A thin line across two pixel rows is wider but holds no more.
        if (profile.kind == Profile::kLine && profile.width > typical + p.wideExtra &&
            profile.area > p.wideInk * typicalArea)
            profile.kind = Profile::kWide;
        if (profile.kind == Profile::kLine) halfWidths.push_back(profile.centre - profile.edge);
    }
    MeasureMergedEdgesAgain(profiles, ink, edge, normal, reach, p);
    if (halfWidths.size() < n / p.measuredDivisor) return result;
    // From the edge, the middle of the line lies half its width further in.
    const double half = Median(halfWidths);
    std::vector<double> offset(n, std::numeric_limits<double>::quiet_NaN());
    for (std::size_t i = 0; i < n; ++i) {
        const Profile& profile = profiles[i];
        if (profile.kind == Profile::kLine)
            offset[i] = profile.centre;
        else if (profile.kind == Profile::kWide)
            offset[i] = profile.edge + half;
    }
    // Gaps: the offset carried across from the measured neighbours.
    std::size_t known = 0;
    while (known < n && std::isnan(offset[known])) ++known;
    if (known == n) return result;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = (known + k) % n;
        if (!std::isnan(offset[i])) continue;
        std::size_t j = i;
        std::size_t run = 0;
        while (std::isnan(offset[j]) && run < n) {
            j = (j + 1) % n;
            ++run;
        }
        const std::size_t before = (i + n - 1) % n;
        for (std::size_t r = 0; r < run; ++r) {
            const double f = static_cast<double>(r + 1) / static_cast<double>(run + 1);
            offset[(i + r) % n] = offset[before] * (1 - f) + offset[j] * f;
        }
    }
    result.points.resize(n);
    for (std::size_t i = 0; i < n; ++i) result.points[i] = edge[i] + offset[i] * normal[i];
    result.lineWidth = 2 * half;
    return result;
}

Curve RedrawAlongGridLines(const Curve& measured, const Ink& ink, double lineWidth,
                           const AlongGridParameters& p) {
    if (ink.unsure.empty()) return measured;
    const std::size_t n = measured.size();
    const int r = static_cast<int>(std::ceil(lineWidth / 2)) + p.reachPixels;
    std::vector<std::uint8_t> bad(n, 0);
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int x = RoundHalfUp(measured[i].x), y = RoundHalfUp(measured[i].y);
        for (int dy = -r; dy <= r && !bad[i]; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const int xx = x + dx, yy = y + dy;
                if (xx < 0 || yy < 0 || xx >= ink.width || yy >= ink.height) continue;
                if (ink.unsure[static_cast<std::size_t>(yy) * ink.width + xx]) {
                    bad[i] = 1;
                    ++count;
                    break;
                }
            }
        }
    }
    const std::size_t side = p.sidePoints;  // points on each side giving its direction
    if (count == 0 || count + p.fewestSides * side > n) return measured;
    std::size_t start = 0;  // a good point, so that no stretch wraps round the start
    while (bad[start]) ++start;
    Curve points = measured;
    auto direction = [&](std::size_t from, bool forwards) {
        Curve stretch;
        for (std::size_t j = 0; j < side; ++j)
            stretch.push_back(measured[(forwards ? from + j : from + n - j) % n]);
        if (!forwards) std::reverse(stretch.begin(), stretch.end());
        const Line line = FitLine(stretch, 0, stretch.size());
        const Vec way = stretch.back() - stretch.front();
        return Dot(line.direction, way) < 0 ? -1.0 * line.direction : line.direction;
    };
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t first = (start + k) % n;
        if (!bad[first]) continue;
        std::size_t run = 0;
        while (bad[(first + run) % n]) ++run;
        k += run;
        const std::size_t before = (first + n - 1) % n, after = (first + run) % n;
        const Vec p0 = measured[before], p1 = measured[after];
        const double chord = Length(p1 - p0);
        const Vec t0 = chord * direction(before, false), t1 = chord * direction(after, true);
        for (std::size_t j = 0; j < run; ++j) {
            const double t = static_cast<double>(j + 1) / static_cast<double>(run + 1);
            const double t2 = t * t, t3 = t2 * t;
            points[(first + j) % n] = (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * t0 +
                                      (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * t1;
        }
    }
    return points;
}

}  // namespace vf::tracing
