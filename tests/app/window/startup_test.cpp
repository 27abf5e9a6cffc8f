/*
 * Takes the program through start-up and window creation with chosen system languages, stored
 * settings and failing platform calls, and checks the resulting session, menus, bars and title.
 * StartUp settles the language and the drawing labels, OnCreate builds the bars and menu states,
 * and the first OnActivate shows the tip and the active label. The calls have to come in this
 * order, and settings must be written before them to take effect. Tests that go through several
 * starts reset the program in between.
 */
#include "app/commands/file_commands.h"
#include "app/session/document.h"
#include "app/session/preferences.h"
#include "app/window/main_window.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "settings/settings_store.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

class StartUpTest : public ProgramTest {
  protected:
    scripted::State& p = scripted::Platform();
    // Activation is left to the tests, because the tip of the day and the change of title happen
    // there.
    void Start() {
        StartUp(session);
        OnCreate(session);
    }
};

TEST_F(StartUpTest, LanguageFromLocaleAndSetting) {
    struct Case {
        const char* systemLanguage;
        const char* stored;  // nullptr: absent
        Language language;
        const char* label1;
    };
    constexpr Language kFr = Language::kFrench;
    constexpr Language kEn = Language::kEnglish;
    // A stored value other than 1 or 2 gives the system's language, as an absent one does.
    const Case cases[] = {
        {"French", nullptr, kFr, "Tracé #1"},   {"English", nullptr, kEn, "Drawing #1"},
        {"French", "2", kEn, "Drawing #1"},     {"English", "1", kFr, "Tracé #1"},
        {"French", "abc", kFr, "Tracé #1"},     {"English", "abc", kEn, "Drawing #1"},
        {"French", "3", kFr, "Tracé #1"},       {"English", "0", kEn, "Drawing #1"},
        {"French", "", kFr, "Tracé #1"},        {"English", " 1x", kFr, "Tracé #1"},
        {"french", nullptr, kEn, "Drawing #1"},  // the name is compared byte for byte
    };
    for (const Case& c : cases) {
        // The reset comes first, so that neither the system language nor a stored value carries
        // over from the case before.
        ResetProgram();
        p.systemLanguage = c.systemLanguage;
        // A null pointer leaves the setting absent, whereas an empty string is stored as an empty
        // text. Both end in the system's language.
        if (c.stored) WriteSetting("Langue", c.stored);
        StartUp(session);
        EXPECT_EQ(session.prefs.language, c.language)
            << c.systemLanguage << " " << (c.stored ? c.stored : "-");
        // Labels are already made by StartUp in the language just chosen, without a window.
        EXPECT_EQ(session.doc.labels[0], c.label1);
    }
}

TEST_F(StartUpTest, TitleShowsProgramNameThenTheActiveLabel) {
    WriteSetting("Tips", "0");
    Start();
    // Creation alone shows the program name; the label replaces it at the first activation.
    EXPECT_EQ(p.title, "VoliForm");
    OnActivate(session);
    EXPECT_EQ(p.title, "Drawing #1");
    EXPECT_EQ(p.statusTexts[0], "Drawing #1");
}

TEST_F(StartUpTest, TipOfTheDayOnFirstActivationOnly) {
    Start();
    OnActivate(session);
    OnActivate(session);
    // One entry after two activations: the second must not run the dialog again.
    EXPECT_EQ(p.dialogsRun, std::vector<int>{152});

    ResetProgram();
    WriteSetting("Tips", "0");
    Start();
    OnActivate(session);
    EXPECT_TRUE(p.dialogsRun.empty());
    // The menu item follows the stored 0 as well, so the menu agrees with what happens at the
    // start.
    EXPECT_FALSE(p.menuItems[cmd::kTipsAtStartup].checked);
}

TEST_F(StartUpTest, UntickingTheTipBoxUnchecksTheMenuItemAtOnce) {
    Start();
    // The item has to be ticked first, or the check after the dialog would prove nothing.
    ASSERT_TRUE(p.menuItems[cmd::kTipsAtStartup].checked);
    // The script is queued before OnActivate because the dialog runs inside that call.
    p.dialogScripts.push_back([](scripted::ScriptedDialog& d) {
        d.Click(res::kTipShowAtStartup);
        d.Click(res::kIdOk);
    });
    OnActivate(session);
    EXPECT_FALSE(p.menuItems[cmd::kTipsAtStartup].checked);
    // The choice is also stored, so it holds for the next start.
    EXPECT_EQ(ReadSetting("Tips", ""), "0");
}

