// The airfoil tools on the command line: the steps in their order as the window applies
// them, the errors of a bad command line, a former refused, the properties line of info,
// the normalising of a traced airfoil, and every DAT written loading and panelling in XFOIL.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line/command_line.h"
#include "app/command_line/command_line_fixture.h"
#include "app/commands/airfoil_commands.h"
#include "app/commands/file_readers.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/shell_fixture.h"
#include "geometry/airfoil_frame.h"
#include "model/drawing_store.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "support/naca.h"
#include "support/outline_pictures.h"
#include "support/ppm_picture.h"
#include "support/xfoil_runner.h"

namespace vf {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A NACA section in a DAT, turned by `degrees` about its leading edge and moved down, as
// a profile digitised off a plan without care comes.
std::string SkewedDat(const char* digits, double degrees, int count = 201,
                      bool closedEdge = false) {
    std::vector<PlanePoint> points = test::NacaOutline({digits, closedEdge}, count);
    const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
    for (PlanePoint& p : points) p = {0.05 + p.x * c - p.y * s, -0.04 + p.x * s + p.y * c};
    return test::DatText(std::string("NACA ") + digits, points);
}

// The RMS distance of `points` from the polyline `truth`.
double RmsDistance(const std::vector<PlanePoint>& points, const std::vector<PlanePoint>& truth) {
    double sum = 0;
    for (const PlanePoint& q : points) {
        double nearest = 1e300;
        for (std::size_t i = 0; i + 1 < truth.size(); ++i) {
            const PlanePoint a = truth[i], b = truth[i + 1];
            const double dx = b.x - a.x, dy = b.y - a.y;
            const double t =
                std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            nearest = std::min(nearest, std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy));
        }
        sum += nearest * nearest;
    }
    return std::sqrt(sum / static_cast<double>(points.size()));
}

// The angle of the chord from the leading edge up to the trailing edge, in radians.
double ChordTilt(const std::vector<PlanePoint>& points) {
    const std::optional<AirfoilOnSpline> fitted = FitAirfoil(points);
    if (!fitted) return NAN;
    const PlanePoint le = SplinePosition(fitted->spline, fitted->leadingEdge);
    return std::atan2(le.y - fitted->trailingEdge.y, fitted->trailingEdge.x - le.x);
}

class AirfoilCommandLineTest : public CommandLineFixture {
  protected:
    // The file of an earlier save goes first: the window would ask about replacing it.
    void SaveDatInWindow(const std::string& path) {
        std::filesystem::remove(path.substr(0, path.size() - 3) + "DAT");
        SettleDisplay(session);
        p.fileAnswers.push_back(path);
        OnCommand(session, cmd::kGenerateDat);
    }
};

AirfoilEdit Edit(AirfoilTool tool) {
    AirfoilEdit edit;
    edit.tool = tool;
    return edit;
}
AirfoilEdit Repanel(int n, double bunching = 1.0, double teLeRatio = 0.15) {
    AirfoilEdit edit = Edit(AirfoilTool::kRepanel);
    edit.repanel = {n, bunching, teLeRatio};
    return edit;
}

