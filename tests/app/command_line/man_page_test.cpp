// The manual page (docs/voliform.1, installed as voliform(1)) against --help: every verb,
// every option with its argument and default, and every file type that --help names has
// its place in the page, and the page names no option that --help does not know.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line/command_line.h"
#include "app/shell_fixture.h"
#include "version.h"

namespace vf {
namespace {

// Checks two texts against each other by parsing both: what RunCommandLine prints for --help, and
// the raw troff source of the page. ReadManPage cuts the source into raw lines by section, Plain
// turns one such line into reading text, and Entries and Synopsis build tagged entries and usages
// from that. The fixture loads both texts and asserts that the sections exist before a test body
// runs. The tests then pull verbs, options, defaults and file types out of the help with regular
// expressions and look them up in the page.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty: it would be found at every
    // position and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Gives one part more than there are separators, so an empty text gives one empty part and "a, b"
// split at ", " gives "a" and "b". The separator must not be empty, or the loop would not advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The first two alternatives, spaces at either end, set no group, so "$1" deletes them; a run of
// two or more inside captures one space and is replaced by it. "  a   b " becomes "a b".
std::string Squeezed(const std::string& text) {
    return std::regex_replace(text, std::regex("^ +| +$|( ) +"), "$1");
}

// One troff line as it reads: the escapes of this page resolved, and a font macro's
// arguments joined (with spaces for .B and .I, run together for the alternating ones).
std::string Plain(const std::string& line) {
    // Resolving the escapes first turns "\-\-size" into "--size", the spelling that --help prints
    // and the comparisons need.
    std::string text = Replaced(Replaced(line, "\\-", "-"), "\\&", "");
    if (text.empty() || text[0] != '.') return text;
    const std::size_t space = text.find(' ');
    const std::string macro = text.substr(0, space);
    // Requests such as .TP, .PP or .br carry no text to read and come out as an empty string.
    if (macro != ".B" && macro != ".I" && macro != ".BI" && macro != ".BR" && macro != ".IR" &&
        macro != ".RI" && macro != ".IB" && macro != ".RB") {
        return "";
    }
    std::vector<std::string> arguments;
    std::string argument;
    // Tells whether an argument has begun. A quoted "" therefore counts as an empty argument,
    // while several spaces in a row add none.
    bool quoted = false, any = false;
    // Without a space the macro has no arguments and the loop must not run; npos + 1 would wrap to
    // 0 and read the macro name as an argument.
    for (std::size_t i = space == std::string::npos ? text.size() : space + 1; i < text.size();
         ++i) {
        const char c = text[i];
        if (c == '"') {
            // Quotes are dropped and only switch whether a space separates: .BI "\-\-client " WxH
            // gives "--client " and "WxH", joined to "--client WxH".
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) arguments.push_back(argument);
            argument.clear();
            any = false;
        } else {
            argument += c;
            any = true;
        }
    }
    if (any) arguments.push_back(argument);
    std::string joined;
    // Of the macros let through above, those with two fonts have three characters, as .BI, and .B
    // and .I have two.
    const bool alternating = macro.size() == 3;
    for (const std::string& a : arguments) {
        if (!joined.empty() && !alternating) joined += ' ';
        joined += a;
    }
    return joined;
}

// Entries and Synopsis look their section up with at(), which throws when the page lacks it, so
// the section must be known to exist.
struct ManPage {
    std::map<std::string, std::vector<std::string>> sections;  // raw lines by .SH title
    std::string title;                                         // the .TH line

    // The .TP entries of a section: tag -> the text of its paragraph.
    std::map<std::string, std::string> Entries(const std::string& section) const {
        std::map<std::string, std::string> entries;
        const std::vector<std::string>& lines = sections.at(section);
        std::string tag;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == ".TP" && i + 1 < lines.size()) {
                // The line after .TP is the tag. Advancing i here keeps it out of the entry's
                // text, and the bound checked above keeps the step inside the section.
                tag = Plain(lines[++i]);
                // Creates the entry even when no text follows, so that a bare tag is still seen.
                entries[tag];
            } else if (lines[i] == ".PP" || lines[i].rfind(".SH", 0) == 0) {
                tag.clear();
            } else if (!tag.empty()) {
                // The added space keeps the last word of one source line apart from the first of
                // the next, so a phrase broken over two lines is still found.
                entries[tag] += Plain(lines[i]) + ' ';
            }
        }
        return entries;
    }

    // The synopsis, one usage per line, as it reads.
    std::vector<std::string> Synopsis() const {
        // Starts with one empty usage so that back() is valid before the first .br.
        std::vector<std::string> usages(1);
        for (const std::string& line : sections.at("SYNOPSIS")) {
            if (line == ".br") {
                usages.emplace_back();
            } else {
                usages.back() += (usages.back().empty() ? "" : " ") + Plain(line);
            }
        }
        return usages;
    }
};

// A page that cannot be opened gives no sections, which the fixture's assertions then report.
ManPage ReadManPage() {
    ManPage page;
    std::ifstream in(VOLIFORM_SOURCE_DIR "/docs/voliform.1");
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.rfind(".TH ", 0) == 0) page.title = line;
        if (line.rfind(".SH ", 0) == 0) {
            section = Replaced(line.substr(4), "\"", "");
            // Enters the section even if no line follows; a title that comes twice gathers its
            // lines in one place.
            page.sections[section];
        } else if (!section.empty()) {
            page.sections[section].push_back(line);
        }
    }
    return page;
}

class ManPageTest : public ShellTest {
  protected:
    std::string help_;
    ManPage page_;

