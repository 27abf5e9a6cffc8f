/*
 * Exercises the DAT profile format in both directions: writing a drawing to a normalised text file
 * and parsing such a file back into model points and a comment. Write tests load points into a
 * numbered drawing, make that drawing the active one, run WriteDat, then compare both the file
 * text and the drawing, because saving also reorders and closes the stored outline. Read tests put
 * a file in the test folder, run ReadDat, and look at the drawing, the document comment and the
 * recorded message boxes. The tests share one session, so loops whose rows need a fresh state
 * reset the program first. Two tests call the parser directly on a string, without session or
 * files.
 */
#include "formats/dat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>

#include "app/commands/cad_files.h"
#include "app/commands/file_readers.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "base/numeric.h"
#include "formats/file_fixture.h"
#include "formats/text_file.h"
#include "geometry/half_couple.h"
#include "model/view_transform.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;

// Runs the parser on text held in memory. The scale is the chord in pixels, and a pixel is 1000
// model units, so at scale 1000 the number 0.5 becomes 500000.
DatContent Parse(const std::string& text, double scale) {
    LineReader lines(text);
    return ParseDat(lines, scale);
}

class DatWriteTest : public FileTest {};

// The first line of a drawing-one file is the comment, even when it is empty: a blank line then
// keeps the points from starting on line one. Drawing two gets no such line, so its file begins
// with a point.
TEST_F(DatWriteTest, CommentLineOnlyForDrawingOne) {
    struct Case {
        int drawing;
        std::string comment;
        std::string firstLines;
    } cases[] = {
        {1, "", "\n1.00000 0.00000\n"},
        {1, "NACA 2412", "NACA 2412\n1.00000 0.00000\n"},
        {1, "root\nsecond line", "root\nsecond line\n1.00000 0.00000\n"},
        {2, "NACA 2412", "1.00000 0.00000\n"},
    };
    for (const Case& c : cases) {
        // Comment and points live in the shared session, so without the reset one row would start
        // from the state the row before it left.
        ResetProgram();
        // The writer takes the active drawing, so this has to name the same drawing that Load
        // fills below.
        session.store.active = DrawingIdOf(c.drawing);
        SetDatComment(session, c.comment);
        Load(c.drawing, {{1000, 0}, {0, 0}});
        ShowOutcome(session, WriteDat(session, Path("wing.dat"), WindowAsk(session)));
        // The chosen name was wing.dat; the file that appears has the extension in capitals.
        const std::string text = Read("wing.DAT");
        // Comparing only as many characters as the expected start leaves the remaining point lines
        // out of this test.
        EXPECT_EQ(text.substr(0, c.firstLines.size()), c.firstLines) << c.comment;
    }
}

// Pins the arithmetic as well as the order. The smallest x is subtracted and both coordinates are
// divided by the chord, while y is not shifted. For the points (-1000, 500) and (1000, 500) the
// chord is 2000, so x gives 0 and 1 and y gives 500 / 2000 = 0.25. The stored points are reordered
// and closed but keep their model units.
TEST_F(DatWriteTest, RotatesClosesAndNormalises) {
    struct Case {
        const char* what;
        Points drawing;
        Points stored;      // the drawing after saving
        std::string lines;  // the point lines of the file
    } cases[] = {
        {"first point already at largest x, open: closed by its first point",
         {{500000, 0}, {0, 6000}, {250000, -6000}},
         {{500000, 0}, {0, 6000}, {250000, -6000}, {500000, 0}},
         "1.00000 0.00000\n0.00000 0.01200\n0.50000 -0.01200\n1.00000 0.00000\n"},
        {"rotated to the first of the points at largest x",
         {{0, 0}, {1000, 10}, {1000, -10}, {500, 0}},
         {{1000, 10}, {1000, -10}, {500, 0}, {0, 0}, {1000, 10}},
         "1.00000 0.01000\n1.00000 -0.01000\n0.50000 0.00000\n0.00000 0.00000\n1.00000 0.01000\n"},
        {"closed outline gets no extra point",
         {{200, 0}, {0, 0}, {200, 0}},
         {{200, 0}, {0, 0}, {200, 0}},
         "1.00000 0.00000\n0.00000 0.00000\n1.00000 0.00000\n"},
        // Three points turn sharply everywhere, at the knife-edged front too: no airfoil.
        {"a three-point outline is a former: closed",
         {{1000, 10}, {0, 0}, {1000, -10}},
         {{1000, 10}, {0, 0}, {1000, -10}, {1000, 10}},
         "1.00000 0.01000\n0.00000 0.00000\n1.00000 -0.01000\n1.00000 0.01000\n"},
        // Closing it would run back along the line: its one sharp corner, a full reversal.
        {"a line run out and back stays open",
         {{-1000, 500}, {1000, 500}},
         {{1000, 500}, {-1000, 500}},
         "1.00000 0.25000\n0.00000 0.25000\n"},
        {"points along one line stay open",
         {{0, 0}, {1000, 0}, {500, 0}},
         {{1000, 0}, {500, 0}, {0, 0}},
         "1.00000 0.00000\n0.50000 0.00000\n0.00000 0.00000\n"},
    };
    for (const Case& c : cases) {
        ResetProgram();
        // Drawing two has no comment line, which lets the whole file be compared with the point
        // lines.
        session.store.active = DrawingId::kSecond;
        Load(2, c.drawing);
        ShowOutcome(session, WriteDat(session, Path("p.dat"), WindowAsk(session)));
        EXPECT_EQ(PointsOf(2), c.stored) << c.what;
        EXPECT_EQ(Read("p.DAT"), c.lines) << c.what;
    }
}

