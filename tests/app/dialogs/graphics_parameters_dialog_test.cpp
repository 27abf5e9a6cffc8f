// Dialog 104, driven through the scripted platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/parameters_dialogs.h"
#include "app/session/frame.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "resources/parameters_dialogs.h"
#include "settings/settings_store.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

// The colours differ from one another and from black and white, so that a pixel tells which
// setting painted it.
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 160, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kOrange = Rgb(255, 128, 0);
constexpr Colour kPurple = Rgb(128, 0, 128);
constexpr Colour kTeal = Rgb(0, 128, 128);
constexpr Colour kGrey = Rgb(90, 90, 90);

// Uses find rather than the index operator, which would create the entry it looks for and spoil
// the checks that nothing was stored. The marker text keeps a missing setting apart from one
// stored empty.
std::string Stored(const char* name) {
    const auto& stored = scripted::Platform().stored;
    const auto it = stored.find(name);
    return it == stored.end() ? "(absent)" : it->second;
}

// Writes directly into the scripted platform's store, without going through the dialog, so it can
// prepare a setting before opening or change one while the dialog is open.
void Store(const char* name, const std::string& text) { scripted::Platform().stored[name] = text; }

// Fixture for dialog 104. The tests read settings through Stored and prepare them through Store,
// and a script looks at controls and preview while the dialog is open, because its steps take
// effect at once and not when it ends.
class GraphicsParametersTest : public ProgramTest {
  protected:
    // Opens the dialog, runs `script` in it, and ends it with "End" if the script did not.
    int Run(scripted::DialogScript script) {
        // The script is copied into the queued function, so that the queue does not depend on the
        // parameter of Run staying alive. The check on ended keeps End from being clicked a second
        // time when the script has already done so.
        scripted::Platform().dialogScripts.push_back([script](scripted::ScriptedDialog& d) {
            script(d);
            if (!d.ended) d.Click(res::kGraphicsEnd);
        });
        GraphicsParametersDialog(session);
        // Gives the number of dialogs the platform has run so far, not the result of this dialog.
        return static_cast<int>(scripted::Platform().dialogsRun.size());
    }
};

// The displays build their text from a language-dependent word and the value. In French that word
// is empty, which is why the French texts begin with the space and colon while the English ones
// begin with Big or Small.
TEST_F(GraphicsParametersTest, OpensOnTheDefaultsInEachLanguage) {
    struct Case {
        int language;
        const char* title;
        std::vector<std::pair<int, std::string>> texts;
    };
    const Case cases[] = {
        {1,
         "Paramètres",
         {{res::kCrossSizeDisplay, "5"},
          {res::kZoomBigDisplay, " : 110%"},
          {res::kZoomSmallDisplay, " : 105%"},
          {res::kMoveBigDisplay, " : 10 point(s)"},
          {res::kMoveSmallDisplay, " : 1 point(s)"},
          {res::kRayCountDisplay, " : 36 ray(s)"},
          {res::kArcPrecisionDisplay, " : 5 pt(s)"},
          {1038, "Couleur des points"},
          {res::kGraphicsEnd, "FIN"}}},
        {2,
         "Parameters",
         {{res::kCrossSizeDisplay, "5"},
          {res::kZoomBigDisplay, "Big : 110%"},
          {res::kZoomSmallDisplay, "Small : 105%"},
          {res::kMoveBigDisplay, "Big : 10 point(s)"},
          {res::kMoveSmallDisplay, "Small : 1 point(s)"},
          {res::kRayCountDisplay, "Small : 36 ray(s)"},
          {res::kArcPrecisionDisplay, "Small : 5 pt(s)"},
          {1036, "Drawing #1"},
          {1037, "Drawing #2"},
          {1038, "Marks colour"},
          {1039, "End mark colour"},
          {1040, "Lines colour"},
          {res::kShowPreview, "Show"},
          {res::kRadialGridColourButton, "Radial grid colour"},
          {1029, "Marks size"},
          {1027, "Zoom value"},
          {1028, "Displacement value"},
          {1030, "Nb Rays"},
          {1031, "Arcs precision"},
          {res::kGraphicsEnd, "End"},
          {res::kPointColour1Button, "x"}}},
    };
    struct Bar {
        int id, minimum, maximum, position;
    };
    // Each position is the number in the matching display, such as 110 for the big zoom, so bar
    // and text are checked against the same default.
    const Bar bars[] = {{res::kCrossSizeBar, 1, 20, 5},    {res::kZoomBigBar, 1, 500, 110},
                        {res::kZoomSmallBar, 1, 500, 105}, {res::kMoveBigBar, 1, 100, 10},
                        {res::kMoveSmallBar, 1, 100, 1},   {res::kRayCountBar, 1, 100, 36},
                        {res::kArcPrecisionBar, 1, 100, 5}};
    for (const Case& c : cases) {
        ResetProgram();
        SetLanguage(session, LanguageOfSetting(c.language));
        Run([&](scripted::ScriptedDialog& d) {
            EXPECT_EQ(d.title, c.title);
            for (const auto& [control, text] : c.texts) {
                EXPECT_EQ(d.Text(control), text) << control;
            }
            for (const Bar& b : bars) {
                // Taken by reference from the open dialog, so it is only used inside the script.
                const scripted::ControlState& bar = d.Control(b.id);
                EXPECT_EQ(bar.scrollMin, b.minimum) << b.id;
                EXPECT_EQ(bar.scrollMax, b.maximum) << b.id;
                EXPECT_EQ(bar.scrollPos, b.position) << b.id;
            }
            EXPECT_FALSE(d.Control(res::kZoomBigDisplay).enabled) << "displays only show";
        });
        EXPECT_TRUE(scripted::Platform().stored.empty()) << "opening stores nothing";
        // The bar shows 36 while the count in use is still 0. Only a step on the bar carries the
        // value over, as the test of successive steps shows.
        EXPECT_EQ(session.prefs.radialRayCount, 0) << "nor changes the ray count in use";
    }
}