    void SetUp() override {
        ShellTest::SetUp();
        std::ostringstream out, err;
        ASSERT_EQ(RunCommandLine({"--help"}, out, err), kExitDone);
        help_ = out.str();
        page_ = ReadManPage();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use at() on
        // these sections.
        for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS",
                                    "FILES READ AND WRITTEN", "OPTIONS", "EXIT STATUS"}) {
            ASSERT_TRUE(page_.sections.count(section)) << "the page has no " << section;
        }
    }

    std::vector<std::string> HelpLines() const { return Split(help_, "\n"); }
};

TEST_F(ManPageTest, EveryVerbHasItsUsageAndItsEntry) {
    const std::vector<std::string> synopsis = page_.Synopsis();
    std::set<std::string> verbs;
    const std::regex usage("^(Usage: +| +)(voliform (\\S+) \\[options\\].*)$");
    for (const std::string& line : HelpLines()) {
        std::smatch match;
        if (!std::regex_match(line, match, usage)) continue;
        verbs.insert(match[3]);
        // Compares with a whole usage of the synopsis, after the spaces that align the help's
        // columns are squeezed.
        EXPECT_NE(std::find(synopsis.begin(), synopsis.end(), Squeezed(match[2])), synopsis.end())
            << "usage missing from SYNOPSIS: " << match[2];
    }
    // The fixed list also catches a pattern that no longer matches the help, with which the loop
    // above would check nothing.
    ASSERT_EQ(verbs, (std::set<std::string>{"airfoil", "convert", "cut", "info", "trace"}));
    std::set<std::string> entries;
    for (const auto& [tag, text] : page_.Entries("COMMANDS")) entries.insert(tag);
    EXPECT_EQ(entries, verbs);
}

TEST_F(ManPageTest, EveryOptionHasItsEntryWithItsArgumentAndDefault) {
    // Tag items ("--client WxH", "--help", "-h") -> the entry's text.
    std::map<std::string, std::string> items;
    std::set<std::string> pageOptions;
    const std::regex option("--[a-z][a-z-]*");
    for (const auto& [tag, text] : page_.Entries("OPTIONS")) {
        // A tag with several names, such as "--help, -h", gives an item for each name, all with
        // the same text.
        for (const std::string& item : Split(tag, ", ")) items[item] = text;
        for (std::sregex_iterator it(tag.begin(), tag.end(), option), end; it != end; ++it) {
            pageOptions.insert(it->str());
        }
    }
    std::set<std::string> helpOptions;
    for (std::sregex_iterator it(help_.begin(), help_.end(), option), end; it != end; ++it) {
        helpOptions.insert(it->str());
    }
    EXPECT_EQ(pageOptions, helpOptions);

    // One space joins an option to at most two argument words; two or more spaces begin the
    // description, which may be absent. In "--help, -h" the comma goes with the first word and
    // "-h" passes as an argument word, and the Split below parts them.
    const std::regex optionLine("^  (--\\S+(?: [^ ]\\S*){0,2}(?:, --\\S+)*)(?: {2,}(.*))?$");
    const std::regex fallback("\\(default [^)]*\\)");
    int lines = 0;
    for (const std::string& line : HelpLines()) {
        std::smatch match;
        if (!std::regex_match(line, match, optionLine)) continue;
        ++lines;
        const std::string description = match[2];
        std::smatch defaultValue;
        const bool hasDefault = std::regex_search(description, defaultValue, fallback);
        for (const std::string& item : Split(match[1], ", ")) {
            const auto entry = items.find(item);
            if (entry == items.end()) {
                ADD_FAILURE() << "no OPTIONS entry tagged " << item;
                continue;
            }
            if (hasDefault) {
                EXPECT_NE(entry->second.find(defaultValue.str()), std::string::npos)
                    << item << ": " << defaultValue.str() << " not in: " << entry->second;
            }
        }
    }
    // Guards against option lines that the pattern no longer recognises. The number changes when
    // an option line is added to the help or taken out.
    EXPECT_EQ(lines, 47);
}

TEST_F(ManPageTest, EveryFileTypeReadOrWrittenIsNamed) {
    const std::regex list("^(Read|Written): ([a-z]+(?:, [a-z]+)*)");
    std::string named;
    for (const std::string& line : page_.sections.at("FILES READ AND WRITTEN")) {
        named += Plain(line) + ' ';
    }
    int lists = 0;
    for (const std::string& line : HelpLines()) {
        std::smatch match;
        if (!std::regex_search(line, match, list)) continue;
        ++lists;
        const std::size_t section = named.find(match[1].str() + ":");
        ASSERT_NE(section, std::string::npos) << match[1];
        // Starts behind the heading's own colon: for "Read:" at 0 the search begins at 5. The part
        // ends at the next colon, so a type named only under the other heading is not accepted;
        // without a further colon, substr stops at the end of the text.
        const std::size_t next = named.find(":", section + match[1].length() + 1);
        const std::string part = named.substr(section, next - section);
        for (const std::string& extension : Split(match[2], ", ")) {
            EXPECT_NE(part.find("." + extension), std::string::npos)
                << match[1] << " ." << extension << " not in: " << part;
        }
    }
    EXPECT_EQ(lists, 2);
}

TEST_F(ManPageTest, TitleGivesTheProgramVersion) {
    // The raw .TH line keeps its quotes, and the closing one prevents a version from matching a
    // longer one that begins with it.
    EXPECT_NE(page_.title.find(std::string("\"Voliform ") + kProgramVersion + "\""),
              std::string::npos)
        << page_.title;
}

}  // namespace
}  // namespace vf