// Points on a circle of radius 100 px at the given angles (degrees, counter-clockwise).
Points OnCircle(std::initializer_list<int> degrees) {
    // The centre lies at (100000, 0), so the leftmost point has x = 0 and the angle 0 gives the
    // largest x, 200000. An outline starting at 0 degrees therefore needs no rotation before it is
    // written.
    Points points;
    for (int d : degrees) {
        const double a = d * kRadiansPerDegree;
        points.push_back({static_cast<std::int32_t>(std::lround(100000 + 100000 * std::cos(a))),
                          static_cast<std::int32_t>(std::lround(100000 * std::sin(a)))});
    }
    return points;
}

// The open case in numbers: the side from 270 to 308 degrees heads at 19 degrees and the closing
// side from 308 back to 0 at 64, a turn of 45. Without the closing side the sharpest corner is the
// one at 270, which turns by 34. The limit for a sharp corner thus lies above 34 degrees, and
// changing it within the writer can flip these rows.
TEST_F(DatWriteTest, ClosingIsLeftOutOnlyWhenItAloneMakesASharpCorner) {
    struct Case {
        const char* what;
        Points drawing;
        bool closed;
    } cases[] = {
        {"a twelve-sided outline turns by 30 degrees everywhere: closed",
         OnCircle({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}), true},
        {"the closing alone turns by 45 degrees: open",
         OnCircle({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 308}), false},
        {"a square has sharp corners anyway: it keeps its closing side",
         {{1000, 1000}, {0, 1000}, {0, 0}, {1000, 0}},
         true},
    };
    for (const Case& c : cases) {
        ResetProgram();
        session.store.active = DrawingId::kSecond;  // no comment line
        Load(2, c.drawing);
        ShowOutcome(session, WriteDat(session, Path("c.dat"), WindowAsk(session)));
        const std::size_t n = c.drawing.size();
        // A closed outline gains one stored point, the copy of its first; an open one keeps its
        // count.
        EXPECT_EQ(PointsOf(2).size(), c.closed ? n + 1 : n) << c.what;
        std::vector<std::string> lines;
        std::istringstream text(Read("c.DAT"));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), c.closed ? n + 1 : n) << c.what;
        // The count alone would also accept some other extra point, so first and last line are
        // compared too. That works because drawing two has no comment line in front.
        EXPECT_EQ(lines.front() == lines.back(), c.closed) << c.what;
    }
}

// A NACA 0012 section of chord 500 pixels in Selig order, 2 * 30 points from the upper
// trailing edge; `open` keeps the blunt edge of 0.00252 chord (both points at x = 500000),
// otherwise the edge is one point, given once.
Points Naca0012(bool open) {
    // The angle beta runs from 0 to a full turn, so x goes from 1 to 0 and back to 1, with the
    // points crowded at both edges. The half thickness t is added for the first half and
    // subtracted for the second, which gives the upper surface first.
    Points points;
    const int half = 30;
    for (int k = 0; k <= 2 * half; ++k) {
        const double beta = M_PI * k / half;
        const double x = 0.5 * (1 + std::cos(beta));
        // The last coefficient decides the edge. With 0.1015 the sum at x = 1 is 0.0021, times 0.6
        // is 0.00126, so the edge points lie at y = 630 and -630. With 0.1036 the sum is 0 and
        // both fall on (500000, 0).
        const double t = 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                                0.2843 * x * x * x - (open ? 0.1015 : 0.1036) * x * x * x * x);
        points.push_back({static_cast<std::int32_t>(std::lround(x * 500000)),
                          static_cast<std::int32_t>(std::lround((k <= half ? t : -t) * 500000))});
    }
    // With a closed edge the last point repeats the first, so dropping it leaves 60 points and the
    // closing to the writer.
    if (!open) points.pop_back();
    return points;
}