// Plays one scroll code on one bar and checks the four things it may touch: the stored text, the
// display, the bar's position and the main window. The value is held within the bar's range, so a
// step at an end stores the end value.
TEST_F(GraphicsParametersTest, EachStepStoresItsValueWithinTheBarsRange) {
    struct Case {
        int bar;
        const char* setting;
        const char* before;  // stored before opening; null: absent
        int code;
        const char* after;  // stored
        int display;
        const char* shown;  // in French
    };
    // A line step is 1 on the bars tried, while the page step differs by bar. The zooms go by 5,
    // as from 110 to 115, and 498 stops at 500; the arc precision goes by 3, from 5 to 8 or to 2,
    // and from 2 it stops at 1. After a step, the ray count and arc precision displays show the
    // bare number, without the colon and unit they open with.
    const Case cases[] = {
        {res::kCrossSizeBar, "Taille_Croix", nullptr, platform::kLineDown, "6",
         res::kCrossSizeDisplay, "6"},
        {res::kCrossSizeBar, "Taille_Croix", "19", platform::kPageDown, "20",
         res::kCrossSizeDisplay, "20"},
        {res::kCrossSizeBar, "Taille_Croix", "20", platform::kLineDown, "20",
         res::kCrossSizeDisplay, "20"},
        {res::kCrossSizeBar, "Taille_Croix", "3", platform::kPageUp, "1", res::kCrossSizeDisplay,
         "1"},
        {res::kCrossSizeBar, "Taille_Croix", "1", platform::kLineUp, "1", res::kCrossSizeDisplay,
         "1"},
        // The thumb changes no size, but the size is stored again all the same.
        {res::kCrossSizeBar, "Taille_Croix", "8", platform::kThumbTrack, "8",
         res::kCrossSizeDisplay, "8"},
        {res::kZoomBigBar, "ZOOM_GRAND", nullptr, platform::kPageDown, "115", res::kZoomBigDisplay,
         " : 115%"},
        {res::kZoomSmallBar, "ZOOM_PETIT", nullptr, platform::kLineUp, "104",
         res::kZoomSmallDisplay, " : 104%"},
        {res::kZoomBigBar, "ZOOM_GRAND", "498", platform::kPageDown, "500", res::kZoomBigDisplay,
         " : 500%"},
        {res::kMoveBigBar, "DEP_GRAND", nullptr, platform::kPageUp, "5", res::kMoveBigDisplay,
         " : 5 point(s)"},
        {res::kMoveSmallBar, "DEP_PETIT", nullptr, platform::kLineUp, "1", res::kMoveSmallDisplay,
         " : 1 point(s)"},
        {res::kRayCountBar, "VALEURGR", nullptr, platform::kLineDown, "37", res::kRayCountDisplay,
         "37"},
        {res::kRayCountBar, "VALEURGR", "90", platform::kPageDown, "100", res::kRayCountDisplay,
         "100"},
        {res::kRayCountBar, "VALEURGR", "10", platform::kPageUp, "1", res::kRayCountDisplay, "1"},
        {res::kArcPrecisionBar, "VALEURPTS", nullptr, platform::kPageDown, "8",
         res::kArcPrecisionDisplay, "8"},
        {res::kArcPrecisionBar, "VALEURPTS", nullptr, platform::kPageUp, "2",
         res::kArcPrecisionDisplay, "2"},
        {res::kArcPrecisionBar, "VALEURPTS", "2", platform::kPageUp, "1", res::kArcPrecisionDisplay,
         "1"},
        // Dragging the thumb of the other bars changes and stores nothing.
        {res::kZoomBigBar, "ZOOM_GRAND", nullptr, platform::kThumbTrack, "(absent)",
         res::kZoomBigDisplay, " : 110%"},
        {res::kArcPrecisionBar, "VALEURPTS", nullptr, platform::kEndScroll, "(absent)",
         res::kArcPrecisionDisplay, " : 5 pt(s)"},
    };
    for (const Case& c : cases) {
        ResetProgram();
        SetLanguage(session, Language::kFrench);
        // Has to come after the reset and before the dialog opens, which is when the starting
        // value is read. A null leaves the setting absent, so the default applies.
        if (c.before) Store(c.setting, c.before);
        Run([&](scripted::ScriptedDialog& d) {
            // Counted from inside the script, so that repaints caused by opening the dialog stay
            // out of the comparison.
            const int repaints = scripted::Platform().invalidations;
            d.Scroll(c.bar, c.code);
            EXPECT_EQ(Stored(c.setting), c.after) << c.setting << " " << c.code;
            EXPECT_EQ(d.Text(c.display), c.shown) << c.setting << " " << c.code;
            // The marker for an absent setting is not a number and would make stoi throw, so the
            // bar's position is compared only where a value is expected in the store.
            if (std::string(c.after) != "(absent)") {
                EXPECT_EQ(d.Control(c.bar).scrollPos, std::stoi(c.after)) << c.setting;
            }
            // Only the cross size shows on the main window at once.
            EXPECT_EQ(scripted::Platform().invalidations,
                      repaints + (c.bar == res::kCrossSizeBar ? 1 : 0))
                << c.setting;
        });
    }
}

