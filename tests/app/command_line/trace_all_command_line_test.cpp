// `voliform trace --all`: the ten parts of a sheet of ribs and formers written in reading
// order, each as close to the truth as the same part traced alone; --to, a NAME in a
// folder, and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line/command_line_fixture.h"
#include "app/commands/trace_all_command.h"
#include "geometry/airfoil_frame.h"
#include "support/outline_pictures.h"
#include "support/rib_sheet.h"

namespace vf {
namespace {

using outlines::Curve;

// Runs trace --all on a picture of a whole sheet and reads the written files back as points. An
// airfoil is compared with the same part traced alone and with the section computed from its
// digits, both in chord units with y up; a former is compared with its single trace, relative to
// its width. The sheet is drawn once and shared, while SetUp puts its picture file in place for
// each test. The remaining tests cover one output format, a scale, refusals and the French
// wording.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The points of a DAT file, after its name line; y up, chord units.
Curve DatPoints(const std::string& path) {
    std::istringstream in(ReadText(path));
    std::string line;
    std::getline(in, line);
    Curve points;
    double x = 0, y = 0;
    while (std::getline(in, line)) {
        // Lines that do not begin with two numbers are passed over.
        if (std::sscanf(line.c_str(), "%lf %lf", &x, &y) == 2) points.push_back({x, y});
    }
    return points;
}

// The start of each LINE of a DXF file.
Curve DxfPoints(const std::string& path) {
    std::istringstream in(ReadText(path));
    std::string code, value;
    Curve points;
    double x = 0;
    while (std::getline(in, code) && std::getline(in, value)) {
        // stoi throws on a line that is no number, so a file whose codes and values fall out of
        // step does not pass unnoticed.
        const int group = std::stoi(code);
        if (group == 10) x = std::stod(value);
        // Only the starts are kept, groups 10 and 20; on a closed outline the end of one line is
        // the start of the next.
        if (group == 20) points.push_back({x, std::stod(value)});
    }
    return points;
}

// The section of the truth normalised as the DAT is, chord units, y up.
Curve NacaSection(const std::string& digits) {
    std::vector<PlanePoint> section;
    // The computed section has y growing downwards, as in a picture, so its sign is turned before
    // the normalising.
    for (const auto& q : outlines::Naca(digits, 1.0)) section.push_back({q.x, -q.y});
    const std::optional<NormalisedAirfoil> normalised = NormaliseAirfoil(section);
    Curve curve;
    // A section that cannot be normalised gives an empty curve.
    if (normalised) {
        for (const PlanePoint& q : normalised->points) curve.push_back({q.x, q.y});
    }
    return curve;
}

// Drawn once for all the tests.
const outlines::Sheet& TheSheet() {
    static const outlines::Sheet sheet = outlines::RibSheet();
    return sheet;
}

class TraceAllCommandLineTest : public CommandLineFixture {
  protected:
    const outlines::Sheet& sheet_ = TheSheet();
    std::string sheetPath_;
    void SetUp() override {
        CommandLineFixture::SetUp();
        // Encoded at the first test only; the later ones write the same bytes again.
        static const std::string bytes = outlines::PpmOf(TheSheet().picture);
        // The bytes are PPM under a .png name, so these tests rely on the picture being recognised
        // by its content.
        sheetPath_ = Put("sheet.png", bytes);
    }
    std::vector<std::string> OutputLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out_);
        // getline drops the line ends, so ten ended lines give ten strings and no empty one after
        // them.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// Runs parallel to the parts of the sheet and must keep their order. The empty strings at
// positions 3 and 10 are the formers, which have no digits.
const char* const kDigits[] = {"2412", "0012", "",     "4415", "23012",
                               "2412", "0012", "4415", "2412", ""};

TEST_F(TraceAllCommandLineTest, TenPartsInReadingOrderEachAsAccurateAsAlone) {
    ASSERT_EQ(Run({"trace", "--all", sheetPath_, At("rib")}), kExitDone) << err_;
    EXPECT_EQ(err_, "");
    // Copied before the loop, which calls Run again for the single traces.
    const std::vector<std::string> lines = OutputLines();
    ASSERT_EQ(lines.size(), 10u) << out_;
    for (std::size_t i = 0; i < sheet_.parts.size(); ++i) {
        SCOPED_TRACE("part " + std::to_string(i + 1));
        const outlines::SheetPart& part = sheet_.parts[i];
        const std::string file =
            At(OutlineFileName("rib", static_cast<int>(i) + 1, part.airfoil ? "DAT" : "DXF"));
        // What stands before " (" must be exactly the picture and the file; the kind of part in
        // the brackets is checked separately.
        EXPECT_EQ(lines[i].substr(0, lines[i].find(" (")), sheetPath_ + " -> " + file);
        EXPECT_NE(lines[i].find(part.airfoil ? "(airfoil, " : "(former, "), std::string::npos);

        // The part alone on the page, traced by `trace`.
        const std::string alone = Put("alone.png", outlines::PpmOf(outlines::PartAlone(sheet_, i)));
        const std::string single = At(std::string("single.") + (part.airfoil ? "DAT" : "DXF"));
        // The single picture and its trace are overwritten in each round, so they are read before
        // the next part comes.
        ASSERT_EQ(Run({"trace", alone, single}), kExitDone) << err_;
        if (part.airfoil) {
            const Curve traced = DatPoints(file);
            const Curve byItself = DatPoints(single);
            // Chord units: the distances are fractions of the chord.
            const double apart = outlines::Measure(byItself, traced).largest;
            const double rms = outlines::Measure(NacaSection(kDigits[i]), traced).rms;
            const double rmsAlone = outlines::Measure(NacaSection(kDigits[i]), byItself).rms;
            std::printf(
                "rib %zu NACA %s chord %.0f px: RMS %.4f %% of the chord (%.4f %% alone), "
                "largest gap to the single trace %.4f %%\n",
                i + 1, kDigits[i], part.size, 100 * rms, 100 * rmsAlone, 100 * apart);
            // Fractions of the chord: 0.0002 is 0.02 %, a tenth of a pixel on a chord of 500
            // pixels.
            EXPECT_LT(apart, 0.0002);
            EXPECT_LT(rms, 0.0005);
            // Tracing the whole sheet may add at most 0.002 % of the chord to the error of the
            // single trace.
            EXPECT_LE(rms, rmsAlone + 0.00002);
        } else {
            const Curve traced = DxfPoints(file);
            const Curve byItself = DxfPoints(single);
            // Also makes sure that traced[0] exists below.
            ASSERT_GT(traced.size(), 100u);
            double left = traced[0].x, right = left;
            for (const auto& q : traced) left = std::min(left, q.x), right = std::max(right, q.x);
            // The former's points are not in chord units, so the gap is divided by the width to
            // become a fraction.
            const double apart = outlines::Measure(byItself, traced).largest / (right - left);
            std::printf(
                "former %zu width %.0f px: largest gap to the single trace %.4f %% of "
                "its width\n",
                i + 1, part.size, 100 * apart);
            EXPECT_LT(apart, 0.0005);
        }
    }
}

TEST_F(TraceAllCommandLineTest, EveryOutlineInOneFormatIntoAFolder) {
    // The folder has to exist beforehand: a NAME in a missing folder is refused.
    std::filesystem::create_directory(At("parts"));
    ASSERT_EQ(Run({"trace", "--all", "--to", "dxf", sheetPath_, At("parts/p")}), kExitDone) << err_;
    EXPECT_EQ(OutputLines().size(), 10u);
    // With --to the airfoils become DXF too, so all ten numbers carry one extension, from p01 to
    // p10.
    for (int k = 1; k <= 10; ++k) {
        // The writer's name rule gives the extension in capitals.
        const std::string name = "parts/" + OutlineFileName("p", k, "DXF");
        EXPECT_TRUE(std::filesystem::exists(At(name))) << name;
    }
}

// --scale sizes the picture as for `trace`: the formers come out in mm at their true size.
TEST_F(TraceAllCommandLineTest, WithAScaleTheFormersAreInMillimetres) {
    ASSERT_EQ(Run({"trace", "--all", "--scale", "4", sheetPath_, At("rib")}), kExitDone) << err_;
    // Parts 3 and 10 are the formers of the sheet.
    for (const auto& [file, millimetres] : {std::pair{"rib03.DXF", 50.0}, {"rib10.DXF", 35.0}}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(std::regex_search(ReadText(At(file)), std::regex("\\$INSUNITS\n *70\n *4\n")));
        const Curve points = DxfPoints(At(file));
        ASSERT_FALSE(points.empty());
        double left = points[0].x, right = left;
        for (const auto& q : points) left = std::min(left, q.x), right = std::max(right, q.x);
        // Allows 0.3 %, which is 0.15 mm for the width of 50 mm.
        EXPECT_NEAR(right - left, millimetres, 0.003 * millimetres);
    }
}

TEST_F(TraceAllCommandLineTest, RefusalsNameWhatIsWrong) {
    // One even light grey over all 9600 pixels leaves no line to find.
    Put("blank.png",
        outlines::PpmOf(outlines::Picture{120, 80, std::vector<std::uint8_t>(120 * 80, 240)}));
    // A command line that is incomplete or contradicts itself ends with kExitUsage; one that is
    // well formed but cannot be carried out ends with kExitSomeFailed.
    struct Case {
        const char* what;
        std::vector<std::string> arguments;  // "@" stands for the test's folder
        int status;
        const char* message;  // "@" for the folder
    } cases[] = {
        {"a NAME with a dot",
         {"trace", "--all", "@/sheet.png", "@/rib.v2"},
         kExitSomeFailed,
         "voliform: @/rib.v2: a NAME without \".\" is needed, the numbers and the extension are "
         "added to it\n"},
        {"a folder that is not there",
         {"trace", "--all", "@/sheet.png", "@/none/rib"},
         kExitSomeFailed,
         "voliform: @/none/rib: no folder @/none\n"},
        {"no closed outline",
         {"trace", "--all", "@/blank.png", "@/rib"},
         kExitSomeFailed,
         "voliform: @/blank.png: no closed outline found\n"},
        {"no picture",
         {"trace", "--all", "@/nothing.png", "@/rib"},
         kExitSomeFailed,
         "voliform: @/nothing.png: cannot open (no such file)\n"},
        {"no NAME",
         {"trace", "--all", "@/sheet.png"},
         kExitUsage,
         "voliform: trace --all needs a picture and a NAME (see --help)\n"},
        {"the chaining",
         {"trace", "--all", "--mode", "chain", "@/sheet.png", "@/rib"},
         kExitUsage,
         "voliform: trace --all traces accurately: --mode chain is not for it (see --help)\n"},
    };
    // Works on its own copy of the text, so the table of cases stays as written.
    const auto expand = [&](std::string text) {
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
            text.replace(at, 1, folder_);
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments) arguments.push_back(expand(a));
        EXPECT_EQ(Run(arguments), c.status);
        // Compares the whole error text with its line end, so a second message would fail the test
        // as well.
        EXPECT_EQ(err_, expand(c.message));
        EXPECT_EQ(out_, "");
        // The first part of the sheet is an airfoil, so this would be the first file written under
        // the NAME rib.
        EXPECT_FALSE(std::filesystem::exists(At("rib01.DAT")));
    }
}

TEST_F(TraceAllCommandLineTest, SpeaksFrench) {
    p.systemLanguage = "French";
    ASSERT_EQ(Run({"trace", "--all", sheetPath_, At("rib")}), kExitDone) << err_;
    const std::vector<std::string> lines = OutputLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_NE(lines[0].find(" (profil, "), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find(" (couple, "), std::string::npos) << lines[2];
}

}  // namespace
}  // namespace vf