// Takes its points by value, so the caller's outline stays as it was. Reversing the list turns a
// counter-clockwise outline into a clockwise one.
Points Reversed(Points points) {
    std::reverse(points.begin(), points.end());
    return points;
}

// Works on a copy as well, so the same base outline can serve as drawing and as expectation in one
// row.
Points Plus(Points points, ModelPoint last) {
    points.push_back(last);
    return points;
}

// An airfoil must come out counter-clockwise from the upper trailing-edge point, whatever point or
// direction it was drawn from. A blunt edge stays open, with no side written across it, while a
// sharp edge is closed by repeating its single point.
TEST_F(DatWriteTest, AirfoilsAreWrittenInSeligOrder) {
    const Points open = Naca0012(true);     // 61 points: upper edge first, lower edge last
    const Points closed = Naca0012(false);  // 60 points: the edge first
    // Moves the last point to x = 500003, now the one largest x. Rotating simply to the largest x
    // would start the file on the lower surface; the expected order is unchanged.
    Points lowerAft = open;
    lowerAft.back().x += 3;  // the lower point 0.000006 chord further aft
    // Brings the last point, the lower edge, to the front and keeps the cyclic order, so the
    // writer has to rotate by one to restore it.
    Points fromLower = open;
    std::rotate(fromLower.begin(), fromLower.end() - 1, fromLower.end());
    // Starts at the eleventh point, in the middle of the upper surface, which puts the two edge
    // points next to each other inside the list.
    Points fromUpperSide = open;
    std::rotate(fromUpperSide.begin(), fromUpperSide.begin() + 10, fromUpperSide.end());

    struct Case {
        const char* what;
        Points drawing;
        Points written;  // the file's order, which the drawing keeps
    } cases[] = {
        {"open edge, upper point first: as it always was", open, open},
        {"open edge, the lower point further aft: not started there", lowerAft, lowerAft},
        {"open edge, started at the lower point", fromLower, open},
        {"open edge, started on the upper surface", fromUpperSide, open},
        {"open edge, the first point repeated at the end: no side across it",
         Plus(open, open.front()), open},
        {"open edge, clockwise: turned round", Reversed(open), open},
        {"closed edge: closed as it always was", closed, Plus(closed, closed.front())},
        // Started from the same point as before, the edge, and closed by it.
        {"closed edge, clockwise: turned round behind the edge", Reversed(closed),
         Plus(closed, closed.front())},
        {"closed edge repeated, clockwise", Reversed(Plus(closed, closed.front())),
         Plus(closed, closed.front())},
    };
    for (const Case& c : cases) {
        ResetProgram();
        session.store.active = DrawingId::kSecond;  // no comment line
        Load(2, c.drawing);
        ShowOutcome(session, WriteDat(session, Path("a.dat"), WindowAsk(session)));
        EXPECT_EQ(PointsOf(2), c.written) << c.what;
        std::string expected;
        for (const ModelPoint& p : c.written) {
            // The smallest x of these sections is 0, so the chord equals the largest x and no
            // shift is needed. Only the outline with the moved lower point has a chord of 500003.
            const double chord = 500000 + (c.drawing == lowerAft ? 3 : 0);
            // The expected text goes through the same line formatter as the product code, so this
            // test checks order and scaling. The number format itself is pinned by the literal
            // lines in the tests above.
            AppendDatLine(expected, static_cast<float>(p.x / chord),
                          static_cast<float>(p.y / chord));
        }
        EXPECT_EQ(Read("a.DAT"), expected) << c.what;
    }
}

