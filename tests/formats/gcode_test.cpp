// The G-code writer on cuts made by hand: the header both controllers skip, the order of
// the program, the feed of each move and the axis letters, whatever the locale.
#include "formats/gcode.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/decimal_comma_locale.h"

namespace vf {
namespace {

// getline drops the line ends and gives no empty line after a final newline, so the exact count of
// body lines checked below holds for a program that ends with one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Three stations: the root face moves 3 then 4 mm, the tip face 1 then 8 mm.
HotWireCut HandMadeCut() {
    HotWireCut cut;
    // Each station holds the root face point, the tip face point, then the two tower positions
    // that come out as X Y and U V. The tower values are multiples of 1/8, so three decimals print
    // them without rounding.
    cut.stations = {
        {{0, 0}, {0, 0}, {-1, -1}, {2, 2}},
        {{3, 0}, {1, 0}, {4.5, 0.25}, {-0.125, 3.25}},
        {{3, 4}, {1, 8}, {4.5, 1.5}, {-0.125, 10}},
    };
    cut.longestTowerTravelMm = 12.5;
    cut.largestSpeedRatio = 2;
    return cut;
}

TEST(GCodeTest, ProgramRunsHeaderUnitsFeedModeWireDwellMovesWireOffEnd) {
    const HotWireMachine machine;
    const std::vector<std::string> lines = Lines(FormatGCode(HandMadeCut(), WingPanel{}, machine));
    std::size_t k = 0;
    // The leading comment lines are counted in k, which then is the index of the first command.
    while (k < lines.size() && lines[k].front() == '(') {
        // One comment a line, closed, nothing nested: LinuxCNC and GRBL both skip it.
        EXPECT_EQ(lines[k].back(), ')') << lines[k];
        // The search starts after the opening parenthesis, so the first one it meets has to be the
        // closing one at the end of the line.
        EXPECT_EQ(lines[k].find_first_of("()", 1), lines[k].size() - 1) << lines[k];
        ++k;
    }
    ASSERT_GT(k, 15u);
    const std::vector<std::string> body(lines.begin() + static_cast<long>(k), lines.end());
    ASSERT_EQ(body.size(), 9u);
    EXPECT_EQ(body[0], "G21 G90");
    EXPECT_EQ(body[1], "G93");
    EXPECT_EQ(body[2], "G0 X-1.000 Y-1.000 U2.000 V2.000");
    EXPECT_EQ(body[3], "M3");
    EXPECT_EQ(body[4], "G4 P2.000");
    // The longer of the two face moves sets the inverse time: root 3 mm against tip 1 mm here,
    // then root 4 mm against tip 8 mm. The 5.5 mm that the tower travels in X does not count.
    EXPECT_EQ(body[5], "G1 X4.500 Y0.250 U-0.125 V3.250 F100.000");  // 300 / 3 mm
    EXPECT_EQ(body[6], "G1 X4.500 Y1.500 U-0.125 V10.000 F37.500");  // 300 / 8 mm
    EXPECT_EQ(body[7], "M5");
    EXPECT_EQ(body[8], "M2");
}

TEST(GCodeTest, HeaderGivesEveryPanelAndMachineValue) {
    WingPanel panel;
    panel.rootChordMm = 240;
    panel.sweepMm = 35.5;
    panel.washoutDegrees = -1.5;
    panel.rightPanel = true;
    HotWireMachine machine;
    machine.rootKerfMm = 1.2;
    // Parentheses inside a header comment would close it early, so the header is expected to show
    // this command with square brackets.
    machine.wireOn = "M3 S(80)";
    const std::string text = FormatGCode(HandMadeCut(), panel, machine);
    for (const char* line :
         {"(panel right)", "(root chord 240.000 mm)", "(tip chord 150.000 mm)", "(span 500.000 mm)",
          "(sweep 35.500 mm)", "(washout -1.500 deg)", "(washout pivot 25.000 % of tip chord)",
          "(towers 1000.000 mm)", "(root gap 250.000 mm)", "(root kerf 1.200 mm)",
          "(tip kerf 1.200 mm)", "(feed 300.000 mm/min)", "(feed mode inverse time G93)",
          "(wire on M3 S[80])", "(preheat 2.000 s)", "(lead-in 10.000 mm)",
          "(points per surface 400)", "(longest tower travel 12.500 mm)",
          "(largest face speed ratio 2.000)"}) {
        EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
    }
    // The command itself goes out as given.
    EXPECT_NE(text.find("\nM3 S(80)\nG4 P2.000\n"), std::string::npos);
}

TEST(GCodeTest, PerMinuteFeedXyzaLettersAndRepeatedStationsSkipped) {
    HotWireMachine machine;
    machine.feedMode = FeedMode::kPerMinute;
    machine.axes = WireAxes::kXYZA;
    machine.feedMmPerMin = 450;
    // With an empty command the wire-on line is left out, but the dwell and M5 stay.
    machine.wireOn = "";
    HotWireCut cut = HandMadeCut();
    // Station 1 now stands twice in a row. The second copy moves nothing, and the text expected
    // below has no G1 line for it.
    cut.stations.insert(cut.stations.begin() + 2, cut.stations[1]);
    const std::string text = FormatGCode(cut, WingPanel{}, machine);
    EXPECT_NE(text.find("\nG94\nG0 X-1.000 Y-1.000 Z2.000 A2.000\nG4 P2.000\n"
                        "G1 X4.500 Y0.250 Z-0.125 A3.250 F450.000\n"
                        "G1 X4.500 Y1.500 Z-0.125 A10.000 F450.000\nM5\nM2\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find('U'), std::string::npos);
}

TEST(GCodeTest, DecimalPointUnderADecimalCommaLocale) {
    // Formatted before the locale changes, to have a reference with decimal points.
    const std::string expected = FormatGCode(HandMadeCut(), WingPanel{}, HotWireMachine{});
    DecimalCommaLocale locale;
    // Without an active comma locale the comparison would pass and prove nothing.
    ASSERT_TRUE(locale.active());
    const std::string text = FormatGCode(HandMadeCut(), WingPanel{}, HotWireMachine{});
    EXPECT_EQ(text, expected);
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9],[0-9]")));
}

TEST(GCodeTest, NoCutStillEndsTheProgram) {
    const std::string text = FormatGCode(HotWireCut{}, WingPanel{}, HotWireMachine{});
    EXPECT_NE(text.find("G21 G90\nG93\nM2\n"), std::string::npos);
    // The newlines around M3 matter, since the header names the wire-on command too.
    EXPECT_EQ(text.find("\nM3\n"), std::string::npos);
}

}  // namespace
}  // namespace vf
