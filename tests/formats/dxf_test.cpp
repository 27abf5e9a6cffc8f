#include "formats/dxf.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "app/commands/cad_files.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "base/numeric.h"
#include "formats/dxf_curves.h"
#include "formats/file_fixture.h"
#include "model/view_transform.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using Pairs = std::vector<std::pair<int, std::string>>;
using Points = std::vector<ModelPoint>;

// The group-code/value lines of `pairs`, codes padded as AutoCAD writes them.
std::string Groups(const Pairs& pairs) {
    // Each pair takes two lines, so the code 0 with ENDSEC gives "  0\nENDSEC\n". The test with
    // hostile text searches for exactly this padding to find its insertion point.
    std::string text;
    for (const auto& [code, value] : pairs) {
        char padded[16];
        std::snprintf(padded, sizeof padded, "%3d\n", code);
        text += padded + value + "\n";
    }
    return text;
}
// An ENTITIES section of `entities` after a HEADER section that the reader skips.
std::string Dxf(const Pairs& entities) {
    // The section end and EOF are already added here, so whatever a test appends to the result
    // lies outside the ENTITIES section.
    return Groups({{0, "SECTION"},
                   {2, "HEADER"},
                   {9, "$ACADVER"},
                   {1, "AC1009"},
                   {0, "ENDSEC"},
                   {0, "SECTION"},
                   {2, "ENTITIES"}}) +
           Groups(entities) + Groups({{0, "ENDSEC"}, {0, "EOF"}});
}
Pairs Line(double x1, double y1, double x2, double y2) {
    // std::to_string writes plain decimals without an exponent, so 1e39 becomes a 40-digit number
    // that is too large for a float.
    const auto v = [](double d) { return std::to_string(d); };
    return {{0, "LINE"}, {8, "0"}, {10, v(x1)}, {20, v(y1)}, {11, v(x2)}, {21, v(y2)}};
}
// Each vertex is a 10 and a 20 pair in turn. The closed flag goes into group 70 and adds no
// vertex.
Pairs LwPolyline(const std::vector<std::pair<int, int>>& vertices, bool closed = false) {
    Pairs pairs = {
        {0, "LWPOLYLINE"}, {90, std::to_string(vertices.size())}, {70, closed ? "1" : "0"}};
    for (const auto& [x, y] : vertices) {
        pairs.push_back({10, std::to_string(x)});
        pairs.push_back({20, std::to_string(y)});
    }
    return pairs;
}
Pairs Join(std::initializer_list<Pairs> parts) {
    Pairs all;
    for (const Pairs& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Lines are handed over in pieces of at most 255 characters. The precision sets how finely arcs
// are cut.
DxfSegments Segments(const std::string& text, int precision = 5) {
    LineReader lines(text, 255);
    return ParseDxfSegments(lines, precision);
}

// Lists both ends of each segment, so a point shared by two neighbouring segments appears twice.
std::vector<std::pair<float, float>> Ends(const DxfSegments& read) {
    std::vector<std::pair<float, float>> ends;
    for (const DxfSegment& s : read.segments) {
        ends.push_back({s.x1, s.y1});
        ends.push_back({s.x2, s.y2});
    }
    return ends;
}

TEST(DxfParseTest, EntitiesGiveTheirSegments) {
    using E = std::vector<std::pair<float, float>>;
    struct Case {
        const char* what;
        std::string text;
        E ends;
    } cases[] = {
        {"two lines sharing an end give the shared point twice",
         Dxf(Join({Line(0, 0, 10, 0), Line(10, 0, 10, 5)})),
         {{0, 0}, {10, 0}, {10, 0}, {10, 5}}},
        {"a line whose ends are equal adds nothing", Dxf(Line(3, 3, 3, 3)), {}},
        {"a polyline of 5 vertices gives 4 segments",
         Dxf(LwPolyline({{1, 1}, {2, 1}, {3, 2}, {3, 3}, {1, 3}})),
         {{1, 1}, {2, 1}, {2, 1}, {3, 2}, {3, 2}, {3, 3}, {3, 3}, {1, 3}}},
        // Mended: a closed polyline came in open, its closing side missing.
        {"a closed polyline ends with its closing side",
         Dxf(LwPolyline({{1, 1}, {2, 1}, {2, 2}}, true)),
         {{1, 1}, {2, 1}, {2, 1}, {2, 2}, {2, 2}, {1, 1}}},
        {"a closed polyline that repeats its first vertex gets no side of zero length",
         Dxf(LwPolyline({{1, 1}, {2, 1}, {1, 1}}, true)),
         {{1, 1}, {2, 1}, {2, 1}, {1, 1}}},
        {"a repeated vertex adds nothing",
         Dxf(LwPolyline({{1, 1}, {1, 1}, {2, 1}})),
         {{1, 1}, {2, 1}}},
        // Mended: (0, 0) stood for "no vertex yet", and a vertex there started nothing.
        {"a vertex at the origin ends one segment and starts the next",
         Dxf(LwPolyline({{-5, 2}, {0, 0}, {5, 2}})),
         {{-5, 2}, {0, 0}, {0, 0}, {5, 2}}},
        {"a polyline may start at the origin", Dxf(LwPolyline({{0, 0}, {4, 0}})), {{0, 0}, {4, 0}}},
        {"a polyline directly followed by a line gives both",
         Dxf(Join({LwPolyline({{1, 1}, {2, 2}}), Line(5, 5, 6, 6)})),
         {{1, 1}, {2, 2}, {5, 5}, {6, 6}}},
        {"POLYLINE: the header's point is no vertex; VERTEX entities are",
         Dxf({{0, "POLYLINE"}, {66, "1"},     {10, "0"},   {20, "0"},     {30, "7"},
              {0, "VERTEX"},   {10, "2"},     {20, "3"},   {0, "VERTEX"}, {8, "0"},
              {10, "4"},       {20, "3"},     {70, "1"},   {0, "VERTEX"}, {10, "4"},
              {20, "6"},       {0, "SEQEND"}, {0, "LINE"}, {10, "9"},     {20, "9"},
              {11, "8"},       {21, "8"}}),
         {{2, 3}, {4, 3}, {4, 3}, {4, 6}, {9, 9}, {8, 8}}},
        {"POLYLINE: the header's flag closes it, and the closing side comes before SEQEND",
         Dxf({{0, "POLYLINE"},
              {66, "1"},
              {70, "1"},
              {0, "VERTEX"},
              {10, "2"},
              {20, "3"},
              {0, "VERTEX"},
              {10, "4"},
              {20, "3"},
              {0, "VERTEX"},
              {10, "4"},
              {20, "6"},
              {0, "SEQEND"}}),
         {{2, 3}, {4, 3}, {4, 3}, {4, 6}, {4, 6}, {2, 3}}},
        {"other entities are passed over, text that begins like a name included",
         Dxf(Join({{{0, "TEXT"},
                    {10, "1"},
                    {20, "1"},
                    {1, "LINE 3"},
                    {11, "7"},
                    {21, "7"},
                    {0, "INSERT"},
                    {2, "CIRCLE"},
                    {10, "3"},
                    {20, "4"}},
                   Line(1, 2, 3, 4)})),
         {{1, 2}, {3, 4}}},
        {"entities after ENDSEC are not read",
         Dxf(Line(1, 1, 2, 2)) + Groups(Line(5, 5, 6, 6)),
         {{1, 1}, {2, 2}}},
        {"no ENTITIES section: nothing",
         Groups(Join({{{0, "SECTION"}, {2, "BLOCKS"}}, Line(1, 1, 2, 2), {{0, "ENDSEC"}}})),
         {}},
        {"a file ending inside an entity keeps what was read",
         Groups(Join({{{0, "SECTION"}, {2, "ENTITIES"}},
                      Line(1, 1, 2, 2),
                      LwPolyline({{5, 5}}),
                      {{10, "6"}}})),
         {{1, 1}, {2, 2}}},
        {"values that are no finite number pass their entity over",
         Dxf(Join({Line(0, 0, 1e39, 1),
                   {{0, "LINE"}, {10, "nan"}, {20, "0"}, {11, "1"}, {21, "1"}},
                   {{0, "LINE"}, {10, "abc"}, {20, "0"}, {11, "1"}, {21, "1"}},
                   Line(1, 1, 2, 2)})),
         {{1, 1}, {2, 2}}},
        {"huge and garbage group codes are skipped within an entity",
         Dxf({{0, "LINE"}, {99999, "x"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "2"}}),
         {{1, 1}, {2, 2}}},
        {"CR LF",
         [] {
             std::string text = Dxf(Line(1, 1, 2, 2));
             std::string crlf;
             for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }(),
         {{1, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DxfSegments read = Segments(c.text);
        EXPECT_EQ(Ends(read), c.ends);
        EXPECT_FALSE(read.stop.AtPointLimit());
    }
}

// An arc around (100, 50): group 40 is the radius, 50 and 51 are the start and end angles in
// degrees, counter-clockwise.
Pairs Arc(double r, double start, double end) {
    return {{0, "ARC"},
            {10, "100"},
            {20, "50"},
            {40, std::to_string(r)},
            {50, std::to_string(start)},
            {51, std::to_string(end)}};
}

// The ends of every segment, as angles around the centre (100, 50) in degrees.
std::vector<double> Angles(const DxfSegments& read) {
    // atan2 answers between -180 and 180 degrees, so a point drawn at 360 comes back as about 0.
    std::vector<double> angles;
    for (const auto& [x, y] : Ends(read)) {
        angles.push_back(std::atan2(y - 50.0, x - 100.0) * kDegreesPerRadian);
    }
    return angles;
}

// The sweep is divided into radius * precision steps, and two segments come on top, one of them
// the zero-length first. Radius 10 gives 10 * 5 + 2 = 52 segments at precision 5 and 10 * 1 + 2 =
// 12 at precision 1; the full circle of radius 2 gives 2 * 5 + 2 = 12.
TEST(DxfParseTest, ArcsAreCutIntoAboutRadiusTimesPrecisionSteps) {
    // 90 to 270 at radius 10, N = 5: steps of 3.6 degrees, the first segment of zero length.
    DxfSegments left = Segments(Dxf(Arc(10, 90, 270)));
    // The count must hold before the first and last segments are looked at.
    ASSERT_EQ(left.segments.size(), 52u);
    EXPECT_EQ(left.segments[0].x1, left.segments[0].x2);
    EXPECT_NEAR(left.segments[0].x1, 100, 1e-4);
    EXPECT_NEAR(left.segments[0].y1, 60, 1e-4);
    EXPECT_NEAR(left.segments.back().y2, 40, 1e-4);
    for (const auto& [x, y] : Ends(left)) EXPECT_LE(x, 100.0001);  // through 180 degrees

    // 270 to 90 runs counter-clockwise through 0: the right-hand half.
    const DxfSegments right = Segments(Dxf(Arc(10, 270, 90)));
    EXPECT_EQ(right.segments.size(), 52u);
    for (const auto& [x, y] : Ends(right)) EXPECT_GE(x, 99.9999);

    // The precision setting scales the count; an end angle of 0 is 360: a full circle.
    EXPECT_EQ(Segments(Dxf(Arc(10, 90, 270)), 1).segments.size(), 12u);
    const DxfSegments full = Segments(Dxf(Arc(2, 0, 0)));
    EXPECT_EQ(full.segments.size(), 12u);  // 360 / 2 / 5 = 36 degrees: 0 ... 360
    const std::vector<double> angles = Angles(full);
    EXPECT_NEAR(angles.front(), 0, 1e-3);
    // The last point lies at 360 degrees, which the helper reports as about 0: the circle is
    // closed.
    EXPECT_NEAR(angles.back(), 0, 1e-3);

    // A radius of 0, written -0 too, is one point, however often.
    const DxfSegments zero = Segments(Dxf(Arc(-0.0, 0, 90)));
    // The extent means nothing without a segment, so there must be at least one.
    ASSERT_FALSE(zero.segments.empty());
    EXPECT_EQ(zero.xMin, 100);
    EXPECT_EQ(zero.xMax, 100);

    // Arcs that are none: equal angles, a negative radius.
    EXPECT_TRUE(Segments(Dxf(Arc(10, 45, 45))).segments.empty());
    EXPECT_TRUE(Segments(Dxf(Arc(-10, 0, 90))).segments.empty());
}

// Unlike an arc, a circle ignores the precision. Radius 2 gives 10 * 2 = 20 steps of 18 degrees
// and 21 segments; radius 100 gives about 1000 steps even at precision 1.
TEST(DxfParseTest, CirclesGetTenStepsAUnitOfRadius) {
    const auto circle = [](double r) {
        return Dxf({{0, "CIRCLE"}, {10, "100"}, {20, "50"}, {40, std::to_string(r)}});
    };
    EXPECT_EQ(Segments(circle(2)).segments.size(), 21u);  // 18 degrees: 0 ... 342, then 360
    // About 1000 steps of 0.36 degrees, whatever the precision.
    EXPECT_NEAR(Segments(circle(100), 1).segments.size(), 1001.0, 1.0);
    EXPECT_TRUE(Segments(circle(-1)).segments.empty());
    // A radius of 0 is one point, however often: the drawing stays finite.
    const DxfSegments point = Segments(circle(0));
    ASSERT_FALSE(point.segments.empty());
    EXPECT_EQ(point.xMin, point.xMax);
}

// ---- Curves: bulges, splines, ellipses --------------------------------------------------

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}
using Xy = std::pair<double, double>;
// An LWPOLYLINE of (x, y, bulge) vertices.
Pairs Bulged(const std::vector<std::array<double, 3>>& vertices, bool closed = false) {
    Pairs pairs = {
        {0, "LWPOLYLINE"}, {90, std::to_string(vertices.size())}, {70, closed ? "1" : "0"}};
    for (const auto& [x, y, bulge] : vertices) {
        pairs.push_back({10, Num(x)});
        pairs.push_back({20, Num(y)});
        if (bulge != 0) pairs.push_back({42, Num(bulge)});
    }
    return pairs;
}
// A SPLINE as AutoCAD and ezdxf order its groups.
Pairs Spline(int degree, const std::vector<Xy>& controls, const std::vector<double>& knots,
             const std::vector<double>& weights = {}, const std::vector<Xy>& fits = {}) {
    Pairs pairs = {{0, "SPLINE"},
                   {100, "AcDbSpline"},
                   {70, weights.empty() ? "8" : "12"},
                   {71, std::to_string(degree)},
                   {72, std::to_string(knots.size())},
                   {73, std::to_string(controls.size())},
                   {74, std::to_string(fits.size())}};
    for (double k : knots) pairs.push_back({40, Num(k)});
    for (double w : weights) pairs.push_back({41, Num(w)});
    for (const auto& [x, y] : controls) {
        pairs.insert(pairs.end(), {{10, Num(x)}, {20, Num(y)}, {30, "0.0"}});
    }
    for (const auto& [x, y] : fits) pairs.insert(pairs.end(), {{11, Num(x)}, {21, Num(y)}});
    return pairs;
}
Pairs FitSpline(const std::vector<Xy>& fits, std::optional<Xy> start, std::optional<Xy> end) {
    Pairs pairs = Spline(3, {}, {}, {}, {});
    if (start) pairs.insert(pairs.end(), {{12, Num(start->first)}, {22, Num(start->second)}});
    if (end) pairs.insert(pairs.end(), {{13, Num(end->first)}, {23, Num(end->second)}});
    for (const auto& [x, y] : fits) pairs.insert(pairs.end(), {{11, Num(x)}, {21, Num(y)}});
    return pairs;
}
Pairs Ellipse(Xy major, double ratio, double start, double end, bool mirrored = false) {
    Pairs pairs = {{0, "ELLIPSE"},   {100, "AcDbEllipse"},   {10, "100"},
                   {20, "50"},       {11, Num(major.first)}, {21, Num(major.second)},
                   {40, Num(ratio)}, {41, Num(start)},       {42, Num(end)}};
    if (mirrored) pairs.insert(pairs.end() - 3, {{210, "0"}, {220, "0"}, {230, "-1"}});
    return pairs;
}

// Each segment starts where the one before it ended.
void ExpectOneChain(const DxfSegments& read) {
    for (std::size_t k = 1; k < read.segments.size(); ++k) {
        EXPECT_EQ(read.segments[k].x1, read.segments[k - 1].x2) << k;
        EXPECT_EQ(read.segments[k].y1, read.segments[k - 1].y2) << k;
    }
}
// The largest distance from the ellipse (cx, cy, a, b, axes along x and y) of the segments'
// ends (on it, to rounding) and of their middles (the chord error, inside it).
std::pair<double, double> OffEllipse(const DxfSegments& read, double cx, double cy, double a,
                                     double b, std::size_t first = 0) {
    const auto off = [&](double x, double y) {
        const double u = (x - cx) / a, v = (y - cy) / b;
        const double scale = std::hypot(u, v);  // the point on the ray through the centre
        return std::hypot((x - cx) * (1 - 1 / scale), (y - cy) * (1 - 1 / scale));
    };
    double ends = 0, middles = 0;
    for (std::size_t k = first; k < read.segments.size(); ++k) {
        const DxfSegment& s = read.segments[k];
        ends = std::max({ends, off(s.x1, s.y1), off(s.x2, s.y2)});
        middles = std::max(middles, off((s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0));
    }
    return {ends, middles};
}

TEST(DxfCurveTest, BulgesAreArcsCutAsAnArcIs) {
    // Mended: bulges were read as straight sides. A bulge of 1 is a half circle round
    // (5, 0), counter-clockwise (below the chord from left to right), -1 clockwise; a radius of
    // 5 at N = 5 gets 25 steps, as an ARC of radius 5 does.
    for (const double bulge : {1.0, -1.0}) {
        SCOPED_TRACE(bulge);
        const DxfSegments read = Segments(Dxf(Bulged({{0, 0, bulge}, {10, 0, 0}, {10, 8, 0}})));
        ASSERT_EQ(read.segments.size(), 26u);
        ExpectOneChain(read);
        DxfSegments arc = read;
        arc.segments.pop_back();
        EXPECT_LT(OffEllipse(arc, 5, 0, 5, 5).first, 1e-5);
        EXPECT_EQ(arc.segments.back().x2, 10);
        EXPECT_EQ(arc.segments.back().y2, 0);
        double deepest = 0;
        for (const auto& [x, y] : Ends(arc)) {
            EXPECT_LE(y * bulge, 1e-5);
            deepest = std::max(deepest, std::abs(double(y)));
        }
        EXPECT_NEAR(deepest, 5, 0.02);
    }
    // The precision setting counts as for an ARC.
    EXPECT_EQ(Segments(Dxf(Bulged({{0, 0, 1}, {10, 0, 0}})), 1).segments.size(), 5u);

    // The closing side takes the last vertex's bulge: a quarter turn of radius 10 round
    // (10, 0) from (10, 10) back to the start, 50 steps.
    const DxfSegments closed = Segments(
        Dxf(Bulged({{0, 0, 0}, {10, 0, 0}, {10, 10, std::tan(std::numbers::pi / 8)}}, true)));
    ASSERT_EQ(closed.segments.size(), 52u);
    ExpectOneChain(closed);
    EXPECT_LT(OffEllipse(closed, 10, 0, 10, 10, 2).first, 1e-5);
    EXPECT_EQ(closed.segments.back().x2, 0);
    EXPECT_EQ(closed.segments.back().y2, 0);

    // A bulge of rounding noise leaves its side straight, rather than an arc of a radius
    // too large to place a step on (or to cut within the segment limit).
    EXPECT_EQ(Segments(Dxf(Bulged({{1000, 0, 1e-12}, {1010, 0, 0}}))).segments.size(), 1u);

    // A VERTEX entity's bulge; a bulge of no finite number leaves its side straight.
    const DxfSegments vertices = Segments(Dxf({{0, "POLYLINE"},
                                               {66, "1"},
                                               {0, "VERTEX"},
                                               {10, "4"},
                                               {20, "3"},
                                               {42, "1"},
                                               {0, "VERTEX"},
                                               {10, "4"},
                                               {20, "7"},
                                               {42, "nan"},
                                               {0, "VERTEX"},
                                               {10, "9"},
                                               {20, "7"},
                                               {0, "SEQEND"}}));
    ASSERT_EQ(vertices.segments.size(), 11u);       // radius 2: 10 steps, then one side
    EXPECT_NEAR(Ends(vertices)[9].first, 6, 1e-5);  // the fifth step, half way round
    EXPECT_NEAR(Ends(vertices)[9].second, 5, 1e-5);
    EXPECT_EQ(Ends(vertices).back(), (std::pair<float, float>{9, 7}));
}

TEST(DxfCurveTest, SplinesFollowTheirControlPointsKnotsAndWeights) {
    // Mended: a SPLINE was passed over, a drawing of splines alone "found" no drawing.
    // Degree 1: the control polygon itself, a step a span.
    EXPECT_EQ(Ends(Segments(Dxf(Spline(1, {{0, 0}, {10, 0}, {10, 10}}, {0, 0, 1, 2, 2})))),
              (std::vector<std::pair<float, float>>{{0, 0}, {10, 0}, {10, 0}, {10, 10}}));

    // A quarter of the circle of radius 10 round (0, 0) as a rational quadratic: its weights
    // put every step's ends on the circle and its chord error under 0.01, in no more steps
    // than halving needs.
    const std::vector<Xy> quarter = {{10, 0}, {10, 10}, {0, 10}};
    const DxfSegments circle =
        Segments(Dxf(Spline(2, quarter, {0, 0, 0, 1, 1, 1}, {1, std::sqrt(0.5), 1})));
    ASSERT_FALSE(circle.segments.empty());
    ExpectOneChain(circle);
    const auto [ends, middles] = OffEllipse(circle, 0, 0, 10, 10);
    EXPECT_LT(ends, 1e-5);
    EXPECT_LT(middles, kCurveChordError);
    EXPECT_GE(circle.segments.size(), 19u);  // 0.01 from a radius of 10: 4.9 degrees a step
    EXPECT_LE(circle.segments.size(), 64u);
    EXPECT_EQ(circle.segments.front().x1, 10);
    EXPECT_EQ(circle.segments.back().y2, 10);
    // Without its weights the same polygon is a parabola, off the circle.
    EXPECT_GT(OffEllipse(Segments(Dxf(Spline(2, quarter, {0, 0, 0, 1, 1, 1}))), 0, 0, 10, 10).first,
              0.5);

    // Knots that do not fit the control points give way to the clamped uniform ones: four
    // control points of degree 3 make a Bezier curve, through (P0 + 3 P1 + 3 P2 + P3) / 8.
    const DxfSegments bezier =
        Segments(Dxf(Spline(3, {{0, 0}, {0, 8}, {16, 8}, {16, 0}}, {0, 1, 2})));
    ASSERT_FALSE(bezier.segments.empty());
    bool throughMiddle = false;
    for (const auto& [x, y] : Ends(bezier)) throughMiddle |= x == 8 && y == 6;
    EXPECT_TRUE(throughMiddle);
    EXPECT_EQ(Ends(bezier).back(), (std::pair<float, float>{16, 0}));

    // A spline with a group of no finite number is passed over; so is one the file ends in.
    Pairs broken = Spline(1, {{0, 0}, {10, 0}}, {0, 0, 1, 1});
    broken[10].second = "nan";  // a knot
    EXPECT_EQ(Segments(Dxf(Join({broken, Line(1, 1, 2, 2)}))).segments.size(), 1u);
    EXPECT_EQ(Segments(Groups(Join({{{0, "SECTION"}, {2, "ENTITIES"}},
                                    Line(1, 1, 2, 2),
                                    Spline(1, {{0, 0}, {10, 0}}, {0, 0, 1, 1})})))
                  .segments.size(),
              1u);
}

TEST(DxfCurveTest, FitPointsAloneMakeTheCubicThroughThem) {
    // Two fit points leaving up and arriving down: the Hermite cubic of chord length 10,
    // whose middle is (5, 2.5).
    const DxfSegments hermite = Segments(Dxf(FitSpline({{0, 0}, {10, 0}}, Xy{0, 1}, Xy{0, -1})));
    ASSERT_FALSE(hermite.segments.empty());
    ExpectOneChain(hermite);
    bool throughMiddle = false;
    for (const auto& [x, y] : Ends(hermite)) {
        throughMiddle |= std::abs(x - 5) < 1e-5 && std::abs(y - 2.5) < 1e-5;
    }
    EXPECT_TRUE(throughMiddle);
    EXPECT_EQ(Ends(hermite).front(), (std::pair<float, float>{0, 0}));
    EXPECT_EQ(Ends(hermite).back(), (std::pair<float, float>{10, 0}));
    const DxfSegment& leaving = hermite.segments.front();
    EXPECT_LT(std::abs(leaving.x2 - leaving.x1), 0.1 * (leaving.y2 - leaving.y1));

    // Through every fit point, along the file's end tangents or, without them, along 1.5 times
    // the end chord less half the next one.
    const std::vector<Xy> fits = {{0, 0}, {10, 10}, {20, 0}, {30, 10}};
    const struct {
        std::optional<Xy> start, end;
        double startAngle, endAngle;  // degrees
    } cases[] = {{Xy{1, 0}, Xy{0, 3}, 0, 90},
                 {std::nullopt, std::nullopt, std::atan2(20.0, 10.0) * kDegreesPerRadian,
                  std::atan2(20.0, 10.0) * kDegreesPerRadian}};
    for (const auto& c : cases) {
        const DxfSegments read = Segments(Dxf(FitSpline(fits, c.start, c.end)));
        ASSERT_FALSE(read.segments.empty());
        ExpectOneChain(read);
        const auto ends = Ends(read);
        for (const auto& [fx, fy] : fits) {
            EXPECT_NE(
                std::find(ends.begin(), ends.end(), std::pair<float, float>(float(fx), float(fy))),
                ends.end())
                << fx;
        }
        const DxfSegment& first = read.segments.front();
        const DxfSegment& last = read.segments.back();
        EXPECT_NEAR(std::atan2(first.y2 - first.y1, first.x2 - first.x1) * kDegreesPerRadian,
                    c.startAngle, 4);
        EXPECT_NEAR(std::atan2(last.y2 - last.y1, last.x2 - last.x1) * kDegreesPerRadian,
                    c.endAngle, 4);
    }
    // Control points, when the file has them, make the spline rather than its fit points.
    EXPECT_EQ(Segments(Dxf(Spline(1, {{0, 0}, {10, 0}}, {0, 0, 1, 1}, {}, fits))).xMax, 10);
}

// How far the steps of `read` stray from `curve` sampled densely over [t0, t1]: the largest
// distance of a step's end from the curve (on it, to rounding), and of the curve from the
// steps (the chord error).
template <typename Curve>
std::pair<double, double> Stray(const DxfSegments& read, const Curve& curve, double t0, double t1) {
    std::vector<Xy> samples;
    for (int k = 0; k <= 20000; ++k) samples.push_back(curve(t0 + (t1 - t0) * k / 20000));
    double ends = 0, gap = 0;
    for (const auto& [x, y] : Ends(read)) {
        double nearest = 1e300;
        for (const auto& [sx, sy] : samples)
            nearest = std::min(nearest, std::hypot(x - sx, y - sy));
        ends = std::max(ends, nearest);
    }
    for (const auto& [sx, sy] : samples) {
        double nearest = 1e300;
        for (const DxfSegment& s : read.segments) {
            const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
            const double length = dx * dx + dy * dy;
            const double t =
                length > 0 ? std::clamp(((sx - s.x1) * dx + (sy - s.y1) * dy) / length, 0.0, 1.0)
                           : 0.0;
            nearest = std::min(nearest, std::hypot(sx - s.x1 - t * dx, sy - s.y1 - t * dy));
        }
        gap = std::max(gap, nearest);
    }
    return {ends, gap};
}

TEST(DxfCurveTest, EllipsesRunInRadiansFromStartToEnd) {
    constexpr double kPiNow = std::numbers::pi;
    const auto ellipse = [](double a, double b, double sign) {
        return [=](double t) { return Xy{100 + a * std::cos(t), 50 + sign * b * std::sin(t)}; };
    };
    // Mended: ELLIPSE was passed over. A quarter from parameter 0 to pi / 2: from the end of
    // the major axis to the end of the minor one, every step on the ellipse and the ellipse
    // within 0.01 of the steps.
    const DxfSegments quarter = Segments(Dxf(Ellipse({10, 0}, 0.5, 0, kPiNow / 2)));
    ASSERT_FALSE(quarter.segments.empty());
    ExpectOneChain(quarter);
    EXPECT_EQ(Ends(quarter).front(), (std::pair<float, float>{110, 50}));
    EXPECT_NEAR(Ends(quarter).back().first, 100, 1e-5);
    EXPECT_NEAR(Ends(quarter).back().second, 55, 1e-5);
    const auto [ends, gap] = Stray(quarter, ellipse(10, 5, 1), 0, kPiNow / 2);
    EXPECT_LT(ends, 1e-4);
    EXPECT_LT(gap, kCurveChordError);

    // From 5 radians round through 0 to 1; equal parameters are a whole turn, closed.
    const DxfSegments wrapped = Segments(Dxf(Ellipse({10, 0}, 0.5, 5, 1)));
    EXPECT_LT(Stray(wrapped, ellipse(10, 5, 1), 5, 2 * kPiNow + 1).second, kCurveChordError);
    EXPECT_NEAR(wrapped.xMin, 100 + 10 * std::cos(5.0), 1e-4);
    const DxfSegments whole = Segments(Dxf(Ellipse({0, 20}, 0.25, 1, 1)));
    ASSERT_FALSE(whole.segments.empty());
    const auto upright = [](double t) { return Xy{100 - 5 * std::sin(t), 50 + 20 * std::cos(t)}; };
    EXPECT_LT(Stray(whole, upright, 0, 2 * kPiNow).second, kCurveChordError);
    EXPECT_EQ(whole.segments.front().x1, whole.segments.back().x2);
    EXPECT_EQ(whole.segments.front().y1, whole.segments.back().y2);

    // Seen from below (extrusion 0 0 -1) the minor axis points the other way: the quarter ends
    // below the centre.
    const DxfSegments mirrored = Segments(Dxf(Ellipse({10, 0}, 0.5, 0, kPiNow / 2, true)));
    ASSERT_FALSE(mirrored.segments.empty());
    EXPECT_LT(Stray(mirrored, ellipse(10, 5, -1), 0, kPiNow / 2).first, 1e-4);
    EXPECT_NEAR(Ends(mirrored).back().second, 45, 1e-5);
    EXPECT_TRUE(Segments(Dxf(Ellipse({10, 0}, std::nan(""), 0, 1))).segments.empty());
}

TEST(DxfParseTest, ThePointLimitKeeps3000Segments) {
    Pairs lines;
    for (int k = 0; k < 3001; ++k) {
        const Pairs line = Line(k, 0, k, 1);
        lines.insert(lines.end(), line.begin(), line.end());
    }
    lines.push_back({0, "CIRCLE"});  // never reached
    const DxfSegments read = Segments(Dxf(lines));
    EXPECT_EQ(read.segments.size(), 3000u);
    EXPECT_TRUE(read.stop.AtPointLimit());
    EXPECT_GT(read.stop.refusedLine, 3000 * 12);
    // The refused line is not part of the drawing, nor of its extent.
    EXPECT_EQ(read.xMax, 2999);

    // A circle too large to finish (a million steps) stops there too, at once, and so do
    // curves that would need more steps than the limit leaves.
    for (const Pairs& tooLarge :
         {Pairs{{0, "CIRCLE"}, {40, "1e30"}}, Bulged({{0, 0, 1e-3}, {1000, 0, 0}}),
          Ellipse({1e6, 0}, 1, 0, 0), Ellipse({1e30, 0}, 1, 0, 0),
          Spline(2, {{0, 0}, {1e30, 1e30}, {-1e30, 1e29}}, {})}) {
        const DxfSegments huge = Segments(Dxf(Join({tooLarge, Line(0, 0, 1, 1)})));
        EXPECT_EQ(huge.segments.size(), 3000u);
        EXPECT_TRUE(huge.stop.AtPointLimit());
    }
}

TEST(DxfParseTest, HostileTextEndsTheReadingCleanly) {
    // A 10 MB value line is read as 255-character pieces, NUL bytes cut their lines: what
    // was read before stays, and the reading reaches the end.
    const std::string huge(10 * 1024 * 1024, '7');
    // The good line comes first, and the damaged entity is inserted behind it, just before the end
    // of the section.
    std::string text = Dxf(Line(1, 1, 2, 2));
    text.insert(
        text.find("  0\nENDSEC\n  0\nEOF"),
        Groups({{0, "LINE"}, {10, huge}, {20, std::string("4\0\0\0", 4)}, {11, "5"}, {21, "6"}}));
    const DxfSegments read = Segments(text);
    // Whether the damaged entity gives a segment is left open; the good line must be there, and
    // any further segment must have finite ends.
    ASSERT_GE(read.segments.size(), 1u);
    EXPECT_EQ(read.segments[0].x2, 2);
    EXPECT_FALSE(read.stop.AtPointLimit());
    for (const DxfSegment& s : read.segments) {
        EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                    std::isfinite(s.y2));
    }
}

// Adds back what the fit takes off, so tests can name the usable area itself. 800 by 400 needs a
// client area of 812 by 472: the offset of 10 and 2 more across, and 2 + 50 + 20 down.
ReadContext Window(int usableWidth, int usableHeight) {
    ReadContext context;
    context.originOffsetX = 10;
    context.clientWidth = usableWidth + 10 + 2;
    context.clientHeight = usableHeight + 2 + 50 + 20;  // both bars shown
    return context;
}

// The scale is the smaller of usable width / drawing width and usable height / drawing height, in
// pixels per unit. A pixel is 1000 model units, so at scale 8 the corner (100, 20) lands at 100 *
// 8000 = 800000 and 20 * 8000 = 160000.
TEST(DxfFitTest, TheSmallerFitWinsAndEveryPointIsScaled) {
    const DxfSegments read = Segments(Dxf(Join({Line(0, 0, 100, 0), Line(100, 0, 100, 20)})));
    ReadContext context = Window(800, 400);
    EXPECT_EQ(DxfScale(read, context), 8);  // 800 / 100 against 400 / 20
    EXPECT_EQ(FitDxfSegments(read, 8),
              (Points{{0, 0}, {800000, 0}, {800000, 0}, {800000, 160000}}));
    // Hidden bars give their rows to the fit: (400 + 70) / 20.
    context.topMargin = context.bottomMargin = kHiddenBarMargin;
    EXPECT_EQ(DxfScale(Segments(Dxf(Line(0, 0, 0, 20))), context), 23.5);

    // A line along one axis is fitted by the other: 800 / 50.
    EXPECT_EQ(DxfScale(Segments(Dxf(Line(0, 7, 50, 7))), Window(800, 400)), 16);
    // Every point the same point: no fit, every point at the same place.
    const DxfSegments same =
        Segments(Dxf({{0, "ARC"}, {10, "3"}, {20, "4"}, {40, "0"}, {50, "0"}, {51, "90"}}));
    // With no extent in either direction there is nothing to divide by, so the scale is 0 and
    // every point falls on the origin.
    EXPECT_EQ(DxfScale(same, Window(800, 400)), 0);
    for (const ModelPoint& p : FitDxfSegments(same, 0)) EXPECT_EQ(p, (ModelPoint{0, 0}));
    // A window without room fits the drawing in one pixel instead of mirroring it.
    EXPECT_EQ(DxfScale(read, Window(-300, -60)), 1.0 / 100);
}

// Scaled directly, x would be 1e9 * 250 = 2.5e11, far outside 32 bits. Measured within the extent,
// the width is 2048 * 250 = 512000, and the height of 2 * 250 = 500 is spread evenly around 0. A
// float near 1e9 moves in steps of 64, so adding 2048 is still exact.
TEST(DxfFitTest, FarCoordinatesArePlacedFromTheirExtent) {
    // A survey drawing: x near a billion, two units wide; scale 400 puts x beyond 32 bits.
    const DxfSegments read = Segments(Dxf(Line(1e9, 10, 1e9 + 2048, 12)));
    const Points points = FitDxfSegments(read, 0.25);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].x - points[0].x, 512000);
    EXPECT_EQ(points[0].y, -250);
    EXPECT_EQ(points[1].y, 250);
}

// A DXF whose header gives its unit: the group 70 of $INSUNITS and nothing else, wherever
// it lies in the HEADER.
std::string WithHeader(const Pairs& header, const Pairs& entities) {
    return Groups(Join({{{0, "SECTION"}, {2, "HEADER"}},
                        header,
                        {{0, "ENDSEC"}},
                        {{0, "SECTION"}, {2, "ENTITIES"}},
                        entities,
                        {{0, "ENDSEC"}, {0, "EOF"}}}));
}

TEST(DxfUnitsTest, TheHeadersUnitGivesTheScaleOfTheFit) {
    const Pairs rib = Join({Line(0, 0, 100, 0), Line(100, 0, 100, 20)});  // fitted at 8
    const struct {
        const char* what;
        Pairs header;
        int insUnits;
        double millimetresPerModelUnit;  // 0: no scale
    } cases[] = {
        {"millimetres", {{9, "$INSUNITS"}, {70, "     4"}}, 4, 1.0 / 8000},
        {"inches", {{9, "$INSUNITS"}, {70, "1"}}, 1, 25.4 / 8000},
        {"after other variables",
         {{9, "$ACADVER"},
          {1, "AC1015"},
          {9, "$MEASUREMENT"},
          {70, "1"},
          {9, "$INSUNITS"},
          {70, "4"}},
         4,
         1.0 / 8000},
        // ezdxf writes metres unless told otherwise: a unit it was never given.
        {"metres", {{9, "$INSUNITS"}, {70, "6"}}, 6, 0},
        {"unitless", {{9, "$INSUNITS"}, {70, "0"}}, 0, 0},
        {"another variable's 70", {{9, "$MEASUREMENT"}, {70, "4"}}, 0, 0},
        {"no header variable", {}, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string text = WithHeader(c.header, rib);
        EXPECT_EQ(Segments(text).insUnits, c.insUnits) << c.what;
        LineReader lines(text, 255);
        const DxfContent content = ParseDxf(lines, Window(800, 400));
        EXPECT_EQ(content.points.size(), 4u) << c.what;
        EXPECT_EQ(IsKnown(content.scale), c.millimetresPerModelUnit > 0) << c.what;
        EXPECT_NEAR(MillimetresPerModelUnit(content.scale), c.millimetresPerModelUnit, 1e-15)
            << c.what;
    }
    // A fit of no extent gives no scale: every point is the same point.
    const std::string point =
        WithHeader({{9, "$INSUNITS"}, {70, "4"}}, {{0, "CIRCLE"}, {10, "1"}, {20, "2"}, {40, "0"}});
    LineReader dot(point, 255);
    EXPECT_FALSE(IsKnown(ParseDxf(dot, Window(800, 400)).scale));
}

TEST(DxfUnitsTest, TheFitScaleIsTheSmallestPairOfItsRatio) {
    EXPECT_EQ(DxfFitScale(8, 1), (DrawingScale{8, 1}));
    EXPECT_EQ(DxfFitScale(0.5, 1), (DrawingScale{1, 2}));
    EXPECT_EQ(DxfFitScale(8, 25.4), (DrawingScale{40, 127}));
    const DrawingScale odd = DxfFitScale(7.123456789, 1);
    EXPECT_NEAR(MillimetresPerModelUnit(odd) * 7123.456789, 1, 1e-11);
    EXPECT_LE(odd.modelUnits, 1000000000000);
    for (const auto& [pixels, millimetres] :
         std::vector<std::pair<double, double>>{{0, 1}, {8, 0}, {-8, 1}, {1e-30, 1}, {1e30, 1}}) {
        EXPECT_FALSE(IsKnown(DxfFitScale(pixels, millimetres))) << pixels << " " << millimetres;
    }
}

TEST(DxfFormatTest, TheWrittenFileIsTheTableByteForByte) {
    const Points three = {{123456, -7890}, {0, 0}, {-5, 99999990}};
    EXPECT_EQ(
        FormatDxf(three.data(), 3, 2),
        "   0\nSECTION\n   2\nENTITIES\n"
        "   0\nLINE\n   8\n0\n  10\n  12.346\n  20\n  -0.789\n  11\n   0.000\n  21\n   0.000\n"
        "   0\nLINE\n   8\n0\n  10\n   0.000\n  20\n   0.000\n  11\n  -0.001\n  21\n"
        "9999.999\n"
        "   0\nENDSEC\n   0\nEOF\n");
    EXPECT_EQ(FormatDxf(three.data(), 2, 1),
              "   0\nSECTION\n   2\nENTITIES\n"
              "   0\nLINE\n8\n0\n  10\n  12.346\n  20\n  -0.789\n  11\n   0.000\n  21\n   0.000\n"
              "   0\nENDSEC\n   0\nEOF\n");
    EXPECT_EQ(FormatDxf(three.data(), 1, 1),
              "   0\nSECTION\n   2\nENTITIES\n   0\nENDSEC\n   0\nEOF\n");
    EXPECT_EQ(FormatDxf(three.data(), 3, 2, DrawingScale{}), FormatDxf(three.data(), 3, 2));
}

// With a scale: the coordinates in mm, after a HEADER that says so.
TEST(DxfFormatTest, WithAScaleTheFileIsInMillimetres) {
    const Points two = {{123456, -7890}, {0, 0}};
    EXPECT_EQ(FormatDxf(two.data(), 2, 1, {1, 1}),
              "   0\nSECTION\n   2\nHEADER\n   9\n$INSUNITS\n  70\n     4\n   0\nENDSEC\n"
              "   0\nSECTION\n   2\nENTITIES\n"
              "   0\nLINE\n8\n0\n  10\n 123.456\n  20\n  -7.890\n  11\n   0.000\n  21\n   0.000\n"
              "   0\nENDSEC\n   0\nEOF\n");
    // Whether a line is written is judged at the three decimals of the unit written.
    const struct {
        Points points;
        DrawingScale scale;
        bool line;
    } cases[] = {
        {{{0, 0}, {1, 0}}, {}, false},           // 0.0001 DXF unit
        {{{0, 0}, {1, 0}}, {1, 1}, true},        // 0.001 mm
        {{{0, 0}, {100, 0}}, {}, true},          // 0.01 DXF unit
        {{{0, 0}, {100, 0}}, {1000, 1}, false},  // 0.0001 mm
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DxfDrawsALine(c.points.data(), 2, c.scale), c.line)
            << c.points[1].x << " " << c.scale.modelUnits;
    }
}

// ---- The reader and writer as the user meets them -------------------------------------

class DxfFileTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        SetClientSize(session, 812, 472);
        SetLanguage(session, Language::kEnglish);
        session.view.offsetX = 40;
        session.view.offsetY = 77;
    }
};