// Outlines that are no airfoil keep today's file: rotated to their first point of largest x
// and closed, clockwise ones staying clockwise.
TEST_F(DatWriteTest, FormersAreWrittenAsTheyAlwaysWere) {
    // The loops walk up the left side, right along the top, down the right side and back along the
    // bottom. Stopping at k = 9 gives each corner once, 40 points in all. The first point at the
    // largest x is (100000, 100000), at index 20, where the written outline has to start.
    Points square;  // clockwise, ten points a side
    for (int k = 0; k < 10; ++k) square.push_back({0, k * 10000});
    for (int k = 0; k < 10; ++k) square.push_back({k * 10000, 100000});
    for (int k = 0; k < 10; ++k) square.push_back({100000, 100000 - k * 10000});
    for (int k = 0; k < 10; ++k) square.push_back({100000 - k * 10000, 0});
    // A D: the front half of a circle and a flat back at the largest x, as tall as the D
    // is long: two sharp corners joined by a long side, no trailing edge.
    Points dee = Reversed(OnCircle({90, 120, 150, 180, 210, 240, 270}));
    // Moves the arc's centre to the origin, so that its ends lie at x = 0. The two points inserted
    // next, at x = 50000, then form the flat back, and the list runs clockwise: down the back,
    // round the arc and up again.
    for (ModelPoint& p : dee) p.x -= 100000;
    dee.insert(dee.begin(), {{50000, 100000}, {50000, -100000}});
    // A half couple: the half ring laid flat, with its square ends.
    session.store.active = DrawingId::kFirst;
    // The ring is loaded into the active drawing because the generator works on the session's
    // store. Its results are taken from both drawings afterwards.
    Load(1, OnCircle({90, 135, 180, 225, 270, 315, 0, 45}));
    HalfCoupleChoice choice;
    choice.thickness = 10;
    ASSERT_EQ(GenerateHalfCouple(session.store, choice, [] {}), HalfCoupleResult::kDone);
    // Copied out now, since the loop below resets the program and loads other points into drawing
    // two.
    const Points halfCouple = PointsOf(1);
    const Points mating = PointsOf(2);

    for (const Points& drawing :
         {square, Reversed(square), OnCircle({0, 45, 90, 135, 180, 225, 270, 315}),
          Reversed(OnCircle({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330})), dee,
          halfCouple, mating}) {
        ResetProgram();
        session.store.active = DrawingId::kSecond;
        Load(2, drawing);
        Points expected = drawing;
        // Among equal values max_element returns the first, which matches the rule that the
        // outline starts at the first of the points at largest x. A search that returned the last
        // one would expect the wrong corner of the square.
        const auto lead = std::max_element(expected.begin(), expected.end(),
                                           [](ModelPoint a, ModelPoint b) { return a.x < b.x; });
        std::rotate(expected.begin(), lead, expected.end());
        // An outline that already ends on its first point gets no second copy.
        if (expected.back() != expected.front()) expected.push_back(expected.front());
        ShowOutcome(session, WriteDat(session, Path("f.dat"), WindowAsk(session)));
        EXPECT_EQ(PointsOf(2), expected) << ::testing::PrintToString(drawing);
    }
}

// Files read as they come from airfoil collections and written again start at the upper
// trailing-edge point and end at the lower one, each edge point once.
TEST_F(DatWriteTest, ProfileFilesComeOutInSeligOrder) {
    // The fixtures are copied into the test folder and read from there, so the source tree is not
    // written to.
    const std::string folder = std::string(VOLIFORM_SOURCE_DIR) + "/tests/fixtures/airfoils/";
    struct Case {
        const char* file;
        const char* first;
        const char* last;
        int lines;  // point lines
    } cases[] = {
        {"lower_edge_longer.dat", "0.99999 0.00081", "1.00000 -0.00079", 121},
        {"lednicer_lower_edge_longer.dat", "0.99999 0.00081", "1.00000 -0.00079", 122},
        {"upper_edge_longer.dat", "1.00000 0.00100", "0.99999 -0.00101", 101},
        {"open_edge_repeated.dat", "1.00000 0.00100", "0.99999 -0.00101", 101},
        {"clockwise_open_edge.dat", "1.00000 0.00100", "0.99999 -0.00101", 101},
        {"closed_edge.dat", "1.00000 0.00000", "1.00000 0.00000", 61},
        {"closed_edge_once.dat", "1.00000 0.00000", "1.00000 0.00000", 61},
    };
    for (const Case& c : cases) {
        // The same input name serves for each row, so the copy has to replace the file left by the
        // row before.
        std::filesystem::copy_file(folder + c.file, Path("in.dat"),
                                   std::filesystem::copy_options::overwrite_existing);
        // No reset is needed between rows: reading replaces the points of the active drawing and
        // its comment. The width 1266 gives a chord of 1266 - 10 + 1 = 1257 pixels.
        ShowOutcome(session, ReadDat(session, Path("in.dat"), 1266));
        ShowOutcome(session, WriteDat(session, Path("out.dat"), WindowAsk(session)));
        std::vector<std::string> lines;
        std::istringstream text(Read("out.DAT"));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // The extra line is the comment of drawing one. Asserting here, rather than expecting,
        // also protects the access to the second line below.
        ASSERT_EQ(static_cast<int>(lines.size()), 1 + c.lines) << c.file;
        EXPECT_EQ(lines[1], c.first) << c.file;
        EXPECT_EQ(lines.back(), c.last) << c.file;
    }
}

