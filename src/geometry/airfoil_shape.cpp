#include "geometry/airfoil_shape.h"

#include <algorithm>
#include <cmath>

#include "geometry/airfoil_frame.h"
#include "geometry/airfoil_spline.h"

namespace vf {
namespace {

// One surface of the spline from the leading edge to its trailing-edge point, with its
// positions in a working frame (chord units), so that its y can be read at a chord station.
struct Surface {
    std::vector<double> s;       // the spline's s, from the leading edge outwards
    std::vector<PlanePoint> at;  // the working frame's positions at s
    std::vector<double> reach;   // the largest x so far: monotone even where noise folds x
};

constexpr std::size_t kNoKnot = static_cast<std::size_t>(-1);  // the leading edge, between knots

// The airfoil split at its leading edge into its two surfaces, read as functions of the chord
// station x: thickness and mean line are taken between the surfaces at the same x, as GDES
// takes them.
class Sections {
  public:
    Sections(const AirfoilOnSpline& airfoil, const ChordFrame& frame)
        : spline_(airfoil.spline), frame_(frame) {
        const std::size_t k = SplineInterval(spline_, airfoil.leadingEdge);
        const double le = airfoil.leadingEdge;
        Add(upper_, le, kNoKnot);
        for (std::size_t i = k + 1; i-- > 0;) {
            if (spline_.s[i] < le) Add(upper_, spline_.s[i], i);
        }
        Add(lower_, le, kNoKnot);
        for (std::size_t i = k + 1; i < spline_.s.size(); ++i) {
            if (spline_.s[i] > le) Add(lower_, spline_.s[i], i);
        }
    }

    const Surface& Upper() const { return upper_; }
    const Surface& Lower() const { return lower_; }

    // The surface's y at chord station x: the first crossing of x walking from the leading
    // edge, the end's y beyond the surface's reach.
    double Y(const Surface& surface, double x) const {
        if (x <= surface.at.front().x) return surface.at.front().y;
        if (x >= surface.reach.back()) return surface.at.back().y;
        const std::size_t j = static_cast<std::size_t>(
            std::lower_bound(surface.reach.begin(), surface.reach.end(), x) -
            surface.reach.begin());
        // x(s) - x changes sign over [s[j-1], s[j]]: Illinois false position, kept bracketed.
        double a = surface.s[j - 1], b = surface.s[j];
        double fa = surface.at[j - 1].x - x, fb = surface.at[j].x - x;
        if (fb == 0) return surface.at[j].y;
        PlanePoint p = surface.at[j - 1];
        for (int i = 0; i < 60 && std::abs(b - a) > 1e-15 * spline_.Length(); ++i) {
            const double c = fa == fb ? 0.5 * (a + b) : b - fb * (b - a) / (fb - fa);
            p = At(c);
            const double fc = p.x - x;
            if (std::abs(fc) < 1e-15) break;
            if ((fc < 0) == (fb < 0)) {
                fa *= 0.5;
            } else {
                a = b;
                fa = fb;
            }
            b = c;
            fb = fc;
        }
        return p.y;
    }
    double Thickness(double x) const { return Y(upper_, x) - Y(lower_, x); }
    double Mean(double x) const { return 0.5 * (Y(upper_, x) + Y(lower_, x)); }
    // The chord station both surfaces reach.
    double End() const { return std::min(upper_.reach.back(), lower_.reach.back()); }

    PlanePoint At(double s) const { return ToChordFrame(frame_, SplinePosition(spline_, s)); }

  private:
    void Add(Surface& surface, double s, std::size_t knot) const {
        const PlanePoint p = knot == kNoKnot ? At(s) : ToChordFrame(frame_, spline_.at[knot]);
        surface.s.push_back(s);
        surface.at.push_back(p);
        surface.reach.push_back(surface.reach.empty() ? p.x : std::max(surface.reach.back(), p.x));
    }

