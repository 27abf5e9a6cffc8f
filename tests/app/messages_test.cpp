/*
 * Checks the wording and buttons of message boxes and the relabelling of menus, both driven by the
 * language number stored in the session. Each test sets that number first, calls the function,
 * then reads either the returned text or what the scripted platform recorded. Answers and refusals
 * have to be set on that platform before the call that meets them.
 */
#include "app/messages.h"

#include "app/preferences.h"
#include "resources/command_ids.h"
#include "resources/strings.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using MessagesTest = ProgramTest;

TEST_F(MessagesTest, TextsInBothLanguages) {
    SetLanguage(session, 2);
    EXPECT_EQ(MessageText(session, 2, "/home/me/naca.DAT"), "Creation failed : /home/me/naca.DAT");
    EXPECT_EQ(MessageText(session, 9, "/x.bmp"), "Cannot open file") << "entry 9 shows no detail";
    EXPECT_EQ(MessageText(session, 77), "err # 77");
    SetLanguage(session, 1);
    EXPECT_EQ(MessageText(session, 3, "/a"), "Impossible d'écrire : /a");
    EXPECT_EQ(MessageText(session, 77), "err # 77");
    // 0 is neither the French nor the English number, yet messages come out in English; the menus
    // treat it differently, being left as built.
    SetLanguage(session, 0);
    EXPECT_EQ(MessageText(session, 4), "Do you want to save ?");
}

TEST_F(MessagesTest, LongDetailsAreKeptWhole) {
    SetLanguage(session, 1);
    // One slash and 259 letters make 260 characters, and comparing the whole string catches a cut
    // at either end.
    const std::string path = "/" + std::string(259, 'p');
    EXPECT_EQ(MessageText(session, 2, path), "Impossible de créer : " + path);
}

TEST_F(MessagesTest, EveryBoxHasTheExclamationIconAndAtLeastOkCancel) {
    SetLanguage(session, 2);
    scripted::Platform().messageBoxAnswers = {platform::kIdCancel};
    EXPECT_EQ(ShowMessage(session, 4, std::nullopt, platform::kMbYesNoCancel), platform::kIdCancel);
    const auto& box = scripted::LastMessageBox();
    EXPECT_EQ(box.title, "VoliForm");
    // The style packs the button set in its low four bits and the icon in the next four, so each
    // part is masked out and compared alone.
    EXPECT_EQ(box.style & 0xF, platform::kMbYesNoCancel);
    EXPECT_EQ(box.style & 0xF0, platform::kMbIconExclamation);

    ShowMessage(session, 10, std::nullopt, 0);
    EXPECT_EQ(scripted::LastMessageBox().style & 0xF, platform::kMbOkCancel);
    EXPECT_EQ(scripted::LastMessageBox().style & 0xF0, platform::kMbIconExclamation);
}

TEST_F(MessagesTest, PointLimitIsAlwaysFrench) {
    SetLanguage(session, 2);
    EXPECT_EQ(ShowPointLimitMessage(), 0);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
    EXPECT_EQ(scripted::LastMessageBox().title, "Erreur");
}

TEST_F(MessagesTest, RelabelMenusByLanguage) {
    auto& p = scripted::Platform();
    SetLanguage(session, 2);
    RelabelMenus(session);
    // A key is {menu, position}, with -1 for the menu bar itself. The inner parentheses keep the
    // preprocessor from splitting the macro's arguments at the comma in the braces.
    EXPECT_EQ((p.menuPositions[{-1, 0}]), "&File");
    EXPECT_EQ((p.menuPositions[{0, 0}]), "Open file");
    EXPECT_EQ((p.menuPositions[{0, 1}]), "Generate file");
    EXPECT_EQ((p.menuPositions[{-1, 4}]), "&About");
    EXPECT_EQ(p.menuItems[cmd::kUndo].text, "Undo\tCtrl+Z") << "not relabelled in English";
    EXPECT_EQ(p.menuItems[cmd::kCoordinatesList].text, "Coordinates &List\tCtrl+L");
    EXPECT_EQ(p.menuItems[cmd::kDrawingTools].text, "Outils de dessin");
    EXPECT_FALSE(p.menuItems[cmd::kShowToolbar].checked) << "relabelling clears the state";

    // Labels set in English would otherwise still be there, and the "as built" check below could
    // not tell them from untouched ones.
    ResetProgram();
    SetLanguage(session, 1);
    RelabelMenus(session);
    EXPECT_EQ(p.menuItems[cmd::kUndo].text, "Défaire");
    EXPECT_EQ((p.menuPositions[{0, 0}]), "Ouvrir le fichier") << "as built";
    EXPECT_EQ(p.menuItems[cmd::kResetCoordinates].text, "Remise à zéro des coordonnées");

    ResetProgram();
    SetLanguage(session, 0);
    RelabelMenus(session);
    EXPECT_EQ(p.menuItems[cmd::kResetCoordinates].text, "&Remise à Zéro des coordonnées");
    EXPECT_TRUE(p.menuItems[cmd::kShowToolbar].checked) << "menu left as built";
}

TEST_F(MessagesTest, RefusedMenuTextShowsTheBoxAndGoesOn) {
    auto& p = scripted::Platform();
    p.failMenuTexts = true;
    SetLanguage(session, 2);
    RelabelMenus(session);
    ASSERT_EQ(p.messageBoxes.size(), res::MenuTexts().size() - 1) << "one per English entry";
    EXPECT_EQ(p.messageBoxes[0].body, "VOLIFORM");
    EXPECT_EQ(p.messageBoxes[0].title, "Erreur Texte Menu");
    EXPECT_EQ(p.messageBoxes[0].style, platform::kMbOk);
}

}  // namespace
}  // namespace vf