// A WNG file reads into a clockwise outline, from its leading edge over the top; its DAT is
// counter-clockwise.
TEST_F(DatWriteTest, WngProfilesComeOutCounterClockwise) {
    // Direction is judged from the file's numbers alone, by its signed area, so the test does not
    // depend on the exact points a WNG file yields.
    const std::string folder = std::string(VOLIFORM_SOURCE_DIR) + "/tests/fixtures/airfoils/";
    for (const char* file : {"NACA0012.WNG", "HANDMADE.WNG"}) {
        std::filesystem::copy_file(folder + file, Path("in.WNG"),
                                   std::filesystem::copy_options::overwrite_existing);
        ShowOutcome(session, ReadWng(session, Path("in.WNG"), 1266));
        // Reading a WNG file also leaves a DAT copy beside it. Its text is kept before the write,
        // to show afterwards that saving under another name did not touch it.
        const std::string copy = Read("in.DAT");
        ShowOutcome(session, WriteDat(session, Path("out.dat"), WindowAsk(session)));
        EXPECT_EQ(Read("in.DAT"), copy) << "the side copy mirrors its source";
        std::vector<std::pair<double, double>> points;
        std::istringstream text(Read("out.DAT"));
        std::string line;
        // The comment has to be taken off first, because extracting a number from it would fail
        // and end the loop with no points.
        std::getline(text, line);  // the comment
        for (double x, y; text >> x >> y;) points.emplace_back(x, y);
        ASSERT_GT(points.size(), 20u) << file;
        double area = 0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const auto& [x0, y0] = points[k];
            const auto& [x1, y1] = points[(k + 1) % points.size()];
            // Adds up twice the signed area, positive for counter-clockwise outlines with y
            // pointing up. The triangle (0, 0), (1, 0), (1, 1) gives 0 + 1 + 0 = 1. The wrap to
            // index 0 supplies the last side; if the file repeats its first point, that term is
            // zero.
            area += x0 * y1 - x1 * y0;
        }
        EXPECT_GT(area, 0) << file << ": counter-clockwise";
        // An exact comparison is fine here: the point at largest x is written as 1.00000, which
        // reads back as exactly 1.
        EXPECT_EQ(points.front().first, 1.0) << file << ": from the trailing edge";
        EXPECT_GT(points[1].second, points.back().second) << file << ": over the top first";
    }
}

// The name is cut at the first dot of its last path component and gets the extension DAT, so
// naca.4412.dat becomes naca.DAT. A dot in a folder name does not count, or the first two rows
// would end up outside their folder.
TEST_F(DatWriteTest, NamesTheFileByTheFirstDot) {
    std::filesystem::create_directory(Path("profiles.old"));
    struct Case {
        std::string chosen, written;
    } cases[] = {
        {"profiles.old/naca.dat", "profiles.old/naca.DAT"},
        {"profiles.old/plain", "profiles.old/plain.DAT"},
        {"naca.4412.dat", "naca.DAT"},
    };
    // Loaded once for all rows. The write turns the two points round, and the line stays open, so
    // later rows still have a valid drawing to save.
    Load(1, {{0, 0}, {100, 0}});
    for (const Case& c : cases) {
        ShowOutcome(session, WriteDat(session, Path(c.chosen), WindowAsk(session)));
        EXPECT_TRUE(Exists(c.written)) << c.chosen;
    }
    // Also rules out a file under the chosen name, or one cut at the last dot.
    EXPECT_FALSE(Exists("profiles.old/naca.dat"));
    EXPECT_FALSE(Exists("naca.4412.DAT"));
}

TEST_F(DatWriteTest, DegenerateDrawings) {
    // Nothing has been loaded yet, so this is the empty drawing: no file and no message either.
    ShowOutcome(session, WriteDat(session, Path("empty.dat"), WindowAsk(session)));
    EXPECT_FALSE(Exists("empty.DAT")) << "an empty drawing writes nothing";
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());

    // Every x equal: no chord to normalise by, so no file at all (a file of the comment
    // alone would read back as no profile), and the drawing is left as it was.
    SetDatComment(session, "vertical");
    Load(1, {{500, 0}, {500, 900}});
    // Unlike the empty drawing, a zero chord counts as a failure: ShowOutcome returns false and a
    // message says why.
    EXPECT_FALSE(ShowOutcome(session, WriteDat(session, Path("flat.dat"), WindowAsk(session))));
    EXPECT_FALSE(Exists("flat.DAT"));
    EXPECT_EQ(scripted::LastMessageBox().body, "Zero chord: no file written");
    EXPECT_EQ(PointsOf(1), (Points{{500, 0}, {500, 900}}));

    // A full open drawing has no room for the closing point: the file is closed all the same.
    Points full;
    // Climbs slowly to the right, so the last point, (5999, 6), has the largest x and becomes the
    // first one written. With a chord of 5999 its y is 6 / 5999, printed as 0.00100.
    for (int k = 0; k < kMaxPoints; ++k) full.push_back({k, 1 + k / 1000});
    Load(1, full);
    ShowOutcome(session, WriteDat(session, Path("full.dat"), WindowAsk(session)));
    // The closing point exists in the file but not in the drawing, whose count stays at the limit.
    EXPECT_EQ(DrawingNumber(session.store, 1).count, kMaxPoints);
    std::string text = Read("full.DAT");
    // One comment line, the full number of points and the closing line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + kMaxPoints + 1);
    EXPECT_TRUE(text.ends_with("\n1.00000 0.00100\n")) << "ends with its first point";

    // A zigzag has sharp corners everywhere: it is closed as it always was.
    for (int k = 0; k < kMaxPoints; ++k) full[k] = {k, k % 7 + 1};
    // The last point is (5999, 1), since 5999 is a multiple of 7. It leads the file, and 1 / 5999
    // prints as 0.00017, which is the line expected at the end.
    Load(1, full);
    ShowOutcome(session, WriteDat(session, Path("zigzag.dat"), WindowAsk(session)));
    EXPECT_EQ(DrawingNumber(session.store, 1).count, kMaxPoints);
    text = Read("zigzag.DAT");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + kMaxPoints + 1);
    EXPECT_TRUE(text.ends_with("\n1.00000 0.00017\n")) << "ends with its first point";
}

