// The accurate tracing on scans with a known truth: the centreline to a fraction of a
// pixel, the loop's order, and what it must not follow.
#include "recognition/accurate_tracing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/outline_pictures.h"

namespace vf {
namespace {

using outlines::Curve;

// Strokes curves of known shape into grey pictures, runs TraceCentreline on them and measures how
// far the traced points lie from the curve that was drawn. AirfoilScan keeps the curve and its
// picture together in the same pixel coordinates, so the two can be compared without conversion.
// Tests that look at the points assert kTraced first, since those checks rely on a line having
// been found. Later tests spoil the picture with gaps, specks and grids, feed in pictures without
// a closed line, and check the conversions between window, picture and model positions.
struct Scan {
    Curve truth;
    outlines::Picture picture;
};

Scan AirfoilScan(const std::string& digits, double chord, double lineWidth, double skew = 0,
                 double noise = 0) {
    Scan s{outlines::Naca(digits, chord, skew), {}};
    // The frame comes first because its width and height size the picture; noise goes on last so
    // that it covers the line as well as the paper.
    const outlines::Frame f = outlines::FitPicture(s.truth, 30);
    s.picture = outlines::Stroke(s.truth, f.width, f.height, lineWidth);
    if (noise > 0) outlines::AddNoise(s.picture, noise, 11);
    return s;
}

Curve Points(const TracedOutline& t) { return {t.points.begin(), t.points.end()}; }

// A gap of 3 pixels across the upper surface.
void CutGap(outlines::Picture& p, const Curve& truth) {
    const auto& q = truth[truth.size() / 5];
    for (int y = static_cast<int>(q.y) - 4; y <= static_cast<int>(q.y) + 4; ++y)
        for (int x = static_cast<int>(q.x) - 1; x <= static_cast<int>(q.x) + 1; ++x)
            p.grey[static_cast<std::size_t>(y) * p.width + x] = 240;
}

// The spacing of an airfoil's points at its leading edge over their spacing mid-chord.
double NoseSpacing(const TracedOutline& t) {
    auto step = [&](std::size_t i) {
        return std::hypot(t.points[i + 1].x - t.points[i].x, t.points[i + 1].y - t.points[i].y);
    };
    const auto le = static_cast<std::size_t>(t.leadingEdge);
    return step(le) / step(le / 2);
}

TEST(AccurateTracingTest, CentrelineWithinAFractionOfAPixel) {
    struct Case {
        const char* digits;
        double chord, lineWidth, skew, noise;
        double rms;  // the aim for the case
    } cases[] = {
        {"0012", 400, 2, 0, 0, 0.1},
        {"2412", 900, 3, 1.5, 0, 0.1},
        {"4415", 400, 5, -2, 0, 0.1},
        {"23012", 900, 1, 0, 0, 0.15},
        {"2412", 400, 3, 2, 8, 0.25},
        // A thick line into a thin trailing edge: the corner is carried on from both surfaces.
        {"23012", 400, 5, 1, 6, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " chord " + std::to_string(c.chord) + " width " +
                     std::to_string(c.lineWidth));
        const Scan s = AirfoilScan(c.digits, c.chord, c.lineWidth, c.skew, c.noise);
        // The assertion after this call leaves the whole test, so the cases after one that is not
        // traced do not run.
        const TracedOutline t = TraceCentreline(s.picture.View(), {});
        ASSERT_EQ(t.status, TraceStatus::kTraced);
        const outlines::Accuracy a = outlines::Measure(s.truth, Points(t));
        // The three measures guard each other: a good rms could hide one bad spot, which the
        // largest error catches, and a short but exact trace would fail on the covered share.
        EXPECT_LE(a.rms, c.rms);
        EXPECT_LT(a.largest, 1.0);
        EXPECT_GE(a.covered, 0.999);
        EXPECT_TRUE(t.airfoil);
        // Bounds the number of points too, so accuracy cannot be bought by returning a point for
        // every pixel.
        EXPECT_LE(t.points.size(), 160u);
    }
}

TEST(AccurateTracingTest, SeligOrderFromTheTrailingEdgeOverTheUpperSurface) {
    for (const char* digits : {"0012", "4415"}) {
        SCOPED_TRACE(digits);
        const Scan s = AirfoilScan(digits, 600, 2, 1.5);
        const TracedOutline t = TraceCentreline(s.picture.View(), {});
        ASSERT_EQ(t.status, TraceStatus::kTraced);
        ASSERT_TRUE(t.airfoil);
        const auto& p = t.points;
        // Trailing edge first (the truth starts there), leading edge the farthest from it.
        EXPECT_LT(std::hypot(p[0].x - s.truth[0].x, p[0].y - s.truth[0].y), 0.5);
        // Starts at point 0, whose distance is zero; the strict comparison keeps the first of
        // several equally far points, and leadingEdge must name that same index.
        std::size_t farthest = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (std::hypot(p[i].x - p[0].x, p[i].y - p[0].y) >
                std::hypot(p[farthest].x - p[0].x, p[farthest].y - p[0].y))
                farthest = i;
        }
        EXPECT_EQ(t.leadingEdge, static_cast<int>(farthest));
        // The same search on the truth. The two curves have different numbers of points, so their
        // positions are compared below, not their indices.
        std::size_t truthLe = 0;
        for (std::size_t i = 0; i < s.truth.size(); ++i) {
            if (std::hypot(s.truth[i].x - s.truth[0].x, s.truth[i].y - s.truth[0].y) >
                std::hypot(s.truth[truthLe].x - s.truth[0].x, s.truth[truthLe].y - s.truth[0].y))
                truthLe = i;
        }
        const auto& le = s.truth[truthLe];
        EXPECT_LT(std::hypot(p[farthest].x - le.x, p[farthest].y - le.y), 1.0);
        // Over the upper surface (up on screen) first, then back under the lower one.
        EXPECT_LT(p[t.leadingEdge / 2].y, p[(t.leadingEdge + p.size()) / 2].y);
        // Closer points where it bends: at the leading edge rather than mid-chord.
        const double nose =
            std::hypot(p[farthest + 1].x - p[farthest].x, p[farthest + 1].y - p[farthest].y);
        // The segment halfway along the upper surface by index: with the leading edge at 40 it
        // runs from point 20 to 21, while the nose segment runs from 40 to 41.
        const double middle = std::hypot(p[farthest / 2 + 1].x - p[farthest / 2].x,
                                         p[farthest / 2 + 1].y - p[farthest / 2].y);
        EXPECT_LT(2 * nose, middle);
    }
}

TEST(AccurateTracingTest, AFormerStartsAtItsRightmostPointCounterClockwise) {
    Curve truth = outlines::Superellipse(150, 200, 2.5);
    const outlines::Frame f = outlines::FitPicture(truth, 30);
    const outlines::Picture picture = outlines::Stroke(truth, f.width, f.height, 3);
    const TracedOutline t = TraceCentreline(picture.View(), {});
    ASSERT_EQ(t.status, TraceStatus::kTraced);
    EXPECT_FALSE(t.airfoil);
    const outlines::Accuracy a = outlines::Measure(truth, Points(t));
    EXPECT_LT(a.rms, 0.1);
    // Unlike the airfoil cases, which allow 0.999, the whole former has to be covered.
    EXPECT_EQ(a.covered, 1.0);
    // No point may lie further right than the first; others may share its x.
    for (const auto& q : t.points) EXPECT_LE(q.x, t.points[0].x);
    // y grows downwards, so a smaller y five points on means the loop sets off upwards, which is
    // counter-clockwise on screen.
    EXPECT_LT(t.points[5].y, t.points[0].y) << "up on screen from the rightmost point";
}

// What the scanner adds around the outline must not move it: a gap in the line, specks
// and letters beside it, a grid line across it.
TEST(AccurateTracingTest, GapsBridgedSpecksAndGridLinesNotFollowed) {
    struct Case {
        const char* what;
        void (*spoil)(outlines::Picture&, const Curve&);
        double rms, covered;  // a grid over the whole page costs some accuracy at its crossings
    } cases[] = {
        {"a gap of 3 pixels in the upper surface", CutGap, 0.15, 1.0},
        {"specks and a letter beside the line",
         [](outlines::Picture& p, const Curve& truth) {
             const auto& q = truth[truth.size() / 3];
             outlines::AddStroke(p, {{q.x, q.y - 9}, {q.x + 1, q.y - 9}}, 2.5);
             outlines::AddStroke(p, {{q.x + 40, q.y + 12}, {q.x + 41, q.y + 12}}, 2);
             Curve o = outlines::Superellipse(4, 5, 2);
             for (auto& r : o) r = {r.x + 60, r.y + 15};
             outlines::AddStroke(p, o, 1.5, 25, true);
         },
         0.15, 1.0},
        {"a grid line across the airfoil",
         [](outlines::Picture& p, const Curve&) {
             const double x = 0.35 * p.width;
             outlines::AddStroke(p, {{x, -2}, {x + 0.02 * p.height, p.height + 2.0}}, 1.5, 60);
         },
         0.15, 1.0},
        {"a grid line along the upper surface, crossing it at a few degrees",
         [](outlines::Picture& p, const Curve& truth) {
             // 15 % of the way round from the trailing edge: the upper surface behind its
             // thickest point, falling gently to the trailing edge.
             const auto& q = truth[truth.size() * 3 / 20];
             outlines::AddStroke(p, {{-2, q.y}, {p.width + 2.0, q.y + 0.01 * p.width}}, 1.5, 60);
         },
         0.15, 1.0},
        {"a grid line touching the flat lower surface along a third of the chord",
         [](outlines::Picture& p, const Curve& truth) {
             double lowest = 0;
             for (const auto& q : truth) lowest = std::max(lowest, q.y);
             outlines::AddStroke(p, {{-2, lowest}, {p.width + 2.0, lowest + 0.002 * p.width}}, 1.5,
                                 60);
         },
         0.15, 1.0},
        {"graph paper: a slightly skewed grid of lines every 40 pixels",
         [](outlines::Picture& p, const Curve&) {
             for (double y = 7; y < p.height; y += 40)
                 outlines::AddStroke(p, {{-2, y}, {p.width + 2.0, y + 0.01 * p.width}}, 1.5, 60);
             for (double x = 13; x < p.width; x += 40)
                 outlines::AddStroke(p, {{x, -2}, {x - 0.01 * p.height, p.height + 2.0}}, 1.5, 60);
         },
         0.15, 1.0},
        {"fine graph paper: a line every 12 pixels, sixty of them across",
         [](outlines::Picture& p, const Curve&) {
             for (double y = 5; y < p.height; y += 12)
                 outlines::AddStroke(p, {{-2, y}, {p.width + 2.0, y + 0.01 * p.width}}, 1, 150);
             for (double x = 9; x < p.width; x += 12)
                 outlines::AddStroke(p, {{x, -2}, {x - 0.01 * p.height, p.height + 2.0}}, 1, 150);
         },
         0.15, 1.0},
        {"graph paper turned straight in a program: its lines stop short of the corners",
         [](outlines::Picture& p, const Curve&) {
             // The page turned by 1.5 degrees about the picture's top-left corner.
             const double t = std::tan(1.5 * 3.14159265 / 180);
             for (double y = 7; y < p.height; y += 40)
                 outlines::AddStroke(p, {{y * t, y}, {p.width + 2.0, y + (p.width - y * t) * t}},
                                     1.5, 60);
             for (double x = 13; x < p.width; x += 40)
                 outlines::AddStroke(p, {{x, x * t}, {x - (p.height - x * t) * t, p.height + 2.0}},
                                     1.5, 60);
         },
         0.15, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scan s = AirfoilScan("2412", 700, 2);
        c.spoil(s.picture, s.truth);
        const TracedOutline t = TraceCentreline(s.picture.View(), {});
        ASSERT_EQ(t.status, TraceStatus::kTraced);
        const outlines::Accuracy a = outlines::Measure(s.truth, Points(t));
        EXPECT_LT(a.rms, c.rms);
        EXPECT_LT(a.largest, 1.0);
        EXPECT_GE(a.covered, c.covered);
        EXPECT_TRUE(t.airfoil);
    }
}

// A plan drawn on squared paper, as a builder's flatbed scans it: a large drawing, a line
// of 3 pixels over blue graph paper, drawn fine and reduced, colour noise on every channel,
// the drawing a little askew. One click on the line, as in the window.
struct GraphPaperCase {
    const char* what;
    const char* shape;  // NACA digits, or "former"
    double chord, skew, gridSkew, pitch;
    outlines::Reduction reduction;
    bool jpeg;
};

struct ColourScan {
    Curve truth;
    outlines::Picture picture;
    PicturePoint click;
};

ColourScan GraphPaperScan(const GraphPaperCase& c) {
    ColourScan s;
    s.truth = std::string(c.shape) == "former"
                  ? outlines::Superellipse(c.chord / 2, 0.3 * c.chord, 2.5, c.skew)
                  : outlines::Naca(c.shape, c.chord, c.skew, 200);
    outlines::GraphPaper paper;
    paper.pitch = c.pitch;
    paper.skewDegrees = c.gridSkew;
    scripted::RgbImage image =
        outlines::GraphPaperScanImage(s.truth, c.chord, paper, c.reduction, 7);
    if (c.jpeg && !outlines::JpegThroughConvert(image, 70)) return {};
    s.picture = outlines::GreyOf(image);
    s.click = s.truth[s.truth.size() / 6];
    return s;
}

// Fine graph paper covers more of the page than the drawing: the ink is still told by the
// drawing's own darkness, and the loop runs forwards all the way round.
TEST(AccurateTracingTest, LargeGraphPaperScansTraceAsCleanOnes) {
    using outlines::Reduction;
    const GraphPaperCase cases[] = {
        {"NACA 2412, 1200 px, PNG", "2412", 1200, 1.5, 0, 10, Reduction::kLanczos, false},
        {"NACA 2412, 1200 px, JPEG", "2412", 1200, 1.5, 0, 10, Reduction::kLanczos, true},
        {"NACA 4415, 1200 px, PNG", "4415", 1200, -2, 0, 10, Reduction::kLanczos, false},
        {"a former 600 px wide, PNG", "former", 600, 1.5, 0, 10, Reduction::kLanczos, false},
        {"the whole sheet askew, box filtered, 8 px squares", "2412", 1200, 1.5, 1.5, 8,
         Reduction::kBox, false},
        {"NACA 2412, 650 px, PNG", "2412", 650, 1.5, 0, 10, Reduction::kLanczos, false},
        // Faint lines that no count finds alone, lined up by a slant with a flat surface.
        {"NACA 4415, box filtered, 11 px squares", "4415", 1200, -2, 0, 11, Reduction::kBox, false},
        // The grid's lines across 1860 pixels: a slope a tenth of a degree off drifts by 3.
        {"NACA 2412, 1800 px, the whole sheet askew", "2412", 1800, 1.5, 1.5, 10,
         Reduction::kLanczos, false},
    };
    for (const GraphPaperCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ColourScan s = GraphPaperScan(c);
        if (s.picture.grey.empty()) continue;  // a JPEG case without ImageMagick's convert
        TraceOptions options;
        options.click = s.click;
        const TracedOutline t = TraceCentreline(s.picture.View(), options);
        ASSERT_EQ(t.status, TraceStatus::kTraced);
        const outlines::Accuracy a = outlines::Measure(s.truth, Points(t));
        EXPECT_LT(a.rms, 0.25);
        EXPECT_LT(a.largest, 1.0);
        EXPECT_GE(a.covered, 1.0);
        EXPECT_EQ(outlines::BackwardSteps(s.truth, Points(t)), 0);
        EXPECT_EQ(t.airfoil, std::string(c.shape) != "former");
    }
}

// Each stage reads its own tunables: a change to one moves what that stage decides.
TEST(AccurateTracingTest, TheStagesFollowTheirTunables) {
    Scan s = AirfoilScan("2412", 700, 2);
    CutGap(s.picture, s.truth);
    const TracedOutline usual = TraceCentreline(s.picture.View(), {});
    ASSERT_EQ(usual.status, TraceStatus::kTraced);
    ASSERT_TRUE(usual.airfoil);
    {
        SCOPED_TRACE("a closing of radius 1 bridges 2 pixels, not the gap");
        TraceOptions o;
        o.lines.bridgeRadius = 1;
        EXPECT_EQ(TraceCentreline(s.picture.View(), o).status, TraceStatus::kNoLine);
    }
    {
        SCOPED_TRACE("a 12 % section is no airfoil under 10 %: it starts at its rightmost point");
        TraceOptions o;
        o.start.thickest = 0.1;
        const TracedOutline t = TraceCentreline(s.picture.View(), o);
        ASSERT_EQ(t.status, TraceStatus::kTraced);
        EXPECT_FALSE(t.airfoil);
        EXPECT_EQ(t.leadingEdge, -1);
        for (const auto& q : t.points) EXPECT_LE(q.x, t.points[0].x);
    }
    {
        SCOPED_TRACE("a high floor of density spaces the points evenly, at the nose too");
        TraceOptions o;
        o.placement.densityFloor = 1e6;
        const TracedOutline t = TraceCentreline(s.picture.View(), o);
        ASSERT_EQ(t.status, TraceStatus::kTraced);
        EXPECT_LT(NoseSpacing(usual), 0.5);
        EXPECT_GT(NoseSpacing(t), 0.8);
    }
}

TEST(AccurateTracingTest, NoClosedLineNoOutline) {
    // The grey buffer must hold width * height values. The steps below add to this one picture, so
    // the open stroke is tested on noisy paper.
    outlines::Picture blank{200, 120, std::vector<std::uint8_t>(200 * 120, 230)};
    EXPECT_EQ(TraceCentreline(blank.View(), {}).status, TraceStatus::kNoLine);
    outlines::AddNoise(blank, 6, 3);
    EXPECT_EQ(TraceCentreline(blank.View(), {}).status, TraceStatus::kNoLine);
    outlines::AddStroke(blank, {{20, 20}, {180, 90}}, 3);  // open: nothing enclosed
    EXPECT_EQ(TraceCentreline(blank.View(), {}).status, TraceStatus::kNoLine);
}

TEST(AccurateTracingTest, WindowAndModelPositionsOfThePicture) {
    const PicturePlacement own{1, 33, 1, 1};
    const PicturePoint p = PictureFromWindow(own, 11, 53);
    EXPECT_DOUBLE_EQ(p.x, 10);
    EXPECT_DOUBLE_EQ(p.y, 20);
    ViewTransform view;
    // The view gets the same offset as the placement, so picture pixel (10, 20) and window pixel
    // (11, 53) are the same spot.
    view.offsetX = 1;
    view.offsetY = 33;
    const PicturePoint points[] = {{10, 20}, {10.25, 19.5}};
    const auto model = ModelFromPicture(points, own, view);
    // A pixel's centre is that pixel's model point, as a click there gives.
    EXPECT_EQ(model[0], ModelFromWindow(view, 11, 53));
    // One picture pixel is 1000 model units here and the model's y points upwards, so (10.25,
    // 19.5) becomes (10250, -19500).
    EXPECT_EQ(model[1], (ModelPoint{10250, -19500}));
    // Fitted at half size: the middle of picture pixel 10 is a quarter into window pixel 6.
    const PicturePlacement half{1, 33, 0.5, 0.5};
    // The scaling works from pixel edges: the centre 10.5 halves to 5.25, and taking off the half
    // pixel gives 4.75, hence 4750. Likewise 20.5 gives 9.75.
    EXPECT_EQ(ModelFromPicture(points, half, view)[0], (ModelPoint{4750, -9750}));
}

}  // namespace
}  // namespace vf
