// Every reader counts what it leaves out for a number that is not finite or out of range,
// and only that: the lines a format skips by its own rules are not counted.
#include <gtest/gtest.h>

#include <string>

#include "formats/dat.h"
#include "formats/dxf.h"
#include "formats/hpgl.h"
#include "formats/project.h"
#include "formats/text_file.h"
#include "formats/vrml.h"
#include "formats/wng.h"

namespace vf {
namespace {

// The common result to which each reader's own content type is reduced, so that one table can run
// them all and compare the same two numbers.
struct Kept {
    std::size_t points = 0;
    int skipped = 0;  // ParseStop::nonFiniteLines
};

// The wrappers from here to Vrml share one signature, which is what lets the table hold them as
// plain function pointers.
Kept Dat(const std::string& text) {
    LineReader lines(text);
    const DatContent read = ParseDat(lines, 1000);
    return {read.points.size(), read.stop.nonFiniteLines};
}
Kept Percent(const std::string& text) {
    LineReader lines(text);
    const PercentContent read = ParsePercentProfile(lines, 1000);
    return {read.points.size(), read.stop.nonFiniteLines};
}
Kept Wng(const std::string& text) {
    LineReader lines(text);
    const WngContent read = ParseWng(lines, 10000);
    return {read.points.size(), read.stop.nonFiniteLines};
}
// Adds up both drawings, so an expected count does not say which of the two a point went to.
Kept Project(const std::string& text) {
    LineReader lines(text);
    const ProjectContent read = ParseProject(lines);
    return {read.points[0].size() + read.points[1].size(), read.stop.nonFiniteLines};
}
// The same window for DXF and HPGL, whose parsers take a ReadContext; a fixed size keeps their
// results the same from run to run.
ReadContext Window() {
    ReadContext context;
    context.clientWidth = 810;
    context.clientHeight = 600;
    return context;
}
Kept Dxf(const std::string& text) {
    LineReader lines(text, 255);
    const DxfContent read = ParseDxf(lines, Window());
    return {read.points.size(), read.stop.nonFiniteLines};
}
Kept Hpgl(const std::string& text) {
    LineReader lines(text);
    const HpglContent read = ParseHpgl(lines, Window());
    return {read.points.size(), read.stop.nonFiniteLines};
}
// The pairs of the fuselage's couples, without their closing copies.
Kept Vrml(const std::string& text) {
    LineReader lines(text, kVrmlLineLimit);
    const VrmlScan scan = ScanVrml(lines);
    std::size_t pairs = 0;
    // An outline ends with a copy of its first pair, which is no pair of the file, hence the 1
    // taken off. The size is unsigned, so this relies on every outline holding at least that copy.
    for (const VrmlCouple& couple : scan.couples) pairs += couple.outline.size() - 1;
    return {pairs, scan.stop.nonFiniteLines};
}

// A LINE entity between the group values given as text.
std::string DxfLine(const char* x1, const char* y1, const char* x2, const char* y2) {
    // Codes 10 and 20 carry the x and y of the start, 11 and 21 those of the end. The values are
    // text so that a case can pass nan, inf, 1e400 or a word, which a double could not carry as
    // written.
    return std::string("  0\nLINE\n  8\n0\n 10\n") + x1 + "\n 20\n" + y1 + "\n 11\n" + x2 +
           "\n 21\n" + y2 + "\n";
}
// Gives the entities the section and end marks of a small but complete DXF text; the callers pass
// whole entities, each starting with its own group 0.
std::string DxfOf(const std::string& entities) {
    return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

// The mail headers in front of the data. A WNG text is made of this, the point lines and then
// kWngTrailer, in that order.
constexpr const char* kWngHeader =
    "Content-Type: application/octet-stream;\n    name=\"W.WNG\"\n"
    "content-disposition: attachment;\n    filename=\"W.WNG\"\n"
    "content-transfer-encoding: 7bit\n\n5\n";
constexpr const char* kWngTrailer = "100\n\n\n------=_NextPart_000_0087_01BF92A8.F1D51D60\n";

TEST(SkippedNumbersTest, EachReaderCountsWhatItLeavesOutForANumber) {
    struct Case {
        const char* what;
        // A reader takes the whole text and builds its own LineReader, since the line limit
        // differs between formats.
        Kept (*read)(const std::string&);
        std::string text;
        // Points kept, then lines, entities or commands skipped. In the first DAT case 0.5 0.1 and
        // 0.25 0 are kept, and the lines with nan, inf and 1e31 are counted: {2, 3}. In the DXF
        // case the good line gives two points and three entities are counted, while the one with
        // abc and the one of no length are dropped without a count.
        Kept expected;
    } cases[] = {
        {"DAT", Dat, "NACA 0012\n0.5 0.1\nnan 0.1\n0.5 inf\n1e31 0.1\n0.25 0\n", {2, 3}},
        {"DAT: a value below -2 that leaves the model", Dat, "-1e31 0\n-5000 0\n0 0\n", {1, 2}},
        {"DAT: counts, text, a single number, blanks and values above 2 are rules",
         Dat,
         "NACA 0012 Lednicer\n\n3. 3.\n\n0 0\n0.5 0.1\n1 0\n\n0 0\n0.5 -0.1\n1 0\n"
         "61. 61.\n1e10 5\nnan\n0.5\n",
         {6, 0}},
        {"KOO: only from the first 100 on",
         Percent,
         "WinFoil\nnan 0\n1e31 5\n100 0\nnan 5\n50 inf\n50,1e31\n0 0\n",
         {2, 3}},
        {"Visuaero: commas and header numbers",
         Percent,
         "Visuaero\n12 3\n100,0\n50,nan\n-1e31,2\n0,0\n",
         {2, 2}},
        {"WNG",
         Wng,
         std::string(kWngHeader) + "0, 0, 0\nnan, 1, 1\n50, inf, *\n50, *, 1e31\n100, 0, 0\n" +
             "50 5\n" + kWngTrailer,
         {3, 3}},
        {"VFM",
         Project,
         "OffsetZero 1 2 3\nECRAN1 5 5\nECRAN1 nan 5\nECRAN1 5 inf\nECRAN2 1e31 0\n"
         "ECRAN2 -2147483649 0\nOffsetZero 1 2 nan\n",
         {1, 5}},
        {"VFM: fractions, text, short lines and other words are rules",
         Project,
         "ECRAN1 1.5 2\nECRAN1 x 2\nECRAN1 7\nECRAN1 nan\nFOO nan 1\nOffsetZero 1 2\n"
         "ecran1 nan 0\nECRAN1 3 3\n",
         {1, 0}},
        {"DXF: one entity each",
         Dxf,
         DxfOf(DxfLine("0", "0", "10", "5") + DxfLine("nan", "0", "1", "1") +
               DxfLine("0", "0", "1", "inf") + DxfLine("0", "0", "1e31", "1") +
               DxfLine("abc", "0", "1", "1") + DxfLine("3", "3", "3", "3")),
         {2, 3}},
        {"HPGL: a command a line",
         Hpgl,
         "IN;\nSP1;\nPU0,0;\nPDnan,5;\nPDinf,5;\nPD1e31,5;\nPD2000,1000;\n  PD9,9;\n",
         {2, 3}},
        {"HPGL: a command of several pairs counts once",
         Hpgl,
         "IN;PU0,0;PD1e31,5,2000,0,inf,3;PDnan,1;PR1,1;\n",
         {3, 2}},
        {"VRML: inside the fuselage only",
         Vrml,
         "#VRML V2.0 utf8\n1 nan 0\n# Fuselage\n1 0 0\n1 nan 0\n1 0 inf\n1 1e31 0\n"
         "1 2 2\n]\n5 nan 0\n",
         {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count goes by command in HPGL: PD1e31,5,2000,0,inf,3 has two bad pairs but adds 1,
        // and its good pair 2000,0 is still kept. In a project the OffsetZero line with nan counts
        // too, though it holds no point. In VRML the nan lines before the fuselage and after its
        // closing bracket add nothing.
        const Kept kept = c.read(c.text);
        EXPECT_EQ(kept.points, c.expected.points);
        EXPECT_EQ(kept.skipped, c.expected.skipped);
    }
}

// Entities of every kind count once, a polyline's vertices one by one; 1e30 itself is in
// range, and text where a number belongs or a number too small for a double is no count.
TEST(SkippedNumbersTest, DxfCountsEntitiesAndVertices) {
    struct Case {
        const char* what;
        std::string entities;
        // Segments, not points: the polyline has five vertices, of which the second and the fourth
        // are bad. The three left are joined by 2 segments, and the two lost ones are counted.
        std::size_t segments;
        // A spline or an arc is dropped whole for one bad value and counts 1. A dropped entity can
        // also count 0: a negative radius and 1e-400 both leave no segment and no count.
        int skipped;
    } cases[] = {
        {"an arc of no finite radius", "  0\nARC\n 10\n0\n 20\n0\n 40\ninf\n 50\n0\n 51\n90\n", 0,
         1},
        {"an arc of a negative radius is a rule",
         "  0\nARC\n 10\n0\n 20\n0\n 40\n-5\n 50\n0\n 51\n90\n", 0, 0},
        {"a circle far out", "  0\nCIRCLE\n 10\n1e31\n 20\n0\n 40\n1\n", 0, 1},
        {"polyline vertices",
         "  0\nLWPOLYLINE\n 90\n5\n 70\n0\n 10\n0\n 20\n0\n 10\nnan\n 20\n1\n 10\n10\n 20\n0\n"
         " 10\n10\n 20\n1e31\n 10\n20\n 20\n5\n",
         2, 2},
        {"a spline with a control point at infinity",
         "  0\nSPLINE\n 71\n3\n 10\n0\n 20\n0\n 10\ninf\n 20\n1\n 10\n2\n 20\n0\n", 0, 1},
        {"an ellipse of no ratio", "  0\nELLIPSE\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 40\nnan\n", 0,
         1},
        {"1e30 is in range", DxfLine("0", "0", "1e30", "1"), 1, 0},
        {"beyond the double range", DxfLine("0", "0", "1e400", "1"), 0, 1},
        {"below it", DxfLine("0", "0", "1e-400", "1"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gives only its entities, so the frame around them is the same for all and the
        // differences come from the entity alone.
        const std::string text = DxfOf(c.entities);
        LineReader lines(text, 255);
        const DxfSegments read = ParseDxfSegments(lines, 5);
        EXPECT_EQ(read.segments.size(), c.segments);
        EXPECT_EQ(read.stop.nonFiniteLines, c.skipped);
    }
}

// The 32 bits of a plotter coordinate are the limit exactly: read in single precision,
// 2^31 - 1 became 2^31 and was lost, -2^31 - 1 became -2^31 and was kept.
TEST(SkippedNumbersTest, HpglCoordinatesBeyond32BitsAreCounted) {
    struct Case {
        const char* text;
        // The PD5000,0 after a bad command shows that reading goes on: 0,0 and 5000,0 are kept and
        // one command is counted, {2, 1}. For the relative move, 2147483000 + 1000 = 2147484000
        // lies above 2147483647, so PR is counted, and the absolute move to 0,0 after it is kept.
        Kept expected;
    } cases[] = {
        {"PU0,0;\nPD2147483647,0;\n", {2, 0}},
        {"PU0,0;\nPD-2147483648,0;\n", {2, 0}},
        {"PU0,0;\nPD2147483648,0;\nPD5000,0;\n", {2, 1}},
        {"PU0,0;\nPD-2147483649,0;\nPD5000,0;\n", {2, 1}},
        {"PU0,0;\nPD0,2147483648;\nPD5000,0;\n", {2, 1}},
        {"IN;PU0,0;PD2147483647,0;PD2147483648,0;PD-2147483649,0;\n", {2, 2}},
        // A relative move past the limit is out of range as well.
        {"IN;PA2147483000,0;PR1000,0;PA0,0;\n", {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Kept kept = Hpgl(c.text);
        EXPECT_EQ(kept.points, c.expected.points);
        EXPECT_EQ(kept.skipped, c.expected.skipped);
    }
}

// A count made before the point limit stays with the stop.
TEST(SkippedNumbersTest, TheLimitKeepsTheCountMadeBeforeIt) {
    // Comes first so that it is counted before the limit is reached.
    std::string text = "nan 0\n";
    // The <= adds one pair more than kMaxPoints; exactly kMaxPoints pairs would fill the drawing
    // without going over.
    for (std::size_t k = 0; k <= kMaxPoints; ++k) text += "0.5 0.5\n";
    LineReader lines(text);
    const DatContent read = ParseDat(lines, 1000);
    // The limit and the count are held in the same stop, so reaching the one must not reset the
    // other.
    EXPECT_TRUE(read.stop.AtPointLimit());
    EXPECT_EQ(read.stop.nonFiniteLines, 1);
}

}  // namespace
}  // namespace vf
