// The curved entities of DXF drawings cut into straight steps: arcs and circles, polyline
// sides with a bulge, splines (NURBS from their control points, or the cubic through their
// fit points) and ellipses. Pure geometry on the groups the reader hands over, in DXF units.
#pragma once

#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace vf {

struct CurvePoint {
    double x = 0, y = 0;
};

// Takes the points of a curve in turn, its first point first; false stops the cutting (the
// reader's segment limit). Every step is handed over, even one too short to show, so that
// the limit bounds the work on any curve.
using CurveSink = std::function<bool(CurvePoint)>;

// Takes each point of an ARC or CIRCLE entity with whether it starts a segment (else it
// ends the pending one); false stops the cutting.
using SegmentSink = std::function<bool(float x, float y, bool startsSegment)>;

// The arc of centre (cx, cy) and radius r from `start` to `end` degrees in steps of `step`,
// each point by the polar conversion in single precision: a zero-length first segment at
// the start, one segment a step (the angle `end` itself one when endIncluded), the last
// ending at `end`. Nothing when the arc would leave the float range.
void CutArcSteps(float cx, float cy, float r, double start, double end, double step,
                 bool endIncluded, const SegmentSink& add);

// The segments between consecutive points of a curve, handed to `add` (which must outlive
// the sink) in single precision. A point beyond its range, or no number, ends the curve
// there: no segment would count it against the limit, which bounds the work.
CurveSink Chained(const SegmentSink& add);

// Splines and ellipses keep every step within this distance of the curve.
constexpr double kCurveChordError = 0.01;

// The side from `from` to `to` of a polyline vertex with `bulge` (the tangent of a quarter
// of the arc's included angle, negative clockwise): `from`, the steps of the arc cut as an
// ARC entity of its radius is at `arcPrecision` (steps of 360 / radius / precision degrees
// over a whole turn), and `to` exactly. A bulge of 0 or no finite number is a straight side.
bool CutBulge(CurvePoint from, CurvePoint to, double bulge, int arcPrecision,
              const CurveSink& sink);

// The groups of a SPLINE entity.
struct SplineGroups {
    int degree = 3;                          // 71
    std::vector<double> knots;               // 40
    std::vector<double> weights;             // 41
    std::vector<CurvePoint> controls;        // 10, 20
    std::vector<CurvePoint> fits;            // 11, 21
    std::optional<CurvePoint> startTangent;  // 12, 22
    std::optional<CurvePoint> endTangent;    // 13, 23
    bool finite = true;                      // false once a group it uses is no number
    bool outOfRange = false;  // a group it uses was an infinity: a number out of range

    void Take(int code, double value);

  private:
    double pendingX_[4] = {};  // the x of 10 ... 13, waiting for its y
};

// The spline from its control points, knots and weights when it has at least two control
// points; a knot vector that does not fit them is replaced by the clamped uniform one, and
// weights that do not fit them (or are not all positive) by weights of 1. Else the cubic through
// its fit points, parametrised by chord length, leaving and reaching them along the file's end
// tangents, or along tangents estimated from the first and last three fit points when the file
// gives none. False when the sink stopped.
bool CutSpline(const SplineGroups& spline, const CurveSink& sink);

// The groups of an ELLIPSE entity.
struct EllipseGroups {
    CurvePoint centre;  // 10, 20
    CurvePoint major;   // 11, 21: the end of the major axis, from the centre
    double ratio = 1;   // 40: minor axis over major axis
    double start = 0;   // 41, 42: parameters in radians
    double end = 2 * std::numbers::pi;
    bool mirrored = false;  // 230 negative: seen from below, the minor axis turns the other way
    bool finite = true;
    bool outOfRange = false;  // as for SplineGroups

    void Take(int code, double value);
};

// From the start parameter counter-clockwise to the end one (a whole turn when equal).
bool CutEllipse(const EllipseGroups& ellipse, const CurveSink& sink);

}  // namespace vf
