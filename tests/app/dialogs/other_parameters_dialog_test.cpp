// Dialog 108, driven through the scripted platform.
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/parameters_dialogs.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "resources/parameters_dialogs.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

// A missing key comes back as "(absent)", so a failed comparison names the cause. The lookup uses
// find, which adds nothing to the store, so later checks that the store is empty still mean
// something.
std::string Stored(const char* name) {
    const auto& stored = scripted::Platform().stored;
    const auto it = stored.find(name);
    return it == stored.end() ? "(absent)" : it->second;
}

class OtherParametersTest : public ProgramTest {
  protected:
    // The script has to be queued before the dialog opens, because the platform plays it while
    // OtherParametersDialog is running. By the time Run returns, the session and the store hold
    // what the dialog left.
    void Run(scripted::DialogScript script) {
        scripted::Platform().dialogScripts.push_back(std::move(script));
        OtherParametersDialog(session);
    }
};

TEST_F(OtherParametersTest, OpensOnTheFolderTheLanguageInUseAndTheSoundChoice) {
    // "1" is the number that choosing French stores, so the store and the session disagree here on
    // purpose: a dialog that read the store would check the French radio.
    scripted::Platform().stored["Langue"] = "1";  // the radio follows the language in use
    SetLanguage(session, Language::kEnglish);
    Run([](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.title, "Other parameters");
        EXPECT_EQ(d.Text(res::kFolderEdit), platform::HomeFolder());
        EXPECT_TRUE(d.Checked(res::kEnglish));
        EXPECT_FALSE(d.Checked(res::kFrench));
        EXPECT_TRUE(d.Checked(res::kSoundBeep));
        EXPECT_EQ(d.Text(1026), "Default directory");
        EXPECT_EQ(d.Text(res::kNoSound), "No sound");
        EXPECT_EQ(d.Text(res::kSoundHand), "Hand");
        EXPECT_EQ(d.Text(res::kOtherCancel), "CANCEL");
    });
    // A stored sound outside 0 ... 6 never reaches the dialog: the store holds "SON" to its
    // range, and the sound is silent (PointSoundOfSetting).
    const std::pair<int, int> sounds[] = {{0, res::kNoSound},       {1, res::kSoundBeep},
                                          {2, res::kSoundAsterisk}, {3, res::kSoundExclamation},
                                          {4, res::kSoundHand},     {5, res::kSoundOk},
                                          {6, res::kSoundQuestion}};
    // Each round sets the language, sound and folder again after the reset, so no round leans on
    // the one before. Choice 4, for example, becomes a sound through PointSoundOfSetting and must
    // come up as the Hand radio. With REP_INSTALL stored, the edit shows that folder and no longer
    // the home folder.
    for (const auto& [choice, radio] : sounds) {
        ResetProgram();
        SetLanguage(session, Language::kFrench);
        SetPointSound(session, PointSoundOfSetting(choice));
        scripted::Platform().stored["REP_INSTALL"] = "/data/profils";
        Run([&](scripted::ScriptedDialog& d) {
            EXPECT_EQ(d.title, "Répertoires");
            EXPECT_TRUE(d.Checked(res::kFrench));
            EXPECT_EQ(d.Text(res::kFolderEdit), "/data/profils");
            EXPECT_TRUE(d.Checked(radio)) << choice;
        });
    }
}

TEST_F(OtherParametersTest, OkStoresTheThreeChoicesAndCancelNothing) {
    SetLanguage(session, Language::kFrench);
    Run([](scripted::ScriptedDialog& d) {
        // A nullopt answer stands for a folder search closed without a choice. It is queued just
        // before its click, so the first search leaves the text alone and the second replaces it.
        scripted::Platform().folderAnswers.push_back(std::nullopt);
        d.Click(res::kFolderSearch);
        EXPECT_EQ(d.Text(res::kFolderEdit), platform::HomeFolder()) << "no choice, no change";
        scripted::Platform().folderAnswers.push_back("/home/pilote/profils");
        d.Click(res::kFolderSearch);
        EXPECT_EQ(d.Text(res::kFolderEdit), "/home/pilote/profils");
        d.Click(res::kSoundQuestion);
        d.Click(res::kEnglish);
        d.Click(res::kOtherCancel);
    });
    // Radios and folder text stay inside the dialog until OK, so CANCEL leaves both the store and
    // the session as they were. The sound is still the beep because Test was not pressed: that
    // button does change the session.
    EXPECT_TRUE(scripted::Platform().stored.empty());
    EXPECT_EQ(session.prefs.language, Language::kFrench);
    EXPECT_EQ(session.prefs.sound, PointSound::kBeep);

    Run([](scripted::ScriptedDialog& d) {
        // The text goes to the store as typed, even though it names no real folder. Length is what
        // gets a folder refused, as the last test shows.
        d.SetText(res::kFolderEdit, "typed, never checked");
        d.Click(res::kSoundQuestion);
        d.Click(res::kEnglish);
        d.Click(res::kOtherOk);
        EXPECT_TRUE(d.ended);
        EXPECT_EQ(d.result, 1);
    });
    EXPECT_EQ(Stored("REP_INSTALL"), "typed, never checked");
    EXPECT_EQ(Stored("Langue"), "2");
    EXPECT_EQ(Stored("SON"), "6");
    EXPECT_EQ(session.prefs.language, Language::kEnglish);
    EXPECT_EQ(session.prefs.sound, PointSound::kQuestion);
}