TEST_F(DatWriteTest, FailuresAreReportedAndTheDrawingStays) {
    Load(1, {{0, 0}, {100, 0}, {50, 50}});
    // A folder that already has the target name makes creating the file fail, which is a different
    // failure from running out of space while writing.
    MakeFolder("taken.DAT");
    ShowOutcome(session, WriteDat(session, Path("taken.dat"), WindowAsk(session)));
    EXPECT_EQ(scripted::LastMessageBox().body, "Creation failed : " + Path("taken.DAT"));
    // Masking with the icon constant checks its bits and ignores other style flags, such as the
    // choice of buttons.
    EXPECT_EQ(scripted::LastMessageBox().style & platform::kMbIconExclamation,
              platform::kMbIconExclamation);

    // The second failure runs in French to show that this message follows the language setting.
    SetLanguage(session, Language::kFrench);
    FillDisk();
    ShowOutcome(session, WriteDat(session, Path("full.dat"), WindowAsk(session)));
    EXPECT_EQ(scripted::LastMessageBox().body, "Impossible d'écrire : " + Path("full.DAT"));
    // The result is the same whichever of the two failed writes reordered the drawing, because an
    // outline that already leads with its largest x and is closed gains nothing from another save.
    EXPECT_EQ(PointsOf(1), (Points{{100, 0}, {50, 50}, {0, 0}, {100, 0}}))
        << "rotated and closed, not lost";
}

class DatReadTest : public FileTest {};

TEST(DatParseTest, LineKinds) {
    struct Case {
        const char* what;
        std::string text;
        Points points;
        std::string comment;
    } cases[] = {
        {"first text line is the comment",
         "NACA 2412\n1.0 0.0\nsecond text\n0.5 0.1\n",
         {{1000000, 0}, {500000, 100000}},
         "NACA 2412"},
        {"no text line, no comment", "1.0 0.0\n0.0 0.0\n", {{1000000, 0}, {0, 0}}, ""},
        {"counts above 2.0 are skipped", "61. 61.\n1.5 0.0\n", {{1500000, 0}}, ""},
        {"one number is a text line", "17\n1.0 0.0\n", {{1000000, 0}}, "17"},
        {"text after the numbers is ignored", "0.5 -0.25 upper\n", {{500000, -250000}}, ""},
        {"CR LF reads as LF",
         "Name\r\n1.0 0.0\r\n\r\n0.5 0.5\r\n",
         {{1000000, 0}, {500000, 500000}},
         "Name"},
        {"trailing controls are stripped from the comment",
         "  my foil \t\x7f\x1b\n",
         {},
         "  my foil \t\x7f"},
        {"0.7 is the float 0.7: 699999", "0.7 -0.7\n", {{699999, -699999}}, ""},
        {"beyond the float range is skipped, below -2 too when it leaves the model",
         "1e308 0\n-1e308 0\n0 -1e30\n-2.5 -1.5\n",
         {{-2500000, -1500000}},
         ""},
        {"nan and inf are skipped", "nan 0\n0 nan\n-inf 0\n0.25 0.25\n", {{250000, 250000}}, ""},
    };
    for (const Case& c : cases) {
        const DatContent content = Parse(c.text, 1000);
        EXPECT_EQ(content.points, c.points) << c.what;
        EXPECT_EQ(content.comment, c.comment) << c.what;
        EXPECT_FALSE(content.stop.AtPointLimit()) << c.what;
    }
    // s = 800 - 10 + 1.
    EXPECT_EQ(Parse("1.0 0.05\n", 791).points, (Points{{791000, 39550}}));
}

