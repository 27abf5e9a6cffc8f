// Dialog 190, the hot-wire cut, driven through the scripted platform from the command table:
// the values shown from the settings and remembered once used, the G-code written under the
// name chosen, every refusal told with nothing written.
#include "app/dialogs/hot_wire_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/session/hot_wire_shown.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "app/shell_fixture.h"
#include "model/drawing_store.h"
#include "render/hot_wire_preview.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "resources/hot_wire_dialog.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"
#include "support/decimal_comma_locale.h"
#include "support/naca.h"

namespace vf {
namespace {

using scripted::ScriptedDialog;

// Fixture that opens the dialog through its menu command, with an airfoil in each drawing: Drawing
// 1 gives the root and Drawing 2 the tip. Scripts type values and click, then the tests look at
// the settings, the painted surface, the message boxes and the written file.
class HotWireDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, because the drawings are filled in the session it prepares.
        ShellTest::SetUp();
        GiveAirfoil(1, "2412", 600000);
        GiveAirfoil(2, "0012", 450000);
    }
    // A NACA section `length` model units long, moved, as a traced scan leaves it.
    void GiveAirfoil(int number, const char* digits, double length) {
        Drawing& d = DrawingNumber(session.store, number);
        d.count = 0;
        // The outline has a chord of 1, so it is scaled by the length and then moved by (40000,
        // -9000). For a length of 600000, the point at x = 1 lands at 640000. The offset shows
        // that the cut does not depend on the section starting at the origin.
        for (const PlanePoint& q : test::NacaOutline({digits, false}, 121)) {
            d.points[d.count++] = {static_cast<std::int32_t>(std::lround(40000 + length * q.x)),
                                   static_cast<std::int32_t>(std::lround(-9000 + length * q.y))};
        }
    }
    void Run(scripted::DialogScript script) {
        // The script is queued before the command, which runs the dialog to its end before it
        // returns.
        p.dialogScripts.push_back(std::move(script));
        OnCommand(session, cmd::kHotWireCut);
    }
    // Pixels of `colour` in the rows [top, bottom).
    static int Count(const Surface& surface, Colour colour, int top = 0, int bottom = 1 << 20) {
        int count = 0;
        // The default bottom is only a very large number; the surface height limits the rows
        // actually read.
        for (int y = top; y < std::min(bottom, surface.height); ++y) {
            for (int x = 0; x < surface.width; ++x) count += GetPixel(surface, x, y) == colour;
        }
        return count;
    }
    std::string Slurp(const std::string& path) {
        // Binary mode keeps the line ends as written. A file that cannot be opened gives an empty
        // string, so the searches in it fail as ordinary test failures.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(HotWireDialogTest, OpensOnTheDefaultsInBothLanguagesAndRemembersWhatWasPlanned) {
    DecimalCommaLocale comma;  // as the program runs for a French user
    // Nothing is planned in these two rounds, so the second one still finds the defaults. English
    // comes last and stays set for the rest of the test.
    for (Language language : {Language::kFrench, Language::kEnglish}) {
        SetLanguage(session, language);
        Run([&](ScriptedDialog& d) {
            EXPECT_EQ(d.title,
                      language == Language::kFrench ? "Découpe au fil chaud" : "Hot-wire cut");
            EXPECT_EQ(d.Text(res::kWireRootChord), "200");
            EXPECT_EQ(d.Text(res::kWireTowers), "1000");
            EXPECT_EQ(d.Text(res::kWireRootGap), "");
            EXPECT_EQ(d.Text(res::kWireTipKerf), "");
            EXPECT_EQ(d.Text(res::kWireOn), "M3");
            EXPECT_EQ(d.Text(res::kWirePoints), "400");
            EXPECT_TRUE(d.Checked(res::kWireLeftPanel));
            EXPECT_TRUE(d.Checked(res::kWireAxesXYUV));
            EXPECT_TRUE(d.Checked(res::kWireInverseTime));
            d.Close();
        });
    }
    // The summary looked for further down is English, so the test stops here if the language is
    // not.
    ASSERT_FALSE(IsFrench(session));
    Run([&](ScriptedDialog& d) {
        d.SetText(res::kWireSpan, "612,5");  // a comma is read as the decimal point
        d.SetText(res::kWireWashout, "-1.5");
        d.SetText(res::kWireTipKerf, "1.2");
        d.Click(res::kWireRightPanel);
        d.Click(res::kWireAxesXYZA);
        // The surface gets its size before the paint, since the row limit below is worked out from
        // a height of 600.
        Resize(d.surface, 660, 600);
        d.Paint();
        EXPECT_EQ(Count(d.surface, kHotWireRootColour), 0);  // nothing planned yet
        d.Click(res::kWirePreview);
        EXPECT_NE(d.Text(res::kWireSummary).find("Longest tower travel"), std::string::npos);
        d.Paint();
        // The faces are painted inside the preview's rectangle only.
        EXPECT_GT(Count(d.surface, kHotWireRootColour), 50);
        EXPECT_GT(Count(d.surface, kHotWireTipColour), 50);
        // The preview's top is given in dialog units out of 300, so on 600 rows it is scaled by 2.
        // No face colour may appear above that row.
        EXPECT_EQ(Count(d.surface, kHotWireRootColour, 0, 600 * res::kWirePreviewY / 300), 0);
        EXPECT_TRUE(p.messageBoxes.empty());
        d.Close();
    });
    // The dialog was closed without saving, so it was the preview that stored the values. The
    // typed comma has become a point, whatever the locale.
    EXPECT_EQ(ReadSetting(settings::kWireSpan), "612.5");
    EXPECT_NE(ShownHotWireCut(session), nullptr);  // the main window shows it too
    Run([&](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(res::kWireSpan), "612.5");
        EXPECT_EQ(d.Text(res::kWireWashout), "-1.5");
        EXPECT_EQ(d.Text(res::kWireTipKerf), "1.2");
        // A field left blank comes back blank, not as 0.
        EXPECT_EQ(d.Text(res::kWireRootGap), "");
        EXPECT_TRUE(d.Checked(res::kWireRightPanel));
        EXPECT_TRUE(d.Checked(res::kWireAxesXYZA));
        d.Close();
    });
}

