/*
 * Checks how HPGL plot text becomes drawing points, first on strings, then on files read into a
 * session. The parser tests pass text and a window description to ParseHpgl and compare the
 * points, the scaling result and the place where reading stopped. The plot is shifted so that its
 * smallest x is 0, then multiplied by the usable width w and divided by d, the plot's width in
 * whole thousands of units. The file tests give the session the same width and origin as the
 * parser tests, so both work with w = 650. They also check what a failed read leaves alone and
 * which message it shows.
 */
#include "formats/hpgl.h"

#include <fstream>
#include <sstream>

#include "app/commands/cad_files.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "formats/file_fixture.h"
#include "model/view_transform.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;

// w = 810 - 10 - 150 = 650 pixels.
ReadContext Window(int clientWidth = 810) {
    ReadContext context;
    context.clientWidth = clientWidth;
    context.originOffsetX = 10;
    return context;
}

HpglContent Parse(const std::string& text, const ReadContext& context = Window()) {
    LineReader lines(text);
    return ParseHpgl(lines, context);
}

// With w = 650, a plot 1000 units wide has d = 1, so x = 1000 becomes 650000. In the case with
// negative x the width is 2000 and d = 2: -1000 is shifted to 0, 1000 to 2000 and then 2000 x 650
// / 2 = 650000, while y = -100 gives -100 x 650 / 2 = -32500 without a shift.
TEST(HpglParseTest, PointLinesAreScaledToTheWidth) {
    struct Case {
        const char* what;
        std::string text;
        Points points;
    } cases[] = {
        {"pen up and pen down alike",
         "PU0,0;\nPD1000,0;\nPD1000,500;\n",
         {{0, 0}, {650000, 0}, {650000, 325000}}},
        {"any two letters; other lines add nothing",
         "IN;SP1;\nPU;\nPA0,0;\n PD5,5;\nPD 1000,200;\nPD 9 , 9;\n\nSP0;\n",
         {{0, 0}, {650000, 130000}}},
        {"only the first pair of a line of one command",
         "PA0,0,300,400;\nPD2000,0;  \n",
         {{0, 0}, {650000, 0}}},
        {"negative x is shifted, negative y keeps its sign",
         "PU-1000,-100;\nPD1000,40;\n",
         {{0, -32500}, {650000, 13000}}},
        {"values are truncated; those beyond 32 bits pass their line over",
         "PU0.9,-1.9;\nPD3e9,0;\nPDnan,1;\nPD1000.7,2;\r\n",
         {{0, -650}, {650000, 1300}}},
    };
    for (const Case& c : cases) {
        // Adds the name of the case to every failure reported in this pass.
        SCOPED_TRACE(c.what);
        const HpglContent content = Parse(c.text);
        EXPECT_EQ(content.scaling, HpglScaling::kScaled);
        EXPECT_EQ(content.points, c.points);
    }
}