// Each step is the window's tool, applied in the order given: the same file as the window
// writes after the same tools in that order, and another file in the other order.
TEST_F(AirfoilCommandLineTest, TheStepsAreTheWindowsToolsInTheirOrder) {
    const std::string input = Put("skewed.dat", SkewedDat("2412", 2.5));
    struct Case {
        std::vector<std::string> steps;
        std::vector<AirfoilEdit> edits;
    };
    const Case cases[] = {
        {{"--normalise", "--repanel", "80"}, {Edit(AirfoilTool::kNormalise), Repanel(80)}},
        {{"--repanel=80", "--normalise"}, {Repanel(80), Edit(AirfoilTool::kNormalise)}},
        {{"--repanel", "80", "--bunching", "0.5", "--te-le-ratio=0.3"}, {Repanel(80, 0.5, 0.3)}},
    };
    std::vector<std::string> written;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps[0]);
        Start("English");
        OpenInWindow(cmd::kOpenDat, input);
        for (const AirfoilEdit& edit : c.edits) {
            ASSERT_TRUE(ApplyAirfoilEdit(session, edit).Done());
            SettleDisplay(session);
        }
        SaveDatInWindow(At("window.dat"));
        ASSERT_TRUE(p.messageBoxes.empty()) << p.messageBoxes[0].body;
        std::vector<std::string> arguments = {"airfoil"};
        arguments.insert(arguments.end(), c.steps.begin(), c.steps.end());
        arguments.insert(arguments.end(), {input, At("cli.dat")});
        ASSERT_EQ(Run(arguments), kExitDone) << err_;
        EXPECT_EQ(err_, "");
        const std::string dat = ReadFile(At("cli.DAT"));
        EXPECT_EQ(dat, ReadFile(At("window.DAT")));
        EXPECT_EQ(dat.substr(0, 10), "NACA 2412\n") << "the comment is kept";
        const int points = static_cast<int>(test::ReadCoordinates(dat).size());
        EXPECT_EQ(out_,
                  input + " -> " + At("cli.DAT") + " (" + std::to_string(points) + " points)\n");
        written.push_back(dat);
    }
    for (std::size_t i = 1; i < written.size(); ++i) EXPECT_NE(written[i], written[0]) << i;
}

// Any reader in, any writer out, as convert: the active drawing of a project, a batch with
// --to, the name rules and --force.
TEST_F(AirfoilCommandLineTest, ReadsAndWritesAsConvertDoes) {
    const std::string dat = Put("root.dat", SkewedDat("0012", -1.5));
    ASSERT_EQ(Run({"convert", "--drawing", "2", dat, At("both.vfm")}), kExitDone) << err_;
    ASSERT_EQ(Run({"airfoil", "--drawing", "2", "--repanel", "60", At("both.VFM"), At("tip.vfm")}),
              kExitDone)
        << err_;
    EXPECT_EQ(out_, At("both.VFM") + " -> " + At("tip.VFM") + " (60 points)\n");
    ASSERT_EQ(Run({"info", "--drawing", "2", At("tip.VFM")}), kExitDone) << err_;
    EXPECT_NE(out_.find("drawing #2: 60 points"), std::string::npos) << out_;

    const std::string other = Put("tip.dat", SkewedDat("4415", 1));
    ASSERT_EQ(Run({"airfoil", "--normalise", "--to", "dxf", dat, other}), kExitDone) << err_;
    EXPECT_TRUE(std::filesystem::exists(At("root.DXF")));
    EXPECT_TRUE(std::filesystem::exists(At("tip.DXF")));

    Put("e387.DAT", "OLD\n");
    EXPECT_EQ(Run({"airfoil", "--normalise", dat, At("e387.v2.dat")}), kExitSomeFailed);
    EXPECT_EQ(err_, "voliform: " + At("e387.v2.dat") + ": would be written as " + At("e387.DAT") +
                        ", which exists already; give --force to replace it\n");
    EXPECT_EQ(Run({"airfoil", "--force", "--normalise", dat, At("e387.v2.dat")}), kExitDone);
    EXPECT_EQ(ReadFile(At("e387.DAT")).substr(0, 10), "NACA 0012\n");
}

struct UsageCase {
    std::vector<std::string> arguments;  // "@" stands for a good airfoil file
    const char* message;                 // after "voliform: ", before " (see --help)"
};

