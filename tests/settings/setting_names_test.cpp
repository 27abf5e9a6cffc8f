/*
 * Checks the table of settings for consistency without touching a store, then reads a sample of it
 * through an empty one. The expected numbers are written out here rather than taken from the
 * table, so a changed default has to be changed in both places.
 */
#include "settings/setting_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/c_locale.h"
#include "settings/settings_store.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

// Folds the ASCII letters by arithmetic, so the process locale has no say; other bytes pass
// unchanged.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

TEST(SettingNamesTest, SixtyDistinctNamesWithTheirDefaults) {
    const auto all = AllSettings();
    EXPECT_EQ(all.size(), 60u);
    std::set<std::string> names;
    for (const Setting& s : all) {
        EXPECT_TRUE(names.insert(Lower(s.name)).second) << s.name << " twice";
        // Exactly one of the two must hold: the default is supplied from outside, or the table
        // carries a text for it.
        EXPECT_NE(s.suppliedDefault, !s.defaultText.empty()) << s.name;
        // Equal bounds stand for a setting without a range, whose default is not held to any.
        if (s.minimum != s.maximum && !s.defaultText.empty()) {
            const int value = ParseInt(s.defaultText);
            EXPECT_GE(value, s.minimum) << s.name;
            EXPECT_LE(value, s.maximum) << s.name;
        }
    }
}

using SettingDefaultsTest = ProgramTest;

TEST_F(SettingDefaultsTest, AnEmptyStoreGivesTheTableDefaults) {
    EXPECT_EQ(ReadSettingInt(settings::kSound), 1);
    EXPECT_EQ(ReadSettingInt(settings::kTips), 1);
    EXPECT_EQ(ReadSettingInt(settings::kTipNumber), 0);
    EXPECT_EQ(ReadSettingInt(settings::kSuppressUseless), 1);
    EXPECT_EQ(ReadSettingInt(settings::kCrossSize), 5);
    EXPECT_EQ(ReadSettingInt(settings::kRadialGridColour), 11711154);
    EXPECT_EQ(ReadSettingInt(settings::kRayCount), 36);
    EXPECT_EQ(ReadSettingInt(settings::kArcPrecision), 5);
    EXPECT_EQ(ReadSettingInt(settings::kRadialGridX), 20);
    EXPECT_EQ(ReadSettingInt(settings::kRadialGridY), 150);
    EXPECT_EQ(ReadSettingInt(settings::kTracePoints), 160);
    EXPECT_EQ(ReadSetting(settings::kDefaultFolder, "/home/me"), "/home/me");
    WriteSettingInt(settings::kSound, 4);
    EXPECT_EQ(scripted::Platform().stored["Son"], "4") << "one value, whatever the spelling";
}

}  // namespace
}  // namespace vf
