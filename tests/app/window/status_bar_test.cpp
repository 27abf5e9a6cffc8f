/*
 * Checks how the status bar is divided and labelled and how tooltip texts are made. A size change
 * computes the part edges and sets the tips of three parts. A tooltip request looks up the
 * command's text in the interface language, cleans it and also shows it in part 0, which otherwise
 * holds the drawing's label. The fixture has already sized the window to 1000 before a test
 * begins.
 */
#include "app/window/status_bar.h"

#include "app/session/document.h"
#include "app/session/preferences.h"
#include "app/shell_fixture.h"
#include "resources/command_ids.h"
#include "resources/toolbar.h"

namespace vf {
namespace {

using StatusBarTest = ShellTest;

// Edges are running sums of widths, each truncated on its own. A width of 19 gives 4 + 3 + 3 + 0 +
// 0 + 1, so the last edge is 11. Truncating the sum instead would make the second edge 449 rather
// than 448 at a width of 999.
TEST_F(StatusBarTest, PartEdgesTruncateEachTermSeparately) {
    struct Case {
        int width;
        std::array<int, 6> edges;
    };
    const Case cases[] = {
        {1000, {250, 450, 650, 700, 750, 850}},
        {999, {249, 448, 647, 696, 745, 844}},  // 249 + 199 + 199 + 49 + 49 + 99
        {19, {4, 7, 10, 10, 10, 11}},
        {0, {0, 0, 0, 0, 0, 0}},
        {-1000, {-250, -450, -650, -700, -750, -850}},  // toward zero, not downwards
    };
    for (const Case& c : cases) EXPECT_EQ(StatusPartEdges(c.width), c.edges) << c.width;
}

TEST_F(StatusBarTest, SizeChangeSetsThePartsAndTheirTips) {
    // These edges come from the size change in the fixture's start, not from a call in this test.
    EXPECT_EQ(p.statusParts, (std::vector{250, 450, 650, 700, 750, 850}));
    EXPECT_EQ(p.statusTips[1], "Coordinates of the mouse on screen");
    EXPECT_EQ(p.statusTips[3], "Point # in the drawing");
    EXPECT_EQ(p.statusTips[5], "Name of the file being treated");
    // Using count leaves the map as it is, whereas indexing an absent part would add an entry.
    EXPECT_EQ(p.statusTips.count(0) + p.statusTips.count(2) + p.statusTips.count(4), 0u);

    SetLanguage(session, Language::kFrench);
    // The tips are read after a new size change, which sets them in the language then in force.
    OnSize(session, 640, 480);
    EXPECT_EQ(p.statusParts, (std::vector{160, 288, 416, 448, 480, 544}));
    EXPECT_EQ(p.statusTips[1], "Coordonnées de la souris sur l'écran");
    EXPECT_EQ(p.statusTips[3], "N° du point dans le tracé");
    EXPECT_EQ(p.statusTips[5], "Nom du fichier en cours de traitement");
}

TEST_F(StatusBarTest, TooltipsInBothLanguagesAlsoFillPartZero) {
    struct Case {
        int command;
        const char* french;
        const char* english;
    };
    const Case cases[] = {
        {cmd::kOpenPicture, "Ouvrir une image", "Open Bitmap"},
        {cmd::kCoordinatesList, "Liste des coordonnées", "Coordinates List"},
        {cmd::kOpenVrml, "Ouvrir un fichier .VRML", "Open .VRML file"},
        {cmd::kRadialGrid, "Grille radiale", "Radial grid"},
        {cmd::kDrawingTools, "Outils de tracé", "Drawing tools"},
        {cmd::kSuppressUseless, "Suppression des points inutiles",
         "Invalidate unused point deleting"},
        {cmd::kRedo, "Rétablir", "Redo"},  // a menu entry's
    };
    for (const Case& c : cases) {
        // 1 and 2 are the stored values for French and English.
        for (int language : {1, 2}) {
            SetLanguage(session, LanguageOfSetting(language));
            // Puts the label back, so that the text found in part 0 afterwards must come from this
            // call.
            p.statusTexts[0] = session.doc.labels[0];
            const char* expected = language == 1 ? c.french : c.english;
            EXPECT_EQ(OnTooltip(session, c.command), expected) << c.command;
            EXPECT_EQ(p.statusTexts[0], expected) << c.command;
        }
    }
}

TEST_F(StatusBarTest, CommandWithoutAStringHasNoTooltip) {
    for (int language : {1, 2}) {
        SetLanguage(session, LanguageOfSetting(language));
        EXPECT_EQ(OnTooltip(session, 40068), std::nullopt);
        EXPECT_EQ(OnTooltip(session, 9999), std::nullopt);
        // The label stays English for both languages: it was made at the start, and switching the
        // language does not rename it.
        EXPECT_EQ(p.statusTexts[0], "Drawing #1") << "part 0 keeps the label";
    }
}

TEST_F(StatusBarTest, CleaningDropsAccessLettersAndShortcutsAndCapsTheLength) {
    EXPECT_EQ(CleanTooltipText("&Liste des coordonnées\tCtrl+L"), "Liste des coordonnées");
    // Both ampersands of a doubled pair are dropped, and the text ends at the first tab.
    EXPECT_EQ(CleanTooltipText("a&&b\tc\td"), "ab");
    // The cap is 79 bytes. In the next case 78 + 2 = 80 bytes would exceed it, so 78 remain.
    EXPECT_EQ(CleanTooltipText(std::string(100, 'x')), std::string(79, 'x'));
    // A two-byte character across the cap is left out whole.
    EXPECT_EQ(CleanTooltipText(std::string(78, 'x') + "é"), std::string(78, 'x'));
}

}  // namespace
}  // namespace vf
