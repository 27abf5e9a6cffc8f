/*
 * Checks the reader of profiles given in percent of the chord, used for both Koo and Visuaero
 * files. The data begins at the first line whose x is exactly 100; its pairs become points scaled
 * to the window and are also written, as fractions of the chord, to a copy with a name ending in
 * C.DAT beside the source. The file tests follow one read through its effects: the active drawing,
 * the copy, the centring of the view and the message shown. They keep failures apart: without a
 * profile nothing changes, over the point limit there is neither copy nor centring, and a copy
 * that cannot be written does not stop the read.
 */
#include <sys/stat.h>

#include "app/commands/file_readers.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "formats/dat.h"
#include "formats/file_fixture.h"
#include "formats/text_file.h"
#include "model/view_transform.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;

PercentContent Parse(const std::string& text, double scale) {
    LineReader lines(text);
    return ParsePercentProfile(lines, scale);
}

TEST(PercentParseTest, DataStartsAtTheFirstLineOfExactlyOneHundred) {
    struct Case {
        const char* what;
        std::string text;
        Points points;
    } cases[] = {
        {"numeric header lines before 100 are ignored",
         "E387 WinFoil\n35 1\n99.9999 0\n100,0\n50,5.5\n0,0\n",
         {{100000, 0}, {50000, 5500}, {0, 0}}},
        {"99.9999 does not start the data", "99.9999 1\n50 1\n", {}},
        {"after the start, one-number and text lines are ignored",
         "100 0\ntext\n42\n50 -2\n",
         {{100000, 0}, {50000, -2000}}},
        {"a later 100 line is just a point",
         "100 0\n0 0\n100 1\n",
         {{100000, 0}, {0, 0}, {100000, 1000}}},
        {"CR LF", "head\r\n100,0\r\n0,0\r\n", {{100000, 0}, {0, 0}}},
        {"values leaving the model are skipped",
         "100 0\n0 1e30\n0 nan\n25 25\n",
         {{100000, 0}, {25000, 25000}}},
    };
    for (const Case& c : cases) {
        // With a scale of 100, one percent becomes 1000 model units, so 5.5 gives 5500.
        const PercentContent content = Parse(c.text, 100);
        EXPECT_EQ(content.points, c.points) << c.what;
        // A pair whose point is skipped must be missing from the pairs too, or the copy would hold
        // a point that the drawing lacks.
        EXPECT_EQ(content.pairs.size(), c.points.size()) << c.what;
    }
    const PercentContent content = Parse("100 0\n50 1.25\n", 791);
    // 1.25 percent of 791000 is 9887.5, and the fraction is dropped.
    EXPECT_EQ(content.points, (Points{{791000, 0}, {395500, 9887}}));
    // The expected value is worked out in double and then cut to float, so it can be compared
    // exactly with the stored one.
    EXPECT_EQ(content.pairs[1].x, static_cast<float>(50.0f * 0.01));
    EXPECT_EQ(content.pairs[1].y, static_cast<float>(1.25f * 0.01));
}

class PercentFileTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        // The height of 600 puts the centred offsetY at 300, well apart from the 77 set below, so
        // each test can tell whether centring took place.
        SetClientSize(session, 800, 600);
        session.view.offsetX = 10;
        session.view.offsetY = 77;
    }
};

