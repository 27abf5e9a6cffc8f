/*
 * Checks the project text format at three levels: parsing a string, formatting drawings into a
 * string, and writing and reading whole files through a session. The parsing tests are tables of
 * small texts, each compared with the offsets, points and scale it should give. The file tests
 * fill the session, run WriteProject or ReadProject, hand the outcome to ShowOutcome, and then
 * compare the file text, the drawings and the message boxes. Since messages are looked at only
 * after ShowOutcome, an empty list of boxes means that the outcome had nothing to report.
 */
#include "formats/project.h"

#include <memory>
#include <random>

#include "app/commands/file_readers.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "formats/file_fixture.h"
#include "formats/text_file.h"
#include "model/view_transform.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;

// Works on a string alone, with neither a file nor a session, so a failure in the tables below
// points at the keyword rules.
ProjectContent Parse(const std::string& text) {
    LineReader lines(text);
    return ParseProject(lines);
}

class ProjectFileTest : public FileTest {};

TEST_F(ProjectFileTest, WritesKeywordLines) {
    session.view.offsetX = 10;
    session.view.offsetY = 250;
    SetPictureOffset(session, -3, 4);
    // The third number of OffsetZero is the spread in x: 500000 - 0 = 500000. The largest x is in
    // the middle point, so taking the last x less the first would give 250000. The points must
    // also come out in this order, not sorted.
    Load(1, {{0, 0}, {500000, -1}, {250000, 7}});
    // The path ends in .Dat, but the project goes to the same name with .VFM; the name as given
    // must not be created.
    ShowOutcome(session, WriteProject(session, Path("TEMP0003.Dat")));
    EXPECT_EQ(Read("TEMP0003.VFM"),
              "OffsetZero 10 250 500000\n"
              "OffsetImage -3 4\n"
              "ECRAN1 0 0\n"
              "ECRAN1 500000 -1\n"
              "ECRAN1 250000 7\n");
    EXPECT_FALSE(Exists("TEMP0003.Dat"));

    // The extent spans both drawings.
    Load(1, {{0, 0}, {500000, 0}});
    // The smallest x is here and the largest in drawing 1: 500000 - (-20000) = 520000. Either
    // drawing alone would give 500000 or 320000.
    Load(2, {{-20000, 1}, {300000, 2}});
    ShowOutcome(session, WriteProject(session, Path("both.vfm")));
    EXPECT_TRUE(Read("both.VFM").starts_with("OffsetZero 10 250 520000\n"));
    // The lines of drawing 2 come last, after those of drawing 1.
    EXPECT_TRUE(Read("both.VFM").ends_with("ECRAN2 -20000 1\nECRAN2 300000 2\n"));

    // The offsets are still set at this point, and they are not enough to have a file written.
    Load(1, {});
    Load(2, {});
    ShowOutcome(session, WriteProject(session, Path("none.Dat")));
    EXPECT_FALSE(Exists("none.VFM")) << "both drawings empty: no file";
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST(ProjectParseTest, KeywordRules) {
    struct Case {
        const char* what;
        std::string text;
        // Optional, so that a keyword that was absent or refused (empty) differs from one that set
        // 0 0.
        std::optional<std::pair<int, int>> offsets, picture;
        // ECRAN1 lines go to points[0] and ECRAN2 lines to points[1], each in file order. In the
        // 32-bit case 2147483648 is one too many and its line is dropped, while -2147483648 is the
        // lowest value allowed and its line is kept.
        Points first, second;
    } cases[] = {
        {"only ECRAN2 lines", "ECRAN2 1 2\nECRAN2 3 4\n", {}, {}, {}, {{1, 2}, {3, 4}}},
        {"OffsetZero with two numbers is ignored", "OffsetZero 5 6\n", {}, {}, {}, {}},
        {"OffsetZero with three numbers sets the offsets",
         "OffsetZero 5 6 7\n",
         {{5, 6}},
         {},
         {},
         {}},
        {"OffsetImage", "OffsetImage -1 2\n", {}, {{-1, 2}}, {}, {}},
        {"keywords are case-sensitive",
         "ecran1 1 1\nEcran1 2 2\nOFFSETZERO 1 2 3\n",
         {},
         {},
         {},
         {}},
        {"extra numbers are ignored",
         "ECRAN1 1 2 3\nOffsetImage 4 5 6\n",
         {},
         {{4, 5}},
         {{1, 2}},
         {}},
        {"short, fractional and text lines are ignored",
         "ECRAN1 1\nECRAN1 x 2\nECRAN1 1.5 2\nhello\n",
         {},
         {},
         {},
         {}},
        {"a word longer than any keyword", "ECRAN1ECRAN1ECRAN1ECRAN1 1 2\n", {}, {}, {}, {}},
        {"values beyond 32 bits are ignored, the unread extent is not checked",
         "ECRAN1 2147483648 0\nECRAN1 -2147483648 2147483647\nOffsetZero 1 2 99999999999\n",
         {{1, 2}},
         {},
         {{-2147483647 - 1, 2147483647}},
         {}},
        {"lines in any order, CR LF, leading blanks",
         "  ECRAN2 9 9\r\nECRAN1 1 1\r\nOffsetZero 3 4 0\r\n",
         {{3, 4}},
         {},
         {{1, 1}},
         {{9, 9}}},
    };
    for (const Case& c : cases) {
        // Each text gets a parse of its own, so a case must spell out everything it expects;
        // nothing carries over from the case before.
        const ProjectContent content = Parse(c.text);
        EXPECT_EQ(content.offsets, c.offsets) << c.what;
        EXPECT_EQ(content.pictureOffset, c.picture) << c.what;
        EXPECT_EQ(content.points[0], c.first) << c.what;
        EXPECT_EQ(content.points[1], c.second) << c.what;
    }
}

// The scale line: two counts of 64 bits above 0, the last line read. Any other reading of
// the project is the same with the line as without it, as for a reader that knows no such
// keyword.
TEST(ProjectParseTest, ScaleLine) {
    struct Case {
        const char* what;
        // Put between head and tail below. It may hold two lines, as in the case where the last
        // one wins.
        const char* line;
        // An empty DrawingScale is what a refused line must leave, the same as no line at all.
        DrawingScale scale;
    } cases[] = {
        {"two counts", "Echelle 1000 250\n", {1000, 250}},
        {"beyond 32 bits", "Echelle 1000000 99999999999\n", {1000000, 99999999999}},
        {"the last line", "Echelle 1 2\nEchelle 3 4\n", {3, 4}},
        {"a count of 0", "Echelle 0 250\n", {}},
        {"a negative count", "Echelle 1000 -250\n", {}},
        {"one count", "Echelle 1000\n", {}},
        {"a fraction", "Echelle 1000 2.5e2\n", {}},
        {"a third number", "Echelle 1000 250 7\n", {1000, 250}},
        {"text", "Echelle mm 250\n", {}},
        {"keywords are case-sensitive", "echelle 1000 250\n", {}},
    };
    // The numbers 1 to 9 are all different, so a value that lands in the wrong field shows up in
    // the comparison.
    const std::string head = "OffsetZero 1 2 3\nOffsetImage 4 5\n";
    const std::string tail = "ECRAN1 6 7\nECRAN2 8 9\n";
    const ProjectContent plain = Parse(head + tail);
    for (const Case& c : cases) {
        const ProjectContent content = Parse(head + c.line + tail);
        EXPECT_EQ(content.scale, c.scale) << c.what;
        EXPECT_EQ(content.offsets, plain.offsets) << c.what;
        EXPECT_EQ(content.pictureOffset, plain.pictureOffset) << c.what;
        EXPECT_EQ(content.points[0], plain.points[0]) << c.what;
        EXPECT_EQ(content.points[1], plain.points[1]) << c.what;
        // A refused scale is not counted as a skipped number: "Echelle 0 250" leaves the scale
        // unset and the count at 0.
        EXPECT_EQ(content.stop.nonFiniteLines, 0) << c.what;
    }
    EXPECT_FALSE(IsKnown(plain.scale));
}

// A kept text reuses the lines of a drawing that did not change: each text must still be the
// one made afresh, whatever changed (one point, a whole drawing, a drawing emptied, nothing).
TEST(ProjectTextTest, KeptTextIsAlwaysTheFreshText) {
    // The seed is fixed, so a failure at some step comes back at the same step on the next run.
    std::mt19937 random(3);
    auto d = std::make_unique<Drawing[]>(2);
    // Declared outside the loop, because it must carry the text of one step into the next; a new
    // one at each step would have no lines to reuse.
    ProjectText kept;
    for (int step = 0; step < 400; ++step) {
        // At most one drawing changes in a step, so the other one's lines can be reused while
        // their place in the text may move.
        Drawing& drawing = d[random() % 2];
        // Gives -1000000 to 1000000. The cast comes before the subtraction because the generator's
        // numbers are unsigned: a remainder of 0 less 1000000 would wrap round instead of going
        // negative.
        const auto value = [&] { return static_cast<std::int32_t>(random() % 2000001) - 1000000; };
        switch (random() % 5) {
            case 0:
                // An empty drawing has no point to change, and the remainder by a count of 0 would
                // be undefined.
                if (drawing.count > 0)
                    drawing.points[random() % drawing.count] = {value(), value()};
                break;
            case 1:
                // 0 to 39 points. The new count can equal the old one with other points in it, so
                // an equal count does not prove that the drawing is unchanged.
                drawing.count = static_cast<std::int32_t>(random() % 40);
                for (int k = 0; k < drawing.count; ++k) drawing.points[k] = {value(), value()};
                break;
            case 2: drawing.count = 0; break;
            case 3:
                // The points that remain are untouched and the dropped one still lies in the
                // array, so only the count tells of the change.
                if (drawing.count > 0) --drawing.count;
                break;
            default: break;  // nothing changed
        }
        // The offsets differ at every step, so the head of the text changes even when both
        // drawings stay as they were. The scale is set on one step in three, which makes its line
        // come and go and shifts the points after it.
        const ProjectHeader header{step, -step, 3, 4,
                                   step % 3 == 0 ? DrawingScale{4, 1} : DrawingScale{}};
        std::string fresh;
        FormatProject(header, d[0], d[1], fresh);
        FormatProject(header, d[0], d[1], kept);
        // Stops at the first difference, since later steps would build on a kept text that is
        // already wrong.
        ASSERT_EQ(kept.text, fresh) << step;
    }
}

TEST_F(ProjectFileTest, ReadReplacesBothDrawingsAndTheOffsetsItSets) {
    session.view.offsetX = 11;
    session.view.offsetY = 22;
    session.store.active = DrawingId::kSecond;
    Load(1, {{1, 1}});
    Load(2, {{2, 2}});
    // There is no OffsetZero line, so 11 and 22 must survive, and no ECRAN1 line, so drawing 1
    // must end up empty rather than keep its old point.
    Write("work.vfm", "ECRAN2 5 6\n");
    ShowOutcome(session,
                ReadProject(session, Path("work.vfm")));  // asks for work.VFM, finds work.vfm
    EXPECT_EQ(PointsOf(1), Points{});
    EXPECT_EQ(PointsOf(2), (Points{{5, 6}}));
    EXPECT_EQ(session.view.offsetX, 11);
    EXPECT_EQ(session.view.offsetY, 22);
    EXPECT_EQ(session.store.active, DrawingId::kSecond);

    // The .bak file exists and holds a valid line. If it were read under the name given, drawing 2
    // would lose its point.
    Write("missing.bak", "ECRAN1 1 1\n");
    ShowOutcome(session, ReadProject(session, Path("missing.bak")));  // missing.VFM does not exist
    EXPECT_EQ(PointsOf(2), (Points{{5, 6}})) << "a file that cannot be opened changes nothing";
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(ProjectFileTest, RoundTripAndPointLimit) {
    session.view.offsetX = -40;
    session.view.offsetY = 333;
    SetPictureOffset(session, 12, -13);
    Points first, second;
    for (int k = 0; k < kMaxPoints; ++k) {
        // Both drawings are full and reach the ends of the 32-bit range. The smallest x is
        // -2147483647 here and the largest is 0 in the second drawing, so the extent is
        // 2147483647, which just fits 32 bits.
        first.push_back({k * 1000 - 2147483647, -k});
        second.push_back({-k, 2147483647 - k});
    }
    Load(1, first);
    Load(2, second);
    ShowOutcome(session, WriteProject(session, Path("all.VFM")));
    // Without this the checks below could pass on values still held from before the write.
    ResetProgram();
    ShowOutcome(session, ReadProject(session, Path("all.VFM")));
    EXPECT_EQ(PointsOf(1), first);
    EXPECT_EQ(PointsOf(2), second);
    EXPECT_EQ(session.view.offsetX, -40);
    EXPECT_EQ(session.view.offsetY, 333);
    EXPECT_EQ(session.doc.pictureOffsetX, 12);
    EXPECT_EQ(session.doc.pictureOffsetY, -13);
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());

    // A 6001st point in one drawing: both keep what was read, the notice is shown.
    std::string text;
    // The <= makes one line more than the limit: 6001 lines, of which 6000 are kept.
    for (int k = 0; k <= kMaxPoints; ++k) text += "ECRAN2 1 1\n";
    text += "ECRAN1 7 7\n";
    Write("over.VFM", text);
    ShowOutcome(session, ReadProject(session, Path("over.VFM")));
    EXPECT_EQ(DrawingNumber(session.store, 2).count, kMaxPoints);
    // Drawing 1 was full before this read, so a count of 0 also shows that a read cut short still
    // replaces the old points.
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 0) << "reading stopped before the ECRAN1 line";
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
}