// Each step reads the setting again, adds to it and stores it, instead of counting on from a value
// the dialog remembers.
TEST_F(GraphicsParametersTest, StepsGoOnFromTheStoreAndSetTheRayCountInUse) {
    Run([this](scripted::ScriptedDialog& d) {
        d.Scroll(res::kRayCountBar, platform::kLineDown);
        EXPECT_EQ(session.prefs.radialRayCount, 37);
        // A value changed behind the dialog's back is the one the next step starts from.
        Store("VALEURGR", "50");
        d.Scroll(res::kRayCountBar, platform::kLineUp);
        // Counting on from the dialog's own 37 would have given 36 here.
        EXPECT_EQ(Stored("VALEURGR"), "49");
        EXPECT_EQ(session.prefs.radialRayCount, 49);
        d.Scroll(res::kZoomSmallBar, platform::kPageDown);
        d.Scroll(res::kZoomSmallBar, platform::kPageDown);
        // Two pages of 5 from the default 105 make 115, so the second step builds on what the
        // first stored.
        EXPECT_EQ(Stored("ZOOM_PETIT"), "115");
    });
}

TEST_F(GraphicsParametersTest, EachColourButtonStoresWhatTheChooserGivesOrTheColourItHad) {
    // With only the point colour of Drawing #1 stored, the dialog reads end 1 as black (first
    // of its order) and every colour after point 1 in its order as red, end 2 included.
    Store("Couleur_Croix_Point1", std::to_string(kRed));
    struct Case {
        int button;
        const char* setting;
        std::string cancelled;  // stored when the chooser is cancelled
    };
    const Case cases[] = {
        {res::kEndColour1Button, "Couleur_Croix_Fin1", "0"},
        {res::kPointColour1Button, "Couleur_Croix_Point1", std::to_string(kRed)},
        {res::kLineColour1Button, "Couleur_Trait1", std::to_string(kRed)},
        {res::kEndColour2Button, "Couleur_Croix_Fin2", std::to_string(kRed)},
        {res::kPointColour2Button, "Couleur_Croix_Point2", std::to_string(kRed)},
        {res::kLineColour2Button, "Couleur_Trait2", std::to_string(kRed)},
        {res::kRadialGridColourButton, "Couleur_GR", "11711154"},
    };
    Run([&](scripted::ScriptedDialog& d) {
        for (const Case& c : cases) {
            // An empty answer plays a cancelled chooser. Cancelling still writes the setting, so
            // an absent one is present afterwards. The answer is queued before the click because
            // the chooser opens during it.
            scripted::Platform().colourAnswers.push_back(std::nullopt);
            d.Click(c.button);
            EXPECT_EQ(Stored(c.setting), c.cancelled) << c.setting;
            scripted::Platform().colourAnswers.push_back(kTeal);
            // The same button is used again at once, to show that a cancelled choice does not stop
            // the next one from being stored.
            d.Click(c.button);
            EXPECT_EQ(Stored(c.setting), std::to_string(kTeal)) << c.setting;
        }
    });
    // The grid and the pointer's beep take the new grid colour at once, alike.
    EXPECT_EQ(session.prefs.radialGridColour, kTeal);
    EXPECT_EQ(session.paint.radialGridPenColour, kTeal);
}

