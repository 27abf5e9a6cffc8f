/*
 * Exercises the settings store on the scripted platform: texts parsed as integers, settings
 * written and read back, and chains of colours. Where the exact stored text matters, the tests
 * look straight into the platform's map. The two ways of reading differ: with a bare name the
 * caller gives the default and a text without a number reads as 0, while a table entry brings its
 * own default and range.
 */
#include "settings/settings_store.h"

#include "base/c_locale.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using SettingsStoreTest = ProgramTest;

TEST(ParseIntTest, ReadsLikeAtoi) {
    const std::pair<const char*, int> cases[] = {
        {"42", 42},
        {"  -17x", -17},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {"0", 0},
        {" \t\n8", 8},
        {"- 3", 0},
        {"12.9", 12},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    // The cases fix the edges: a sign must touch its digits, so "- 3" gives 0, and a number too
    // large for an int stops at the nearest limit instead of wrapping.
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << '"' << text << '"';
}

TEST_F(SettingsStoreTest, DefaultsStandForAbsentOrOverlongValues) {
    EXPECT_EQ(ReadSetting("REP_INSTALL", "/home/me"), "/home/me");
    // 127 characters is the longest text read back; one more and the value counts as absent, so
    // the caller's default comes out.
    WriteSetting("REP_INSTALL", std::string(127, 'a'));
    EXPECT_EQ(ReadSetting("REP_INSTALL", "x").size(), 127u);
    WriteSetting("REP_INSTALL", std::string(128, 'a'));
    EXPECT_EQ(ReadSetting("REP_INSTALL", "x"), "x") << "longer than a reader's buffer";
}

TEST_F(SettingsStoreTest, NamesMatchWithoutRegardToCase) {
    WriteSetting("Son", "4");
    EXPECT_EQ(ReadSettingInt("SON", 1), 4);
    WriteSetting("SON", "2");
    EXPECT_EQ(ReadSettingInt("Son", 1), 2);
    // The second write replaced the first one's entry although the spelling differed.
    EXPECT_EQ(scripted::Platform().stored.size(), 1u);
}

TEST_F(SettingsStoreTest, NumbersAreWrittenPlain) {
    WriteSettingInt("Taille_Croix", 7);
    WriteSettingInt("Couleur_GR", 11711154);
    WriteSettingInt("NumTip", -3);
    EXPECT_EQ(scripted::Platform().stored["Taille_Croix"], "7");
    EXPECT_EQ(scripted::Platform().stored["Couleur_GR"], "11711154");
    EXPECT_EQ(scripted::Platform().stored["NumTip"], "-3");
    EXPECT_EQ(ReadSettingInt("Absent", 36), 36);
    WriteSetting("VALEURGR", "garbage");
    EXPECT_EQ(ReadSettingInt("VALEURGR", 36), 0) << "a text without a number reads as 0";
}

// Hand-edited values of every numeric setting: a number is held to the setting's range, and a
// text without a number reads as the default.
TEST_F(SettingsStoreTest, NumericSettingsReadClampedOrAsTheirDefault) {
    for (const Setting& setting : AllSettings()) {
        if (setting.suppliedDefault) continue;
        // Both bounds at 0 mean no range, and then the limits of int take their place below.
        const bool ranged = setting.minimum != 0 || setting.maximum != 0;
        const int fallback = ParseInt(setting.defaultText);
        const int high = ranged ? setting.maximum : 2147483647;
        const int low = ranged ? setting.minimum : -2147483647 - 1;
        const struct {
            std::string stored;
            int read;
        } cases[] = {
            {ranged ? std::to_string(setting.maximum + 1) : "123456", ranged ? high : 123456},
            {"3600", ranged ? std::min(3600, high) : 3600},
            {"99999999999", high},
            {ranged ? std::to_string(setting.minimum - 1) : "-5", ranged ? low : -5},
            {"-99999999999", low},
            {"abc", fallback},
            {"", fallback},
            {"  ", fallback},
            {"-", fallback},
            {" 3x", ranged ? std::clamp(3, low, high) : 3},
        };
        for (const auto& c : cases) {
            WriteSetting(setting, c.stored);
            EXPECT_EQ(ReadSettingInt(setting), c.read) << setting.name << " '" << c.stored << "'";
            // The text form must agree with the number, so reading as text also passes through the
            // range and the default.
            EXPECT_EQ(ParseInt(ReadSetting(setting)), c.read) << setting.name;
        }
    }
    WriteSetting(settings::kRayCount, "3600");
    EXPECT_EQ(ReadSettingInt(settings::kRayCount), 100);
    WriteSetting(settings::kRayCount, "36");
    EXPECT_EQ(ReadSetting(settings::kRayCount), "36") << "a value in range reads as stored";
}

TEST_F(SettingsStoreTest, ColourChainTakesThePreviousColourWhenAbsent) {
    constexpr std::array<std::string_view, 6> kRepaintOrder = {
        "Couleur_Croix_Fin1",   "Couleur_Croix_Fin2", "Couleur_Croix_Point1",
        "Couleur_Croix_Point2", "Couleur_Trait1",     "Couleur_Trait2"};
    EXPECT_EQ(ReadColourChain(kRepaintOrder), (std::array<std::uint32_t, 6>{}));

    // The colour is third in the repaint order, so the two before it stay 0 and those after it
    // inherit 255.
    WriteSettingInt("Couleur_Croix_Point1", 255);  // red
    EXPECT_EQ(ReadColourChain(kRepaintOrder),
              (std::array<std::uint32_t, 6>{0, 0, 255, 255, 255, 255}));

    // The same store in another order: the colour now comes second, so inheritance starts one
    // place earlier.
    constexpr std::array<std::string_view, 6> kDialogOrder = {
        "Couleur_Croix_Fin1", "Couleur_Croix_Point1", "Couleur_Trait1",
        "Couleur_Croix_Fin2", "Couleur_Croix_Point2", "Couleur_Trait2"};
    EXPECT_EQ(ReadColourChain(kDialogOrder),
              (std::array<std::uint32_t, 6>{0, 255, 255, 255, 255, 255}));

    EXPECT_EQ(ColourFromText("11711154"), 0xB2B2B2u);
}

}  // namespace
}  // namespace vf