    const ArcSpline& spline_;
    ChordFrame frame_;
    Surface upper_, lower_;
};

// Below this (chord units) a section has no thickness or camber to scale.
constexpr double kNothing = 1e-5;

struct Fitted {
    AirfoilOnSpline airfoil;
    ChordFrame frame;
    std::size_t upperLast = 0;  // the last knot of the upper surface (the leading edge's interval)
};

std::optional<Fitted> Fit(std::span<const PlanePoint> outline) {
    std::optional<AirfoilOnSpline> airfoil = FitAirfoil(outline);
    if (!airfoil) return std::nullopt;
    const std::optional<ChordFrame> frame = ChordFrameOf(*airfoil);
    if (!frame) return std::nullopt;
    const std::size_t k = SplineInterval(airfoil->spline, airfoil->leadingEdge);
    return Fitted{std::move(*airfoil), *frame, k};
}

// The largest f over `stations` (sorted), refined between the neighbours of the best one by
// golden section: the figure of the smooth surfaces, not of the nearest point.
template <typename F>
std::pair<double, double> Maximum(const std::vector<double>& stations, const F& f) {
    std::size_t best = 0;
    double top = -HUGE_VAL;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const double v = f(stations[i]);
        if (v > top) {
            top = v;
            best = i;
        }
    }
    double a = stations[best == 0 ? 0 : best - 1];
    double b = stations[std::min(best + 1, stations.size() - 1)];
    const double g = 0.5 * (std::sqrt(5.0) - 1);
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < 60 && b - a > 1e-12; ++i) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = f(d);
        }
    }
    const double x = 0.5 * (a + b), v = f(x);
    return v >= top ? std::pair{x, v} : std::pair{stations[best], top};
}

ThicknessAndCamber Measure(const Sections& sections) {
    const double end = sections.End();
    std::vector<double> stations{0.0, end};
    for (const Surface* surface : {&sections.Upper(), &sections.Lower()}) {
        for (const PlanePoint& p : surface->at) {
            if (p.x > 0 && p.x < end) stations.push_back(p.x);
        }
    }
    std::sort(stations.begin(), stations.end());
    stations.erase(std::unique(stations.begin(), stations.end()), stations.end());

    ThicknessAndCamber figures;
    const auto [tx, t] = Maximum(stations, [&](double x) { return sections.Thickness(x); });
    figures.thickness = t;
    figures.thicknessX = tx;
    // Camber keeps its sign: the mean line's largest departure either way.
    double sign = 1, largest = 0;
    for (double x : stations) {
        const double m = sections.Mean(x);
        if (std::abs(m) > largest) {
            largest = std::abs(m);
            sign = m < 0 ? -1 : 1;
        }
    }
    const auto [cx, c] = Maximum(stations, [&](double x) { return sign * sections.Mean(x); });
    figures.camber = sign * c;
    figures.camberX = cx;
    return figures;
}

// A smooth monotone remapping of the chord [0, 1] that takes station `from` to `to`: the
// piecewise cubic through (0, 0), (from, to), (1, 1) whose slopes are the end chords' at the
// ends and their mean at `from` (HIGH's stretching, found by inverting its output), the mean
// kept below three times either chord's slope so that the map never folds.
struct StationMap {
    double from = 0.5, to = 0.5;
    double Forward(double x) const {
        if (x <= 0 || x >= 1) return x;
        const double s0 = to / from, s1 = (1 - to) / (1 - from);
        const double mid = std::min(0.5 * (s0 + s1), 3 * std::min(s0, s1));
        const bool left = x < from;
        const double x0 = left ? 0 : from, h = left ? from : 1 - from;
        const double y0 = left ? 0 : to, y1 = left ? to : 1;
        const double d0 = left ? s0 : mid, d1 = left ? mid : s1;
        const double t = (x - x0) / h, t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * h * d0 + (-2 * t3 + 3 * t2) * y1 +
               (t3 - t2) * h * d1;
    }
    double Inverse(double x) const {
        if (x <= 0 || x >= 1) return x;
        double a = 0, b = 1;
        for (int i = 0; i < 60; ++i) {
            const double c = 0.5 * (a + b);
            (Forward(c) < x ? a : b) = c;
        }
        return 0.5 * (a + b);
    }
};

// The spline's point of least x, GDES's origin: the knot of least x, refined between its
// neighbours by golden section.
PlanePoint LeftmostPoint(const ArcSpline& spline) {
    std::size_t k = 0;
    for (std::size_t i = 1; i < spline.at.size(); ++i) {
        if (spline.at[i].x < spline.at[k].x) k = i;
    }
    double a = spline.s[k == 0 ? 0 : k - 1], b = spline.s[std::min(k + 1, spline.s.size() - 1)];
    const double g = 0.5 * (std::sqrt(5.0) - 1);
    for (int i = 0; i < 100 && b - a > 1e-15 * spline.Length(); ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (SplinePosition(spline, c).x < SplinePosition(spline, d).x) {
            b = d;
        } else {
            a = c;
        }
    }
    return SplinePosition(spline, 0.5 * (a + b));
}