// Neither Escape nor a click on control 1 may close the dialog. The End button does, and the
// dialog's result is then 1.
TEST_F(GraphicsParametersTest, OnlyEndEndsIt) {
    scripted::Platform().dialogScripts.push_back([](scripted::ScriptedDialog& d) {
        d.Close(platform::kEscapeKey);
        EXPECT_FALSE(d.ended) << "Escape does nothing";
        d.Click(1);
        EXPECT_FALSE(d.ended);
        d.Click(res::kGraphicsEnd);
        EXPECT_TRUE(d.ended);
        EXPECT_EQ(d.result, 1);
    });
    GraphicsParametersDialog(session);
}

// ---- The preview ----------------------------------------------------------------------------

// The main window painted with Drawing #1 and Drawing #2 each as a point cross followed by an
// end cross, at the places where the preview shows them.
Surface MainWindowWith(Session& session, const std::vector<ModelPoint>& first,
                       const std::vector<ModelPoint>& second) {
    // With no offset and a zoom of 1, a pixel is 1000 model units, so the points made by At land
    // on the pixels they name.
    SetClientSize(session, 400, 300);
    session.view.offsetX = 0;
    session.view.offsetY = 0;
    session.view.zoom = 1.0f;
    // Replaces both drawings from index 0, the first with one list and the second with the other.
    // Two points each give one point cross and one end cross.
    for (int n : {1, 2}) {
        Drawing& d = DrawingNumber(session.store, n);
        const auto& points = n == 1 ? first : second;
        d.count = 0;
        for (const ModelPoint& p : points) d.points[d.count++] = p;
    }
    // No chord-end line through the marks.
    session.paint.chordEnd = 0;
    session.paint.chordEndCopy = 0.0f;
    Surface s;
    Resize(s, 400, 300);
    // Pixels that the painting leaves alone must be white, as they are in the preview, or the
    // comparison of the arms would fail on the background.
    Fill(s, kWhite);
    OnPaint(session, s);
    return s;
}

// Turns a window pixel into the model point painted there. The sign of y changes because model y
// grows upwards and window rows grow downwards: pixel (190, 30) comes from (190000, -30000).
ModelPoint At(int x, int y) { return {x * 1000, -y * 1000}; }

// The pixels of the row and the column through (x, y), a pixel beyond the largest cross
// each way.
std::vector<Colour> Arms(const Surface& s, int x, int y, bool withCentre) {
    std::vector<Colour> pixels;
    // The largest cross size is 20, so 21 takes in one pixel past its tip and catches an arm that
    // is too long. The lowest mark is at row 51, so the scan ends at row 72 and stays clear of the
    // preview's lines in row 80.
    for (int k = -21; k <= 21; ++k) {
        // At 0 the row and the column meet in the centre pixel, which is left out for point
        // crosses because the drawing's line runs over it in the window.
        if (k == 0 && !withCentre) continue;
        pixels.push_back(GetPixel(s, x + k, y));
        pixels.push_back(GetPixel(s, x, y + k));
    }
    return pixels;
}