TEST(DatParseTest, StopsAtThePointLimit) {
    std::string text = "head\n";
    // Writes one point line more than the limit, so the parser has to stop with input left and
    // report it.
    for (int k = 0; k <= kMaxPoints; ++k) text += "0.5 0.5\n";
    text += "late text\n";
    const DatContent content = Parse(text, 100);
    EXPECT_EQ(content.points.size(), static_cast<std::size_t>(kMaxPoints));
    EXPECT_TRUE(content.stop.AtPointLimit());
    EXPECT_EQ(content.comment, "head");
}

// The file has no text line, so the old comment must end up empty and not linger beside the new
// points. Both old points of the active drawing are replaced, while the other drawing keeps its
// own.
TEST_F(DatReadTest, ReadsTheActiveDrawingAndTheComment) {
    SetClientSize(session, 800, session.frame.clientHeight);
    SetDatComment(session, "old comment");
    session.store.active = DrawingId::kSecond;
    Load(1, {{7, 7}});
    Load(2, {{1, 1}, {2, 2}});
    Write("naca.dat", "1.0 0.05\n0.0 0.0\n");
    ShowOutcome(session, ReadDat(session, Path("naca.dat"), 800));
    EXPECT_EQ(PointsOf(2), (Points{{791000, 39550}, {0, 0}})) << "naca.DAT asked, naca.dat found";
    EXPECT_EQ(PointsOf(1), (Points{{7, 7}}));
    EXPECT_EQ(session.doc.datComment, "") << "emptied when reading starts";
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

// The comment is cleared once a file is being read, not when the read is requested, so a file that
// cannot be found leaves points and comment alone and shows no message.
TEST_F(DatReadTest, MissingFileChangesNothing) {
    Load(1, {{1, 2}});
    SetDatComment(session, "kept");
    // Deleted between the dialog and the read.
    ShowOutcome(session, ReadDat(session, Path("vanished.dat"), 800));
    EXPECT_EQ(PointsOf(1), (Points{{1, 2}}));
    EXPECT_EQ(session.doc.datComment, "kept");
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(DatReadTest, PointLimitKeepsTheFirstPointsAndSaysSo) {
    std::string text;
    for (int k = 0; k < kMaxPoints + 5; ++k) text += "0.001 0\n";
    Write("big.DAT", text);
    // The expected message below is French although the language is set to English: this text does
    // not follow the setting.
    SetLanguage(session, Language::kEnglish);
    ShowOutcome(session, ReadDat(session, Path("big.DAT"), 800));
    EXPECT_EQ(DrawingNumber(session.store, 1).count, kMaxPoints);
    // Five lines lie beyond the limit, yet one box is shown. The assertion also makes sure there
    // is a last box to look at.
    ASSERT_EQ(scripted::Platform().messageBoxes.size(), 1u);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
    EXPECT_EQ(scripted::LastMessageBox().title, "Erreur");
}

TEST_F(DatReadTest, HostileFilesNeitherCrashNorHang) {
    // The fixed seed produces the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(3);
    std::string binary(200000, '\0');
    for (char& c : binary) c = static_cast<char>(random());
    // The lengths are given explicitly because a string built from a plain literal would end at
    // its first NUL.
    std::string nuls = std::string("0.5\0 0.5\n", 9) + std::string("\0\0\0\n", 4) + "0.25 0.25\n";
    std::string longLine = std::string(10 * 1024 * 1024, '7') + "\n0.5 0.5\n";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {{"binary", binary}, {"NUL bytes", nuls}, {"10 MB line", longLine}};
    for (const Case& c : cases) {
        Write("hostile.DAT", c.text);
        ShowOutcome(session, ReadDat(session, Path("hostile.DAT"), 800));
        const Drawing& d = DrawingNumber(session.store, 1);
        // Random bytes may happen to form points or text, so only the bounds are checked for these
        // inputs: the point limit and a comment of at most 127 characters.
        EXPECT_LE(d.count, kMaxPoints) << c.what;
        EXPECT_LE(session.doc.datComment.size(), 127u) << c.what;
    }
    // The NUL cuts its line to the single number 0.5: a text line, then one point.
    Write("nul.DAT", nuls);
    // A width of 1000 gives a chord of 1000 - 10 + 1 = 991 pixels, so 0.25 becomes 247750, and 0.5
    // in the long file becomes 495500.
    ShowOutcome(session, ReadDat(session, Path("nul.DAT"), 1000));
    EXPECT_EQ(PointsOf(1), (Points{{247750, 247750}}));
    EXPECT_EQ(session.doc.datComment, "0.5");
    // The long line is 82 567 reads of digits, all above 2.0; the point after it is read.
    Write("long.DAT", longLine);
    ShowOutcome(session, ReadDat(session, Path("long.DAT"), 1000));
    EXPECT_EQ(PointsOf(1), (Points{{495500, 495500}}));
}

// A Selig file with its name line, and a Lednicer file with its point-count line, as the
// airfoil collections hold them (x = 1 at s = 791 is 791000 model units).
TEST_F(DatReadTest, CommonAirfoilFiles) {
    // The blanks in front of the numbers do not matter. Scaling cuts the fraction off: 0.00126 *
    // 791000 is 996.66 and gives 996, and 0.05294 gives 41875.
    Write("n0012.dat",
          "NACA 0012 AIRFOILS\n"
          "  1.00000  0.00126\n"
          "  0.50000  0.05294\n"
          "  0.00000  0.00000\n"
          "  0.50000 -0.05294\n"
          "  1.00000 -0.00126\n");
    ShowOutcome(session, ReadDat(session, Path("n0012.dat"), 800));
    EXPECT_EQ(session.doc.datComment, "NACA 0012 AIRFOILS");
    EXPECT_EQ(PointsOf(1),
              (Points{{791000, 996}, {395500, 41875}, {0, 0}, {395500, -41875}, {791000, -996}}));

    // The count line is two numbers like a point, and is skipped because 3 is above 2.0. Both
    // surfaces start at the leading edge, so (0, 0) occurs twice and counts twice: 3 + 2 = 5
    // points.
    Write("lednicer.dat",
          "NACA 2412\n"
          "       3.       2.\n"
          "\n"
          " 0.000000  0.000000\n"
          " 0.500000  0.060000\n"
          " 1.000000  0.001300\n"
          "\n"
          " 0.000000  0.000000\n"
          " 1.000000 -0.001300\n");
    ShowOutcome(session, ReadDat(session, Path("lednicer.dat"), 800));
    EXPECT_EQ(session.doc.datComment, "NACA 2412");
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 5) << "the count line is skipped";
}

TEST_F(DatReadTest, WriteThenReadGivesTheOutlineBack) {
    SetDatComment(session, "round trip");
    // With this offset and a width of 800 the reader scales by 791 pixels, the chord of the
    // drawing loaded below. Another offset would bring the outline back in a different size.
    session.view.offsetX = 10;
    Load(1, {{791000, 0}, {395500, 40000}, {0, 0}, {395500, -30000}});
    ShowOutcome(session, WriteDat(session, Path("trip.dat"), WindowAsk(session)));
    // Taken after the save, since the writer may have reordered or closed the outline, and the
    // file holds that version.
    const Points written = PointsOf(1);
    // Emptied so that the comment found after reading can only have come from the file.
    SetDatComment(session, "");
    ShowOutcome(session, ReadDat(session, Path("trip.dat"), 800));
    EXPECT_EQ(session.doc.datComment, "round trip");
    const Points read = PointsOf(1);
    // Five decimals round by up to 0.000005 of the chord, about 4 model units, and cutting to an
    // integer adds less than 1, so the tolerance of 8 leaves room. Equal sizes have to be asserted
    // first, as the loop indexes both lists.
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
        // Five decimals of a chord of 791 pixels: within 8 model units.
        EXPECT_NEAR(read[k].x, written[k].x, 8) << k;
        EXPECT_NEAR(read[k].y, written[k].y, 8) << k;
    }
}

