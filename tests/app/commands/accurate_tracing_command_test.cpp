// The accurate tracing command: the line it picks from the last click, the point-count
// setting, the journal, the message for a picture without a line, and XFOIL loading the
// DAT written from each traced airfoil.
#include "app/commands/accurate_tracing_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "app/commands/file_readers.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/shell_fixture.h"
#include "app/window/commands.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"
#include "settings/settings_store.h"
#include "support/outline_pictures.h"

namespace vf {
namespace {

// Sends the tracing command through the window's handlers over a picture drawn from a known
// outline, then measures the drawing it leaves. ShowAirfoil draws the picture and returns the
// truth, ShowGrey shows it at a fixed offset, and ClickOnPicture adds that same offset to aim at a
// picture pixel. PictureOfDrawing turns the drawing back into picture pixels so that it can be
// measured against the truth. The tests cover undo, repaint, the point count, the choice of line
// and the messages, and end by feeding the written files to XFOIL.
class AccurateTracingCommandTest : public ShellTest {
  protected:
    // Shows a picture of `airfoil` at chord 500 with a line 3 pixels wide, and returns the
    // true centreline in picture pixels.
    outlines::Curve ShowAirfoil(const char* digits = "2412", bool secondShape = false) {
        outlines::Curve truth = outlines::Naca(digits, 500, 1);
        const outlines::Frame f = outlines::FitPicture(truth, 30);
        // The second shape gets 260 more rows below the airfoil, so the airfoil's own position
        // stays the same.
        const int height = secondShape ? f.height + 260 : f.height;
        outlines::Picture picture = outlines::Stroke(truth, f.width, height, 3);
        if (secondShape) {
            // A larger ring below the airfoil.
            outlines::Curve ring = outlines::Superellipse(200, 100, 2.2);
            for (auto& q : ring) {
                // Moves the ring to half the width and 125 rows below the airfoil's part, near the
                // middle of the added rows.
                q.x += f.width / 2.0;
                q.y += f.height + 125;
            }
            outlines::AddStroke(picture, ring, 3, 25, true);
        }
        ShowGrey(picture);
        return truth;
    }
    void ShowGrey(const outlines::Picture& picture) {
        MonoBitmap bitmap{picture.width, picture.height, {}, picture.grey};
        // Builds the black and white plane from the grey one, one entry per pixel: 127 is black,
        // 128 is not.
        for (std::uint8_t g : picture.grey) bitmap.black.push_back(g < 128);
        ShowPicture(session, bitmap);
        SetPictureLoaded(session, true);
        // ClickOnPicture repeats these two offsets as numbers; a change here has to be made there
        // too.
        session.view.offsetX = 1;
        session.view.offsetY = 33;
    }
    outlines::Curve PictureOfDrawing() const {
        outlines::Curve c;
        const Drawing& d = ActiveDrawing(session.store);
        // A picture pixel is 1000 model units and the model's y grows upwards, so (250000, -80000)
        // becomes (250, 80).
        for (int i = 0; i < d.count; ++i)
            c.push_back({d.points[i].x / 1000.0, -d.points[i].y / 1000.0});
        return c;
    }
    void ClickOnPicture(double x, double y) {
        // Press and release fall on the same place, so this is a click and not a drag. The
        // fraction is cut off: y = 80.7 gives 33 + 80 = 113.
        OnLeftDown(session, 1 + static_cast<int>(x), 33 + static_cast<int>(y), false, false);
        OnLeftUp(session, 1 + static_cast<int>(x), 33 + static_cast<int>(y), false, false);
    }
};

TEST_F(AccurateTracingCommandTest, ReplacesTheDrawingJournaledAndUndone) {
    const outlines::Curve truth = ShowAirfoil();
    ClickOnPicture(truth[0].x, truth[0].y);  // one point, one snapshot
    ASSERT_EQ(ActiveDrawing(session.store).count, 1);
    // Cleared after the click, so that the flag found later comes from the tracing.
    SetModified(session, false);
    OnCommand(session, cmd::kAccurateTracing);
    EXPECT_TRUE(p.messageBoxes.empty());
    EXPECT_EQ(ActiveDrawing(session.store).count, 160);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_GE(p.invalidations, 1);
    // Model units at zoom 1 with the origin pinned on the picture: 1000 per picture pixel.
    const outlines::Accuracy a = outlines::Measure(truth, PictureOfDrawing());
    // Picture pixels: the traced points stay within a tenth of a pixel of the drawn centreline,
    // root mean square.
    EXPECT_LT(a.rms, 0.1);
    EXPECT_EQ(a.covered, 1.0);
    OnCommand(session, cmd::kUndo);
    EXPECT_EQ(ActiveDrawing(session.store).count, 1)
        << "undo gives back the drawing before the tracing";
}

// The display's rules have run on the traced outline when the command returns: the repaint
// that follows shows it and changes nothing more, and the step undo keeps is what is shown.
TEST_F(AccurateTracingCommandTest, TheRepaintAfterTheTracingChangesNoPoint) {
    ShowAirfoil();
    OnCommand(session, cmd::kAccurateTracing);
    // A copy and not a reference, because the painting and the undo below act on the same store.
    const Drawing traced = ActiveDrawing(session.store);
    OnPaint(session, session.surface);
    const Drawing& shown = ActiveDrawing(session.store);
    ASSERT_EQ(shown.count, traced.count);
    // The counts are asserted equal first, since std::equal reads as many points from the second
    // range as the first one has. The comparison is exact, without a tolerance.
    EXPECT_TRUE(std::equal(shown.points.begin(), shown.points.begin() + shown.count,
                           traced.points.begin()));
    // The click adds a step after the tracing, so the undo returns to the state that was kept for
    // the tracing.
    ClickOnPicture(5, 5);
    OnCommand(session, cmd::kUndo);
    const Drawing& back = ActiveDrawing(session.store);
    ASSERT_EQ(back.count, traced.count);
    EXPECT_TRUE(
        std::equal(back.points.begin(), back.points.begin() + back.count, traced.points.begin()));
}

TEST_F(AccurateTracingCommandTest, TheSettingBoundsThePointCount) {
    ShowAirfoil();
    for (int count : {40, 400}) {
        WriteSettingInt(settings::kTracePoints, count);
        OnCommand(session, cmd::kAccurateTracing);
        // At most the setting's count; a short outline may have fewer places to give.
        EXPECT_LE(ActiveDrawing(session.store).count, count);
        // Multiplying before dividing keeps the whole-number result: 40 gives 38 and 400 gives
        // 380, where 95 / 100 alone would be 0.
        EXPECT_GE(ActiveDrawing(session.store).count, count * 95 / 100);
    }
    WriteSettingInt(settings::kTracePoints, 2);  // below the range: the least
    OnCommand(session, cmd::kAccurateTracing);
    EXPECT_EQ(ActiveDrawing(session.store).count, settings::kTracePoints.minimum);
}

TEST_F(AccurateTracingCommandTest, TheClickChoosesTheLineOtherwiseTheLargest) {
    const outlines::Curve truth = ShowAirfoil("2412", true);
    OnCommand(session, cmd::kAccurateTracing);
    // No click has been made yet, and a distance of over 50 pixels from the airfoil shows that the
    // other line was taken.
    EXPECT_GT(outlines::Measure(truth, PictureOfDrawing()).largest, 50) << "the larger ring";
    ClickOnPicture(truth[truth.size() / 2].x, truth[truth.size() / 2].y - 4);
    OnCommand(session, cmd::kAccurateTracing);
    EXPECT_LT(outlines::Measure(truth, PictureOfDrawing()).largest, 1) << "the clicked airfoil";
}

TEST_F(AccurateTracingCommandTest, APictureWithoutALineSaysSoAndChangesNothing) {
    outlines::Picture blank{300, 200, std::vector<std::uint8_t>(300 * 200, 235)};
    // Text-sized specks and a short open stroke are not outlines.
    outlines::AddStroke(blank, {{40, 40}, {44, 40}}, 2);
    outlines::AddStroke(blank, {{100, 120}, {220, 150}}, 3);
    ShowGrey(blank);
    // Gives the drawing two points, so that a tracing which emptied or replaced it would show in
    // the count.
    GivePoints(1, {{1000, 0}, {2000, 0}});
    SetModified(session, false);
    OnCommand(session, cmd::kAccurateTracing);
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body, "No closed line in the picture: nothing to trace");
    EXPECT_EQ(ActiveDrawing(session.store).count, 2);
    EXPECT_FALSE(session.doc.modified);

