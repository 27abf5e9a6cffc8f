// Every outline of a sheet: all ten parts of a sheet of ribs and formers found in reading
// order, holes left to their parts, each traced as a click on it traces it, as close to the
// truth as when it is alone on the page; and the reading order itself, case by case.
#include "recognition/tracing_all.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/rib_sheet.h"

namespace vf {
namespace {

using outlines::Curve;

Curve Points(const TracedOutline& t) { return {t.points.begin(), t.points.end()}; }

// Percent of the part's size (an airfoil's chord, a former's width).
double RmsPercent(const outlines::SheetPart& part, const TracedOutline& t) {
    return 100 * outlines::Measure(part.truth, Points(t)).rms / part.size;
}

TEST(TracingAllTest, EveryPartOfASheetInReadingOrderAsAccurateAsAlone) {
    for (double noise : {0.0, 6.0}) {
        SCOPED_TRACE("noise " + std::to_string(noise));
        const outlines::Sheet sheet = outlines::RibSheet(3, noise);
        const std::vector<SheetOutline> found = TraceEveryOutline(sheet.picture.View());
        ASSERT_EQ(found.size(), sheet.parts.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE("part " + std::to_string(i + 1));
            const outlines::SheetPart& part = sheet.parts[i];
            const SheetOutline& outline = found[i];
            EXPECT_EQ(outline.airfoil, part.airfoil);
            EXPECT_EQ(outline.traced.airfoil, part.airfoil);
            EXPECT_EQ(outline.holes, static_cast<int>(part.holes.size()));
            // In reading order: the outline traced is this part's, all round.
            const outlines::Accuracy a = outlines::Measure(part.truth, Points(outline.traced));
            EXPECT_LT(a.largest, 1.0);
            EXPECT_GE(a.covered, 0.999);

            // The same points as a click on its line gives.
            TraceOptions click;
            click.click = outline.traced.points[outline.traced.points.size() / 3];
            const TracedOutline clicked = TraceCentreline(sheet.picture.View(), click);
            EXPECT_EQ(clicked.points, outline.traced.points);

            // As close to the truth as the part traced alone on the page.
            const outlines::Picture alone = outlines::PartAlone(sheet, i, 3, noise);
            const TracedOutline single = TraceCentreline(alone.View(), {});
            ASSERT_EQ(single.status, TraceStatus::kTraced);
            const double onSheet = RmsPercent(part, outline.traced);
            const double byItself = RmsPercent(part, single);
            std::printf("part %zu %s size %.0f px: RMS %.4f %% on the sheet, %.4f %% alone\n",
                        i + 1, part.airfoil ? "airfoil" : "former ", part.size, onSheet, byItself);
            EXPECT_LE(onSheet, byItself + 0.005);
            EXPECT_LT(onSheet, noise > 0 ? 0.06 : 0.03);
        }
    }
}

// The ten parts drawn 1 and 5 pixels wide.
TEST(TracingAllTest, ThinAndThickLines) {
    for (double width : {1.5, 5.0}) {
        SCOPED_TRACE("line width " + std::to_string(width));
        const outlines::Sheet sheet = outlines::RibSheet(width);
        const std::vector<SheetOutline> found = TraceEveryOutline(sheet.picture.View());
        ASSERT_EQ(found.size(), sheet.parts.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].airfoil, sheet.parts[i].airfoil) << "part " << i + 1;
            EXPECT_LT(RmsPercent(sheet.parts[i], found[i].traced), 0.05) << "part " << i + 1;
        }
    }
}

// A border round the sheet, inked by hand so that it is no grid line.
Curve HandDrawnBorder(int width, int height, double inset) {
    Curve c;
    const double l = inset, t = inset, r = width - 1 - inset, b = height - 1 - inset;
    auto wave = [](double s) { return 2.5 * std::sin(s / 37.0); };
    for (double x = l; x < r; x += 1) c.push_back({x, t + 2.5 + wave(x)});
    for (double y = t; y < b; y += 1) c.push_back({r - 2.5 + wave(y), y});
    for (double x = r; x > l; x -= 1) c.push_back({x, b - 2.5 + wave(x)});
    for (double y = b; y > t; y -= 1) c.push_back({l + 2.5 + wave(y), y});
    return c;
}

