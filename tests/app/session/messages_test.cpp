/*
 * Checks how message texts are chosen and filled, how notices and questions become boxes, and how
 * menus are relabelled. The language is set in the session before the call, and the outcome is
 * read from the return value or from the boxes and menu entries kept by the scripted platform.
 * That platform also supplies the box answers, the system language and the refusal of menu texts,
 * so these must be set up before the call. Several tests make more than one call, so a reset or a
 * cleared box list separates the cases where leftovers would count.
 */
#include "app/session/messages.h"

#include <string>
#include <vector>

#include "app/session/preferences.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "resources/strings.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using MessagesTest = ProgramTest;

TEST_F(MessagesTest, TextsInBothLanguages) {
    SetLanguage(session, Language::kEnglish);
    EXPECT_EQ(MessageText(session, 2, "/home/me/naca.DAT"), "Creation failed : /home/me/naca.DAT");
    EXPECT_EQ(MessageText(session, 9, "/x.bmp"), "Cannot open file") << "entry 9 shows no detail";
    EXPECT_EQ(MessageText(session, 77), "err # 77");
    SetLanguage(session, Language::kFrench);
    EXPECT_EQ(MessageText(session, 3, "/a"), "Impossible d'écrire : /a");
    EXPECT_EQ(MessageText(session, 77), "err # 77");
    // 0 stands for neither language here, so LanguageOfSetting has to choose one; on the platform
    // as set up by the fixture the text is English.
    SetLanguage(session, LanguageOfSetting(0));
    EXPECT_EQ(MessageText(session, 4), "Do you want to save ?");
}

TEST_F(MessagesTest, PlacesInTheBodyTakeTheDetailsFields) {
    SetLanguage(session, Language::kEnglish);
    // A tab separates the fields of a detail: "8192\t9000" gives 8192 to the first place and 9000
    // to the second. A detail without a tab, like the paths below, is one field.
    EXPECT_EQ(MessageText(session, msg::kPictureTooLarge, "8192\t9000"),
              "Picture too large (8192 x 9000)");
    EXPECT_EQ(MessageText(session, msg::kReplaceUnwrittenFile, "/w/aC.DAT"),
              "Replace the existing file /w/aC.DAT?");
    SetLanguage(session, Language::kFrench);
    EXPECT_EQ(MessageText(session, msg::kSideCopyNotWritten, "/w/aC.DAT"),
              "La copie /w/aC.DAT n'a pas pu être écrite");
    // Only %s and %d are taken as places in these bodies. The % after 100 is followed by a space,
    // so it is copied and does not use up the field "x".
    EXPECT_EQ(FillMessage("100% of %s", "x"), "100% of x") << "a lone % stays";
    // Fields are text even for %d, so a missing second one leaves nothing between "x " and the
    // bracket rather than a 0.
    EXPECT_EQ(FillMessage("(%d x %d)", "7"), "(7 x )") << "missing fields are empty";
}

TEST_F(MessagesTest, LongDetailsAreKeptWhole) {
    SetLanguage(session, Language::kFrench);
    // The path is 260 characters with its slash; the expected text repeats it in full, so any
    // shortening fails the test.
    const std::string path = "/" + std::string(259, 'p');
    EXPECT_EQ(MessageText(session, 2, path), "Impossible de créer : " + path);
}

TEST_F(MessagesTest, EveryBoxHasTheExclamationIconAndAtLeastOkCancel) {
    SetLanguage(session, Language::kEnglish);
    scripted::Platform().messageBoxAnswers = {platform::kIdCancel};
    EXPECT_EQ(ShowMessage(session, 4, std::nullopt, platform::kMbYesNoCancel), platform::kIdCancel);
    const auto& box = scripted::LastMessageBox();
    EXPECT_EQ(box.title, "VoliForm");
    // Buttons sit in the low four bits of the style and the icon in the next four. Masking lets
    // the caller's button choice be checked apart from the icon that ShowMessage adds.
    EXPECT_EQ(box.style & 0xF, platform::kMbYesNoCancel);
    EXPECT_EQ(box.style & 0xF0, platform::kMbIconExclamation);

    // With a style of 0 the caller names no buttons, and the box falls back to OK and Cancel.
    ShowMessage(session, 10, std::nullopt, 0);
    EXPECT_EQ(scripted::LastMessageBox().style & 0xF, platform::kMbOkCancel);
    EXPECT_EQ(scripted::LastMessageBox().style & 0xF0, platform::kMbIconExclamation);
}

TEST_F(MessagesTest, PointLimitIsAlwaysFrench) {
    SetLanguage(session, Language::kEnglish);
    // The call takes no session, so the English set just above does not change its text or title.
    EXPECT_EQ(ShowPointLimitMessage(), 0);
    EXPECT_EQ(scripted::LastMessageBox().body, "Pas plus de 6000 points");
    EXPECT_EQ(scripted::LastMessageBox().title, "Erreur");
}

