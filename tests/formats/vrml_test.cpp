// The VRML line scan: part markers, point lines, couples and their limits.
#include "formats/vrml.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "formats/file_fixture.h"
#include "support/vrml_models.h"

namespace vf {
namespace {

// Runs the scan on text held in memory. The reader gets the line limit kVrmlLineLimit, so an
// overlong line reaches the scan in pieces, which the 10 MB line below relies on.
VrmlScan Scan(const std::string& text) {
    LineReader lines(text, kVrmlLineLimit);
    return ScanVrml(lines);
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string rather than an error, so the caller has to check for that.
std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(VOLIFORM_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(VrmlScanTest, PointLinesBeginWithThreeNumbers) {
    struct Case {
        const char* line;
        PointLine kind;
        float x, y, z;
        bool several;
    };
    const Case cases[] = {
        {"1 2 3", PointLine::kPoint, 1, 2, 3, false},
        {"  1.5\t-2 3e1,", PointLine::kPoint, 1.5f, -2, 30, false},  // trailing comma
        {"+1 .5 -0", PointLine::kPoint, 1, 0.5f, 0, false},
        {"1-2 3", PointLine::kPoint, 1, -2, 3, false},  // as the C scan splits it
        {"0x10 2 3", PointLine::kPoint, 16, 2, 3, false},
        {"1 2 3 # comment", PointLine::kPoint, 1, 2, 3, false},
        {"0 1 2, 3 4 5, 6 7 8,", PointLine::kPoint, 0, 1, 2, true},
        {"0 1 2 3 4 5", PointLine::kPoint, 0, 1, 2, true},
        {"point [ 1 2 3", PointLine::kNone, 0, 0, 0, false},
        {"[ 1 2 3", PointLine::kNone, 0, 0, 0, false},
        {"1 2", PointLine::kNone, 0, 0, 0, false},
        {"1,2,3", PointLine::kNone, 0, 0, 0, false},
        {"", PointLine::kNone, 0, 0, 0, false},
        {"1e39 0 0", PointLine::kNotFinite, 0, 0, 0, false},
        {"0 -1e39 0", PointLine::kNotFinite, 0, 0, 0, false},
        {"nan 1 2", PointLine::kNotFinite, 0, 0, 0, false},
        {"1 2 inf", PointLine::kNotFinite, 0, 0, 0, false},
        {"0 1 infinitrye", PointLine::kNone, 0, 0, 0, false},  // no number, to the C scan
    };
    // Values are compared exactly: each listed coordinate is representable in a float, and -0
    // compares equal to 0.
    for (const Case& c : cases) {
        float x = 0, y = 0, z = 0;
        bool several = false;
        EXPECT_EQ(ScanPointLine(c.line, x, y, z, &several), c.kind) << c.line;
        // The coordinates and the several flag are compared for accepted points alone; in the
        // other rows the zeros are not checked.
        if (c.kind != PointLine::kPoint) continue;
        EXPECT_EQ(x, c.x) << c.line;
        EXPECT_EQ(y, c.y) << c.line;
        EXPECT_EQ(z, c.z) << c.line;
        EXPECT_EQ(several, c.several) << c.line;
    }
}

TEST(VrmlScanTest, PartMarkersSkipSpacesButNotTabs) {
    struct Case {
        const char* marker;
        bool fuselage;
    };
    // The accepted form is any number of spaces, '#', one space or tab, then "Fuselage" with this
    // capital; text may follow. A second space after '#' already makes it no marker.
    const Case cases[] = {
        {"# Fuselage", true},         {"    # Fuselage", true}, {"#\tFuselage", true},
        {"# Fuselage arriere", true}, {"\t# Fuselage", false},  {"#Fuselage", false},
        {"#  Fuselage", false},       {"# fuselage", false},    {"# Aile Gauche", false},
        {"Fuselage", false},
    };
    for (const Case& c : cases) {
        // Each marker stands before the same list of three points with x = 1. An accepted marker
        // therefore gives one couple and no other points, a refused one no couple and three other
        // points.
        const VrmlScan scan = Scan(std::string("#VRML V2.0 utf8\n") + c.marker +
                                   "\npoint [\n1 0 0,\n1 1 0,\n1 1 1,\n]\n");
        EXPECT_EQ(scan.fuselageFound, c.fuselage) << c.marker;
        EXPECT_EQ(scan.couples.size(), c.fuselage ? 1u : 0u) << c.marker;
        EXPECT_EQ(scan.otherPoints, c.fuselage ? 0 : 3) << c.marker;
    }
    // A bracket after spaces ends the part; after a tab it does not.
    const VrmlScan spaces = Scan("# Fuselage\n1 0 0\n   ]\n2 0 0\n");
    // "2 0 0" comes after the end of the part, so it counts as a point outside and adds no couple.
    EXPECT_EQ(spaces.couples.size(), 1u);
    EXPECT_EQ(spaces.otherPoints, 1);
    const VrmlScan tab = Scan("# Fuselage\n1 0 0\n\t]\n2 0 0\n");
    // Here the part goes on past the bracket, and "2 0 0" opens a second couple because its x
    // differs from 1.
    EXPECT_EQ(tab.couples.size(), 2u);
}

TEST(VrmlScanTest, CouplesAreRunsOfOneFirstCoordinate) {
    vrml_models::Fuselage twelve;
    twelve.couples = 12;
    twelve.points = 5;
    const VrmlScan scan = Scan(vrml_models::Text(twelve));
    ASSERT_EQ(scan.couples.size(), 12u);
    EXPECT_EQ(scan.couplesInFile, 12);
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(scan.couples[c].x, 10.0f * c);
        EXPECT_EQ(scan.couples[c].outline.size(), 6u) << "five points and the closing copy";
        EXPECT_EQ(scan.couples[c].line, 5 + 5 * c);
    }
    // The extent covers every couple: the largest ellipse is the last one.
    EXPECT_FLOAT_EQ(scan.extent.maxY, 1.11f);
    // With five points the highest one lies at 72 degrees, not at the top of the ellipse, so the
    // extent reaches 0.91 * 0.951 = 0.865 and not 0.91.
    EXPECT_NEAR(scan.extent.maxZ, 0.91 * std::sin(6.283185307179586 / 5), 1e-6);

    // The same x again after another one starts another couple; a line that is not a point
    // line does not end one.
    const VrmlScan back = Scan(
        "# Fuselage\npoint [\n1 0 0\n1 1 0\n# note\n1 1 1\n2 5 5\n1 0 0.0015\n1 0.0025 "
        "-0.0019\n]\n");
    // The x values run 1, 1, (note), 1, 2, 1, 1, which makes three runs. Couples are not merged by
    // x across the file: the third has the same x as the first and stays apart.
    ASSERT_EQ(back.couples.size(), 3u);
    EXPECT_EQ(back.couples[0].outline, (std::vector<VrmlPair>{{0, 0}, {1, 0}, {1, 1}, {0, 0}}));
    // A couple of a single point gets its closing copy too, so an outline has at least two pairs.
    EXPECT_EQ(back.couples[1].outline, (std::vector<VrmlPair>{{5, 5}, {5, 5}}));
    // Values below 0.002 in magnitude become 0; the extent keeps them as read.
    EXPECT_EQ(back.couples[2].outline, (std::vector<VrmlPair>{{0, 0}, {0.0025f, 0}, {0, 0}}));
    EXPECT_FLOAT_EQ(back.extent.minZ, -0.0019f);

    // A bracket ends the couple; the same x met again after a new marker starts none.
    const VrmlScan reopened = Scan("# Fuselage\n1 0 0\n1 1 0\n]\n# Fuselage\n1 2 2\n1 3 3\n]\n");
    // The couple keeps its two points and the closing copy. The points after the second marker do
    // not join it, yet they count in fuselagePoints and widen the extent to y = 3.
    ASSERT_EQ(reopened.couples.size(), 1u);
    EXPECT_EQ(reopened.couples[0].outline.size(), 3u);
    EXPECT_EQ(reopened.fuselagePoints, 4);
    EXPECT_FLOAT_EQ(reopened.extent.maxY, 3);
}

TEST(VrmlScanTest, FortyPointsGiveFortyOneWithTheFirstRepeated) {
    // The model's defaults are one couple of forty points, well under the point limit.
    const VrmlScan scan = Scan(vrml_models::Text({}));
    ASSERT_EQ(scan.couples.size(), 1u);
    const std::vector<VrmlPair>& outline = scan.couples[0].outline;
    ASSERT_EQ(outline.size(), 41u);
    EXPECT_EQ(outline.front(), outline.back());
    EXPECT_EQ(outline.front(), (VrmlPair{1, 0}));
    EXPECT_FALSE(scan.stop.AtPointLimit());
}

TEST(VrmlScanTest, LimitsOfThreeHundredCouplesAndSixThousandPoints) {
    vrml_models::Fuselage many;
    many.couples = 400;
    many.points = 4;
    many.listPerCouple = true;
    const VrmlScan scan = Scan(vrml_models::Text(many));
    EXPECT_EQ(scan.couples.size(), 300u);
    // Couples past the limit are still counted, so the caller can tell 300 kept from 400 found.
    // The last one kept has index 299, hence x = 10 * 299 = 2990.
    EXPECT_EQ(scan.couplesInFile, 400);
    EXPECT_EQ(scan.couples.back().x, 2990.0f);
    EXPECT_FLOAT_EQ(scan.extent.maxY, 1 + 0.01f * 399) << "every point counts in the extent";

    // The values lie on both sides of the limit. 5999 points and the closing copy fill 6000
    // places, so a couple of exactly 6000 points already loses its last one.
    for (int points : {5999, 6000, 7000, 10000}) {
        vrml_models::Fuselage big;
        big.points = points;
        const VrmlScan one = Scan(vrml_models::Text(big));
        ASSERT_EQ(one.couples.size(), 1u);
        const std::vector<VrmlPair>& outline = one.couples[0].outline;
        EXPECT_EQ(outline.size(), std::min(points, 5999) + 1u) << points;
        EXPECT_EQ(outline.front(), outline.back());
        EXPECT_EQ(one.stop.AtPointLimit(), points > 5999) << points;
        if (points > 5999) {
            EXPECT_EQ(one.stop.refusedLine, 5 + 5999);
        }
    }
}

TEST(VrmlScanTest, HostileInputsScanWithoutHarm) {
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string binary(200000, '\0');
    // The two scans of these bytes have no expected result; they only have to return.
    for (char& c : binary) c = static_cast<char>(random());
    (void)Scan(binary);
    (void)Scan("# Fuselage\n" + binary);

    // One line of 10 MB is read 255 characters at a time; the pieces that begin with three
    // numbers are point lines, and their first numbers alternate: as many couples as listed.
    std::string longLine = "# Fuselage\n";
    while (longLine.size() < 10'000'000) longLine += "1 2 3 ";
    // One repeat is 6 characters and 255 = 42 * 6 + 3, so each piece starts three characters
    // further into the repeat than the one before. The pieces begin with 1, then 3, then 1 again,
    // and each opens a new couple until 300 are kept.
    const VrmlScan pieces = Scan(longLine);
    EXPECT_TRUE(pieces.fuselageFound);
    EXPECT_EQ(pieces.couples.size(), 300u);

    const VrmlScan huge = Scan("# Fuselage\n1 0 0\n1 1e39 0\n1 nan 0\n1 2 2\n1 -inf 0\n]\n");
    ASSERT_EQ(huge.couples.size(), 1u);
    // A refused line neither ends the couple nor leaves a pair in it: the points before and after
    // "1 1e39 0" and "1 nan 0" stay in one outline.
    EXPECT_EQ(huge.couples[0].outline, (std::vector<VrmlPair>{{0, 0}, {2, 2}, {0, 0}}));
    EXPECT_EQ(huge.refusedNumbers, 3);
    EXPECT_EQ(huge.extent.maxY, 2);
}

TEST(VrmlScanTest, AModelWrittenByMeshLabHasNoFuselageMarker) {
    const std::string text = ReadSourceFile("tests/fixtures/peers/meshlab_body.wrl");
    ASSERT_FALSE(text.empty());
    // The header is read through a reader of its own, because Next moves a reader on; Scan starts
    // again from the first line.
    LineReader first(text, kVrmlLineLimit);
    std::string header;
    ASSERT_TRUE(first.Next(header));
    EXPECT_TRUE(IsVrml2Header(header));
    const VrmlScan scan = Scan(text);
    EXPECT_FALSE(scan.fuselageFound);
    // A line counts once however many points it holds, so 48 points give 12 here.
    EXPECT_EQ(scan.otherPoints, 12) << "48 points, four a line";
    EXPECT_EQ(scan.otherSeveralPointLines, 12);

    // Named as a fuselage, its lines give the first point of each: two per station.
    std::string marked = text;
    // The ten spaces are part of the search text. If the fixture no longer held it, find would
    // return npos and insert would throw std::out_of_range, which fails the test.
    marked.insert(marked.find("          point"), "# Fuselage\n");
    const VrmlScan named = Scan(marked);
    // Twelve lines, two for each x, make six couples; each outline has two points and the closing
    // copy.
    ASSERT_EQ(named.couples.size(), 6u);
    EXPECT_EQ(named.severalPointLines, 12);
    EXPECT_EQ(named.couples[1].x, 20.0f);
    EXPECT_EQ(named.couples[1].outline.size(), 3u);
}

TEST(VrmlScanTest, TheHeaderOfVrmlTwo) {
    // A UTF-8 byte-order mark before the header and text after it are accepted, a leading space is
    // not.
    EXPECT_TRUE(IsVrml2Header("#VRML V2.0 utf8"));
    EXPECT_TRUE(IsVrml2Header("\xEF\xBB\xBF#VRML V2.0 utf8"));
    EXPECT_TRUE(IsVrml2Header("#VRML V2.0 utf8 exported"));
    EXPECT_FALSE(IsVrml2Header("#VRML V1.0 ascii"));
    EXPECT_FALSE(IsVrml2Header(" #VRML V2.0 utf8"));
    EXPECT_FALSE(IsVrml2Header(""));
}

class VrmlFileTest : public FileTest {};

TEST_F(VrmlFileTest, TheFileShellReadsCrLfAsLf) {
    vrml_models::Fuselage crlf;
    crlf.couples = 3;
    crlf.lineEnd = "\r\n";
    Write("model.wrl", vrml_models::Text(crlf));
    const FileRead<VrmlScan> read = ScanVrmlFile(Path("model.wrl"));
    ASSERT_TRUE(read.Opened());
    // Only the line ends change between the two models, so a difference in the outlines can come
    // only from the file route or its CR characters.
    crlf.lineEnd = "\n";
    const VrmlScan lf = Scan(vrml_models::Text(crlf));
    ASSERT_EQ(read.content.couples.size(), 3u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(read.content.couples[c].outline, lf.couples[c].outline);
    }
    EXPECT_FALSE(ScanVrmlFile(Path("missing.wrl")).Opened());
    EXPECT_FALSE(ReadVrmlFirstLine(folder_).Opened()) << "a folder is no file";
}

}  // namespace
}  // namespace vf