TEST_F(PercentFileTest, KooWritesItsConversionAndCentres) {
    // A mark to show that reading a percent file leaves the comment of the DAT format alone.
    SetDatComment(session, "untouched");
    Write("e387.koo", "Eppler 387\n100 0\n50 6\n0 0\n50 -2\n100 0\n");
    ShowOutcome(session, ReadPercentProfile(session, Path("e387.koo"), 800, FormatId::kKoo));
    // s = 791; centred: smallest x to 0, middle of y (-15820 ... 47460) to 0.
    EXPECT_EQ(
        PointsOf(1),
        (Points{
            {791000, -15820}, {395500, 31640}, {0, -15820}, {395500, -31640}, {791000, -15820}}));
    EXPECT_EQ(session.view.offsetX, 10);
    EXPECT_EQ(session.view.offsetY, 300);
    // The copy keeps the order and the uncentred values of the source, divided by 100: 6 becomes
    // 0.06000.
    EXPECT_EQ(Read("e387C.DAT"),
              "1.00000 0.00000\n0.50000 0.06000\n0.00000 0.00000\n0.50000 -0.02000\n"
              "1.00000 0.00000\n");
    EXPECT_EQ(session.doc.datComment, "untouched");
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(PercentFileTest, VisuaeroDatIntoTheActiveDrawing) {
    // The read goes to whichever drawing is active, here the second.
    session.store.active = DrawingId::kSecond;
    Write("WING.DAT", "Visuaero\n100,0\n0,0\n");
    ShowOutcome(session, ReadPercentProfile(session, Path("WING.DAT"), 800, FormatId::kVisuaero));
    EXPECT_EQ(PointsOf(2), (Points{{791000, 0}, {0, 0}}));
    // The added C keeps the copy from overwriting a source that is itself a DAT file.
    EXPECT_EQ(Read("WINGC.DAT"), "1.00000 0.00000\n0.00000 0.00000\n");
}

TEST_F(PercentFileTest, FailuresAndLimits) {
    Load(1, {{5, 5}});
    ShowOutcome(session, ReadPercentProfile(session, Path("missing.koo"), 800, FormatId::kKoo));
    EXPECT_EQ(PointsOf(1), (Points{{5, 5}})) << "a vanished file changes nothing";
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());

    // Over the limit: the first 6000 points, the notice, no conversion and no centring.
    std::string text = "100 0\n";
    // With the line at 100 this makes kMaxPoints + 1 points, one too many.
    for (int k = 0; k < kMaxPoints; ++k) text += "50 50\n";
    Write("big.KOO", text);
    ShowOutcome(session, ReadPercentProfile(session, Path("big.KOO"), 800, FormatId::kKoo));
    EXPECT_EQ(DrawingNumber(session.store, 1).count, kMaxPoints);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
    EXPECT_FALSE(Exists("bigC.DAT"));
    EXPECT_EQ(session.view.offsetY, 77);

    // A conversion file that cannot be created, or whose lines cannot be written: the copy
    // is named, and the drawing is read and centred as after a complete copy.
    Write("e387.KOO", "100 0\n0 10\n");
    // A folder already has the name of the copy, so no file can be created there.
    MakeFolder("e387C.DAT");
    ShowOutcome(session, ReadPercentProfile(session, Path("e387.KOO"), 800, FormatId::kKoo));
    EXPECT_EQ(scripted::LastMessageBox().body,
              "The copy " + Path("e387C.DAT") + " could not be written");
    // 10 percent is 79100 high; half of it, 39550, is taken off both points.
    EXPECT_EQ(PointsOf(1), (Points{{791000, -39550}, {0, 39550}}));
    EXPECT_EQ(session.view.offsetY, 300);

    // Set back because the read above has centred the view; otherwise the 300 checked below could
    // be left over from it.
    session.view.offsetY = 77;
    Write("full.KOO", "100 0\n0 10\n");
    // The source has to be written before this, as it makes the writing of the copy fail.
    FillDisk();
    ShowOutcome(session, ReadPercentProfile(session, Path("full.KOO"), 800, FormatId::kKoo));
    EXPECT_EQ(scripted::LastMessageBox().body,
              "The copy " + Path("fullC.DAT") + " could not be written");
    EXPECT_EQ(session.view.offsetY, 300);
    EXPECT_EQ(PointsOf(1), (Points{{791000, -39550}, {0, 39550}}));
}