// Each notice is the box it always was: text, title and buttons, one after the other.
TEST_F(MessagesTest, AnOutcomeShowsItsNoticesInOrder) {
    SetLanguage(session, Language::kEnglish);
    Outcome outcome = Failed(MessageNotice(2, "/w/naca.DAT"));
    // Tell can be chained, each call adding to the same outcome. The notice given to Failed comes
    // first, so four boxes are expected in the order written here.
    outcome.Tell(PointLimitNotice()).Tell(PointCountNotice(7)).Tell(PointsOverLimitNotice(6001));
    ShowOutcome(session, outcome);
    struct Box {
        std::string body, title;
        unsigned style;
    };
    // Only the notice made from a numbered message follows the session's language and has a Cancel
    // button. The other three carry fixed French texts, their own titles and a single OK.
    const std::vector<Box> expected = {
        {"Creation failed : /w/naca.DAT", "VoliForm",
         platform::kMbOkCancel | platform::kMbIconExclamation},
        {"Pas plus de 6000 points", "Erreur", platform::kMbOk | platform::kMbIconExclamation},
        {"Nombre de points : 7", "Test", platform::kMbOk | platform::kMbIconExclamation},
        {"Nombre de points : 6001", "Nombre de points > 6000",
         platform::kMbOk | platform::kMbIconExclamation},
    };
    const auto& shown = scripted::Platform().messageBoxes;
    // The sizes must agree before the loop, since it indexes both lists by k; ASSERT_EQ leaves the
    // test at once if they differ.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(shown[k].body, expected[k].body) << k;
        EXPECT_EQ(shown[k].title, expected[k].title) << k;
        EXPECT_EQ(shown[k].style, expected[k].style) << k;
    }
    // The four boxes above have to go first, or the check that an empty outcome shows nothing
    // would fail on them.
    scripted::Platform().messageBoxes.clear();
    ShowOutcome(session, Outcome{});
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

// Only Yes goes on: No and Cancel (or closing the box) both keep the file.
TEST_F(MessagesTest, AWritersQuestionIsAYesNoCancelBox) {
    SetLanguage(session, Language::kEnglish);
    const Notice question = MessageNotice(17, "/w/e387.DAT ?");
    // Answers are used up in order, one for each call of ask below: Yes gives true, then No and
    // Cancel both give false.
    scripted::Platform().messageBoxAnswers = {platform::kIdYes, platform::kIdNo,
                                              platform::kIdCancel};
    const Ask ask = WindowAsk(session);
    EXPECT_TRUE(ask(question));
    EXPECT_FALSE(ask(question));
    EXPECT_FALSE(ask(question));
    const auto& box = scripted::LastMessageBox();
    EXPECT_EQ(box.body, MessageText(session, 17, "/w/e387.DAT ?"));
    EXPECT_EQ(box.style & 0xF, platform::kMbYesNoCancel);
    EXPECT_TRUE(AnswerYes(question)) << "the command line's answer";
}

TEST_F(MessagesTest, RelabelMenusByLanguage) {
    auto& p = scripted::Platform();
    SetLanguage(session, Language::kEnglish);
    RelabelMenus(session);
    // The key is {menu, position}, where -1 means the menu bar. Without the extra parentheses the
    // comma inside the braces would split the macro's arguments.
    EXPECT_EQ((p.menuPositions[{-1, 0}]), "&File");
    EXPECT_EQ((p.menuPositions[{0, 0}]), "Open file");
    EXPECT_EQ((p.menuPositions[{0, 1}]), "Generate file");
    EXPECT_EQ((p.menuPositions[{-1, 3}]), "Ai&rfoil");
    EXPECT_EQ((p.menuPositions[{-1, 4}]), "&Parameters");
    EXPECT_EQ((p.menuPositions[{-1, 5}]), "&About");
    EXPECT_EQ(p.menuItems[cmd::kUndo].text, "Undo\tCtrl+Z") << "not relabelled in English";
    EXPECT_EQ(p.menuItems[cmd::kCoordinatesList].text, "Coordinates &List\tCtrl+L");
    // This entry is expected in French even though English is set.
    EXPECT_EQ(p.menuItems[cmd::kDrawingTools].text, "Outils de dessin");
    EXPECT_FALSE(p.menuItems[cmd::kShowToolbar].checked) << "relabelling clears the state";

    ResetProgram();
    SetLanguage(session, Language::kFrench);
    RelabelMenus(session);
    EXPECT_EQ(p.menuItems[cmd::kUndo].text, "Défaire");
    EXPECT_EQ(p.menuItems[cmd::kRedo].text, "Rétablir\tCtrl+Y");
    EXPECT_EQ((p.menuPositions[{0, 0}]), "Ouvrir le fichier") << "as built";
    EXPECT_EQ(p.menuItems[cmd::kResetCoordinates].text, "Remise à zéro des coordonnées");

    // Any other stored language relabels the menus in the system's language.
    ResetProgram();
    // The system language is set after the reset and before RelabelMenus, because a setting of 0
    // names no language and the labels must then come from the system.
    p.systemLanguage = "French";
    SetLanguage(session, LanguageOfSetting(0));
    RelabelMenus(session);
    EXPECT_EQ(p.menuItems[cmd::kResetCoordinates].text, "Remise à zéro des coordonnées");
    EXPECT_FALSE(p.menuItems[cmd::kShowToolbar].checked);
    // The reset also drops the French system language set above, so setting 3, which falls back in
    // the same way, ends in English.
    ResetProgram();
    SetLanguage(session, LanguageOfSetting(3));
    RelabelMenus(session);
    EXPECT_EQ((p.menuPositions[{0, 0}]), "Open file");
}

TEST_F(MessagesTest, RefusedMenuTextShowsTheBoxAndGoesOn) {
    auto& p = scripted::Platform();
    // The platform now refuses each menu text, and a box is shown for each refusal. Counting the
    // boxes therefore counts the attempts and shows that the first failure does not end the loop.
    p.failMenuTexts = true;
    SetLanguage(session, Language::kEnglish);
    RelabelMenus(session);
    // One entry of the table is not tried in English, hence the size less one. A wrong count stops
    // the test before messageBoxes[0] is read, which matters if the list is empty.
    ASSERT_EQ(p.messageBoxes.size(), res::MenuTexts().size() - 1) << "one per English entry";
    EXPECT_EQ(p.messageBoxes[0].body, "VOLIFORM");
    EXPECT_EQ(p.messageBoxes[0].title, "Erreur Texte Menu");
    EXPECT_EQ(p.messageBoxes[0].style, platform::kMbOk);
}

}  // namespace
}  // namespace vf