TEST_F(StartUpTest, CreationStateFromAnEmptyStore) {
    Start();
    EXPECT_TRUE(session.prefs.suppressUseless);
    EXPECT_EQ(p.toolStates[cmd::kSuppressUseless], platform::ToolState::EnabledPressed);
    EXPECT_EQ(p.statusTexts[5], "Zoom   100%");
    EXPECT_EQ(session.prefs.sound, PointSound::kBeep);
    // The default is a grey with equal parts: 178 * 65536 + 178 * 256 + 178 = 11711154.
    EXPECT_EQ(session.prefs.radialGridColour, 11711154u);
    EXPECT_EQ(session.prefs.radialGridX, 20);
    EXPECT_EQ(session.prefs.radialGridY, 150);
    EXPECT_EQ(session.view.offsetX, 10);
    // No size change has been sent yet, and at this stage the vertical offset is still -1.
    EXPECT_EQ(session.view.offsetY, -1);
    EXPECT_EQ(session.view.zoom, 1.0f);
    EXPECT_EQ(session.fileDialog.defaultExtension, "bmp");
    EXPECT_TRUE(p.menuItems[cmd::kTipsAtStartup].checked);
    EXPECT_TRUE(p.menuItems[cmd::kShowToolbar].checked);
    EXPECT_TRUE(p.menuItems[cmd::kShowStatusBar].checked);
    EXPECT_TRUE(p.menuItems[cmd::kSuppressUseless].checked);
    EXPECT_FALSE(p.menuItems[cmd::kDrawingTools].checked);
    EXPECT_TRUE(p.menuItems[cmd::kRadialGridOrigin].greyed);
    EXPECT_TRUE(p.menuItems[cmd::kRedo].greyed) << "nothing to redo, though relabelled";
    EXPECT_EQ(p.menuItems[cmd::kRedo].text, "Redo\tCtrl+Y");
    EXPECT_TRUE(p.menuItems[cmd::kNoGrid].checked);
}

TEST_F(StartUpTest, StoredSettingsTakeEffectAtCreation) {
    WriteSetting("SUPPR", "0");
    WriteSetting("SON", "6");
    WriteSetting("couleur_gr", "255");
    WriteSetting("X_Grille", "-40");
    Start();
    EXPECT_FALSE(session.prefs.suppressUseless);
    EXPECT_FALSE(p.menuItems[cmd::kSuppressUseless].checked);
    // The tool button and the menu item show the same preference, so both must reflect the stored
    // 0.
    EXPECT_EQ(p.toolStates[cmd::kSuppressUseless], platform::ToolState::Enabled);
    EXPECT_EQ(session.prefs.sound, PointSound::kQuestion);
    EXPECT_EQ(session.prefs.radialGridColour, 255u);
    // A negative grid origin is kept as stored and not raised to zero.
    EXPECT_EQ(session.prefs.radialGridX, -40);
}

TEST_F(StartUpTest, MissingToolbarOrStatusBarSkipsTheRest) {
    // The toolbar comes first. When it fails, creation stops before the status bar and before the
    // menu texts are set.
    p.failToolbar = true;
    Start();
    EXPECT_EQ(scripted::LastMessageBox().body, "Toolbar not created !");
    EXPECT_FALSE(p.statusBarCreated);
    EXPECT_EQ(p.menuItems[cmd::kUndo].text, "Undo\tCtrl+Z") << "menus not relabelled";

    ResetProgram();
    p.failStatusBar = true;
    // The language is set after the reset and before the start. The French message shows that it
    // is already settled when the bars are created.
    p.systemLanguage = "French";
    Start();
    EXPECT_EQ(scripted::LastMessageBox().body, "Barre d'état non créée !");
    // The toolbar was made before the status bar failed, and it stays.
    EXPECT_TRUE(p.toolbarCreated);
    OnActivate(session);  // still shows the tip and the title
    EXPECT_EQ(p.title, "Tracé #1");
}

}  // namespace
}  // namespace vf