// Paints the same marks through the main window and compares the cross arms pixel by pixel, so the
// preview is held to the real painting instead of to a fixed picture. Seven settings are stored
// beforehand, with a different colour for each kind of mark and line.
TEST_F(GraphicsParametersTest, PreviewShowsTheMarksAsTheMainWindowPaintsThem) {
    Store("Couleur_Croix_Point1", std::to_string(kRed));
    Store("Couleur_Croix_Fin1", std::to_string(kGreen));
    Store("Couleur_Trait1", std::to_string(kBlue));
    Store("Couleur_Croix_Point2", std::to_string(kOrange));
    Store("Couleur_Croix_Fin2", std::to_string(kPurple));
    Store("Couleur_Trait2", std::to_string(kTeal));
    Store("Taille_Croix", "7");
    struct Mark {
        int x, y;
        bool pointCross;
    };
    // Each drawing's line leaves its point cross from the centre, over the cross's centre.
    const Mark marks[] = {{190, 30, true}, {220, 51, false}, {270, 30, true}, {300, 51, false}};
    const auto compare = [&](const Surface& preview, const char* when) {
        // Painted afresh at each comparison, so that it takes up the cross size in force at that
        // moment.
        const Surface window =
            MainWindowWith(session, {At(190, 30), At(220, 51)}, {At(270, 30), At(300, 51)});
        for (const Mark& m : marks) {
            EXPECT_EQ(Arms(preview, m.x, m.y, !m.pointCross), Arms(window, m.x, m.y, !m.pointCross))
                << when << " at " << m.x << "," << m.y;
        }
    };
    Run([&](scripted::ScriptedDialog& d) {
        d.Click(res::kShowPreview);
        compare(d.surface, "size 7");
        EXPECT_EQ(GetPixel(d.surface, 190, 30), kRed);
        // An arm of size 7 from row 30 ends at row 36, so row 37 is background.
        EXPECT_EQ(GetPixel(d.surface, 190, 37), kWhite) << "the arm stops one short";
        // Smaller crosses leave nothing of the larger ones behind.
        d.Scroll(res::kCrossSizeBar, platform::kPageUp);
        // Two page steps of 2 take the size from 7 through 5 to 3. The preview has to follow
        // without another click on Show.
        d.Scroll(res::kCrossSizeBar, platform::kPageUp);
        compare(d.surface, "size 3");
        // The lines, one pixel short of their ends as every line.
        for (int x = 180; x < 240; ++x) EXPECT_EQ(GetPixel(d.surface, x, 80), kBlue) << x;
        // The line goes from 180 to 240 and leaves out its last pixel.
        EXPECT_EQ(GetPixel(d.surface, 240, 80), kWhite);
        for (int x = 260; x < 320; ++x) EXPECT_EQ(GetPixel(d.surface, x, 80), kTeal) << x;
    });
}

// Checks single pixels where only one item is painted, so that a wrong colour points to one
// setting. A chosen colour has to appear straight after the click, without a Paint call in
// between.
TEST_F(GraphicsParametersTest, PreviewFollowsAChosenColourAndEveryRepaint) {
    Run([](scripted::ScriptedDialog& d) {
        EXPECT_EQ(GetPixel(d.surface, 220, 51), kWhite) << "nothing before the first paint";
        d.Paint();
        EXPECT_EQ(GetPixel(d.surface, 220, 51), kBlack) << "all black with nothing stored";
        EXPECT_EQ(GetPixel(d.surface, 230, 110), Colour{11711154}) << "the grid's origin";
        scripted::Platform().colourAnswers.push_back(kGrey);
        d.Click(res::kRadialGridColourButton);
        // The radial grid's origin cross and a ray, in the grid colour.
        EXPECT_EQ(GetPixel(d.surface, 221, 110), kGrey);
        // The origin is at x = 230. Nine pixels to its left lies its cross and 17 to its right a
        // ray, while 12 to its right falls in the gap between the two.
        EXPECT_EQ(GetPixel(d.surface, 247, 110), kGrey);
        EXPECT_EQ(GetPixel(d.surface, 242, 110), kWhite) << "the hole round the origin";
        scripted::Platform().colourAnswers.push_back(kOrange);
        d.Click(res::kEndColour2Button);
        EXPECT_EQ(GetPixel(d.surface, 300, 51), kOrange);
        // Painting again must use the colour just chosen, not the one read on opening.
        d.Paint();
        EXPECT_EQ(GetPixel(d.surface, 300, 51), kOrange) << "a repaint keeps the preview";
    });
}

}  // namespace
}  // namespace vf