// The scale is written after the offsets and comes back with the drawings; a project
// without it gives drawings of no known size, whatever the scale was before.
TEST_F(ProjectFileTest, TheScaleIsKeptWithTheDrawings) {
    session.view.offsetX = 10;
    session.view.offsetY = 250;
    Load(1, {{0, 0}, {4000, 0}});
    SetScale(session, {1000000, 250000});
    ShowOutcome(session, WriteProject(session, Path("rib.vfm")));
    // The Echelle line is there only because a scale is set; the first test expects the same
    // layout without it.
    EXPECT_EQ(Read("rib.VFM"),
              "OffsetZero 10 250 4000\n"
              "OffsetImage 0 0\n"
              "Echelle 1000000 250000\n"
              "ECRAN1 0 0\n"
              "ECRAN1 4000 0\n");
    ResetProgram();
    ShowOutcome(session, ReadProject(session, Path("rib.VFM")));
    EXPECT_EQ(session.doc.scale, (DrawingScale{1000000, 250000}));
    EXPECT_EQ(PointsOf(1), (Points{{0, 0}, {4000, 0}}));

    Write("old.VFM", "OffsetZero 10 250 4000\nOffsetImage 0 0\nECRAN1 0 0\nECRAN1 1 0\n");
    // No reset before this read: the session still holds the scale from rib.VFM, so it is the
    // missing Echelle line that clears it.
    ShowOutcome(session, ReadProject(session, Path("old.VFM")));
    EXPECT_FALSE(IsKnown(session.doc.scale));
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(ProjectFileTest, WriteFailuresAreReported) {
    Load(1, {{1, 1}});
    // A folder that already has the target's name makes the creation fail. The message names the
    // .VFM path, not the .Dat path that was passed in.
    MakeFolder("busy.VFM");
    ShowOutcome(session, WriteProject(session, Path("busy.Dat")));
    EXPECT_EQ(scripted::LastMessageBox().body, "Creation failed : " + Path("busy.VFM"));
    // Here the file can be created but not filled, which has a message of its own.
    FillDisk();
    ShowOutcome(session, WriteProject(session, Path("full.Dat")));
    EXPECT_EQ(scripted::LastMessageBox().body, "Write failed : " + Path("full.VFM"));
    EXPECT_EQ(PointsOf(1), (Points{{1, 1}}));
}

}  // namespace
}  // namespace vf