TEST_F(AirfoilCommandLineTest, ABadStepIsAUsageErrorAndNothingIsRead) {
    const std::string good = Put("good.dat", SkewedDat("2412", 0));
    const UsageCase cases[] = {
        {{"airfoil", "@", "@out.dat"},
         "no step given (--normalise, --repanel N, --thickness T...)"},
        {{"airfoil", "--repanel", "19", "@", "@out.dat"},
         "--repanel 19: the node count is 20 to 1000"},
        {{"airfoil", "--repanel", "1001", "@", "@out.dat"},
         "--repanel 1001: the node count is 20 to 1000"},
        {{"airfoil", "--repanel", "1e2", "@", "@out.dat"},
         "--repanel 1e2: the node count is 20 to 1000"},
        {{"airfoil", "--thickness", "-9", "@", "@out.dat"},
         "--thickness -9: a thickness in % of chord, above 0"},
        {{"airfoil", "--thickness", "9,5", "@", "@out.dat"},
         "--thickness 9,5: a thickness in % of chord, above 0"},
        {{"airfoil", "--camber", "nan", "@", "@out.dat"}, "--camber nan: a camber in % of chord"},
        {{"airfoil", "--high", "35", "@", "@out.dat"},
         "--high 35: two chord stations in %, between 0 and 100 (35,40)"},
        {{"airfoil", "--high", "0,30", "@", "@out.dat"},
         "--high 0,30: two chord stations in %, between 0 and 100 (35,40)"},
        {{"airfoil", "--high", "35,100", "@", "@out.dat"},
         "--high 35,100: two chord stations in %, between 0 and 100 (35,40)"},
        {{"airfoil", "--te-gap", "-1", "@", "@out.dat"},
         "--te-gap -1: a gap in % of chord, 0 or more, and a blending distance as a chord "
         "fraction from 0 to 1 (0.5:0.8)"},
        {{"airfoil", "--te-gap", "1:1.5", "@", "@out.dat"},
         "--te-gap 1:1.5: a gap in % of chord, 0 or more, and a blending distance as a chord "
         "fraction from 0 to 1 (0.5:0.8)"},
        {{"airfoil", "--blend", "@", "half", "@", "@out.dat"},
         "--blend @ half: a fraction, 0 for the input, 1 for the other file"},
        {{"airfoil", "@", "@out.dat", "--blend", "@"}, "--blend needs two values"},
        {{"airfoil", "@", "@out.dat", "--thickness"}, "--thickness needs a value"},
        {{"airfoil", "--normalise=yes", "@", "@out.dat"}, "--normalise takes no value"},
        {{"airfoil", "--bunching", "-1", "--repanel", "160", "@", "@out.dat"},
         "--bunching -1: a number, 0 or more"},
        {{"airfoil", "--bunching", "1.5", "--normalise", "@", "@out.dat"},
         "--bunching and --te-le-ratio are for --repanel"},
        {{"airfoil", "--normalise", "@"}, "give one input and one output, or --to EXT and inputs"},
        {{"convert", "--repanel", "160", "@", "@out.dat"}, "--repanel is for airfoil only"},
        {{"airfoil", "--no-normalise", "--repanel", "160", "@", "@out.dat"},
         "--no-normalise is for trace only"},
    };
    const auto expand = [&](std::string text) {
        for (std::size_t at; (at = text.find('@')) != std::string::npos;) {
            text.replace(at, 1, at + 1 < text.size() && text[at + 1] == 'o' ? folder_ + "/" : good);
        }
        return text;
    };
    for (const UsageCase& c : cases) {
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments) arguments.push_back(expand(a));
        SCOPED_TRACE(arguments[1]);
        std::ostringstream out, err;
        EXPECT_EQ(RunCommandLine(arguments, out, err), kExitUsage);
        EXPECT_EQ(err.str(), "voliform: " + expand(c.message) + " (see --help)\n");
        EXPECT_FALSE(std::filesystem::exists(At("out.DAT")));
    }
    p.systemLanguage = "French";
    EXPECT_EQ(Run({"airfoil", "--high", "35,0", good, At("out.dat")}), kExitUsage);
    EXPECT_EQ(err_,
              "voliform: --high 35,0 : deux stations en % de la corde, entre 0 et 100 (35,40) "
              "(voir --help)\n");
    EXPECT_EQ(Run({"airfoil", good, At("out.dat")}), kExitUsage);
    EXPECT_EQ(err_,
              "voliform: aucune étape donnée (--normalise, --repanel N, --thickness T...) (voir "
              "--help)\n");
}

