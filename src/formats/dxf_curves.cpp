#include "formats/dxf_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/numeric.h"

namespace vf {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;  // the base one rounds pi off
// Degrees beyond any file's need; the evaluation keeps its points on the stack.
constexpr int kMaxSplineDegree = 31;
// Below this depth a piece is halved no further, whatever its deviation (a curve of no
// finite number, or one too large for any step to meet the chord error).
constexpr int kMaxDepth = 24;
// The deviation is sampled at a quarter, half and three quarters of a piece; on a cubic
// piece the largest deviation can exceed the largest sample by about 5 per cent.
constexpr double kSampledError = 0.9 * kCurveChordError;

CurvePoint Lerp(CurvePoint a, CurvePoint b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
double Length(CurvePoint v) { return std::hypot(v.x, v.y); }
CurvePoint Minus(CurvePoint a, CurvePoint b) { return {a.x - b.x, a.y - b.y}; }

// Distance from p to the chord a-b (to its nearer end beyond the chord).
double FromChord(CurvePoint p, CurvePoint a, CurvePoint b) {
    const CurvePoint ab = Minus(b, a);
    const CurvePoint ap = Minus(p, a);
    const double squared = ab.x * ab.x + ab.y * ab.y;
    const double t =
        squared > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / squared, 0.0, 1.0) : 0.0;
    return Length(Minus(p, Lerp(a, b, t)));
}

// The steps of the piece of `at` from t0 (at p0, already handed over) to t1 (at p1): halved
// until every step keeps within the chord error; hands over the ends after p0.
template <typename At>
bool CutPiece(const At& at, double t0, CurvePoint p0, double t1, CurvePoint p1, int depth,
              const CurveSink& sink) {
    if (depth < kMaxDepth) {
        const double tm = (t0 + t1) / 2;
        const CurvePoint pm = at(tm);
        const double error = std::max({FromChord(at((t0 + tm) / 2), p0, p1), FromChord(pm, p0, p1),
                                       FromChord(at((tm + t1) / 2), p0, p1)});
        if (error > kSampledError) {
            return CutPiece(at, t0, p0, tm, pm, depth + 1, sink) &&
                   CutPiece(at, tm, pm, t1, p1, depth + 1, sink);
        }
    }
    return sink(p1);
}

// The curve from `breaks.front()` to `breaks.back()`, the breaks (knots, fit points,
// quarter turns) starting pieces of their own so that no piece hides a turn.
template <typename At>
bool CutCurve(const At& at, const std::vector<double>& breaks, const CurveSink& sink) {
    CurvePoint p = at(breaks.front());
    if (!sink(p)) return false;
    for (std::size_t k = 1; k < breaks.size(); ++k) {
        const CurvePoint next = at(breaks[k]);
        if (!CutPiece(at, breaks[k - 1], p, breaks[k], next, 0, sink)) return false;
        p = next;
    }
    return true;
}

// ---- NURBS ------------------------------------------------------------------------

bool CutNurbs(const SplineGroups& spline, const CurveSink& sink) {
    const int n = static_cast<int>(spline.controls.size());
    const int p = std::min(spline.degree, n - 1);
    std::vector<double> knots = spline.knots;
    const bool knotsFit = knots.size() == static_cast<std::size_t>(n + p + 1) &&
                          std::is_sorted(knots.begin(), knots.end()) && knots[p] < knots[n];
    if (!knotsFit) {
        knots.assign(n + p + 1, 0);
        for (int k = p + 1; k < n + p + 1; ++k) knots[k] = std::min(k - p, n - p);
    }
    const bool weighted =
        spline.weights.size() == static_cast<std::size_t>(n) &&
        std::all_of(spline.weights.begin(), spline.weights.end(), [](double w) { return w > 0; });
    struct Weighted {
        double x, y, w;
    };
    // de Boor's algorithm in homogeneous coordinates, on the last span that starts at or
    // before u (a knot starts the span after it).
    const auto at = [&](double u) {
        int span =
            static_cast<int>(std::upper_bound(knots.begin(), knots.end(), u) - knots.begin()) - 1;
        span = std::clamp(span, p, n - 1);
        while (span > p && !(knots[span] < knots[span + 1])) --span;
        std::array<Weighted, kMaxSplineDegree + 1> d;
        for (int j = 0; j <= p; ++j) {
            const int i = span - p + j;
            const double w = weighted ? spline.weights[i] : 1.0;
            d[j] = {spline.controls[i].x * w, spline.controls[i].y * w, w};
        }
        for (int r = 1; r <= p; ++r) {
            for (int j = p; j >= r; --j) {
                const int i = span - p + j;
                const double a = (u - knots[i]) / (knots[i + p - r + 1] - knots[i]);
                d[j] = {d[j - 1].x + a * (d[j].x - d[j - 1].x),
                        d[j - 1].y + a * (d[j].y - d[j - 1].y),
                        d[j - 1].w + a * (d[j].w - d[j - 1].w)};
            }
        }
        return CurvePoint{d[p].x / d[p].w, d[p].y / d[p].w};
    };
    // The distinct knots of the curve's domain break it into its polynomial pieces.
    std::vector<double> breaks;
    for (int k = p; k <= n; ++k) {
        if (breaks.empty() || knots[k] > breaks.back()) breaks.push_back(knots[k]);
    }
    return CutCurve(at, breaks, sink);
}

// ---- The cubic through fit points ---------------------------------------------------

CurvePoint Unit(CurvePoint v, CurvePoint otherwise) {
    const double length = Length(v);
    return length > 0 && std::isfinite(length) ? CurvePoint{v.x / length, v.y / length} : otherwise;
}

bool CutFitPoints(const SplineGroups& spline, const CurveSink& sink) {
    std::vector<CurvePoint> q;
    for (const CurvePoint& f : spline.fits) {
        if (q.empty() || f.x != q.back().x || f.y != q.back().y) q.push_back(f);
    }
    if (q.size() < 2) return true;
    const std::size_t m = q.size() - 1;
    std::vector<double> s(q.size(), 0);  // chord length so far
    for (std::size_t i = 1; i <= m; ++i) s[i] = s[i - 1] + Length(Minus(q[i], q[i - 1]));
    // The direction a curve leaves its first point with: 1.5 times the first chord less half
    // the second, as ezdxf estimates it for BricsCAD's splines.
    const auto estimate = [](CurvePoint a, CurvePoint b, CurvePoint c) {
        const CurvePoint d1 = Minus(b, a), d2 = Minus(c, b);
        return CurvePoint{1.5 * d1.x - 0.5 * d2.x, 1.5 * d1.y - 0.5 * d2.y};
    };
    const CurvePoint firstChord = Unit(Minus(q[1], q[0]), {1, 0});
    const CurvePoint lastChord = Unit(Minus(q[m], q[m - 1]), {1, 0});
    const CurvePoint t0 = Unit(spline.startTangent ? *spline.startTangent
                               : m > 1             ? estimate(q[0], q[1], q[2])
                                                   : firstChord,
                               firstChord);
    CurvePoint t1 = lastChord;
    if (spline.endTangent) {
        t1 = Unit(*spline.endTangent, lastChord);
    } else if (m > 1) {
        const CurvePoint back = estimate(q[m], q[m - 1], q[m - 2]);
        t1 = Unit({-back.x, -back.y}, lastChord);
    }
    // The clamped cubic spline in each coordinate: its second derivatives from the
    // tridiagonal system, by elimination.
    std::vector<CurvePoint> rhs(m + 1), second(m + 1);
    std::vector<double> diagonal(m + 1), upper(m + 1);
    const auto slope = [&](std::size_t i) {
        const double h = s[i + 1] - s[i];
        return CurvePoint{(q[i + 1].x - q[i].x) / h, (q[i + 1].y - q[i].y) / h};
    };
    for (std::size_t i = 0; i <= m; ++i) {
        const double before = i > 0 ? s[i] - s[i - 1] : 0;
        const double after = i < m ? s[i + 1] - s[i] : 0;
        diagonal[i] = 2 * (before + after);
        upper[i] = after;
        const CurvePoint out = i < m ? slope(i) : t1;
        const CurvePoint in = i > 0 ? slope(i - 1) : t0;
        rhs[i] = {6 * (out.x - in.x), 6 * (out.y - in.y)};
    }
    for (std::size_t i = 1; i <= m; ++i) {
        const double lower = s[i] - s[i - 1];
        const double factor = lower / diagonal[i - 1];
        diagonal[i] -= factor * upper[i - 1];
        rhs[i] = {rhs[i].x - factor * rhs[i - 1].x, rhs[i].y - factor * rhs[i - 1].y};
    }
    for (std::size_t i = m + 1; i-- > 0;) {
        const CurvePoint next = i < m ? second[i + 1] : CurvePoint{};
        second[i] = {(rhs[i].x - upper[i] * next.x) / diagonal[i],
                     (rhs[i].y - upper[i] * next.y) / diagonal[i]};
    }
    const auto at = [&](double t) {
        const std::size_t i =
            std::min<std::size_t>(std::upper_bound(s.begin(), s.end(), t) - s.begin() - 1, m - 1);
        const double h = s[i + 1] - s[i], a = (s[i + 1] - t) / h, b = (t - s[i]) / h;
        const auto coordinate = [&](double y0, double y1, double m0, double m1) {
            return a * y0 + b * y1 + ((a * a * a - a) * m0 + (b * b * b - b) * m1) * h * h / 6;
        };
        return CurvePoint{coordinate(q[i].x, q[i + 1].x, second[i].x, second[i + 1].x),
                          coordinate(q[i].y, q[i + 1].y, second[i].y, second[i + 1].y)};
    };
    return CutCurve(at, s, sink);
}

}  // namespace