TEST_F(DxfFileTest, ReadingFitsAndCentresTheActiveDrawingOnly) {
    Write("rib.dxf", Dxf(Join({Line(0, 0, 100, 0), Line(100, 0, 100, 20)})));
    Load(2, {{1, 2}});
    ShowOutcome(session, ReadDxf(session, Path("rib.dxf")));
    // Fitted with the origin offset of the moment (812 - 40 - 2 = 770 pixels for 100 units),
    // then centred: offsets 10 and half the height, the middle of y on the origin's line.
    EXPECT_EQ(PointsOf(1),
              (Points{{0, -77000}, {770000, -77000}, {770000, -77000}, {770000, 77000}}));
    EXPECT_EQ(session.view.offsetX, 10);
    EXPECT_EQ(session.view.offsetY, 236);
    EXPECT_EQ(PointsOf(2), (Points{{1, 2}}));
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(DxfFileTest, TheArcPrecisionIsReadAtEveryRead) {
    Write("arc.dxf", Dxf(Arc(10, 90, 270)));
    WriteSetting(settings::kArcPrecision, "1");
    ShowOutcome(session, ReadDxf(session, Path("arc.DXF")));
    EXPECT_EQ(PointsOf(1).size(), 24u);
    WriteSetting(settings::kArcPrecision, "5");
    ShowOutcome(session, ReadDxf(session, Path("arc.dxf")));
    EXPECT_EQ(PointsOf(1).size(), 104u);
}

TEST_F(DxfFileTest, FilesWithoutADrawingChangeNothing) {
    Load(1, {{5, 5}, {6, 6}});
    ShowOutcome(session, ReadDxf(session, Path("missing.dxf")));  // silent
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
    Write("empty.dxf", Groups({{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}}));
    ShowOutcome(session, ReadDxf(session, Path("empty.dxf")));
    EXPECT_EQ(scripted::LastMessageBox().body, "No drawing found in " + Path("empty.dxf"));
    EXPECT_EQ(PointsOf(1), (Points{{5, 5}, {6, 6}}));
    EXPECT_EQ(session.view.offsetX, 40);
}

// Mended: a drawing of curves alone was "No drawing found".
TEST_F(DxfFileTest, ADrawingOfCurvesAloneIsRead) {
    Write("curves.dxf",
          Dxf(Join({FitSpline({{0, 0}, {50, 10}, {100, 0}}, std::nullopt, std::nullopt),
                    Ellipse({10, 0}, 0.5, 0, 1)})));
    ShowOutcome(session, ReadDxf(session, Path("curves.dxf")));
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
    const Points points = PointsOf(1);
    ASSERT_GT(points.size(), 20u);
    EXPECT_EQ(points.front().x, 0);  // the spline's start, the smallest x once centred
}

TEST_F(DxfFileTest, ADrawingOfOnePointStaysFinite) {
    Write("dot.dxf", Dxf({{0, "CIRCLE"}, {10, "1e30"}, {20, "-3"}, {40, "0"}}));
    ShowOutcome(session, ReadDxf(session, Path("dot.dxf")));
    const Points points = PointsOf(1);
    ASSERT_FALSE(points.empty());
    for (const ModelPoint& p : points) EXPECT_EQ(p, (ModelPoint{0, 0}));
    EXPECT_EQ(session.view.offsetX, 10);
}

TEST_F(DxfFileTest, OverTheLimitTheNoticeAndThe6000PointsRead) {
    Pairs lines;
    for (int k = 0; k < 3500; ++k) {
        const Pairs line = Line(k, 0, k + 1, 1);
        lines.insert(lines.end(), line.begin(), line.end());
    }
    Write("many.dxf", Dxf(lines));
    ShowOutcome(session, ReadDxf(session, Path("many.dxf")));
    EXPECT_EQ(PointsOf(1).size(), 6000u);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
}

TEST_F(DxfFileTest, WritingUsesTheDxfNameAndSkipsAnEmptyDrawing) {
    EXPECT_TRUE(ShowOutcome(session, WriteDxf(session, Path("empty.dxf"), WindowAsk(session))));
    EXPECT_TRUE(Names().empty());
    Load(1, {{10000, 0}, {20000, 10000}});
    EXPECT_TRUE(ShowOutcome(session, WriteDxf(session, Path("rib.v2.dxf"), WindowAsk(session))));
    EXPECT_EQ(Names(), std::vector<std::string>{"rib.DXF"});
    EXPECT_NE(
        Read("rib.DXF").find("  10\n   1.000\n  20\n   0.000\n  11\n   2.000\n  21\n   1.000\n"),
        std::string::npos);

    MakeFolder("blocked.DXF");
    EXPECT_FALSE(ShowOutcome(session, WriteDxf(session, Path("blocked.dxf"), WindowAsk(session))));
    EXPECT_EQ(scripted::LastMessageBox().body, "Creation failed : " + Path("blocked.DXF"));
}

// The LINE ends of a DXF text, in its own unit.
std::vector<std::pair<float, float>> FileEnds(const std::string& text) {
    return Ends(Segments(text));
}

void ExpectNear(const std::vector<std::pair<float, float>>& expected,
                const std::vector<std::pair<float, float>>& got, double tolerance) {
    ASSERT_EQ(expected.size(), got.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(got[k].first, expected[k].first, tolerance) << k;
        EXPECT_NEAR(got[k].second, expected[k].second, tolerance) << k;
    }
}

// A rib of 200 mm read in mm comes back out at the same mm coordinates (it lies where the
// centring puts it), read again at another window size too; a drawing in inches comes out
// in mm.
TEST_F(DxfFileTest, ADrawingInMillimetresComesBackInMillimetres) {
    Pairs rib;
    for (int k = 0; k < 60; ++k) {
        const double t = k * std::numbers::pi / 30, u = (k + 1) * std::numbers::pi / 30;
        const auto x = [](double a) { return std::round(100000 * (1 + std::cos(a))) / 1000; };
        const auto y = [](double a) { return std::round(12000 * std::sin(a)) / 1000; };
        rib = Join({rib, Line(x(t), y(t), x(u), y(u))});
    }
    const std::string original = WithHeader({{9, "$INSUNITS"}, {70, "4"}}, rib);
    Write("rib.dxf", original);
    ShowOutcome(session, ReadDxf(session, Path("rib.dxf")));
    ASSERT_TRUE(IsKnown(session.doc.scale));
    EXPECT_TRUE(ShowOutcome(session, WriteDxf(session, Path("out.dxf"), WindowAsk(session))));
    EXPECT_TRUE(Read("out.DXF").starts_with("   0\nSECTION\n   2\nHEADER\n   9\n$INSUNITS\n"));
    // The writer joins the LINEs into one path: the repeated ends add no segment.
    ExpectNear(FileEnds(original), FileEnds(Read("out.DXF")), 1e-3);

    SetClientSize(session, 1600, 1000);
    ShowOutcome(session, ReadDxf(session, Path("out.DXF")));
    EXPECT_TRUE(ShowOutcome(session, WriteDxf(session, Path("again.dxf"), WindowAsk(session))));
    ExpectNear(FileEnds(original), FileEnds(Read("again.DXF")), 1e-3);

    // The reader centres what it reads: a drawing elsewhere keeps its size, not its place.
    Write("inch.dxf", WithHeader({{9, "$INSUNITS"}, {70, "1"}}, Line(1, 0, 3, 0.5)));
    ShowOutcome(session, ReadDxf(session, Path("inch.dxf")));
    EXPECT_TRUE(ShowOutcome(session, WriteDxf(session, Path("inch.dxf"), WindowAsk(session))));
    ExpectNear({{0, -6.35f}, {50.8f, 6.35f}}, FileEnds(Read("inch.DXF")), 1e-3);
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

// A file that gives no unit says nothing of the size: the scale stays as it was.
TEST_F(DxfFileTest, AFileWithoutAUnitLeavesTheScale) {
    SetScale(session, {4, 1});
    Write("plain.dxf", Dxf(Line(0, 0, 100, 20)));
    ShowOutcome(session, ReadDxf(session, Path("plain.dxf")));
    EXPECT_EQ(session.doc.scale, (DrawingScale{4, 1}));
}

}  // namespace
}  // namespace vf