// Lines of several commands, as plotter exports that write a whole plot on one line give
// them: each of their pen moves is a point. Every plot here is 1000 units wide (x 650).
TEST(HpglParseTest, LinesOfSeveralCommandsGiveEveryPenMove) {
    // Places the text around the 127 character limit of one read. "PU0,0;PD" and the padding make
    // 120 characters; five more blanks put the cut after the "10" of 1000, while two blanks and
    // "500,0" end at exactly 127. In the relative case, PR10,20 after 100,100 gives 110,120, and
    // the PD1000,0 that follows still adds to the last point until PA.
    const std::string padding(112, ' ');
    struct Case {
        const char* what;
        std::string text;
        Points points;  // in plotter units
    } cases[] = {
        {"one pair a command", "PU0,0;PD1000,0;\n", {{0, 0}, {1000, 0}}},
        {"every pair of PU, PD and PA; blanks or commas between numbers; other commands none",
         "IN;SP1;PA0,0,10,20;VS10,20;PD1000,0,500,100;PU 200 300;PU;SP0;",
         {{0, 0}, {10, 20}, {1000, 0}, {500, 100}, {200, 300}}},
        {"PR moves from the last point, and PU and PD after it, until PA",
         "PU100,100;PR10,20,-110,-120;PD1000,0;PA;PD0,5;",
         {{100, 100}, {110, 120}, {0, 0}, {1000, 0}, {0, 5}}},
        {"lower case; pairs beyond 32 bits passed over; a sign separates numbers",
         "pu0,0;pd1000,0;PD3e9,0,5,5;PDnan,1,7,7;PD1-2;PD3,4,9;",
         {{0, 0}, {1000, 0}, {5, 5}, {7, 7}, {1, -2}, {3, 4}}},
        {"a command goes on past its line end, to its semicolon",
         "IN;PD0,0,\n1000,\n\n0;\nPD500,5;\n",
         {{0, 0}, {1000, 0}, {500, 5}}},
        {"a line starting with a letter ends a command without its semicolon",
         "IN;PU0,0\nPD1000,0;\n",
         {{0, 0}, {1000, 0}}},
        {"a number cut by the 127 characters of a read is read whole",
         "PU0,0;PD" + padding + "     1000,0;",
         {{0, 0}, {1000, 0}}},
        {"a line of exactly 127 characters ends there, between two numbers",
         "PU0,0;PD" + padding + "  500,0\n7,7;\nPD1000,7;\n",
         {{0, 0}, {500, 0}, {7, 7}, {1000, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HpglContent content = Parse(c.text);
        EXPECT_EQ(content.scaling, HpglScaling::kScaled);
        Points scaled;
        // These plots run from x = 0 to 1000, so there is no shift and d = 1, which leaves the
        // plain factor of 650.
        for (const ModelPoint& p : c.points) scaled.push_back({p.x * 650, p.y * 650});
        EXPECT_EQ(content.points, scaled);
    }
}

// A width of 999 is too narrow because 999 / 1000 is 0 in whole numbers and cannot divide. The
// window of 100 pixels leaves w = 100 - 10 - 150 = -60, so there is no room to scale into.
TEST(HpglParseTest, PlotsThatCannotBeScaledGiveNoPoint) {
    struct Case {
        const char* what;
        std::string text;
        ReadContext context;
        HpglScaling scaling;
    } cases[] = {
        {"no point line", "IN;\nSP1;\n", Window(), HpglScaling::kNoPoints},
        {"under 1000 units wide", "PU0,0;\nPD999,5000;\n", Window(), HpglScaling::kTooNarrow},
        {"every x the same", "PU7,0;\nPD7,5000;\n", Window(), HpglScaling::kTooNarrow},
        // 2e9 x 650 / 1 is far beyond 32 bits.
        {"a scaled y beyond 32 bits", "PU0,2000000000;\nPD1000,0;\n", Window(),
         HpglScaling::kOutOfRange},
        {"no width right of the origin", "PU0,0;\nPD1000,0;\n", Window(100),
         HpglScaling::kOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HpglContent content = Parse(c.text, c.context);
        EXPECT_EQ(content.scaling, c.scaling);
        EXPECT_TRUE(content.points.empty());
    }
    // Products beyond 32 bits that end within it are computed exactly: 4e6 x 650 / 4000.
    const HpglContent wide = Parse("PU0,0;\nPD4000000,4000000;\n");
    // 4000000 x 650 is 2.6e9, more than a signed 32 bit number holds, yet the result of 650000
    // fits.
    EXPECT_EQ(wide.points, (Points{{0, 0}, {650000, 650000}}));
}

TEST(HpglParseTest, TenThousandPointsKeepTheFirst6000Scaled) {
    std::string text;
    // The x of each point is its own index, so the last one kept shows where reading stopped.
    for (int k = 0; k < 10000; ++k) text += "PD" + std::to_string(k) + ",0;\n";
    const HpglContent content = Parse(text);
    ASSERT_EQ(content.points.size(), 6000u);
    EXPECT_TRUE(content.stop.AtPointLimit());
    EXPECT_EQ(content.stop.refusedLine, 6001);
    // The width comes from the points kept, 0 to 5999, not from the 10000 in the text. As d is cut
    // down to 5, the last x is 779870, more than the 650000 of a plot exactly 1000 units wide.
    EXPECT_EQ(content.points.back().x, 5999 * 650 / 5);  // d = 5999 / 1000 = 5

    // On one line, the refused pair's line is the read of 127 characters that ends it.
    std::string oneLine = "PU0,0;PD1000,0";
    // Two points stand in the text already, so these 5999 pairs make 6001, one more than the
    // limit.
    for (int k = 0; k < 5999; ++k) oneLine += ",500,5";
    oneLine += ";";
    const HpglContent plot = Parse(oneLine);
    ASSERT_EQ(plot.points.size(), 6000u);
    EXPECT_TRUE(plot.stop.AtPointLimit());
    // The text has 14 + 5999 x 6 + 1 = 36009 characters and the refused pair ends it, so this is
    // the length divided by 127 and rounded up: read 284.
    EXPECT_EQ(plot.stop.refusedLine, static_cast<int>(oneLine.size() - 1) / 127 + 1);
}

class HpglFileTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        SetClientSize(session, 810, 600);
        SetLanguage(session, Language::kEnglish);
        // Together with the client width of 810 this gives the w = 650 of Window().
        session.view.offsetX = 10;
        // An offset that centring would replace, so finding 77 afterwards shows that the view was
        // left alone.
        session.view.offsetY = 77;
    }
};

TEST_F(HpglFileTest, ReadingReplacesTheActiveDrawingWithoutCentring) {
    Write("wing.plt", "IN;\nPU0,0;\nPD1000,0;\nPD1000,500;\n");
    // Fills the drawing that is not active, to show that the read does not touch it.
    Load(2, {{1, 2}});
    ShowOutcome(session, ReadHpgl(session, Path("wing.plt"), 810));
    EXPECT_EQ(PointsOf(1), (Points{{0, 0}, {650000, 0}, {650000, 325000}}));
    EXPECT_EQ(PointsOf(2), (Points{{1, 2}}));
    EXPECT_EQ(session.view.offsetY, 77);
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

// Inkscape writes its plot on one line: read without a word, as its copy of a line a command.
TEST_F(HpglFileTest, AnInkscapePlotReadsAsItsCopyOfOneCommandALine) {
    const std::string peers = std::string(VOLIFORM_SOURCE_DIR) + "/tests/fixtures/peers/cad/";
    for (const char* name : {"inkscape_rib_lines.plt", "inkscape_rib.plt"}) {
        std::ifstream in(peers + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Write(name, text.str());
    }
    ShowOutcome(session, ReadHpgl(session, Path("inkscape_rib_lines.plt"), 810));
    const Points lines = PointsOf(1);
    // Also keeps the comparison below from passing on two empty drawings.
    ASSERT_EQ(lines.size(), 106u);
    // Other points are put in first, so a second read that did nothing could not pass for an equal
    // one.
    Load(1, {{5, 5}});
    ShowOutcome(session, ReadHpgl(session, Path("inkscape_rib.plt"), 810));
    EXPECT_EQ(PointsOf(1), lines);
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(HpglFileTest, APlotThatCannotBeScaledSaysSoAndChangesNothing) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"PU0,0;\nPD999,0;\n", "HPGL plot too narrow (under 1000 units), not read: "},
        {"PU0,2000000000;\nPD1000,0;\n", "HPGL plot cannot be scaled to this window, not read: "},
        {"IN;\n", "No drawing found in "},
    };
    Load(1, {{5, 5}});
    for (const Case& c : cases) {
        // Written with a capital extension and asked for in small letters: the file has to be
        // found all the same, and the message gives the path as asked.
        Write("bad.PLT", c.text);
        ShowOutcome(session, ReadHpgl(session, Path("bad.plt"), 810));
        EXPECT_EQ(scripted::LastMessageBox().body, c.message + Path("bad.plt"));
        EXPECT_EQ(PointsOf(1), (Points{{5, 5}}));
    }
    // A file that is not there is passed over in silence, which only an emptied list can show.
    scripted::Platform().messageBoxes.clear();
    ShowOutcome(session, ReadHpgl(session, Path("missing.plt"), 810));
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(HpglFileTest, OverTheLimitTheNoticeAndTheScaledPoints) {
    std::string text;
    for (int k = 0; k < 10000; ++k)
        text += "PD" + std::to_string(k) + "," + std::to_string(k % 7) + ";\n";
    Write("big.plt", text);
    ShowOutcome(session, ReadHpgl(session, Path("big.plt"), 810));
    EXPECT_EQ(PointsOf(1).size(), 6000u);
    // The notice has these words although SetUp chose English.
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
}

}  // namespace
}  // namespace vf