// ---- Arcs ----------------------------------------------------------------------------

void CutArcSteps(float cx, float cy, float r, double start, double end, double step,
                 bool endIncluded, const SegmentSink& add) {
    if (!(step > 0)) return;
    // Centre and radius together must stay within the float range.
    if (!(std::abs(double(cx)) + r <= std::numeric_limits<float>::max()) ||
        !(std::abs(double(cy)) + r <= std::numeric_limits<float>::max())) {
        return;
    }
    const auto at = [&](double a, bool startsSegment) {
        const double radians = a * kRadiansPerDegree;
        return add(static_cast<float>(cx + r * std::cos(radians)),
                   static_cast<float>(cy + r * std::sin(radians)), startsSegment);
    };
    if (!at(start, true)) return;
    // Each step starts a segment, so the segment limit ends even a step too small to
    // move the angle on. The angles are counted rather than summed, so that the arc from
    // 270 to 450 degrees gets as many steps as the one from 90 to 270.
    for (double k = 0;; ++k) {
        const double a = k == 0 ? start : start + k * step;
        if (!(endIncluded ? a <= end : a < end)) break;
        at(a, false);
        if (!at(a, true)) return;
    }
    at(end, false);
}

CurveSink Chained(const SegmentSink& add) {
    return [&add, first = true, last = CurvePoint{}](CurvePoint p) mutable {
        constexpr double kLargest = std::numeric_limits<float>::max();
        if (!(std::abs(p.x) <= kLargest && std::abs(p.y) <= kLargest)) return false;
        const bool kept =
            first || (add(static_cast<float>(last.x), static_cast<float>(last.y), true) &&
                      add(static_cast<float>(p.x), static_cast<float>(p.y), false));
        first = false;
        last = p;
        return kept;
    };
}

