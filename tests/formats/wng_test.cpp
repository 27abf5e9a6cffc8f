/*
 * Checks the WNG format in both directions: FormatWng turns an outline into a table of stations,
 * and ParseWng turns such a table back into points. A station is an x in percent with a y for the
 * upper surface, the lower one or both, and a star for a missing y. The first tests call the
 * formatter, the sorts and the parser directly with the scale kQ. The WngFileTest ones go through
 * ReadWng and WriteWng with a session set up for the same scale, and look at the drawings, files
 * and messages that result.
 */
#include "formats/wng.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/commands/cad_files.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "base/numeric.h"
#include "formats/file_fixture.h"
#include "model/view_transform.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;

// s = 1009 - 10 + 1 = 1000 pixels: one percent is 10000 model units.
constexpr double kQ = 10000;

// The name stands twice in the header and must be the one Format passes. On reading, neither these
// lines nor the lone 100 of the trailer may give a station.
const char kHeader[] =
    "Content-Type: application/octet-stream;\n    name=\"WING.WNG\"\n"
    "content-disposition: attachment;\n    filename=\"WING.WNG\"\n"
    "content-transfer-encoding: 7bit\n\n";
const char kTrailer[] = "100\n\n\n------=_NextPart_000_0087_01BF92A8.F1D51D60\n";

std::string Format(const Points& points) {
    return FormatWng(points.data(), static_cast<int>(points.size()), kQ, "WING.WNG");
}

TEST(WngFormatTest, StationsAreSortedMergedByPairsAndWrapped) {
    // A point reached by moving left goes to the upper surface, one reached by moving right to the
    // lower; the first point counts as upper. In the first case x = 500000 / 10000 = 50.00 is met
    // once on each surface, which gives the row 50.00, 5.00, -3.00. The number on top counts the
    // points and not the rows: five points, three rows.
    struct Case {
        const char* what;
        Points points;
        std::string body;
    } cases[] = {
        {"a closed outline from the trailing edge round to it",
         {{1000000, 0}, {500000, 50000}, {0, 0}, {500000, -30000}, {1000000, 0}},
         "5\n   0.00,    0.00, *\n  50.00,    5.00,   -3.00\n 100.00,    0.00,    0.00\n"},
        {"left to right only: lower surface but for the first point",
         {{0, 0}, {10000, 100}, {20000, 200}},
         "3\n   0.00,    0.00, *\n   1.00, *,    0.01\n   2.00, *,    0.02\n"},
        {"of three equal x the first two are merged, the third stands alone",
         {{20000, 0}, {10000, 5000}, {0, 0}, {10000, 7000}, {10000, -2000}},
         "5\n   0.00,    0.00, *\n   1.00,    0.50,    0.70\n   1.00, *,   -0.20\n"
         "   2.00,    0.00, *\n"},
        // Mended: a point of equal x went to the lower surface, so the upper y of a curve
        // that repeats x crossed over to the lower one.
        {"a point straight above or below the one before stays on its surface",
         {{20000, 0}, {10000, 5000}, {10000, 6000}, {0, 0}, {0, -100}, {10000, -3000}},
         "6\n   0.00,   -0.01, *\n   1.00,    0.50, *\n   1.00, *,   -0.30\n   2.00,    0.00, *\n"},
        // Mended: 9999 stood for a missing value, so a point at y = 9999 lost its y.
        {"a y of 9999 model units is a value", {{10000, 9999}}, "1\n   1.00,    1.00, *\n"},
        {"an empty drawing", {}, "0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Format(c.points), kHeader + c.body + kTrailer);
    }
}

TEST(WngFormatTest, TheFastSortGivesTheTablesOrder) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // The first five rounds take the sizes 0 to 4, where a sort's edge cases lie; later ones
        // go up to 399.
        const int n = round < 5 ? round : static_cast<int>(random() % 400);
        // With at most 20 different x, ties are frequent. They are the hard part: the two sorts
        // must also agree on the order of stations with equal x.
        const int spread = 1 + static_cast<int>(random() % 20);  // many equal x
        Points points;
        for (int k = 0; k < n; ++k) {
            points.push_back({static_cast<std::int32_t>(random() % spread) * 1000,
                              static_cast<std::int32_t>(random() % 100000) - 50000});
        }
        std::vector<WngStation> slow = StationsOf(points.data(), n);
        std::vector<WngStation> fast = slow;
        SortStations(slow);
        SortStationsFast(fast);
        ASSERT_EQ(slow.size(), fast.size());
        for (std::size_t k = 0; k < slow.size(); ++k) {
            ASSERT_EQ(slow[k].x, fast[k].x) << round << " " << k;
            ASSERT_EQ(slow[k].upper, fast[k].upper) << round << " " << k;
            ASSERT_EQ(slow[k].lower, fast[k].lower) << round << " " << k;
        }
    }
}