// A fuselage former is no airfoil: refused with the window's message, the input failed,
// nothing written; with --blend, the file that holds the former is the one named.
TEST_F(AirfoilCommandLineTest, AFormerIsRefusedAndNothingIsWritten) {
    const std::string former = Put("former.dat", "FORMER\n1 0\n1 1\n0 1\n0 0\n1 0\n");
    const std::string good = Put("good.dat", SkewedDat("2412", 1));
    const std::string refused = MessageText(session, msg::kNotAnAirfoil, "1");
    EXPECT_EQ(Run({"airfoil", "--normalise", former, At("out.dat")}), kExitSomeFailed);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_, "voliform: " + former + ": " + refused + "\n");
    EXPECT_FALSE(std::filesystem::exists(At("out.DAT")));

    EXPECT_EQ(Run({"airfoil", "--normalise", "--blend", former, "0.5", good, At("out.dat")}),
              kExitSomeFailed);
    EXPECT_EQ(err_,
              "voliform: " + former + ": " + MessageText(session, msg::kNotAnAirfoil, "2") + "\n");
    EXPECT_EQ(Run({"airfoil", "--blend", At("none.dat"), "0.5", good, At("out.dat")}),
              kExitSomeFailed);
    EXPECT_EQ(err_, "voliform: " + At("none.dat") + ": cannot open (no such file)\n");
    EXPECT_FALSE(std::filesystem::exists(At("out.DAT")));

    // A batch goes on past the former.
    EXPECT_EQ(Run({"airfoil", "--repanel", "50", "--to", "dxf", former, good}), kExitSomeFailed);
    EXPECT_EQ(out_, good + " -> " + At("good.DXF") + " (50 points)\n");
    p.systemLanguage = "French";
    EXPECT_EQ(Run({"airfoil", "--normalise", former, At("out.dat")}), kExitSomeFailed);
    SetLanguage(session, Language::kFrench);
    EXPECT_EQ(err_,
              "voliform: " + former + " : " + MessageText(session, msg::kNotAnAirfoil, "1") + "\n");
    EXPECT_TRUE(p.messageBoxes.empty());
}

// --blend reads the other file with its own reader into the other drawing, as the window
// has it after opening both.
TEST_F(AirfoilCommandLineTest, BlendReadsTheOtherFileIntoTheOtherDrawing) {
    const std::string root = Put("root.dat", SkewedDat("2412", 0));
    const std::string tip = Put("tip.dat", SkewedDat("0012", 0));
    OpenInWindow(cmd::kOpenDat, root);
    OnCommand(session, cmd::kDrawing2);
    OpenInWindow(cmd::kOpenDat, tip);
    OnCommand(session, cmd::kDrawing1);
    AirfoilEdit blend = Edit(AirfoilTool::kBlend);
    blend.fraction = 0.5;
    ASSERT_TRUE(ApplyAirfoilEdit(session, blend).Done());
    SaveDatInWindow(At("window.dat"));
    ASSERT_EQ(Run({"airfoil", "--blend", tip, "0.5", root, At("cli.dat")}), kExitDone) << err_;
    // The points of the window's; the comment stays the input's, where the window's is that
    // of the file it read last.
    const std::string cli = ReadFile(At("cli.DAT")), window = ReadFile(At("window.DAT"));
    EXPECT_EQ(cli.substr(0, 10), "NACA 2412\n");
    EXPECT_EQ(window.substr(0, 10), "NACA 0012\n");
    EXPECT_EQ(cli.substr(10), window.substr(10));
}

