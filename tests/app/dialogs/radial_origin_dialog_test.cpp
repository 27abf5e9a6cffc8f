// Dialog 153, driven through the scripted platform.
#include "resources/radial_origin_dialog.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/commands/recognition_commands.h"
#include "app/dialogs/parameters_dialogs.h"
#include "app/session/preferences.h"
#include "support/scripted_platform.h"

namespace {

class RadialOriginDialogTest : public ProgramTest {
  protected:
    // The base set-up comes first, so the origin is laid over a fresh program. X and Y differ,
    // which lets a swap of the two show. One test calls this again for each of its cases.
    void SetUp() override {
        ProgramTest::SetUp();
        vf::SetRadialGridOrigin(session, 20, 150);
    }
    void Run(scripted::DialogScript script) {
        scripted::Platform().dialogScripts.push_back(std::move(script));
        vf::RadialGridOriginDialog(session);
    }
};

TEST_F(RadialOriginDialogTest, OpensOnTheOriginInEitherLanguage) {
    // Setting 1 is French and 2 is English. The program is not reset between the rounds, so the
    // two runs and their titles add up in that order for the checks after the loop.
    for (int language : {1, 2}) {
        vf::SetLanguage(session, vf::LanguageOfSetting(language));
        Run([&](scripted::ScriptedDialog& d) {
            EXPECT_EQ(d.Text(res::kRadialOriginXEdit), "20");
            EXPECT_EQ(d.Text(res::kRadialOriginYEdit), "150");
            EXPECT_EQ(d.focus, res::kRadialOriginXEdit);
            // The bars serve as step buttons, not as a picture of the value: both rest at 50 in a
            // range of 0 to 100 while the Y origin is 150.
            for (int bar : {res::kRadialOriginXSteps, res::kRadialOriginYSteps}) {
                EXPECT_EQ(d.Control(bar).scrollMin, 0);
                EXPECT_EQ(d.Control(bar).scrollMax, 100);
                EXPECT_EQ(d.Control(bar).scrollPos, 50);
            }
            d.Click(res::kRadialOriginOk);
        });
    }
    EXPECT_EQ(scripted::Platform().dialogsRun, (std::vector<int>{153, 153}));
    EXPECT_EQ(scripted::Platform().dialogTitles,
              (std::vector<std::string>{"Coordonnées grille radiale", "Radial Grid coordinates"}));
}

TEST_F(RadialOriginDialogTest, StepsMoveTheOriginAndRepaintAtOnce) {
    struct Case {
        int bar;
        int code;
        int x, y;    // origin afterwards
        bool moved;  // repainted
    };
    // A line step is 1 and a page step 10, and up means less: from 20, page up gives 10 and page
    // down 30. The last two rows are scroll codes that must neither move the origin nor repaint;
    // if the end of a scroll counted as a step, one press could move the origin twice.
    const Case cases[] = {
        {res::kRadialOriginXSteps, platform::kLineUp, 19, 150, true},
        {res::kRadialOriginXSteps, platform::kLineDown, 21, 150, true},
        {res::kRadialOriginXSteps, platform::kPageUp, 10, 150, true},
        {res::kRadialOriginXSteps, platform::kPageDown, 30, 150, true},
        {res::kRadialOriginYSteps, platform::kLineUp, 20, 149, true},
        {res::kRadialOriginYSteps, platform::kLineDown, 20, 151, true},
        {res::kRadialOriginYSteps, platform::kPageUp, 20, 140, true},
        {res::kRadialOriginYSteps, platform::kPageDown, 20, 160, true},
        {res::kRadialOriginXSteps, platform::kThumbTrack, 20, 150, false},
        {res::kRadialOriginYSteps, platform::kEndScroll, 20, 150, false},
    };
    for (const Case& c : cases) {
        // GoogleTest has already called SetUp once for the whole test. Calling it again puts the
        // origin back to 20, 150 and the repaint count back to 0, without which the steps and
        // invalidations of earlier cases would add up.
        SetUp();
        Run([&](scripted::ScriptedDialog& d) {
            d.Scroll(c.bar, c.code);
            EXPECT_EQ(session.prefs.radialGridX, c.x);
            EXPECT_EQ(session.prefs.radialGridY, c.y);
            EXPECT_EQ(d.Text(res::kRadialOriginXEdit), std::to_string(c.x));
            EXPECT_EQ(d.Text(res::kRadialOriginYEdit), std::to_string(c.y));
            // The bar returns to its middle after a step, so it does not run into an end and there
            // is room for the next step either way.
            EXPECT_EQ(d.Control(c.bar).scrollPos, 50);
            EXPECT_EQ(scripted::Platform().invalidations, c.moved ? 1 : 0)
                << c.bar << " " << c.code;
        });
    }
}

TEST_F(RadialOriginDialogTest, TypedValuesApplyWhenTheFieldIsLeft) {
    Run([this](scripted::ScriptedDialog& d) {
        d.Type(res::kRadialOriginXEdit, "300");
        EXPECT_EQ(session.prefs.radialGridX, 300);
        EXPECT_EQ(scripted::Platform().invalidations, 1);
        // Text that is no number reads as 0 and is applied, not refused.
        d.Type(res::kRadialOriginYEdit, "abc");
        EXPECT_EQ(session.prefs.radialGridY, 0);
        d.Type(res::kRadialOriginXEdit, "-40");
        EXPECT_EQ(session.prefs.radialGridX, -40);
        // A step starts from the value in force.
        d.Scroll(res::kRadialOriginXSteps, platform::kPageDown);
        // Page down adds 10 to the -40 just applied.
        EXPECT_EQ(d.Text(res::kRadialOriginXEdit), "-30");
        d.SetText(res::kRadialOriginXEdit, std::to_string(INT_MAX));
        d.Type(res::kRadialOriginYEdit, "7");
        d.Scroll(res::kRadialOriginXSteps, platform::kPageDown);
        // INT_MAX is in force when the step comes, and ten more would overflow an int. The origin
        // stays at the limit instead of wrapping to a negative number.
        EXPECT_EQ(session.prefs.radialGridX, INT_MAX);
    });
    // Typing and stepping change the session alone; the store is written on OK, as the next test
    // shows.
    EXPECT_TRUE(scripted::Platform().stored.empty());
}

TEST_F(RadialOriginDialogTest, OkStoresBothValues) {
    Run([](scripted::ScriptedDialog& d) {
        d.SetText(res::kRadialOriginXEdit, "123");
        d.SetText(res::kRadialOriginYEdit, "-45");
        d.Click(res::kRadialOriginOk);
        EXPECT_TRUE(d.ended);
    });
    EXPECT_EQ(session.prefs.radialGridX, 123);
    EXPECT_EQ(session.prefs.radialGridY, -45);
    EXPECT_EQ(scripted::Platform().stored["X_Grille"], "123");
    EXPECT_EQ(scripted::Platform().stored["Y_Grille"], "-45");
}

TEST_F(RadialOriginDialogTest, EscapeDoesNotCancel) {
    Run([](scripted::ScriptedDialog& d) {
        d.Scroll(res::kRadialOriginYSteps, platform::kPageDown);
        d.Close();
        EXPECT_FALSE(d.ended);
        d.Scroll(res::kRadialOriginYSteps, platform::kLineDown);
    });
    // 150 plus a page of 10 plus a line of 1. The last step came after the close request, so the
    // dialog was still working, and the steps stay in the session although nothing is stored.
    EXPECT_EQ(session.prefs.radialGridY, 161);
    EXPECT_TRUE(scripted::Platform().stored.empty());
}

}  // namespace
