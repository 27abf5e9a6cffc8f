// `voliform cut`: the root and the tip from two files or from one project, the panel and
// machine options into the G-code, and every refusal with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line/command_line.h"
#include "app/command_line/command_line_fixture.h"
#include "app/commands/file_readers.h"
#include "app/session/messages.h"
#include "formats/gcode.h"
#include "geometry/hot_wire.h"
#include "model/drawing_store.h"
#include "support/naca.h"

namespace vf {
namespace {

// Runs `cut` in-process through RunCommandLine on small outline files and judges it by exit
// status, captured text and the G-code left on disk. Cut stores the two output streams in out_ and
// err_, which the next Cut overwrites, so a test must check them before running again. Root and
// Tip write their file on every call and hand back its path, so they can stand directly in an
// argument list. The refusal cases go through the same helpers, driven by a table of options and
// expected messages.
class CutCommandLineTest : public CommandLineFixture {
  protected:
    // Without the window options of the fixture's Run, which `cut` does not take.
    int Cut(std::vector<std::string> arguments) {
        // The command word has to come first. The vector was taken by value, so the caller's list
        // stays as it was.
        arguments.insert(arguments.begin(), "cut");
        std::ostringstream out, err;
        const int status = RunCommandLine(arguments, out, err);
        out_ = out.str();
        err_ = err.str();
        return status;
    }
    // Binary mode keeps the line ends as written, which the searches for "\nG93\n" and the like
    // depend on. A file that cannot be opened gives an empty string, so the failure shows up in
    // the search that follows.
    std::string Text(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The root is cambered and the tip symmetric, both 12 % thick, so exchanging them changes the
    // cut shape and not just its size.
    std::string Root() { return Put("root.dat", test::DatText("NACA 2412", Naca("2412"))); }
    std::string Tip() { return Put("tip.dat", test::DatText("NACA 0012", Naca("0012"))); }
    static std::vector<PlanePoint> Naca(const char* digits) {
        return test::NacaOutline({digits, true}, 201);
    }
};

TEST_F(CutCommandLineTest, TwoFilesGiveTheOptionsPanelUnderTheNameGiven) {
    const std::string out = At("panel.tap");
    // Every number differs from the others, so a value that lands in the wrong setting shows in
    // the header. Both spellings, "--name value" and "--name=value", are used. The root gap of 100
    // plus the span of 600 makes 700, which fits within the 900 between the towers.
    ASSERT_EQ(Cut({"--root-chord",
                   "240",
                   "--tip-chord=160",
                   "--span",
                   "600",
                   "--sweep",
                   "40.5",
                   "--washout",
                   "2",
                   "--pivot",
                   "30",
                   "--kerf",
                   "1.2",
                   "--tip-kerf",
                   "1.6",
                   "--feed",
                   "250",
                   "--axes",
                   "xyza",
                   "--side",
                   "right",
                   "--lead-in",
                   "12",
                   "--preheat",
                   "3",
                   "--wire-on",
                   "M3 S60",
                   "--wire-off",
                   "M5",
                   "--towers",
                   "900",
                   "--root-gap",
                   "100",
                   "--points",
                   "300",
                   Root(),
                   Tip(),
                   out}),
              kExitDone)
        << err_;
    EXPECT_EQ(out_.find(Root() + " + " + Tip() + " -> " + out + " ("), 0u) << out_;
    const std::string text = Text(out);
    // The last entries span several lines to pin the order: wire on, the preheat of 3 as a dwell
    // of P3.000, then the first move, and at the end wire off directly before M2. G93 is expected
    // without any --feed-mode given.
    for (const char* line :
         {"(panel right)\n", "(root chord 240.000 mm)\n", "(tip chord 160.000 mm)\n",
          "(span 600.000 mm)\n", "(sweep 40.500 mm)\n", "(washout 2.000 deg)\n",
          "(washout pivot 30.000 % of tip chord)\n", "(towers 900.000 mm)\n",
          "(root gap 100.000 mm)\n", "(root kerf 1.200 mm)\n", "(tip kerf 1.600 mm)\n",
          "(feed 250.000 mm/min)\n", "(lead-in 12.000 mm)\n", "(points per surface 300)\n",
          "\nG93\n", "\nM3 S60\nG4 P3.000\nG1 X", "\nM5\nM2\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // The letters xyza name the axis words, so Z must occur and U must not. The leading space ties
    // the match to the start of a word.
    EXPECT_NE(text.find(" Z"), std::string::npos);
    EXPECT_EQ(text.find(" U"), std::string::npos);
}

TEST_F(CutCommandLineTest, AProjectGivesItsTwoDrawingsAsRootAndTip) {
    // The same outlines in the two drawings of a project, at the window's scale.
    const auto give = [&](int number, const std::vector<PlanePoint>& outline) {
        Drawing& d = DrawingNumber(session.store, number);
        // Resetting the count drops any earlier points. It then serves as the write index and ends
        // as the number of points.
        d.count = 0;
        for (const PlanePoint& q : outline) {
            // Drawing points are whole numbers, so an x of 0.5 becomes 350000, rounded to the
            // nearest unit.
            d.points[static_cast<std::size_t>(d.count++)] = {
                static_cast<std::int32_t>(std::lround(q.x * 700000)),
                static_cast<std::int32_t>(std::lround(q.y * 700000))};
        }
    };
    give(1, Naca("2412"));
    give(2, Naca("0012"));
    ASSERT_TRUE(ShowOutcome(session, WriteProject(session, At("wing.vfm"))));
    const std::string project = At("wing.VFM");
    ASSERT_EQ(Cut({"--feed-mode", "minute", project, At("from-project.ngc")}), kExitDone) << err_;
    ASSERT_EQ(Cut({"--feed-mode", "minute", Root(), Tip(), At("from-files.ngc")}), kExitDone)
        << err_;
    const std::string fromProject = Text(At("from-project.ngc"));
    // G94 makes F a feed per minute. No --feed is given, so the 300 is the default.
    EXPECT_NE(fromProject.find("\nG94\n"), std::string::npos);
    EXPECT_NE(fromProject.find(" F300.000\n"), std::string::npos);
    // The chords set the size, whatever the drawings' scale: each tower runs the same path,
    // though the rounding of the points may slide the stations along it. The root and the
    // tip taken the other way round would move it by millimetres.
    const auto towers = [](const std::string& text) {
        std::vector<PlanePoint> left, right;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // Matches at position 0 only, and the space keeps out longer codes such as G10.
            if (line.rfind("G1 ", 0) != 0) continue;
            double v[4];
            std::istringstream words(line.substr(3));
            std::string w;
            // Each move must carry four axis words, the left tower's pair first. The letter is cut
            // off, so "X12.5" reads as 12.5, and a feed word after the fourth is never read.
            for (double& value : v) {
                words >> w;
                value = std::stod(w.substr(1));
            }
            left.push_back({v[0], v[1]});
            right.push_back({v[2], v[3]});
        }
        return std::pair{left, right};
    };
    const auto [leftP, rightP] = towers(fromProject);
    const auto [leftF, rightF] = towers(Text(At("from-files.ngc")));
    // Distance from a point to the nearest segment of a path. With a (0,0), b (10,0) and q (12,3),
    // t is 1.2, clamped to 1, and the distance is about 3.61. A zero-length segment takes t as 0
    // to avoid dividing by zero; a path of fewer than two points gives infinity, which fails the
    // limit.
    const auto away = [](PlanePoint q, const std::vector<PlanePoint>& path) {
        double nearest = INFINITY;
        for (std::size_t k = 1; k < path.size(); ++k) {
            const PlanePoint a = path[k - 1], b = path[k];
            const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
            const double t =
                l2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
            nearest = std::min(nearest, std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y));
        }
        return nearest;
    };
    double worst = 0;
    for (std::size_t k = 0; k < leftP.size(); ++k) {
        worst = std::max({worst, away(leftP[k], leftF), away(rightP[k], rightF)});
    }
    EXPECT_LT(worst, 0.03);
    const int moves = static_cast<int>(leftP.size());
    // Without any moves the loop above would leave worst at 0 and pass, so the count has to be
    // checked too.
    EXPECT_GE(moves, 800);
}

struct Refusal {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> options;
    bool former;  // the root a square
    int status;
    const char* message;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CutRefusalTest : public CutCommandLineTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CutRefusalTest, RefusedWithItsMessageAndNothingWritten) {
    const Refusal& c = GetParam();
    std::vector<std::string> arguments = c.options;
    const std::string root =
        c.former ? Put("square.dat", "SQUARE\n1 0\n1 1\n0 1\n0 0\n1 0\n") : Root();
    // The files follow the options, so an option left without a value takes the root's path as its
    // value.
    for (const std::string& file : {root, Tip(), At("out.ngc")}) arguments.push_back(file);
    EXPECT_EQ(Cut(arguments), c.status);
    EXPECT_NE(err_.find(c.message), std::string::npos) << err_;
    EXPECT_FALSE(std::filesystem::exists(At("out.ngc")));
    EXPECT_EQ(out_, "");
}

// kExitSomeFailed marks values that can be read but not cut, such as a span of 0; kExitUsage marks
// those refused while the options are read, such as a feed of 0 or a decimal comma. In
// PathAsValue, --span swallows the root's path, and the slash in the message is the start of that
// absolute path.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutRefusalTest,
    ::testing::Values(
        Refusal{"Former", {}, true, kExitSomeFailed, "the root is not an airfoil"},
        Refusal{"ZeroSpan",
                {"--span", "0"},
                false,
                kExitSomeFailed,
                "a chord, the span or the tower distance is 0 or below"},
        Refusal{"BlockTooWide",
                {"--towers", "400"},
                false,
                kExitSomeFailed,
                "the block does not fit between the towers"},
        Refusal{"TooFewPoints",
                {"--points", "2"},
                false,
                kExitSomeFailed,
                "too few points per surface"},
        Refusal{"Axes", {"--axes", "XYZ"}, false, kExitUsage, "bad value for --axes: XYZ"},
        Refusal{"Side", {"--side=middle"}, false, kExitUsage, "bad value for --side: middle"},
        Refusal{"Mode", {"--feed-mode", "second"}, false, kExitUsage, "bad value for --feed-mode"},
        Refusal{"Kerf", {"--kerf", "-1"}, false, kExitUsage, "bad value for --kerf: -1"},
        Refusal{"Feed", {"--feed", "0"}, false, kExitUsage, "bad value for --feed: 0"},
        Refusal{"Comma", {"--span", "500,5"}, false, kExitUsage, "bad value for --span: 500,5"},
        Refusal{"Points", {"--points", "many"}, false, kExitUsage, "bad value for --points"},
        Refusal{"WireOn", {"--wire-on", "M3\nG0 X0"}, false, kExitUsage, "bad value for --wire-on"},
        Refusal{"Unknown",
                {"--client", "800x600"},
                false,
                kExitUsage,
                "unknown option --client for cut"},
        Refusal{"PathAsValue", {"--span"}, false, kExitUsage, "bad value for --span: /"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CutCommandLineTest, FilesCountAndFrenchMessages) {
    // With two files the first must be a project, so a lone .dat counts as a missing tip.
    ASSERT_EQ(Cut({Root(), At("out.ngc")}), kExitUsage);
    EXPECT_NE(err_.find("cut needs ROOT TIP OUT, or PROJECT.vfm OUT (see --help)"),
              std::string::npos)
        << err_;
    // Set before the run whose message is to be French; the usage message above was checked in
    // English.
    p.systemLanguage = "French";
    ASSERT_EQ(Cut({"--span", "-5", Root(), Tip(), At("out.ngc")}), kExitSomeFailed);
    EXPECT_NE(err_.find("refusé, une corde, l'envergure ou l'écart des tours vaut 0 ou moins ; "
                        "rien n'est écrit"),
              std::string::npos)
        << err_;
    // Both runs name the same output, so this one check covers them.
    EXPECT_FALSE(std::filesystem::exists(At("out.ngc")));
}

}  // namespace
}  // namespace vf