// ---- Bulges -------------------------------------------------------------------------

bool CutBulge(CurvePoint from, CurvePoint to, double bulge, int arcPrecision,
              const CurveSink& sink) {
    if (!sink(from)) return false;
    const CurvePoint chord = Minus(to, from);
    const double length = Length(chord);
    // An arc that no single-precision point could tell from its chord (a bulge of rounding
    // noise, whose radius would also be too large to place its steps) is its chord.
    const double resolution =
        std::max({std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y), length}) *
        0x1p-24;
    if (std::abs(bulge) * length / 2 > resolution && std::isfinite(bulge) &&
        std::isfinite(length)) {
        // The centre lies off the chord's middle along its left normal (for a positive
        // bulge, of less than a half turn).
        const double angle = 4 * std::atan(bulge);  // signed, radians
        const double radius = length * (1 + bulge * bulge) / (4 * std::abs(bulge));
        const double offset = (1 - bulge * bulge) / (4 * bulge);
        const CurvePoint centre = {(from.x + to.x) / 2 - chord.y * offset,
                                   (from.y + to.y) / 2 + chord.x * offset};
        const double start = std::atan2(from.y - centre.y, from.x - centre.x);
        const double step = std::abs(angle) / radius / std::max(arcPrecision, 1);
        // Counted, not summed; past the segment limit the sink stops the loop. A step that
        // would end within rounding of `to` is left out.
        for (double k = 1; k * step < std::abs(angle) * (1 - 1e-9); ++k) {
            const double a = start + std::copysign(k * step, angle);
            if (!sink({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)})) {
                return false;
            }
        }
    }
    return sink(to);
}

