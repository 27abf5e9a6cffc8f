#include "geometry/hot_wire.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <polyclipping/clipper.hpp>

#include "geometry/airfoil_frame.h"
#include "geometry/airfoil_spline.h"

namespace vf {
namespace {

// Clipper works in integers: 1e5 to the mm resolves the 0.002 mm arc tolerance 200 times
// over and keeps a block of up to 10 m inside Clipper's fast 64-bit range.
constexpr double kClipperUnitsPerMm = 1e5;
constexpr double kArcToleranceMm = 0.002;
// The outline's spline is followed by straight steps no farther than this from it.
constexpr double kSplineToleranceMm = 0.0005;
constexpr double kLongestStepMm = 2;
constexpr double kLargestOpenEdge = 0.05;       // of the chord
constexpr double kCrossingCheckedAhead = 0.95;  // of the chord
constexpr double kFoldDepthMm = 0.05;
constexpr double kLargestSizeMm = 1e6;

PlanePoint Plus(PlanePoint a, PlanePoint b) { return {a.x + b.x, a.y + b.y}; }
PlanePoint Minus(PlanePoint a, PlanePoint b) { return {a.x - b.x, a.y - b.y}; }
PlanePoint Times(PlanePoint a, double k) { return {a.x * k, a.y * k}; }
double Cross(PlanePoint a, PlanePoint b) { return a.x * b.y - a.y * b.x; }
double Length(PlanePoint a) { return std::hypot(a.x, a.y); }

bool Finite(double v) { return std::isfinite(v); }

// One face's outline in its own chord frame scaled to mm: the leading edge at (0, 0), the
// trailing edge at (chord, 0).
struct FaceOutline {
    std::vector<PlanePoint> dense;  // the spline in steps, counter-clockwise, closed implicitly
    PlanePoint trailingEdge;        // the corner, or the middle of an open edge's base
    PlanePoint outwardAtTrailingEdge;
    // Ahead of kCrossingCheckedAhead, where the outline bends concave tighter than the half
    // kerf: the points moved out along their normals, where the offset would fold.
    std::vector<PlanePoint> folds;
};

// The spline through the normalised points in steps short enough to stay within
// kSplineToleranceMm of it, scaled to `chordMm`: a step of length h across a bend of
// curvature k strays h^2 k / 8 from it, so the steps are spread by sqrt(k), and none is
// longer than kLongestStepMm. Where a concave bend is tighter than the half kerf ahead of
// kCrossingCheckedAhead, the offset folds.
std::optional<FaceOutline> FaceOutlineOf(const NormalisedAirfoil& airfoil, double chordMm,
                                         double halfKerfMm) {
    FaceOutline face;
    const std::optional<ArcSpline> fitted = FitArcSpline(airfoil.points);
    if (!fitted || fitted->at.size() < 3) return std::nullopt;
    const ArcSpline& spline = *fitted;
    const double tolerance = kSplineToleranceMm / chordMm;  // in chord units
    const double longest = kLongestStepMm / chordMm;
    const double foldCurvature = halfKerfMm > 0 ? -chordMm / halfKerfMm : -INFINITY;
    const std::size_t knots = spline.at.size();
    std::vector<double> bend(2 * knots - 1);  // at the knots and between them, signed
    for (std::size_t k = 0; k < bend.size(); ++k) {
        const double s = k % 2 == 0 ? spline.s[k / 2] : (spline.s[k / 2] + spline.s[k / 2 + 1]) / 2;
        bend[k] = SplineCurvature(spline, s);
        const PlanePoint p = SplinePosition(spline, s);
        if (bend[k] <= foldCurvature && p.x < kCrossingCheckedAhead) {
            const PlanePoint d = SplineDerivative(spline, s);
            const PlanePoint outward = Times(PlanePoint{d.y, -d.x}, halfKerfMm / Length(d));
            face.folds.push_back(Plus(Times(p, chordMm), outward));
        }
    }
    face.dense.reserve(knots);
    face.dense.push_back(Times(spline.at.front(), chordMm));
    double need = 0;  // steps owed so far, the next point due at the next whole number
    for (std::size_t k = 0; k + 1 < knots; ++k) {
        const double from = spline.s[k], h = spline.s[k + 1] - from;
        const double largest = std::max(
            {std::fabs(bend[2 * k]), std::fabs(bend[2 * k + 1]), std::fabs(bend[2 * k + 2])});
        const double here =
            std::min(std::max(h * std::sqrt(largest / (8 * tolerance)), h / longest), 1000.0);
        for (double next = std::floor(need) + 1; next < need + here; next += 1) {
            const double s = from + h * (next - need) / here;
            face.dense.push_back(Times(SplinePosition(spline, s), chordMm));
        }
        need += here;
    }
    const PlanePoint first = spline.at.front(), last = spline.at.back();
    if (!(first == last)) face.dense.push_back(Times(last, chordMm));
    face.trailingEdge = Times(Times(Plus(first, last), 0.5), chordMm);
    // Outward from the trailing edge: against the mean of the two surfaces' directions as
    // they leave it.
    const PlanePoint upper = SplineDerivative(spline, 0);
    const PlanePoint lower = Times(SplineDerivative(spline, spline.Length()), -1);
    const PlanePoint mean = Plus(Times(upper, 1 / std::max(Length(upper), 1e-300)),
                                 Times(lower, 1 / std::max(Length(lower), 1e-300)));
    const double size = Length(mean);
    face.outwardAtTrailingEdge = size > 1e-9 ? Times(mean, -1 / size) : PlanePoint{1, 0};
    return face;
}

double RingArea(const std::vector<PlanePoint>& ring) {
    double twice = 0;
    for (std::size_t k = 0, n = ring.size(); k < n; ++k) {
        twice += Cross(ring[k], ring[(k + 1) % n]);
    }
    return twice / 2;
}

// The outline offset outward by `halfKerfMm` with round joins, counter-clockwise. None when
// the offset is not one path clear of holes ahead of kCrossingCheckedAhead.
std::optional<std::vector<PlanePoint>> OffsetRing(const std::vector<PlanePoint>& outline,
                                                  double chordMm, double halfKerfMm) {
    if (halfKerfMm <= 0) return outline;
    ClipperLib::Path path;
    path.reserve(outline.size());
    for (const PlanePoint& p : outline) {
        path.push_back({static_cast<ClipperLib::cInt>(std::llround(p.x * kClipperUnitsPerMm)),
                        static_cast<ClipperLib::cInt>(std::llround(p.y * kClipperUnitsPerMm))});
    }
    ClipperLib::ClipperOffset offset;
    offset.ArcTolerance = kArcToleranceMm * kClipperUnitsPerMm;
    ClipperLib::Paths solution;
    try {
        offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        offset.Execute(solution, halfKerfMm * kClipperUnitsPerMm);
    } catch (const ClipperLib::clipperException&) {
        return std::nullopt;  // coordinates beyond its range: the sizes above keep them inside
    }
    std::vector<std::vector<PlanePoint>> rings;
    for (const ClipperLib::Path& p : solution) {
        std::vector<PlanePoint> ring;
        ring.reserve(p.size());
        for (const ClipperLib::IntPoint& q : p) {
            ring.push_back({static_cast<double>(q.X) / kClipperUnitsPerMm,
                            static_cast<double>(q.Y) / kClipperUnitsPerMm});
        }
        rings.push_back(std::move(ring));
    }
    if (rings.empty()) return std::nullopt;
    std::size_t outer = 0;
    for (std::size_t k = 1; k < rings.size(); ++k) {
        if (std::fabs(RingArea(rings[k])) > std::fabs(RingArea(rings[outer]))) outer = k;
    }
    // A hole is a pocket the wire closed over: harmless only behind the checked part.
    for (std::size_t k = 0; k < rings.size(); ++k) {
        if (k == outer) continue;
        for (const PlanePoint& q : rings[k]) {
            if (q.x < kCrossingCheckedAhead * chordMm) return std::nullopt;
        }
    }
    std::vector<PlanePoint> ring = std::move(rings[outer]);
    if (RingArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    return ring;
}

double RingDistance(const std::vector<PlanePoint>& ring, PlanePoint p) {
    double nearest = INFINITY;
    for (std::size_t k = 0, n = ring.size(); k < n; ++k) {
        const PlanePoint a = ring[k], side = Minus(ring[(k + 1) % n], a);
        const double span = side.x * side.x + side.y * side.y;
        const PlanePoint w = Minus(p, a);
        const double t = span > 0 ? std::clamp((w.x * side.x + w.y * side.y) / span, 0.0, 1.0) : 0;
        nearest = std::min(nearest, Length(Minus(w, Times(side, t))));
    }
    return nearest;
}

struct RingHit {
    std::size_t edge = 0;  // from ring[edge] to ring[edge + 1]
    PlanePoint at;
};

// Where the ray from `from` along `direction` crosses the ring: the nearest crossing ahead,
// or the farthest.
std::optional<RingHit> RayHit(const std::vector<PlanePoint>& ring, PlanePoint from,
                              PlanePoint direction, bool farthest) {
    std::optional<RingHit> best;
    double bestT = 0;
    for (std::size_t k = 0, n = ring.size(); k < n; ++k) {
        const PlanePoint a = ring[k], b = ring[(k + 1) % n];
        const PlanePoint side = Minus(b, a);
        const double denominator = Cross(direction, side);
        if (denominator == 0) continue;
        const PlanePoint w = Minus(a, from);
        const double t = Cross(w, side) / denominator;
        const double u = Cross(w, direction) / denominator;
        if (u < 0 || u > 1 || t < -1e-9) continue;
        if (!best || (farthest ? t > bestT : t < bestT)) {
            bestT = t;
            best = RingHit{k, Plus(from, Times(direction, t))};
        }
    }
    return best;
}

// The polyline's points at `fractions` (rising, from 0 to 1) of its own length, the ends
// its own end points.
std::vector<PlanePoint> Resample(const std::vector<PlanePoint>& line,
                                 const std::vector<double>& fractions) {
    std::vector<double> along(line.size(), 0);
    for (std::size_t k = 1; k < line.size(); ++k) {
        along[k] = along[k - 1] + Length(Minus(line[k], line[k - 1]));
    }
    const double total = along.back();
    std::vector<PlanePoint> points;
    points.reserve(fractions.size());
    std::size_t k = 0;
    for (std::size_t j = 0; j < fractions.size(); ++j) {
        if (j == 0 || j + 1 == fractions.size()) {
            points.push_back(j == 0 ? line.front() : line.back());
            continue;
        }
        const double at = total * fractions[j];
        while (k + 2 < line.size() && along[k + 1] < at) ++k;
        const double step = along[k + 1] - along[k];
        const double t = step > 0 ? std::clamp((at - along[k]) / step, 0.0, 1.0) : 0;
        points.push_back(Plus(line[k], Times(Minus(line[k + 1], line[k]), t)));
    }
    return points;
}

// How many points a stretch of a polyline needs to be followed closely by straight moves:
// a chord of length h across a bend of radius r strays h^2 / 8r from it, so the points
// spread best with density sqrt(curvature); at each fraction of the polyline's length, the
// integral of that density so far (in sqrt(mm)), piecewise linear between its vertices.
struct BendCost {
    std::vector<double> fraction, cost;
    double At(double f) const {
        const auto it = std::upper_bound(fraction.begin(), fraction.end(), f);
        if (it == fraction.begin()) return 0;
        if (it == fraction.end()) return cost.back();
        const std::size_t k = static_cast<std::size_t>(it - fraction.begin());
        const double span = fraction[k] - fraction[k - 1];
        const double t = span > 0 ? (f - fraction[k - 1]) / span : 1;
        return cost[k - 1] + t * (cost[k] - cost[k - 1]);
    }
};

BendCost BendCostOf(const std::vector<PlanePoint>& line) {
    const std::size_t n = line.size();
    std::vector<double> step(n, 0), atVertex(n, 0);
    for (std::size_t k = 1; k < n; ++k) step[k] = Length(Minus(line[k], line[k - 1]));
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const PlanePoint a = Minus(line[k], line[k - 1]), b = Minus(line[k + 1], line[k]);
        const double turn = std::atan2(std::fabs(Cross(a, b)), a.x * b.x + a.y * b.y);
        atVertex[k] = std::sqrt(turn * (step[k] + step[k + 1]) / 2);
    }
    BendCost curve;
    curve.fraction.resize(n);
    curve.cost.resize(n);
    double along = 0, total = 0;
    for (std::size_t k = 1; k < n; ++k) total += step[k];
    for (std::size_t k = 0; k < n; ++k) {
        along += step[k];
        curve.fraction[k] = total > 0 ? along / total : 0;
        curve.cost[k] = k == 0 ? 0 : curve.cost[k - 1] + (atVertex[k - 1] + atVertex[k]) / 2;
    }
    curve.fraction.back() = 1;
    return curve;
}

// `count` fractions from 0 to 1 shared by a surface of the root and the same surface of
// the tip: half of them spread evenly along the surfaces, half where either bends (round
// the leading edge, round the kerf's arc at the trailing edge), so that the straight moves
// follow both closely while move k still joins the same fraction of each.
std::vector<double> SharedFractions(const std::vector<PlanePoint>& a,
                                    const std::vector<PlanePoint>& b, std::size_t count) {
    const BendCost ca = BendCostOf(a), cb = BendCostOf(b);
    std::vector<double> at;
    at.reserve(ca.fraction.size() + cb.fraction.size());
    std::merge(ca.fraction.begin(), ca.fraction.end(), cb.fraction.begin(), cb.fraction.end(),
               std::back_inserter(at));
    const double bends = ca.cost.back() + cb.cost.back();
    std::vector<double> weight(at.size());
    for (std::size_t k = 0; k < at.size(); ++k) {
        weight[k] = bends > 0 ? 0.5 * at[k] + 0.5 * (ca.At(at[k]) + cb.At(at[k])) / bends : at[k];
    }
    std::vector<double> fractions(count);
    std::size_t k = 0;
    for (std::size_t j = 0; j < count; ++j) {
        const double w = static_cast<double>(j) / static_cast<double>(count - 1);
        while (k + 2 < at.size() && weight[k + 1] < w) ++k;
        const double span = weight[k + 1] - weight[k];
        const double t = span > 0 ? std::clamp((w - weight[k]) / span, 0.0, 1.0) : 0;
        fractions[j] = at[k] + t * (at[k + 1] - at[k]);
    }
    fractions.front() = 0;
    fractions.back() = 1;
    return fractions;
}

// One face's kerf path split at its edges, in the face's own scaled chord frame.
struct FacePath {
    std::vector<PlanePoint> upper;  // trailing edge to leading edge
    std::vector<PlanePoint> lower;  // leading edge to trailing edge
};

std::optional<FacePath> FacePathOf(const FaceOutline& face, double chordMm, double halfKerfMm) {
    const std::optional<std::vector<PlanePoint>> ring = OffsetRing(face.dense, chordMm, halfKerfMm);
    if (!ring || ring->size() < 3) return std::nullopt;
    // The trailing edge's offset lies along its outward bisector; the leading edge's along
    // the line from the trailing edge through it, its normal, where the offset path is
    // farthest from the trailing edge.
    // A fold the polygon offset trimmed deeper than kFoldDepthMm is a path crossing itself:
    // the wire would leave that much of a hollow uncut. A shallower one, as the small waves
    // of a traced outline give, is far inside what foam holds to.
    for (const PlanePoint& q : face.folds) {
        if (RingDistance(*ring, q) > kFoldDepthMm) return std::nullopt;
    }
    const std::optional<RingHit> te =
        RayHit(*ring, face.trailingEdge, face.outwardAtTrailingEdge, false);
    const PlanePoint towardsNose = Times(face.trailingEdge, -1 / Length(face.trailingEdge));
    const std::optional<RingHit> le = RayHit(*ring, face.trailingEdge, towardsNose, true);
    if (!te || !le || te->edge == le->edge) return std::nullopt;
    const std::size_t n = ring->size();
    std::vector<PlanePoint> upper{te->at}, lower{le->at};
    for (std::size_t k = (te->edge + 1) % n;; k = (k + 1) % n) {
        upper.push_back((*ring)[k]);
        if (k == le->edge) break;
    }
    upper.push_back(le->at);
    for (std::size_t k = (le->edge + 1) % n;; k = (k + 1) % n) {
        lower.push_back((*ring)[k]);
        if (k == te->edge) break;
    }
    lower.push_back(te->at);
    return FacePath{std::move(upper), std::move(lower)};
}

double PathLength(const std::vector<PlanePoint>& path) {
    double length = 0;
    for (std::size_t k = 1; k < path.size(); ++k) length += Length(Minus(path[k], path[k - 1]));
    return length;
}

bool WithinLimits(PlanePoint p, const TowerLimits& limits) {
    return p.x >= limits.minimumAlong && p.x <= limits.maximumAlong && p.y >= limits.minimumUp &&
           p.y <= limits.maximumUp;
}

HotWirePlan Refused(HotWireRefusal refusal) { return HotWirePlan{std::nullopt, refusal}; }

}  // namespace

PlanePoint TipToMachine(const WingPanel& panel, PlanePoint tipChordPoint) {
    const double turn = panel.washoutDegrees * std::numbers::pi / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    const PlanePoint pivot{panel.pivotPercent / 100 * panel.tipChordMm, 0};
    const PlanePoint d = Minus(tipChordPoint, pivot);
    return {pivot.x + d.x * c - d.y * s + panel.sweepMm, pivot.y + d.x * s + d.y * c};
}

std::optional<HotWireFaces> HotWireFaceOutlines(std::span<const PlanePoint> root,
                                                std::span<const PlanePoint> tip,
                                                const WingPanel& panel) {
    const std::optional<NormalisedAirfoil> r = NormaliseAirfoil(root);
    const std::optional<NormalisedAirfoil> t = NormaliseAirfoil(tip);
    if (!r || !t || !(panel.rootChordMm > 0) || !(panel.tipChordMm > 0)) return std::nullopt;
    HotWireFaces faces;
    std::optional<FaceOutline> rootFace = FaceOutlineOf(*r, panel.rootChordMm, 0);
    std::optional<FaceOutline> tipFace = FaceOutlineOf(*t, panel.tipChordMm, 0);
    if (!rootFace || !tipFace) return std::nullopt;
    faces.root = std::move(rootFace->dense);
    faces.tip = std::move(tipFace->dense);
    for (PlanePoint& p : faces.tip) p = TipToMachine(panel, p);
    return faces;
}

HotWirePlan PlanHotWireCut(std::span<const PlanePoint> root, std::span<const PlanePoint> tip,
                           const WingPanel& panel, const HotWireMachine& machine) {
    const double rootKerf = machine.rootKerfMm;
    const double tipKerf = machine.tipKerfMm.value_or(rootKerf);
    const double gap = machine.rootGapMm.value_or((machine.towersMm - panel.spanMm) / 2);
    // Sizes above 0 where the block needs them, none negative, all below a kilometre (the
    // polygon offset's integers), the angles finite.
    const auto size = [](double mm, bool zeroAllowed) {
        return (zeroAllowed ? mm >= 0 : mm > 0) && mm < kLargestSizeMm;
    };
    if (!size(panel.rootChordMm, false) || !size(panel.tipChordMm, false) ||
        !size(panel.spanMm, false) || !size(machine.towersMm, false) ||
        !size(std::fabs(panel.sweepMm), true) || !size(rootKerf, true) || !size(tipKerf, true) ||
        !size(machine.leadInMm, true) || !size(std::fabs(gap), true) ||
        !Finite(panel.washoutDegrees) || !Finite(panel.pivotPercent) ||
        std::fabs(panel.pivotPercent) > 1e6) {
        return Refused(HotWireRefusal::kBadSize);
    }
    if (gap < 0 || gap + panel.spanMm > machine.towersMm) {
        return Refused(HotWireRefusal::kBlockDoesNotFit);
    }
    if (machine.pointsPerSurface < kHotWireMinimumPointsPerSurface) {
        return Refused(HotWireRefusal::kTooFewPoints);
    }
    if (!IsAirfoil(root)) return Refused(HotWireRefusal::kRootNotAirfoil);
    if (!IsAirfoil(tip)) return Refused(HotWireRefusal::kTipNotAirfoil);
    const std::optional<NormalisedAirfoil> r = NormaliseAirfoil(root);
    if (!r) return Refused(HotWireRefusal::kRootNotAirfoil);
    const std::optional<NormalisedAirfoil> t = NormaliseAirfoil(tip);
    if (!t) return Refused(HotWireRefusal::kTipNotAirfoil);
    for (const NormalisedAirfoil* a : {&*r, &*t}) {
        if (Length(Minus(a->points.front(), a->points.back())) > kLargestOpenEdge) {
            return Refused(HotWireRefusal::kOpenOutline);
        }
    }

    const std::size_t perSurface = static_cast<std::size_t>(machine.pointsPerSurface);
    const std::optional<FaceOutline> rootFace = FaceOutlineOf(*r, panel.rootChordMm, rootKerf / 2);
    if (!rootFace) return Refused(HotWireRefusal::kRootNotAirfoil);
    const std::optional<FaceOutline> tipFace = FaceOutlineOf(*t, panel.tipChordMm, tipKerf / 2);
    if (!tipFace) return Refused(HotWireRefusal::kTipNotAirfoil);
    std::optional<FacePath> rootPath = FacePathOf(*rootFace, panel.rootChordMm, rootKerf / 2);
    std::optional<FacePath> tipPath = FacePathOf(*tipFace, panel.tipChordMm, tipKerf / 2);
    if (!rootPath || !tipPath) return Refused(HotWireRefusal::kKerfCrossesItself);
    for (auto surface : {&FacePath::upper, &FacePath::lower}) {
        const std::vector<double> fractions =
            SharedFractions(*rootPath.*surface, *tipPath.*surface, perSurface);
        *rootPath.*surface = Resample(*rootPath.*surface, fractions);
        *tipPath.*surface = Resample(*tipPath.*surface, fractions);
    }

    // Face points in the machine frame, in cutting order: the lead-in, the trailing edge,
    // the upper surface, the lower one (its leading edge once), and the lead-in again.
    std::vector<PlanePoint> rootPoints, tipPoints;
    const auto collect = [&](const FacePath& path, std::vector<PlanePoint>& points, auto place) {
        points.reserve(2 * perSurface + 1);
        const PlanePoint edge = place(path.upper.front());
        const PlanePoint leadIn{edge.x + machine.leadInMm, edge.y};
        points.push_back(leadIn);
        for (const PlanePoint& p : path.upper) points.push_back(place(p));
        for (std::size_t k = 1; k < path.lower.size(); ++k) points.push_back(place(path.lower[k]));
        points.push_back(leadIn);
    };
    collect(*rootPath, rootPoints, [](PlanePoint p) { return p; });
    collect(*tipPath, tipPoints, [&](PlanePoint p) { return TipToMachine(panel, p); });

    // The wire is straight: from the root face at `gap` it reaches the root's tower at 0
    // and the other tower at the towers' distance.
    const double toRootTower = -gap / panel.spanMm;
    const double toOtherTower = (machine.towersMm - gap) / panel.spanMm;
    HotWireCut cut;
    cut.stations.reserve(rootPoints.size());
    for (std::size_t k = 0; k < rootPoints.size(); ++k) {
        const PlanePoint a = rootPoints[k], along = Minus(tipPoints[k], a);
        const PlanePoint rootTower = Plus(a, Times(along, toRootTower));
        const PlanePoint otherTower = Plus(a, Times(along, toOtherTower));
        WireStation station{a, tipPoints[k], rootTower, otherTower};
        if (panel.rightPanel) std::swap(station.leftTower, station.rightTower);
        cut.stations.push_back(station);
    }

    std::vector<PlanePoint> left, right;
    left.reserve(cut.stations.size());
    right.reserve(cut.stations.size());
    for (const WireStation& s : cut.stations) {
        left.push_back(s.leftTower);
        right.push_back(s.rightTower);
    }
    cut.longestTowerTravelMm = std::max(PathLength(left), PathLength(right));
    for (std::size_t k = 1; k < cut.stations.size(); ++k) {
        const double a = Length(Minus(cut.stations[k].root, cut.stations[k - 1].root));
        const double b = Length(Minus(cut.stations[k].tip, cut.stations[k - 1].tip));
        const double slower = std::min(a, b);
        if (slower > 0)
            cut.largestSpeedRatio = std::max(cut.largestSpeedRatio, std::max(a, b) / slower);
    }
    if (machine.limits) {
        for (const WireStation& s : cut.stations) {
            if (!WithinLimits(s.leftTower, *machine.limits) ||
                !WithinLimits(s.rightTower, *machine.limits)) {
                return Refused(HotWireRefusal::kBeyondLimits);
            }
        }
    }
    return HotWirePlan{std::move(cut), HotWireRefusal::kNone};
}

}  // namespace vf