// A border round the sheet (a plan's frame, the rectangle a photo was straightened by) is
// no outline and swallows none; a ring round a single part is a part with a hole.
TEST(TracingAllTest, TheSheetsBorderIsNoOutline) {
    outlines::Sheet sheet = outlines::RibSheet();
    const int w = sheet.picture.width, h = sheet.picture.height;
    const Curve border = HandDrawnBorder(w, h, 4);
    outlines::AddStroke(sheet.picture, border, 3, 25, true);
    std::vector<SheetOutline> found = TraceEveryOutline(sheet.picture.View());
    ASSERT_EQ(found.size(), sheet.parts.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_LT(RmsPercent(sheet.parts[i], found[i].traced), 0.03) << "part " << i + 1;
    // Taken for an outline, it would hold all the others.
    const SheetParameters noBorder{.frameMarginShare = 0, .frameMarginPixels = 0};
    EXPECT_EQ(TraceEveryOutline(sheet.picture.View(), {}, noBorder).size(), 1u);

    // A border that holds nothing is an outline like any other.
    outlines::Picture empty = outlines::Stroke(border, w, h, 3);
    found = TraceEveryOutline(empty.View());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].airfoil);

    // Not near every side: a frame drawn round one part is that part's outline.
    outlines::Picture framed = outlines::PartAlone(sheet, 0);
    const Curve ring = {{20.5, 20.5}, {600.5, 20.5}, {600.5, 140.5}, {20.5, 140.5}};
    outlines::AddStroke(framed, ring, 3, 25, true);
    found = TraceEveryOutline(framed.View());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].airfoil);
    EXPECT_EQ(found[0].holes, 2) << "the rib and its own hole";
}

TEST(TracingAllTest, NoClosedLineNoOutline) {
    outlines::Picture blank{300, 200, std::vector<std::uint8_t>(300 * 200, 240)};
    EXPECT_TRUE(TraceEveryOutline(blank.View()).empty());
    // An open stroke and a speck.
    outlines::AddStroke(blank, {{20, 20}, {250, 150}}, 3);
    outlines::AddStroke(blank, {{100, 30}, {102, 31}}, 2);
    EXPECT_TRUE(TraceEveryOutline(blank.View()).empty());
    EXPECT_TRUE(TraceEveryOutline(GreyView{2, 2, {}}).empty());
}

TEST(TracingAllTest, ReadingOrderByRowsThenFromLeftToRight) {
    struct Case {
        const char* what;
        std::vector<OutlineBox> boxes;  // left, top, right, bottom
        std::vector<std::size_t> order;
    } cases[] = {
        {"none", {}, {}},
        {"one row, tops apart but overlapping",
         {{500, 30, 700, 60}, {10, 10, 200, 50}, {250, 40, 400, 90}},
         {1, 2, 0}},
        {"two rows: the second starts below the opener's bottom",
         {{300, 10, 400, 50}, {10, 51, 100, 80}, {10, 20, 100, 50}},
         {2, 0, 1}},
        {"touching the opener's bottom is overlapping",
         {{300, 50, 400, 70}, {10, 10, 100, 50}},
         {1, 0}},
        {"a tall box opening a row takes every box that starts above its bottom",
         {{10, 100, 200, 130}, {600, 90, 700, 400}, {10, 300, 200, 330}, {300, 310, 400, 340}},
         {0, 2, 3, 1}},
        {"a tall box reached later reads with the row it overlaps first",
         {{10, 10, 100, 40}, {200, 30, 300, 300}, {10, 100, 100, 140}},
         {0, 1, 2}},
        {"equal tops: from the left; equal lefts: from the top",
         {{50, 10, 90, 40}, {10, 10, 40, 40}, {10, 20, 40, 45}},
         {1, 2, 0}},
        {"a column reads from the top",
         {{10, 300, 50, 320}, {12, 100, 50, 120}, {8, 200, 50, 220}},
         {1, 2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadingOrder(c.boxes), c.order) << c.what;
    }
}

}  // namespace
}  // namespace vf