WngContent Parse(const std::string& text) {
    LineReader lines(text);
    return ParseWng(lines, kQ);
}

TEST(WngParseTest, UpperSurfaceThenTheLowerOneBack) {
    // Percent times kQ gives model units: 50, 5 becomes (500000, 50000). The outline follows the
    // upper surface and comes back along the lower one without its last value, here the one at x =
    // 100, so three stations give 3 + 2 = 5 points. In pairs the same outline is held as
    // fractions, 50 percent being 0.5.
    const WngContent content =
        Parse(std::string(kHeader) + "3\n0,0,0\n50,5,-3\n100,0,0\n" + kTrailer);
    EXPECT_EQ(content.points,
              (Points{{0, 0}, {500000, 50000}, {1000000, 0}, {500000, -30000}, {0, 0}}));
    ASSERT_EQ(content.pairs.size(), 5u);
    EXPECT_FLOAT_EQ(content.pairs[1].x, 0.5f);
    EXPECT_FLOAT_EQ(content.pairs[3].y, -0.03f);

    // The first two cases follow from the lower surface losing its last pair: when it has one
    // pair, nothing of it remains.
    struct Case {
        const char* what;
        std::string text;
        Points points;
    } cases[] = {
        {"an upper and a lower pair alone", "50, 5, *\n60, *, -3\n", {{500000, 50000}}},
        {"a lower list of one pair gives nothing", "50, *, -3\n", {}},
        {"two numbers and nothing after them are no station", "50 5\n", {}},
        {"tabs, CR LF and negative x",
         "-10\t1\t-1\r\n20 2 -2\r\n",
         {{-100000, 10000}, {200000, 20000}, {-100000, -10000}}},
        {"values leaving the model pass their station over",
         "1e38 1 1\nnan 1 *\n5 5 5\n",
         {{50000, 50000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Parse(c.text).points, c.points);
    }
}

TEST(WngParseTest, AWrittenTableReadsBackWithinItsRounding) {
    Points outline;
    for (int k = 0; k <= 60; ++k) {  // a cambered profile from the trailing edge round
        const double t = k / 60.0 * 2 * kPi;
        outline.push_back({static_cast<std::int32_t>(std::lround(500000 * (1 + std::cos(t)))),
                           static_cast<std::int32_t>(std::lround(60000 * std::sin(t) + 3111))});
    }
    const WngContent back = Parse(Format(outline));
    // front() and the dereferenced maximum below need at least one point.
    ASSERT_FALSE(back.points.empty());
    for (const ModelPoint& p : back.points) {
        double nearest = 1e18;
        for (const ModelPoint& o : outline)
            nearest = std::min(nearest, std::hypot(p.x - o.x, p.y - o.y));
        // The table keeps two decimals of a percent, so x and y are each off by at most 0.005 *
        // 10000 = 50 units, about 71 along the diagonal. One unit more allows for the step to
        // whole model units.
        EXPECT_LE(nearest, 0.005 * kQ * std::sqrt(2.0) + 1) << p.x << " " << p.y;
    }
    // In station order: the upper surface from the smallest x to the largest, then back.
    const auto last = std::max_element(back.points.begin(), back.points.end(),
                                       [](auto a, auto b) { return a.x < b.x; });
    // At k = 30 the cosine is -1, which gives x = 0, and at k = 0 it gives 1000000. Both are exact
    // in two decimals, so they come back unchanged.
    EXPECT_EQ(back.points.front().x, 0);
    EXPECT_EQ(last->x, 1000000);
    EXPECT_TRUE(
        std::is_sorted(back.points.begin(), last + 1, [](auto a, auto b) { return a.x < b.x; }));
    EXPECT_TRUE(std::is_sorted(last, back.points.end(), [](auto a, auto b) { return a.x > b.x; }));
}

TEST(WngParseTest, Over6000PointsKeepsTheUpperSurfaceAlone) {
    std::string text;
    // Both surfaces of 7000 stations would make 14000 points. At two points a station, 3000
    // stations fill the limit of 6000, and their upper points alone are kept, with y = 1 * 10000.
    for (int k = 0; k < 7000; ++k) text += std::to_string(k * 0.01) + ", 1, -1\n";
    const WngContent content = Parse(text);
    EXPECT_TRUE(content.stop.AtPointLimit());
    EXPECT_EQ(content.points.size(), 3000u);
    EXPECT_TRUE(content.pairs.empty());
    for (const ModelPoint& p : content.points) EXPECT_EQ(p.y, 10000);
}

class WngFileTest : public FileTest {
  protected:
    // A width of 1009 and an offset of 10 give the 1000 pixels behind kQ. The 77 is neither 0 nor
    // half the height, so a test can see whether centring has moved it.
    void SetUp() override {
        FileTest::SetUp();
        SetClientSize(session, 1009, 600);
        SetLanguage(session, Language::kEnglish);
        session.view.offsetX = 10;
        session.view.offsetY = 77;
    }
};

TEST_F(WngFileTest, ReadingWritesTheDatCopyAndCentres) {
    Write("WING.WNG", std::string(kHeader) + "3\n0,0,0\n50,5,-3\n100,0,0\n" + kTrailer);
    Write("WING.DAT", "an older copy\n");
    Load(2, {{1, 2}});
    // The path ends in .wng while the file on disk ends in .WNG, so the read also depends on the
    // lookup that ignores the extension's case.
    ShowOutcome(session, ReadWng(session, Path("WING.wng"), 1009));
    EXPECT_EQ(
        Read("WING.DAT"),
        "0.00000 0.00000\n0.50000 0.05000\n1.00000 0.00000\n0.50000 -0.03000\n0.00000 0.00000\n");
    // Centred: the middle of y (from -30000 to 50000) on the origin's line.
    EXPECT_EQ(
        PointsOf(1),
        (Points{{0, -10000}, {500000, 40000}, {1000000, -10000}, {500000, -40000}, {0, -10000}}));
    // Half the client height of 600. The drawing moved down by (50000 - 30000) / 2 = 10000, while
    // the DAT copy above keeps the y values of the table.
    EXPECT_EQ(session.view.offsetY, 300);
    EXPECT_EQ(PointsOf(2), (Points{{1, 2}}));
}

TEST_F(WngFileTest, BadTablesChangeWhatThePartSays) {
    Load(1, {{5, 5}});
    // A missing file is passed over without a message box, unlike a file that opens but holds no
    // station.
    ShowOutcome(session, ReadWng(session, Path("missing.wng"), 1009));
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());

    Write("text.WNG", "no station here\n100\n");
    ShowOutcome(session, ReadWng(session, Path("text.WNG"), 1009));
    EXPECT_EQ(scripted::LastMessageBox().body, "No profile found in " + Path("text.WNG"));
    EXPECT_EQ(PointsOf(1), (Points{{5, 5}}));
    EXPECT_FALSE(Exists("text.DAT"));

    std::string big;
    for (int k = 0; k < 7000; ++k) big += std::to_string(k) + ", 1, -1\n";
    Write("big.WNG", big);
    ShowOutcome(session, ReadWng(session, Path("big.WNG"), 1009));
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
    // At the point limit the drawing is still replaced by the upper points read so far, but no DAT
    // copy is made of the cut profile.
    EXPECT_EQ(PointsOf(1).size(), 3000u);
    EXPECT_FALSE(Exists("big.DAT"));
}

TEST_F(WngFileTest, WritingNamesTheFileAndReportsFailures) {
    Load(1, {{1000000, 0}, {0, 0}, {1000000, 0}});
    EXPECT_TRUE(
        ShowOutcome(session, WriteWng(session, Path("root.wng"), 1009, WindowAsk(session))));
    EXPECT_EQ(Names(), std::vector<std::string>{"root.WNG"});
    // The first 60 characters are the first two header lines, 40 and 20 long. They must carry the
    // name as written to disk, with .WNG, not the one asked for.
    EXPECT_EQ(Read("root.WNG").substr(0, 60),
              "Content-Type: application/octet-stream;\n    name=\"root.WNG\"\n");
    // A folder that has the target's name makes the creation fail.
    MakeFolder("blocked.WNG");
    EXPECT_FALSE(
        ShowOutcome(session, WriteWng(session, Path("blocked.wng"), 1009, WindowAsk(session))));
    EXPECT_EQ(scripted::LastMessageBox().body, "Creation failed : " + Path("blocked.WNG"));
}

}  // namespace
}  // namespace vf