TEST_F(HotWireDialogTest, SavesTheGCodeUnderTheNameGiven) {
    SetLanguage(session, Language::kEnglish);
    // With and without an extension, the file is looked for under exactly the name given, so
    // nothing may be added to it.
    for (const char* name : {"wing.tap", "wing"}) {
        const std::string path = p.dataFolder + "/" + name;
        p.fileAnswers.push_back(path);
        Run([&](ScriptedDialog& d) {
            d.SetText(res::kWireSweep, "40");
            d.Click(res::kWireAxesXYZA);
            d.Click(res::kWireSave);
            EXPECT_FALSE(d.ended);  // the dialog stays for the next panel
            d.Close();
        });
        const std::string gcode = Slurp(path);
        EXPECT_NE(gcode.find("G21 G90"), std::string::npos) << name;
        EXPECT_NE(gcode.find("G93"), std::string::npos) << name;
        // The line break in front makes sure that the move starts a line of its own.
        EXPECT_NE(gcode.find("\nG1 X"), std::string::npos) << name;
        EXPECT_NE(gcode.find(" Z"), std::string::npos) << name;
        EXPECT_NE(gcode.find(" A"), std::string::npos) << name;
        EXPECT_EQ(scripted::LastMessageBox().body, MessageText(session, msg::kWireWritten, path));
        // Cleared so that the cancelled save below can be checked for having shown no box at all.
        p.messageBoxes.clear();
    }
    // Cancelled: nothing written, nothing said.
    p.fileAnswers.push_back(std::nullopt);
    // An empty answer plays a cancelled file dialog.
    Run([&](ScriptedDialog& d) {
        d.Click(res::kWireSave);
        d.Close();
    });
    EXPECT_TRUE(p.messageBoxes.empty());
}

// Runs every case through both Preview and Save, because both have to refuse the same values. A
// refusal shows one box, leaves the summary empty and writes no file.
TEST_F(HotWireDialogTest, EachRefusalIsToldAndNothingIsWritten) {
    struct Case {
        const char* what;
        int control;  // set to `text`; -1: drawing 2 made a square
        const char* text;
        int message;
        std::string detail;
    };
    // The details are the message's parts, separated by tabs: for a value out of range, the label,
    // the typed text and the two limits. Kerf with abc is told with 0 and 100, so text that is no
    // number gets the same message as one too large.
    const std::vector<Case> cases = {
        {"tip not an airfoil", -1, "", msg::kNotAnAirfoil, "2"},
        {"span of 0", res::kWireSpan, "0", msg::kWireBadSize, ""},
        {"negative root chord", res::kWireRootChord, "-5", msg::kWireBadSize, ""},
        {"towers too close", res::kWireTowers, "300", msg::kWireBlockDoesNotFit, ""},
        {"too few points", res::kWirePoints, "3", msg::kWireTooFewPoints, ""},
        {"not a number", res::kWireKerf, "abc", msg::kAirfoilValueOutOfRange, "Kerf\tabc\t0\t100"},
        {"washout out of range", res::kWireWashout, "60", msg::kAirfoilValueOutOfRange,
         "Washout\t60\t-45\t45"},
        {"a wire command of two lines", res::kWireOn, "M3\nM5", msg::kWireBadCommand,
         "Wire command\tM3\nM5"},
    };
    SetLanguage(session, Language::kEnglish);
    const std::string path = p.dataFolder + "/refused.ngc";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.control < 0) {
            // A closed square, its first point repeated at the end, is a valid drawing but no
            // airfoil.
            GivePoints(2, {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}, {0, 0}});
        }
        for (int button : {res::kWirePreview, res::kWireSave}) {
            p.messageBoxes.clear();
            // An answer is ready even though the file dialog should not open. If a refusal came
            // too late, the file would be written and the check for it would fail.
            p.fileAnswers.push_back(path);
            Run([&](ScriptedDialog& d) {
                if (c.control >= 0) d.SetText(c.control, c.text);
                d.Click(button);
                EXPECT_EQ(d.Text(res::kWireSummary), "");
                // Only this message belongs to one field, which must then have the focus so that
                // the user can correct it.
                if (c.control >= 0 && c.message == msg::kAirfoilValueOutOfRange) {
                    EXPECT_EQ(d.focus, c.control);
                }
                d.Close();
            });
            // Stops the test when the count is wrong, since the next check reads the first box.
            ASSERT_EQ(p.messageBoxes.size(), 1u);
            EXPECT_EQ(p.messageBoxes[0].body, c.detail.empty()
                                                  ? MessageText(session, c.message)
                                                  : MessageText(session, c.message, c.detail));
            EXPECT_FALSE(std::filesystem::exists(path));
            p.fileAnswers.clear();  // no file dialog was opened
        }
        // Puts the airfoil back, so that the following cases are refused for their own reason and
        // not for the square.
        if (c.control < 0) GiveAirfoil(2, "0012", 450000);
    }
    // A refused value is not remembered.
    EXPECT_EQ(ReadSetting(settings::kWireWashout), "0");
}

}  // namespace
}  // namespace vf
