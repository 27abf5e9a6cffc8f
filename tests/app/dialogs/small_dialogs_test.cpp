/*
 * Drives the tip, about and DAT comment dialogs through scripts queued on the scripted platform. A
 * script is queued first, the dialog call then plays it, and the test afterwards reads what is
 * left in the session, the settings and the list of dialog titles. The tip tests share a helper
 * that collects the texts shown, and follow the stored "NumTip" index from one start to the next.
 * The remaining tests cover how each dialog may be closed and how a long comment is cut.
 */
#include "app/dialogs/small_dialogs.h"

#include "app/session/document.h"
#include "app/session/preferences.h"
#include "resources/dialogs.h"
#include "resources/tips.h"
#include "settings/settings_store.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using scripted::ScriptedDialog;

class TipDialogTest : public ProgramTest {
  protected:
    // Opens the tip dialog, reads the tip shown, presses Next `nexts` times, then OK.
    std::vector<std::string> Run(int nexts, bool untick = false) {
        std::vector<std::string> shown;
        // Capturing by reference works because the script is played inside TipOfTheDayDialog,
        // before these locals go away. The result holds nexts + 1 texts: the opening tip and one
        // for each press.
        scripted::Platform().dialogScripts.push_back([&](ScriptedDialog& d) {
            shown.push_back(d.Text(res::kTipEdit));
            for (int i = 0; i < nexts; ++i) {
                d.Click(res::kTipNext);
                shown.push_back(d.Text(res::kTipEdit));
            }
            // The box starts ticked, so one click turns the tips off.
            if (untick) d.Click(res::kTipShowAtStartup);
            d.Close();  // does nothing: OK is the only way out
            EXPECT_FALSE(d.ended);
            d.Click(res::kIdOk);
        });
        TipOfTheDayDialog(session);
        return shown;
    }
};

TEST_F(TipDialogTest, FirstStartShowsTipZeroAndStoresTheNext) {
    SetLanguage(session, Language::kEnglish);
    const auto shown = Run(0);
    EXPECT_EQ(shown, std::vector<std::string>{res::Tips()[0].english});
    // What is stored is the index after the last tip shown, ready for the next start.
    EXPECT_EQ(ReadSetting("NumTip", ""), "1");
    EXPECT_EQ(ReadSetting("Tips", ""), "1");
    EXPECT_EQ(scripted::Platform().dialogTitles.back(), "Tip of the day");
}

TEST_F(TipDialogTest, TipsCycleAfterTheLast) {
    SetLanguage(session, Language::kFrench);
    // There are 18 tips, so 17 is the last index. Next wraps round to tip 0, and the index stored
    // is then 1, not 18.
    WriteSetting("NumTip", "17");
    const auto shown = Run(1);
    EXPECT_EQ(shown, (std::vector<std::string>{res::Tips()[17].french, res::Tips()[0].french}));
    EXPECT_EQ(ReadSetting("NumTip", ""), "1");
    EXPECT_EQ(scripted::Platform().dialogTitles.back(), "Astuce du jour");
}

TEST_F(TipDialogTest, UntickingStoresTipsOff) {
    SetLanguage(session, Language::kEnglish);
    Run(0, true);
    EXPECT_EQ(ReadSetting("Tips", ""), "0");
}

TEST_F(TipDialogTest, StoredIndexOutOfRangeShowsAnEmptyTipOnce) {
    SetLanguage(session, Language::kEnglish);
    // "18" is the first index past the end. For the three bad numbers the opening text is empty
    // and Next goes to tip 0, so the dialog recovers by itself.
    for (const char* stored : {"18", "-5", "99999", "rubbish"}) {
        ResetProgram();
        SetLanguage(session, Language::kEnglish);
        WriteSetting("NumTip", stored);
        const auto shown = Run(1);
        // "rubbish" reads as 0, a valid index.
        const bool valid = std::string(stored) == "rubbish";
        EXPECT_EQ(shown[0], valid ? res::Tips()[0].english : "") << stored;
        EXPECT_EQ(shown[1], valid ? res::Tips()[1].english : res::Tips()[0].english) << stored;
    }
}

TEST_F(TipDialogTest, OtherStoredLanguageShowsTipsInTheSystemLanguage) {
    scripted::Platform().systemLanguage = "French";
    // Setting 0 is neither French (1) nor English (2), so the tips and the title follow the system
    // language.
    SetLanguage(session, LanguageOfSetting(0));
    EXPECT_EQ(Run(1), (std::vector<std::string>{res::Tips()[0].french, res::Tips()[1].french}));
    EXPECT_EQ(ReadSetting("NumTip", ""), "2");
    EXPECT_EQ(scripted::Platform().dialogTitles.back(), "Astuce du jour");

    ResetProgram();
    // Setting 7 is no known language either; with no system language scripted in this round, the
    // tips are English.
    SetLanguage(session, LanguageOfSetting(7));
    EXPECT_EQ(Run(0), (std::vector<std::string>{res::Tips()[0].english}));
}

TEST_F(ProgramTest, AboutBoxTitleFollowsTheLanguage) {
    // Only setting 1 gives the French title; 0 gets the English one here.
    for (int language : {1, 2, 0}) {
        SetLanguage(session, LanguageOfSetting(language));
        scripted::Platform().dialogScripts.push_back([](ScriptedDialog& d) {
            d.Close(platform::kEscapeKey);
            EXPECT_FALSE(d.ended) << "Escape does nothing";
            d.Close();
            EXPECT_TRUE(d.ended) << "the close box closes";
        });
        AboutDialog(session);
        EXPECT_EQ(scripted::Platform().dialogTitles.back(), language == 1 ? "A Propos" : "About");
    }
}

TEST_F(ProgramTest, DatCommentsKeepLineBreaksAndTheirCapacity) {
    SetLanguage(session, Language::kEnglish);
    SetDatComment(session, "old");
    scripted::Platform().dialogScripts.push_back([](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(res::kCommentEdit), "old");
        d.SetText(res::kCommentEdit, "NACA 0012\nroot");
        d.Click(res::kIdOk);
    });
    DatCommentsDialog(session);
    EXPECT_EQ(session.doc.datComment, "NACA 0012\nroot");
    EXPECT_EQ(scripted::Platform().dialogTitles.back(), "DAT comments");

    scripted::Platform().dialogScripts.push_back([](ScriptedDialog& d) {
        d.SetText(res::kCommentEdit, std::string(300, 'c'));
        d.Click(res::kIdOk);
    });
    DatCommentsDialog(session);
    // The limit counts bytes: of 300 letters, the first 255 stay.
    EXPECT_EQ(session.doc.datComment.size(), 255u);

    // An accented letter across the limit is left out whole, not cut into a broken byte.
    scripted::Platform().dialogScripts.push_back([](ScriptedDialog& d) {
        // "é" takes two bytes in UTF-8, making 256 in all. A plain cut at 255 would keep its first
        // byte alone, so the text stops at 254.
        d.SetText(res::kCommentEdit, std::string(254, 'c') + "é");
        d.Click(res::kIdOk);
    });
    DatCommentsDialog(session);
    EXPECT_EQ(session.doc.datComment, std::string(254, 'c'));
}

}  // namespace
}  // namespace vf
