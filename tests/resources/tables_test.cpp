// Completeness of the bilingual tables and the Qt-free core.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "resources/menu.h"
#include "resources/strings.h"
#include "resources/tips.h"

namespace {

// Collects each conversion whole, with flags, width and length letters, so "%5.2f" or "%ld" is one
// entry. A multiset keeps repeats but not order: "%s: %d, %d" gives {"%d", "%d", "%s"}, and a
// translation may move its placeholders but not drop or retype one.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder("%[-+ 0-9.]*[dsfl]+");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST(TablesTest, MessagesHaveBothLanguagesAndTheSamePlaceholders) {
    for (const res::Message& m : res::Messages()) {
        EXPECT_STRNE(m.french, "") << m.number;
        EXPECT_STRNE(m.english, "") << m.number;
        EXPECT_EQ(Placeholders(m.french), Placeholders(m.english)) << m.number;
    }
}

TEST(TablesTest, MenuTextsAddressEntriesOfTheMenu) {
    std::set<int> commands;
    for (const res::MenuEntry& e : res::MainMenu()) {
        // Only items go into the set, so a menu text that names another kind of entry by its
        // command fails below.
        if (e.kind == res::MenuEntry::Item) commands.insert(e.command);
    }
    for (const res::MenuText& t : res::MenuTexts()) {
        EXPECT_TRUE(t.french || t.english);
        // A reference by position holds no command, so it cannot be looked up in the set.
        if (!t.ref.byPosition) {
            EXPECT_TRUE(commands.count(t.ref.item)) << t.ref.item;
        }
        // A shortcut shown in one language is shown in the other, unless that side is
        // left as built.
        if (t.french && t.english) {
            // Both sides ask whether the tab is absent, so the texts must agree: "Ouvrir\tCtrl+O"
            // beside a plain "Open" fails.
            EXPECT_EQ(std::string(t.french).find('\t') == std::string::npos,
                      std::string(t.english).find('\t') == std::string::npos)
                << t.ref.item;
        }
    }
}

TEST(TablesTest, EighteenTipsInBothLanguagesWithinTheirRecords) {
    ASSERT_EQ(res::Tips().size(), 18u);
    for (const res::Tip& tip : res::Tips()) {
        EXPECT_GT(std::string(tip.french).size(), 10u);
        EXPECT_GT(std::string(tip.english).size(), 10u);
    }
}

TEST(TablesTest, CoreIncludesNoQtHeader) {
    const std::filesystem::path src = std::filesystem::path(VOLIFORM_SOURCE_DIR) / "src";
    // Spaces may stand around the hash and before the bracket, but only the angle-bracket form
    // with a capital Q matches.
    const std::regex qtInclude(R"(#\s*include\s*<Q)");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(entry.path(), src).string();
        // rfind from position 0 can match only at the start, so this is a prefix test on the path
        // below src.
        if (relative.rfind("platform/qt/", 0) == 0 || relative == "main.cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            EXPECT_FALSE(std::regex_search(line, qtInclude)) << relative << ": " << line;
        }
    }
}

}  // namespace
