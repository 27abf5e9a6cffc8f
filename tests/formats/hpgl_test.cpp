#include "formats/hpgl.h"

#include "app/commands/cad_files.h"
#include "app/session/frame.h"
#include "app/session/preferences.h"
#include "formats/file_fixture.h"
#include "model/view_transform.h"
#include "support/outcomes.h"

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
        {"only the first pair of a line", "PU0,0;PD300,400;\nPD2000,0;\n", {{0, 0}, {650000, 0}}},
        {"negative x is shifted, negative y keeps its sign",
         "PU-1000,-100;\nPD1000,40;\n",
         {{0, -32500}, {650000, 13000}}},
        {"values are truncated; those beyond 32 bits pass their line over",
         "PU0.9,-1.9;\nPD3e9,0;\nPDnan,1;\nPD1000.7,2;\r\n",
         {{0, -650}, {650000, 1300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HpglContent content = Parse(c.text);
        EXPECT_EQ(content.scaling, HpglScaling::kScaled);
        EXPECT_EQ(content.points, c.points);
    }
}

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
    EXPECT_EQ(wide.points, (Points{{0, 0}, {650000, 650000}}));
}

TEST(HpglParseTest, TenThousandPointsKeepTheFirst6000Scaled) {
    std::string text;
    for (int k = 0; k < 10000; ++k) text += "PD" + std::to_string(k) + ",0;\n";
    const HpglContent content = Parse(text);
    ASSERT_EQ(content.points.size(), 6000u);
    EXPECT_TRUE(content.stop.AtPointLimit());
    EXPECT_EQ(content.stop.refusedLine, 6001);
    EXPECT_EQ(content.points.back().x, 5999 * 650 / 5);  // d = 5999 / 1000 = 5
}

class HpglFileTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        SetClientSize(session, 810, 600);
        SetLanguage(session, Language::kEnglish);
        session.view.offsetX = 10;
        session.view.offsetY = 77;
    }
};

TEST_F(HpglFileTest, ReadingReplacesTheActiveDrawingWithoutCentring) {
    Write("wing.plt", "IN;\nPU0,0;\nPD1000,0;\nPD1000,500;\n");
    Load(2, {{1, 2}});
    Shown(session, ReadHpgl(session, Path("wing.plt"), 810));
    EXPECT_EQ(PointsOf(1), (Points{{0, 0}, {650000, 0}, {650000, 325000}}));
    EXPECT_EQ(PointsOf(2), (Points{{1, 2}}));
    EXPECT_EQ(session.view.offsetY, 77);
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
        Write("bad.PLT", c.text);
        Shown(session, ReadHpgl(session, Path("bad.plt"), 810));
        EXPECT_EQ(scripted::LastMessageBox().body, c.message + Path("bad.plt"));
        EXPECT_EQ(PointsOf(1), (Points{{5, 5}}));
    }
    scripted::Platform().messageBoxes.clear();
    Shown(session, ReadHpgl(session, Path("missing.plt"), 810));
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(HpglFileTest, OverTheLimitTheNoticeAndTheScaledPoints) {
    std::string text;
    for (int k = 0; k < 10000; ++k)
        text += "PD" + std::to_string(k) + "," + std::to_string(k % 7) + ";\n";
    Write("big.plt", text);
    Shown(session, ReadHpgl(session, Path("big.plt"), 810));
    EXPECT_EQ(PointsOf(1).size(), 6000u);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
}

}  // namespace
}  // namespace vf