// ---- Splines ------------------------------------------------------------------------

void SplineGroups::Take(int code, double value) {
    const bool used = code == 71 || code == 40 || code == 41 || (code >= 10 && code <= 13) ||
                      (code >= 20 && code <= 23);
    if (!used) return;
    if (!std::isfinite(value)) {
        finite = false;
        outOfRange = outOfRange || std::isinf(value);
        return;
    }
    if (code >= 10 && code <= 13) {
        pendingX_[code - 10] = value;
        return;
    }
    const auto point = [&] { return CurvePoint{pendingX_[code - 20], value}; };
    switch (code) {
        case 71:
            // A degree beyond the range takes the spline for a broken one.
            if (value >= 1 && value <= kMaxSplineDegree) {
                degree = static_cast<int>(value);
            } else {
                finite = false;
            }
            break;
        case 40: knots.push_back(value); break;
        case 41: weights.push_back(value); break;
        case 20: controls.push_back(point()); break;
        case 21: fits.push_back(point()); break;
        case 22: startTangent = point(); break;
        case 23: endTangent = point(); break;
        default: break;
    }
}

bool CutSpline(const SplineGroups& spline, const CurveSink& sink) {
    if (!spline.finite) return true;
    if (spline.controls.size() >= 2) return CutNurbs(spline, sink);
    return CutFitPoints(spline, sink);
}

// ---- Ellipses -----------------------------------------------------------------------

void EllipseGroups::Take(int code, double value) {
    if (!std::isfinite(value)) {
        if (code == 10 || code == 20 || code == 11 || code == 21 || (code >= 40 && code <= 42)) {
            finite = false;
            outOfRange = outOfRange || std::isinf(value);
        }
        return;
    }
    switch (code) {
        case 10: centre.x = value; break;
        case 20: centre.y = value; break;
        case 11: major.x = value; break;
        case 21: major.y = value; break;
        case 40: ratio = value; break;
        case 41: start = value; break;
        case 42: end = value; break;
        case 230: mirrored = value < 0; break;
        default: break;
    }
}

bool CutEllipse(const EllipseGroups& e, const CurveSink& sink) {
    if (!e.finite) return true;
    // Counter-clockwise from the start to the end parameter; parameters a whole number of
    // turns apart (to rounding) make a whole turn.
    double span = std::fmod(e.end - e.start, kTurn);
    if (span < 0) span += kTurn;
    if (!(span > 1e-9 && span < kTurn - 1e-9)) span = kTurn;
    const double turn = e.mirrored ? -1 : 1;
    const CurvePoint minor = {-e.major.y * e.ratio * turn, e.major.x * e.ratio * turn};
    const auto at = [&](double t) {
        const double c = std::cos(t), s = std::sin(t);
        return CurvePoint{e.centre.x + c * e.major.x + s * minor.x,
                          e.centre.y + c * e.major.y + s * minor.y};
    };
    const int quarters = std::max(1, static_cast<int>(std::ceil(span / (kTurn / 4))));
    std::vector<double> breaks;
    for (int k = 0; k <= quarters; ++k) breaks.push_back(e.start + span * k / quarters);
    return CutCurve(at, breaks, sink);
}

}  // namespace vf
