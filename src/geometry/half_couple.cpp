/*
 * Turns the closed outline in the first drawing into two mating halves, one in each drawing.
 * Generation cuts the outline at a vertical axis, runs an offset inner path back along the left
 * half, may add a bar across it, lays the result flat and mirrors it into the second drawing. The
 * steps hand values on through the fields (axis, band, chamfer, size of the outer path), so their
 * order is fixed. The first failure is kept in result_ and stops the steps that follow.
 * GenerateHalfCouple runs all of this on a copy before it touches the real store.
 */
#include "geometry/half_couple.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/numeric.h"
#include "geometry/deformations.h"

namespace vf {
namespace {

constexpr double kHalfPi = 1.57079632675;
constexpr double kThreeHalvesPi = 4.71238898025;

// Takes x relative to the axis, with the same one-unit tolerance that FindAxis uses to pick out
// axis points.
bool OnAxis(std::int64_t x) { return x >= -1 && x <= 1; }

// One generation over a store. A failure leaves the store half done: the caller runs it on
// a copy first.
class Generation {
  public:
    // Only references are kept, so the store, the choice and the journal must outlive the object.
    // first_ and second_ are the store's own drawings, and edits to them are edits to the store.
    Generation(DrawingStore& store, const HalfCoupleChoice& choice,
               const std::function<void()>& journal)
        : store_(store),
          first_(store.drawings[0]),
          second_(store.drawings[1]),
          c_(choice),
          journal_(journal) {}

    HalfCoupleResult Run();

  private:
    // Keeps the first reason and ignores later ones. The false it returns lets callers end a
    // condition or a return statement with it.
    bool Fail(HalfCoupleResult why) {
        if (result_ == HalfCoupleResult::kDone) result_ = why;
        return false;
    }
    // Gives 0 after a failure, so a caller may go on computing for a while but must test Ok()
    // before it relies on the value.
    std::int32_t Nint(double value) {
        const auto n = NintChecked(value);
        if (!n) Fail(HalfCoupleResult::kNoSolution);
        return n.value_or(0);
    }
    bool Fits(std::int64_t x, std::int64_t y) {
        return (FitsInt32(x) && FitsInt32(y)) || Fail(HalfCoupleResult::kNoSolution);
    }
    // The journaled edits of the store.
    bool Append(Drawing& d, std::int64_t x, std::int64_t y) {
        if (!Fits(x, y)) return false;
        if (PushPoint(d, {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}) !=
            EditResult::kDone) {
            return Fail(HalfCoupleResult::kPointLimit);
        }
        journal_();
        return true;
    }
    void Remove(int index) {
        RemovePoint(first_, index);
        journal_();
    }
    bool Ok() const { return result_ == HalfCoupleResult::kDone; }

    void FindAxis();
    void KeepLeftHalf();
    void AddInnerPath();
    void AddReinforcement();
    void LayFlatAndMirror();
    void Close();

    DrawingStore& store_;
    Drawing& first_;
    Drawing& second_;
    const HalfCoupleChoice& c_;
    const std::function<void()>& journal_;
    HalfCoupleResult result_ = HalfCoupleResult::kDone;