    // Having no picture at all is a different case with its own message. The boxes add up, so the
    // second one is at index 1.
    ShowPicture(session, std::nullopt);
    OnCommand(session, cmd::kAccurateTracing);
    ASSERT_EQ(p.messageBoxes.size(), 2u);
    EXPECT_EQ(p.messageBoxes[1].body, "Image not loaded !");
}

// The shell's lookup ends with 0 only when it finds the program; its output is discarded.
bool XfoilInstalled() { return std::system("command -v xfoil >/dev/null 2>&1") == 0; }

TEST_F(AccurateTracingCommandTest, XfoilLoadsAndPanelsTheDatOfEachTracedAirfoil) {
    // A machine without XFOIL skips the test and does not fail it.
    if (!XfoilInstalled()) GTEST_SKIP() << "xfoil not installed";
    const std::string folder = std::filesystem::temp_directory_path() / "voliform-trace-xfoil";
    // Accepts a folder left by an earlier run, as happens when an ASSERT below returns before the
    // removal.
    std::filesystem::create_directories(folder);
    for (const char* digits : {"0012", "2412", "4415", "23012"}) {
        SCOPED_TRACE(digits);
        ShowAirfoil(digits);
        OnCommand(session, cmd::kAccurateTracing);
        ASSERT_TRUE(
            ShowOutcome(session, WriteDat(session, folder + "/trace.dat", WindowAsk(session))));
        // XFOIL takes its commands from standard input: PLOP and G switch the graphics off, the
        // empty lines leave a menu or accept what is offered, and PANE makes the panels. The file
        // is loaded as trace.DAT because the writer puts the extension in capitals. The timeout
        // ends a run that would wait for ever.
        const std::string command =
            "cd '" + folder +
            "' && printf 'PLOP\\nG\\n\\nLOAD trace.DAT\\n\\nPANE\\n\\nQUIT\\n'"
            " | timeout 20 xfoil 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        // The status is that of the last command in the pipe, so a run stopped by the timeout
        // fails here too.
        EXPECT_EQ(::pclose(pipe), 0) << output;
        // Accepts the 160 points of the tracing or one more.
        EXPECT_TRUE(
            std::regex_search(output, std::regex("Number of input coordinate points:\\s+16[01]")))
            << output;
        EXPECT_TRUE(std::regex_search(output, std::regex("Number of panel nodes\\s+\\d+")))
            << output;
        // XFOIL reports this when the two sides meet at the trailing edge without a gap, so the
        // written outline has to close there.
        EXPECT_NE(output.find("Sharp trailing edge"), std::string::npos) << output;
        EXPECT_EQ(output.find("Floating-point exception"), std::string::npos) << output;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vf