// The third case is a name without a dot. Taking four characters off the whole path, as for
// ".koo", would eat the slash and give /p/profilesC.DAT, in the parent folder. A name no longer
// than its extension leaves just C.DAT in its own folder.
TEST(ConversionPathTest, OnlyTheNameChangesAndTheFolderStays) {
    struct Case {
        const char* path;
        const char* kind;
        const char* conversion;
    } cases[] = {
        {"/p/e387.koo", "KOO", "/p/e387C.DAT"},
        {"/p/WING.DAT", "DAT", "/p/WINGC.DAT"},
        {"/p/profiles/koo", "KOO", "/p/profiles/C.DAT"},
        {"/p/ab", "DAT", "/p/C.DAT"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConversionPath(c.path, c.kind), c.conversion) << c.path;
}

// The program names the conversion file itself: whatever is placed at that name (a link to
// another file, a pipe) is left as it is, and the copy is reported as not written.
TEST_F(PercentFileTest, TheConversionGoesNowhereButToAFileOfItsOwnFolder) {
    namespace fs = std::filesystem;
    SetLanguage(session, Language::kEnglish);
    Write("elsewhere.txt", "not yours");
    // Writing through this link would overwrite elsewhere.txt.
    fs::create_symlink(Path("elsewhere.txt"), Path("linkC.DAT"));
    // Opening a pipe to write waits for a reader, and there is none here, so a plain open of the
    // copy could hang the test.
    ASSERT_EQ(::mkfifo(Path("pipeC.DAT").c_str(), 0600), 0);
    for (const std::string name : {"link", "pipe"}) {
        Load(1, {{5, 5}});
        Write(name + ".KOO", "100 0\n0 10\n");
        session.view.offsetY = 77;
        ShowOutcome(session, ReadPercentProfile(session, Path(name + ".KOO"), 800, FormatId::kKoo));
        EXPECT_EQ(scripted::LastMessageBox().body,
                  "The copy " + Path(name + "C.DAT") + " could not be written");
        EXPECT_EQ(PointsOf(1), (Points{{791000, -39550}, {0, 39550}})) << name;
        EXPECT_EQ(session.view.offsetY, 300) << name << ": the read is whole all the same";
    }
    EXPECT_EQ(Read("elsewhere.txt"), "not yours");
    // The link itself must remain as well, not be replaced by a plain file.
    EXPECT_TRUE(fs::is_symlink(Path("linkC.DAT")));
    EXPECT_TRUE(fs::is_fifo(Path("pipeC.DAT")));

    // A percent file named "koo": the copy stays in its folder.
    MakeFolder("profiles");
    Write("profiles/koo", "100 0\n0 10\n");
    ShowOutcome(session, ReadPercentProfile(session, Path("profiles/koo"), 800, FormatId::kKoo));
    EXPECT_EQ(Read("profiles/C.DAT"), "1.00000 0.00000\n0.00000 0.10000\n");
    EXPECT_FALSE(Exists("profilesC.DAT"));
}

TEST_F(PercentFileTest, NoProfileSaysSoAndLeavesTheDrawingWithoutAConversion) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"pairs that never start at 100", "E387\n99.9999 1\n50 6\n0 0\n"},
        {"an empty file", ""},
        {"text only", "Eppler 387\nno numbers here\n"},
        {"the only points after 100 leave the model", "100 1e30\n0 nan\n"},
    };
    SetLanguage(session, Language::kEnglish);
    for (const auto& c : cases) {
        // Emptied for each case, so that exactly one message can be expected from it.
        scripted::Platform().messageBoxes.clear();
        Load(1, {{5, 5}, {6, 6}});
        Write("none.koo", c.text);
        ShowOutcome(session, ReadPercentProfile(session, Path("none.koo"), 800, FormatId::kKoo));
        EXPECT_EQ(PointsOf(1), (Points{{5, 5}, {6, 6}})) << c.what;
        EXPECT_FALSE(Exists("noneC.DAT")) << c.what;
        EXPECT_EQ(session.view.offsetY, 77) << c.what << ": not centred";
        // Stops here if there is no message, as the next line takes the first one.
        ASSERT_EQ(scripted::Platform().messageBoxes.size(), 1u) << c.what;
        const scripted::MessageBoxCall& box = scripted::Platform().messageBoxes[0];
        EXPECT_EQ(box.body, "No profile found in " + Path("none.koo")) << c.what;
        // The mask keeps the part of the style compared with the icon constant; the other bits are
        // free to differ.
        EXPECT_EQ(box.style & 0xF0, platform::kMbIconExclamation) << c.what;
    }

    // Visuaero files alike, in French.
    SetLanguage(session, Language::kFrench);
    Write("WING.DAT", "Visuaero\n50,0\n0,0\n");
    ShowOutcome(session, ReadPercentProfile(session, Path("WING.DAT"), 800, FormatId::kVisuaero));
    EXPECT_EQ(scripted::LastMessageBox().body, "Aucun profil trouvé dans " + Path("WING.DAT"));
    EXPECT_EQ(PointsOf(1), (Points{{5, 5}, {6, 6}}));
    EXPECT_FALSE(Exists("WINGC.DAT"));
}

}  // namespace
}  // namespace vf