    double v_ = 0;         // the thickness, or the homothetic scale
    std::int64_t e_ = 0;   // the band
    std::int64_t a_ = 0;   // the axis x
    std::int64_t dx_ = 0;  // chamfer offset
    std::int64_t h_ = 0;   // half band
    // Limits for the y of offset inner points, above and below zero; AddInnerPath tightens them by
    // one unit each time they are used.
    std::int64_t yHigh_ = 0, yLow_ = 0;
    // Indices 0 to outer_ - 1 hold the outer path once KeepLeftHalf is done; what is appended
    // later lies behind them.
    int outer_ = 0;  // points of the outer path
};

// Sets the axis, the thickness and the y limits. The middle of the x range serves as the axis when
// exactly two points lie within one unit of it; otherwise one is made from the top and bottom
// points.
void Generation::FindAxis() {
    Drawing& d = first_;
    std::int64_t xMin = d.points[0].x;
    std::int64_t xMax = d.points[0].x;
    for (int k = 1; k < d.count; ++k) {
        if (d.points[k].x < xMin) {
            xMin = d.points[k].x;
        } else if (d.points[k].x > xMax) {
            xMax = d.points[k].x;
        }
    }
    const std::int64_t m = Nint(static_cast<double>(xMax + xMin) * 0.5);
    const double w = static_cast<double>(xMax - xMin);
    // The thickness is a percentage: 10 on an outline 50000 wide gives 5000 units, while a
    // homothetic 90 gives the scale 0.9. The homothetic band is not known yet; AddInnerPath
    // derives it.
    v_ = c_.homothetic ? c_.thickness * 0.01 : c_.thickness * w * 0.01;
    if (!c_.homothetic) e_ = TruncSaturating(v_);
    if (!c_.homothetic && !FitsInt32(static_cast<std::int64_t>(std::trunc(v_)))) {
        Fail(HalfCoupleResult::kNoSolution);
    }

    int axisPoints = 0;
    for (int k = 0; k < d.count; ++k) {
        const ModelPoint& p = d.points[k];
        if (p.x < m - 1 || p.x > m + 1) continue;
        ++axisPoints;
        if (p.y > 0) {
            yHigh_ = TruncSaturating(p.y - v_);
        } else {
            yLow_ = TruncSaturating(p.y + v_);
        }
    }
    if (axisPoints == 2) {
        a_ = m;
        return;
    }
    // No clear axis: it is put halfway between the top and the bottom point, both moved on it.
    int top = 0;
    int bottom = 0;
    for (int k = 1; k < d.count; ++k) {
        // Strict comparisons keep the first of several equally high or low points.
        if (d.points[k].y > d.points[top].y) top = k;
        if (d.points[k].y < d.points[bottom].y) bottom = k;
    }
    yHigh_ = d.points[top].y;
    yLow_ = d.points[bottom].y;
    a_ = (std::int64_t{d.points[top].x} + d.points[bottom].x) / 2;
    // With both points exactly on a_, KeepLeftHalf retains them and they end at x = 0, where
    // OnAxis recognises them.
    d.points[top].x = static_cast<std::int32_t>(a_);
    d.points[bottom].x = static_cast<std::int32_t>(a_);
}

void Generation::KeepLeftHalf() {
    Drawing& d = first_;
    int k = 0;
    while (k < d.count) {
        if (d.points[k].x > a_) {
            // k stays put, because the next point has moved into this index.
            Remove(k);
        } else {
            // From here on x is measured from the axis and is at most 0: with the axis at 25000, a
            // point at 10000 becomes -15000. LayFlatAndMirror adds the axis back.
            const std::int64_t x = d.points[k].x - a_;
            if (!Fits(x, 0)) return;
            d.points[k].x = static_cast<std::int32_t>(x);
            ++k;
        }
    }
    outer_ = d.count;
    if (outer_ < 1) Fail(HalfCoupleResult::kNoSolution);
}

// Appends a tip, the outer path's points in reverse order moved inward, and a second tip. That
// makes 2 * outer_ + 2 points, a layout AddReinforcement relies on.
void Generation::AddInnerPath() {
    Drawing& d = first_;
    const ModelPoint last = d.points[outer_ - 1];
    // The band is what scaling takes off the last point's height: at y = -20000 and scale 0.9 it
    // is 2000. It comes out positive only for a last point below zero.
    if (c_.homothetic) e_ = -std::int64_t{Nint(last.y * (1 - v_))};
    h_ = e_ / 2;
    // The chamfer's slope is measured against the axis: it runs dx across for h along it.
    if (c_.chamfer == 1) {
        // For a half band of 2500 this gives 2500 * 0.577 = 1443 across. The other chamfer below
        // goes as far across as along, a slope of 45 degrees.
        dx_ = Nint(static_cast<double>(h_) * std::tan(30 * kRadiansPerDegree));
    } else {
        dx_ = c_.chamfer == 2 ? e_ / 2 : 0;
    }
    // Must come before the loop, whose first round reads this tip as points[i + 1].
    if (!Append(d, last.x + dx_, last.y + h_)) return;

    for (int i = outer_ - 1; i >= 0 && Ok(); --i) {
        const ModelPoint q = d.points[i];
        const ModelPoint r = d.points[i + 1];
        // The first point has none before it: its corner is taken as straight.
        const ModelPoint p = i > 0 ? d.points[i - 1]
                                   : ModelPoint{Wrap32(2 * std::int64_t{q.x} - r.x),
                                                Wrap32(2 * std::int64_t{q.y} - r.y)};
        std::int64_t x = q.x;
        std::int64_t y = q.y;
        if (OnAxis(q.x)) {
            // Axis points move straight along the axis toward y = 0, so the band there is exactly
            // e_: with a band of 2000, 20000 becomes 18000 and -20000 becomes -18000.
            y = q.y > 0 ? y - e_ : y + e_;
        } else if (c_.homothetic) {
            x = Nint(q.x * v_);
            y = Nint(q.y * v_);
        } else {
            const auto offset = OffsetCornerPoint(p, q, r, v_, 0);
            if (!offset) {
                Fail(HalfCoupleResult::kNoSolution);
                return;
            }
            x = offset->x;
            y = offset->y;
            // An offset point may not pass the limit. Moving the limit by one afterwards keeps the
            // next limited point off the same height: 18000 first, then 17999.
            if (y > 0 && y > yHigh_) {
                y = yHigh_;
                --yHigh_;
            }
            if (y < 0 && y < yLow_) {
                y = yLow_;
                ++yLow_;
            }
        }
        Append(d, x, y);
    }
    if (!Ok()) return;
    const ModelPoint end = d.points[d.count - 1];
    Append(d, end.x + dx_, end.y + h_);
}

// Puts a bar of thickness e_ across the half by rerouting the inner path: out along the bar's
// lower edge to a tip, then back along its upper edge.
void Generation::AddReinforcement() {
    Drawing& d = first_;
    const int count = d.count;
    std::int64_t yBar = 0;
    if (c_.reinforcement == 1) {
        std::int64_t yMin = d.points[0].y;
        std::int64_t yMax = d.points[0].y;
        for (int k = 1; k < count; ++k) {
            if (d.points[k].y < yMin) {
                yMin = d.points[k].y;
            } else if (d.points[k].y > yMax) {
                yMax = d.points[k].y;
            }
        }
        // For heights from -16000 to 20000 this is the middle, 2000. The other choice puts the bar
        // level with the leftmost point.
        yBar = (yMax - std::llabs(yMin)) / 2;
    } else {
        int leftmost = 0;
        for (int k = 1; k < count; ++k) {
            if (d.points[k].x < d.points[leftmost].x) leftmost = k;
        }
        yBar = d.points[leftmost].y;
    }
    // A bar height of 2000 and a band of 2000 give edges at 3000 (y1) and 1000 (y2).
    const std::int64_t y1 = Nint(static_cast<double>(yBar) + static_cast<double>(e_) * 0.5);
    const std::int64_t y2 = y1 - e_;

    int a = -1;
    int b = -1;
    std::int64_t aY = d.points[count / 2].y;
    std::int64_t bY = d.points[count - 1].y;
    // count / 2 is outer_ + 1, the first inner point after the tip. The search finds the highest
    // inner point below the bar and the lowest one above it; on equal heights the later index
    // wins.
    for (int k = count / 2; k < count; ++k) {
        const std::int64_t y = d.points[k].y;
        if (y < y2 && y >= aY) {
            a = k;
            aY = y;
        }
        if (y > y1 && y <= bY) {
            b = k;
            bY = y;
        }
    }
    if (a < 0 || b < 0) {
        Fail(HalfCoupleResult::kNoSolution);
        return;
    }
    const ModelPoint pa = d.points[a];
    const double phi = DirectionAngle(d.points[b], pa);
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    if (s == 0) {
        Fail(HalfCoupleResult::kNoSolution);
        return;
    }
    // The x where the line through points a and b reaches height y. With a at (-9000, 500) and b
    // at (-10000, 3500), height 1000 gives -9167. A level line has s = 0 and no such crossing,
    // hence the test above.
    const auto crossing = [&](std::int64_t y) {
        return Nint((pa.x * s - pa.y * c + static_cast<double>(y) * c) / s);
    };
    const std::int64_t xu = d.points[count - 1].x;
    const std::int64_t bar[5][2] = {{crossing(y2), y2},
                                    {0, y2},
                                    {xu, y2 + Nint(static_cast<double>(e_) * 0.5)},
                                    {0, y1},
                                    {crossing(y1), y1}};
    // All crossings are checked before the first bar point is written.
    if (!Ok()) return;
    // Points strictly between a and b would lie across the bar's opening, so they are overwritten
    // before any are inserted: with a = 40 and b = 43, two bar points replace 41 and 42 and three
    // are inserted.
    int between = std::max(b - a - 1, 0);
    int at = a;
    for (const auto& point : bar) {
        if (!Fits(point[0], point[1])) return;
        const ModelPoint p{static_cast<std::int32_t>(point[0]),
                           static_cast<std::int32_t>(point[1])};
        if (between > 0) {
            d.points[at + 1] = p;
            --between;
        } else if (InsertPoint(d, at, p) == EditResult::kDone) {
            store_.currentPoint = at;
        } else {
            Fail(HalfCoupleResult::kPointLimit);
            return;
        }
        ++at;
    }
}

void Generation::LayFlatAndMirror() {
    Drawing& d = first_;
    // Restores the true x, then turns a quarter clockwise, so that the left side faces up and the
    // tips end at the bottom. The last move brings the smallest x and y to 0, which the test for y
    // == 0 below depends on.
    if (!MovePoints(d, a_, 0) || !RotateDrawing(d, -90) || !MoveToOrigin(d)) {
        Fail(HalfCoupleResult::kNoSolution);
        return;
    }
    std::int64_t xMin = d.points[0].x;
    std::int64_t xMax = d.points[0].x;
    for (int k = 1; k < d.count; ++k) {
        xMin = std::min<std::int64_t>(xMin, d.points[k].x);
        xMax = std::max<std::int64_t>(xMax, d.points[k].x);
    }
    const std::int64_t width = xMax - xMin;
    // The mating half's notch is the tip mirrored about the axis edge (which lies dx above
    // the tips), so that it takes the other half's tip.
    const std::int64_t lifted = c_.chamfer == 1 ? 2 * dx_ : c_.chamfer == 2 ? e_ : 0;
    second_.count = d.count;
    for (int k = 0; k < d.count; ++k) {
        // Mirrors the half to the right of the first with a gap of e_: for a width of 40000 and a
        // band of 2000, x = 40000 goes to 42000 and x = 0 to 82000.
        const std::int64_t x = 2 * width + e_ - d.points[k].x;
        const std::int64_t y = d.points[k].y == 0 ? lifted : d.points[k].y;
        if (!Fits(x, y)) return;
        second_.points[k] = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    }
    // Mirroring flips the sense in which the outline runs; reversing the order restores it. The
    // rotation below then makes the rightmost point the start without changing the sequence.
    ReverseOrder(second_);
    const auto begin = second_.points.begin();
    const auto end = begin + second_.count;
    const auto greatest = std::max_element(
        begin, end, [](const ModelPoint& l, const ModelPoint& r) { return l.x < r.x; });
    std::rotate(begin, greatest, end);
}

void Generation::Close() {
    for (Drawing* d : {&first_, &second_}) {
        const ModelPoint start = d->points[0];
        if (!Append(*d, start.x, start.y)) return;
        // The closing point lies one unit off, as the ring was always closed.
        ModelPoint& closing = d->points[d->count - 1];
        // Tested in 64 bits first, because subtracting from the smallest 32-bit value would
        // overflow.
        if (!Fits(std::int64_t{closing.x} - 1, std::int64_t{closing.y} - 1)) return;
        closing = {closing.x - 1, closing.y - 1};
    }
}

// Meant for one run per object, since the steps build on fields that are never reset.
HalfCoupleResult Generation::Run() {
    store_.active = DrawingId::kFirst;
    if (first_.count < 3) return HalfCoupleResult::kTooFewPoints;
    FindAxis();
    if (Ok()) KeepLeftHalf();
    if (Ok()) AddInnerPath();
    if (Ok() && (c_.reinforcement == 1 || c_.reinforcement == 2)) AddReinforcement();
    if (Ok()) LayFlatAndMirror();
    if (Ok()) Close();
    store_.active = DrawingId::kFirst;
    return result_;
}

}  // namespace

// The angle from p to q in [0, 2π). atan covers only the right half plane, so a q to the left gets
// half a turn more: from (0, 0) to (-10, 10) it gives -45 + 180 = 135 degrees. Equal points count
// as pointing straight down.
double DirectionAngle(ModelPoint p, ModelPoint q) {
    if (q.x != p.x) {
        double angle = std::atan(static_cast<double>(std::int64_t{q.y} - p.y) /
                                 static_cast<double>(std::int64_t{q.x} - p.x));
        if (q.x < p.x) angle += kPi;
        if (angle < 0) angle += kTwoPi;
        return angle;
    }
    return q.y > p.y ? kHalfPi : kThreeHalvesPi;
}

std::optional<ModelPoint> OffsetCornerPoint(ModelPoint p, ModelPoint q, ModelPoint r, double d,
                                            std::int32_t limit) {
    const double phi1 = DirectionAngle(p, q);
    const double phi2 = DirectionAngle(q, r);
    // The mean direction turned by a right angle. Averaging 10 and 350 degrees gives 180 instead
    // of 0, but half a turn leaves the same line through q, and only the ratio of s to c matters
    // below.
    double theta = (phi1 + phi2) * 0.5 + kHalfPi;
    if (theta < 0) theta += kTwoPi;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    // The root is positive, so the point moves toward +x, which is toward the axis in the left
    // half. On a path rising at 45 degrees with d = 10, x grows by 7 and y falls by 7. y is
    // computed from the rounded and limited x, which keeps the point on that line.
    auto x = NintChecked(q.x + std::sqrt(d * d / (s * s / (c * c) + 1)));
    if (!x) return std::nullopt;
    x = std::min(*x, limit);
    const auto y = NintChecked(((q.y * c - q.x * s) + *x * s) / c);
    if (!y) return std::nullopt;
    return ModelPoint{*x, *y};
}

HalfCoupleResult GenerateHalfCouple(DrawingStore& store, const HalfCoupleChoice& choice,
                                    const std::function<void()>& journal) {
    // A trial on a copy first: a refusal must leave the drawings and the journal untouched.
    DrawingStore trial = store;
    const std::function<void()> none = [] {};
    const HalfCoupleResult result = Generation(trial, choice, none).Run();
    if (result != HalfCoupleResult::kDone) return result;
    // Repeats the trial's steps on the same input, now reporting edits. It can count on the
    // trial's outcome only if the journal callback leaves the store and the choice unchanged.
    return Generation(store, choice, journal).Run();
}

}  // namespace vf