TEST_F(OtherParametersTest, TestPlaysTheCheckedSoundAndKeepsItWithoutStoring) {
    // The order of the rows matters: a row's position is its sound setting, counted by choice
    // below. A nullopt row expects no beep call at all, which differs from kSoundOk, where one
    // call with code 0 is expected.
    const std::pair<int, std::optional<unsigned>> sounds[] = {
        {res::kNoSound, std::nullopt},
        {res::kSoundBeep, 0xFFFFFFFF},
        {res::kSoundAsterisk, platform::kMbIconAsterisk},
        {res::kSoundExclamation, platform::kMbIconExclamation},
        {res::kSoundHand, platform::kMbIconHand},
        {res::kSoundOk, 0u},
        {res::kSoundQuestion, platform::kMbIconQuestion},
    };
    int choice = 0;
    for (const auto& [radio, beep] : sounds) {
        ResetProgram();
        Run([&](scripted::ScriptedDialog& d) {
            d.Click(radio);
            d.Click(res::kSoundTest);
            d.Close(platform::kEscapeKey);  // Escape is CANCEL
            EXPECT_TRUE(d.ended);
        });
        const auto& beeps = scripted::Platform().beeps;
        if (beep) {
            ASSERT_EQ(beeps.size(), 1u) << radio;
            EXPECT_EQ(beeps[0], *beep) << radio;
        } else {
            EXPECT_TRUE(beeps.empty());
        }
        // The counter moves on once a round, so the third row, kSoundAsterisk, is compared with
        // setting 2. The sound survives although the dialog was left through CANCEL.
        EXPECT_EQ(session.prefs.sound, PointSoundOfSetting(choice++)) << "kept for the run";
        EXPECT_TRUE(scripted::Platform().stored.empty()) << "but not stored";
    }
}

TEST_F(OtherParametersTest, ANewLanguageSpeaksInTheNextBoxWhileTheMenusWait) {
    SetLanguage(session, Language::kFrench);
    // This has to be a copy: a reference would follow later menu changes and the comparison below
    // would compare the map with itself.
    const auto menusBefore = scripted::Platform().menuItems;
    Run([](scripted::ScriptedDialog& d) {
        d.Click(res::kEnglish);
        d.Click(res::kOtherOk);
    });
    ShowMessage(session, 4);
    EXPECT_EQ(scripted::LastMessageBox().body, "Do you want to save ?");
    EXPECT_EQ(scripted::Platform().menuItems.at(cmd::kGraphicsParameters).text,
              menusBefore.at(cmd::kGraphicsParameters).text);
    // A dialog opened later speaks the new language too.
    Run([](scripted::ScriptedDialog& d) {
        EXPECT_EQ(d.title, "Other parameters");
        d.Click(res::kFrench);
        d.Click(res::kOtherOk);
    });
    ShowMessage(session, 4);
    EXPECT_EQ(scripted::LastMessageBox().body, "Voulez-vous sauvegarder ?");
    EXPECT_EQ(scripted::Platform().stored.at("Langue"), "1");
}

TEST_F(OtherParametersTest, AFolderTheStoreCouldNotGiveBackIsRefused) {
    // 127 characters is the longest folder accepted. The slash in front of 127 letters makes 128,
    // one too many. The refusal quotes the folder and stores nothing, and the same dialog then
    // takes the shorter text.
    const std::string longest(127, 'a');
    const std::string tooLong = "/" + std::string(127, 'b');
    Run([&](scripted::ScriptedDialog& d) {
        d.SetText(res::kFolderEdit, tooLong);
        d.Click(res::kOtherOk);
        EXPECT_FALSE(d.ended) << "the dialog stays for a shorter one";
        EXPECT_EQ(scripted::LastMessageBox().body.find(tooLong) != std::string::npos, true);
        EXPECT_TRUE(scripted::Platform().stored.empty());
        d.SetText(res::kFolderEdit, longest);
        d.Click(res::kOtherOk);
        EXPECT_TRUE(d.ended);
    });
    EXPECT_EQ(Stored("REP_INSTALL"), longest);
}

}  // namespace
}  // namespace vf