bool InsideChord(double x) { return std::isfinite(x) && x > 0 && x < 1; }

}  // namespace

std::optional<ThicknessAndCamber> MeasureThicknessCamber(std::span<const PlanePoint> outline) {
    const std::optional<Fitted> fitted = Fit(outline);
    if (!fitted) return std::nullopt;
    return Measure(Sections(fitted->airfoil, fitted->frame));
}

std::optional<ThicknessAndCamber> MeasureThicknessCamberAlongAxes(
    std::span<const PlanePoint> outline) {
    const std::optional<Fitted> fitted = Fit(outline);
    if (!fitted) return std::nullopt;
    const ChordFrame axes{LeftmostPoint(fitted->airfoil.spline), 1, 1, 0};
    return Measure(Sections(fitted->airfoil, axes));
}

std::optional<std::vector<PlanePoint>> WithThicknessCamber(std::span<const PlanePoint> outline,
                                                           std::optional<double> thickness,
                                                           std::optional<double> camber) {
    if (thickness && !(std::isfinite(*thickness) && *thickness > 0)) return std::nullopt;
    if (camber && !std::isfinite(*camber)) return std::nullopt;
    const std::optional<Fitted> fitted = Fit(outline);
    if (!fitted) return std::nullopt;
    const Sections sections(fitted->airfoil, fitted->frame);
    const ThicknessAndCamber now = Measure(sections);
    double thicknessFactor = 1, camberFactor = 1;
    if (thickness) {
        if (!(now.thickness > kNothing)) return std::nullopt;
        thicknessFactor = *thickness / now.thickness;
    }
    if (camber) {
        if (std::abs(now.camber) > kNothing) {
            camberFactor = *camber / now.camber;
        } else if (*camber != 0) {
            return std::nullopt;
        }
    }
    // Each point keeps its chord station; its height splits into the mean line's there and
    // its own offset from it, each scaled by its factor.
    std::vector<PlanePoint> points;
    points.reserve(fitted->airfoil.spline.at.size());
    for (const PlanePoint& given : fitted->airfoil.spline.at) {
        const PlanePoint p = ToChordFrame(fitted->frame, given);
        const double mean = sections.Mean(p.x);
        const double y = camberFactor * mean + thicknessFactor * (p.y - mean);
        points.push_back(FromChordFrame(fitted->frame, {p.x, y}));
    }
    return points;
}

std::optional<std::vector<PlanePoint>> WithHighPoints(std::span<const PlanePoint> outline,
                                                      double thicknessX, double camberX) {
    if (!InsideChord(thicknessX) || !InsideChord(camberX)) return std::nullopt;
    const std::optional<Fitted> fitted = Fit(outline);
    if (!fitted) return std::nullopt;
    const Sections sections(fitted->airfoil, fitted->frame);
    const ThicknessAndCamber now = Measure(sections);
    if (!InsideChord(now.thicknessX)) return std::nullopt;
    const StationMap thicknessMap{now.thicknessX, thicknessX};
    // A section without camber has no high point to move: its mean line stays as it is.
    const bool cambered = std::abs(now.camber) > kNothing && InsideChord(now.camberX);
    const StationMap camberMap = cambered ? StationMap{now.camberX, camberX} : StationMap{};

    // The thickness and the mean line found at x on the new section are the old ones at the
    // stations their maps take to x; each point keeps its x.
    const std::vector<PlanePoint>& at = fitted->airfoil.spline.at;
    std::vector<PlanePoint> points;
    points.reserve(at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        const Surface& side = i <= fitted->upperLast ? sections.Upper() : sections.Lower();
        const PlanePoint p = ToChordFrame(fitted->frame, at[i]);
        const double xt = thicknessMap.Inverse(p.x);
        const double xc = camberMap.Inverse(p.x);
        const double y = sections.Mean(xc) + (sections.Y(side, xt) - sections.Mean(xt));
        points.push_back(FromChordFrame(fitted->frame, {p.x, y}));
    }
    return points;
}

}  // namespace vf