// The files written must load in XFOIL as a labelled airfoil.
TEST_F(DatReadTest, XfoilLoadsTheWrittenFile) {
    // The shell's exit status tells whether the program is on the path; without it the test is
    // skipped, not failed.
    if (std::system("command -v xfoil >/dev/null 2>&1") != 0) GTEST_SKIP() << "xfoil not installed";
    SetDatComment(session, "VOLIFORM NACA 0012");
    // The writer closes the outline itself.
    const Points outline = Naca0012(false);
    Load(1, outline);
    ShowOutcome(session, WriteDat(session, Path("naca.dat"), WindowAsk(session)));
    ASSERT_TRUE(Exists("naca.DAT"));

    // Feeds XFOIL its commands through a pipe: PLOP and G switch the graphics off, the blank line
    // leaves that menu, then the file is loaded. The doubled backslashes leave the line breaks to
    // printf. The timeout ends a run that waits for more input, and error output joins the text
    // that is searched.
    const std::string command = "cd '" + folder_ +
                                "' && printf 'PLOP\\nG\\n\\nLOAD naca.DAT\\n\\nQUIT\\n' | "
                                "timeout 60 xfoil 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    ::pclose(pipe);
    // XFOIL reports a labelled file when the first line is a name and not a coordinate pair, so
    // this confirms the comment line of drawing one.
    EXPECT_TRUE(std::regex_search(
        output, std::regex("Labeled airfoil file\\.\\s+Name:\\s+VOLIFORM NACA 0012")))
        << output;
    // The 60 points of the section plus the closing point the writer added.
    EXPECT_TRUE(
        std::regex_search(output, std::regex("Number of input coordinate points:\\s+61\\b")))
        << output;
}

}  // namespace
}  // namespace vf