TEST_F(AirfoilCommandLineTest, InfoGivesTheAirfoilsPropertiesLine) {
    const std::string dat = Put("naca.dat", SkewedDat("2412", 3));
    const std::string former = Put("former.dat", "FORMER\n1 0\n1 1\n0 1\n0 0\n1 0\n");
    OpenInWindow(cmd::kOpenDat, dat);
    const std::optional<AirfoilProperties> properties = DrawingAirfoilProperties(session, 1);
    ASSERT_TRUE(properties.has_value());
    ASSERT_EQ(Run({"info", dat, former}), kExitDone) << err_;
    std::vector<std::string> lines;
    std::istringstream in(out_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << out_ << "one more line for the airfoil, none for the former";
    EXPECT_EQ(lines[1], dat + ": drawing #1: " + AirfoilPropertiesLine(*properties));
    EXPECT_EQ(lines[1].find(dat + ": drawing #1: airfoil: thickness 12.0"), 0u) << lines[1];
    EXPECT_EQ(lines[2].find(former + ": drawing #1: 5 points"), 0u);
}

// The issue's scan: a NACA 2412 skewed by 1.7 degrees, traced to a DAT that XFOIL reads
// in its chord frame.
TEST_F(AirfoilCommandLineTest, TraceNormalisesAnAirfoilItWritesAsDatOrDxf) {
    constexpr double kChord = 900, kSkew = 1.7;
    outlines::Curve truth = outlines::Naca("2412", kChord, kSkew);
    const outlines::Frame frame = outlines::FitPicture(truth, 30);
    const outlines::Picture grey = outlines::Stroke(truth, frame.width, frame.height, 3);
    scripted::RgbImage image{grey.width, grey.height, {}};
    for (std::uint8_t g : grey.grey) image.pixels.push_back(g * 0x010101u);
    const std::string scan = Put("scan.bmp", scripted::PpmBytes(image));

    ASSERT_EQ(Run({"trace", scan, At("rib.dat")}), kExitDone) << err_;
    const std::vector<PlanePoint> rib = test::ReadCoordinates(ReadFile(At("rib.DAT")));
    ASSERT_GT(rib.size(), 100u);
    // The leading edge as XFOIL finds it: the point of the spline through the points farthest
    // from the trailing edge; and a point of the DAT there.
    const std::optional<AirfoilOnSpline> fitted = FitAirfoil(rib);
    ASSERT_TRUE(fitted.has_value());
    const PlanePoint te = fitted->trailingEdge;
    const PlanePoint le = SplinePosition(fitted->spline, fitted->leadingEdge);
    EXPECT_LT(std::hypot(le.x, le.y), 1e-4) << "leading edge " << le.x << ", " << le.y;
    EXPECT_LT(std::hypot(te.x - 1, te.y), 1e-4) << "trailing edge " << te.x << ", " << te.y;
    EXPECT_TRUE(std::any_of(rib.begin(), rib.end(),
                            [](PlanePoint q) { return std::hypot(q.x, q.y) < 1e-5; }));
    // Against the true section. Its leading edge on the formula's own axes is the nose at
    // (0, 0), but the point farthest from the trailing edge, where XFOIL and Normalise put
    // the origin, lies a little under it on a cambered section: the truth is compared in
    // that frame, and the figure on the formula's axes printed beside it.
    const std::vector<PlanePoint> formula = test::NacaOutline({"2412", true}, 4001);
    const std::optional<NormalisedAirfoil> chordFrame = NormaliseAirfoil(formula);
    ASSERT_TRUE(chordFrame.has_value());
    const double rms = RmsDistance(rib, chordFrame->points);
    const double onFormulaAxes = RmsDistance(rib, formula);
    EXPECT_LT(rms, 1e-3);
    std::printf(
        "trace of NACA 2412 skewed %.1f deg: LE (%.1e, %.1e), TE (%.6f, %.1e); RMS %.2e chord "
        "from the true section (%.2e on the formula's axes)\n",
        kSkew, le.x, le.y, te.x, te.y, rms, onFormulaAxes);

    // A DXF too: read back, its chord lies on the x axis.
    ASSERT_EQ(Run({"trace", scan, At("rib.dxf")}), kExitDone) << err_;
    ASSERT_EQ(Run({"convert", At("rib.DXF"), At("from-dxf.dat")}), kExitDone) << err_;
    EXPECT_NEAR(ChordTilt(test::ReadCoordinates(ReadFile(At("from-dxf.DAT")))), 0, 1e-4);

    // Kept in the scan's frame on request, and always in a project, whose points lie on the
    // picture: the chord is tilted by the skew there (the other way up, the picture's y
    // running down).
    for (const std::vector<std::string>& kept :
         {std::vector<std::string>{"trace", "--no-normalise", scan, At("kept.dat")},
          std::vector<std::string>{"trace", scan, At("kept.vfm")}}) {
        SCOPED_TRACE(kept.back());
        ASSERT_EQ(Run(kept), kExitDone) << err_;
    }
    EXPECT_NEAR(ChordTilt(test::ReadCoordinates(ReadFile(At("kept.DAT")))) / kDegree, -kSkew, 0.2);
    ASSERT_EQ(Run({"convert", At("kept.VFM"), At("project.dat")}), kExitDone) << err_;
    EXPECT_NEAR(ChordTilt(test::ReadCoordinates(ReadFile(At("project.DAT")))) / kDegree, -kSkew,
                0.2);
}

// Every DAT a tool writes, from a NACA 2412 with its trailing edge open or closed (the
// DAT then ends on its first point again), loads in XFOIL and panels to its 160 nodes;
// after --thickness 9, XFOIL reads 9 % and the camber it read before.
TEST_F(AirfoilCommandLineTest, EveryDatWrittenLoadsAndPanelsInXfoil) {
    if (!test::XfoilInstalled()) GTEST_SKIP() << "xfoil not installed";
    const std::string other = Put("naca0012.dat", SkewedDat("0012", 0));
    const std::vector<std::vector<std::string>> tools = {
        {"--normalise"},     {"--repanel", "160"},  {"--thickness", "9"},      {"--camber", "3"},
        {"--high", "35,30"}, {"--te-gap", "1:0.8"}, {"--blend", other, "0.5"},
    };
    for (const bool closed : {false, true}) {
        const std::string naca = Put("naca2412.dat", SkewedDat("2412", 0, 201, closed));
        const test::XfoilFigures before = test::ReportThicknessCamber(ReadFile(naca));
        ASSERT_TRUE(before.load.has_value()) << before.run.dialogue;
        for (const std::vector<std::string>& tool : tools) {
            SCOPED_TRACE(tool[0] + (closed ? " closed" : " open"));
            std::vector<std::string> arguments = {"airfoil"};
            arguments.insert(arguments.end(), tool.begin(), tool.end());
            arguments.insert(arguments.end(), {naca, At("out.dat")});
            ASSERT_EQ(Run(arguments), kExitDone) << err_;
            const std::string dat = ReadFile(At("out.DAT"));
            const test::XfoilOutline paneled = test::Pane(dat);
            EXPECT_FALSE(paneled.run.Crashed()) << paneled.run.dialogue;
            EXPECT_EQ(paneled.points.size(), 160u) << paneled.run.dialogue;
            if (tool[0] != "--thickness") continue;
            const test::XfoilFigures figures = test::ReportThicknessCamber(dat);
            ASSERT_TRUE(figures.load.has_value()) << figures.run.dialogue;
            EXPECT_NEAR(figures.load->thickness, 0.09, 1e-4);
            EXPECT_NEAR(figures.load->camber, before.load->camber, 1e-4) << "the camber kept";
            std::printf(
                "XFOIL after --thickness 9 (%s edge): thickness %.6f at %.4f, camber "
                "%.6f (before: %.6f)\n",
                closed ? "closed" : "open", figures.load->thickness, figures.load->thicknessX,
                figures.load->camber, before.load->camber);
        }
    }
}

}  // namespace
}  // namespace vf
