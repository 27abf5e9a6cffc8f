// The DAT files the program writes are for XFOIL: each outline here is read or drawn, saved
// with WriteDat and loaded and panelled by the xfoil program itself.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/cad_files.h"
#include "app/commands/file_readers.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "formats/file_fixture.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;

bool XfoilInstalled() { return std::system("command -v xfoil >/dev/null 2>&1") == 0; }

// XFOIL's report on one file: the whole dialogue and its exit status. The timeout keeps a
// misbehaving xfoil from holding up the suite.
struct XfoilRun {
    std::string output;
    int exit = -1;

    int InputPoints() const {
        std::smatch match;
        const std::regex count("Number of input coordinate points:\\s+(\\d+)");
        return std::regex_search(output, match, count) ? std::stoi(match[1]) : 0;
    }
    bool Panelled() const {
        return std::regex_search(output, std::regex("Number of panel nodes\\s+\\d+"));
    }
    bool Crashed() const {
        return exit != 0 || output.find("Floating-point exception") != std::string::npos;
    }
};

class XfoilTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        if (!XfoilInstalled()) GTEST_SKIP() << "xfoil not installed";
        SetDatComment(session, "VOLIFORM");
    }

    // Writes the active drawing as out.DAT and loads it in XFOIL.
    XfoilRun WriteAndLoad() {
        EXPECT_TRUE(ShowOutcome(session, WriteDat(session, Path("out.dat"), WindowAsk(session))));
        return LoadInXfoil("out.DAT");
    }

    // Loads and panels `name`, a file of the test's folder, in XFOIL.
    XfoilRun LoadInXfoil(const std::string& name) {
        const std::string command = "cd '" + folder_ + "' && printf 'PLOP\\nG\\n\\nLOAD " + name +
                                    "\\n\\nPANE\\n\\nQUIT\\n' | timeout 20 xfoil 2>&1; "
                                    "echo \"exit $?\"";
        XfoilRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            run.output.append(buffer, n);
        }
        ::pclose(pipe);
        std::smatch match;
        if (std::regex_search(run.output, match, std::regex("exit (\\d+)\\s*$"))) {
            run.exit = std::stoi(match[1]);
        }
        return run;
    }

    void ExpectLoads(const char* what, int points, const char* trailingEdge) {
        ExpectLoaded(what, WriteAndLoad(), points, trailingEdge);
    }
    void ExpectLoaded(const std::string& what, const XfoilRun& run, int points,
                      const char* trailingEdge) {
        EXPECT_FALSE(run.Crashed()) << what << "\n" << run.output;
        EXPECT_EQ(run.InputPoints(), points) << what << "\n" << run.output;
        EXPECT_TRUE(run.Panelled()) << what << "\n" << run.output;
        EXPECT_NE(run.output.find(trailingEdge), std::string::npos) << what << "\n" << run.output;
        EXPECT_NE(run.output.find("Counterclockwise ordering"), std::string::npos) << what << "\n"
                                                                                   << run.output;
    }
};

// NACA 2412 in Selig order, upper trailing edge first, with the trailing edge open by
// 0.00252 chord as the airfoil collections hold it.
const char* const kSeligOpen =
    "NACA 2412\n"
    "1.00000 0.00126\n0.90000 0.02059\n0.80000 0.03734\n0.70000 0.05164\n"
    "0.60000 0.06341\n0.50000 0.07238\n0.40000 0.07803\n0.30000 0.07877\n"
    "0.20000 0.07238\n0.10000 0.05558\n0.05000 0.04023\n0.02500 0.02857\n"
    "0.01250 0.02017\n0.00600 0.01393\n0.00200 0.00801\n0.00000 0.00000\n"
    "0.00200 -0.00762\n0.00600 -0.01274\n0.01250 -0.01771\n0.02500 -0.02373\n"
    "0.05000 -0.03086\n0.10000 -0.03808\n0.20000 -0.04238\n0.30000 -0.04127\n"
    "0.40000 -0.03803\n0.50000 -0.03350\n0.60000 -0.02786\n0.70000 -0.02164\n"
    "0.80000 -0.01512\n0.90000 -0.00837\n1.00000 -0.00126\n";

std::string Sharpened(std::string text) {
    for (const char* end : {" 0.00126\n", "-0.00126\n"}) {
        text.replace(text.find(end), 9, " 0.00000\n");
    }
    return text;
}

// Clicked by hand around a chord of 500 pixels: upper trailing edge first, the last click
// one pixel short of the trailing edge on the lower side.
const Points kClicked = {
    {500000, 630},    {400000, 18671}, {300000, 31706}, {200000, 39015},  {125000, 38300},
    {70000, 31965},   {35000, 23625},  {15000, 15644},  {6000, 9879},     {2000, 5679},
    {500, 2829},      {0, 0},          {500, -2729},    {2000, -5281},    {6000, -8697},
    {15000, -12757},  {35000, -17238}, {70000, -20415}, {125000, -21112}, {200000, -19015},
    {300000, -13928}, {400000, -7560}, {475000, -2436}, {499000, -704},
};

// The same airfoil in Lednicer order: both surfaces from the leading edge, after a line
// with their counts (the leading edge is given on both).
std::string Lednicer(const std::string& selig) {
    std::vector<std::string> lines;
    std::istringstream in(selig);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The name, then 31 points: the upper surface 1 ... 16, the lower one 16 ... 31.
    std::string text = lines[0] + "\n      16.      16.\n\n";
    for (int k = 16; k >= 1; --k) text += lines[k] + "\n";
    text += "\n";
    for (int k = 16; k <= 31; ++k) text += lines[k] + "\n";
    return text;
}

TEST_F(XfoilTest, ReadAirfoilFiles) {
    struct Case {
        const char* what;
        std::string text;
        int points;
        const char* trailingEdge;
    } cases[] = {
        // Closing it would join the lower trailing edge back to the upper one.
        {"Selig, open trailing edge: written open", kSeligOpen, 31, "Blunt trailing edge"},
        {"Selig, sharp trailing edge: already closed", Sharpened(kSeligOpen), 31,
         "Sharp trailing edge"},
        // The leading edge comes twice, once per surface: XFOIL skips the doubled point.
        {"Lednicer, open trailing edge", Lednicer(kSeligOpen), 32, "Blunt trailing edge"},
        {"Lednicer, sharp trailing edge", Lednicer(Sharpened(kSeligOpen)), 32,
         "Sharp trailing edge"},
    };
    for (const Case& c : cases) {
        Write("in.dat", c.text);
        ShowOutcome(session, ReadDat(session, Path("in.dat"), 800));
        ExpectLoads(c.what, c.points, c.trailingEdge);
    }
}

TEST_F(XfoilTest, DrawnOutlines) {
    Points sharp = kClicked;
    sharp.front() = {500000, 0};
    sharp.pop_back();

    // A traced outline: a dense loop back onto its first point, started at the trailing edge
    // or on the upper side.
    Points traced;
    const int n = 400;
    for (int k = 0; k <= n; ++k) {
        const double beta = 2 * M_PI * k / n;
        const double x = 0.5 * (1 + std::cos(beta));
        const double t = 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                                0.2843 * x * x * x - 0.1036 * x * x * x * x);
        traced.push_back({static_cast<std::int32_t>(x * 600000),
                          static_cast<std::int32_t>((k <= n / 2 ? t : -t) * 600000)});
    }
    Points tracedFromAbove(traced.begin() + 40, traced.end() - 1);
    tracedFromAbove.insert(tracedFromAbove.end(), traced.begin(), traced.begin() + 41);

    struct Case {
        const char* what;
        Points drawing;
        int points;
        const char* trailingEdge;
    } cases[] = {
        {"clicked, ending just short of an open trailing edge", kClicked, 24,
         "Blunt trailing edge"},
        {"clicked, sharp trailing edge: closed", sharp, 24, "Sharp trailing edge"},
        {"traced from the trailing edge", traced, n + 1, "Sharp trailing edge"},
        {"traced from the upper side: rotated and closed", tracedFromAbove, n + 2,
         "Sharp trailing edge"},
    };
    for (const Case& c : cases) {
        Load(1, c.drawing);
        ExpectLoads(c.what, c.points, c.trailingEdge);
    }
}

}  // namespace
}  // namespace vf

namespace vf {
namespace {

const std::string kAirfoils = std::string(VOLIFORM_SOURCE_DIR) + "/tests/fixtures/airfoils/";

// Profile files with the trailing edges of the airfoil collections, read and written again.
TEST_F(XfoilTest, ProfileFilesLoadAfterAReadAndAWrite) {
    struct Case {
        const char* file;
        bool loadsAsItIs;
        int points;
        const char* trailingEdge;
    } cases[] = {
        // Started at the lower point before, the side across the edge made XFOIL crash.
        {"lower_edge_longer.dat", true, 121, "Blunt trailing edge"},
        {"lednicer_lower_edge_longer.dat", false, 122, "Blunt trailing edge"},
        {"upper_edge_longer.dat", true, 101, "Blunt trailing edge"},
        {"open_edge_repeated.dat", false, 101, "Blunt trailing edge"},
        {"clockwise_open_edge.dat", true, 101, "Blunt trailing edge"},
        {"closed_edge.dat", true, 61, "Sharp trailing edge"},
        {"closed_edge_once.dat", true, 61, "Sharp trailing edge"},
    };
    for (const Case& c : cases) {
        std::filesystem::copy_file(kAirfoils + c.file, Path("in.dat"),
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(!LoadInXfoil("in.dat").Crashed(), c.loadsAsItIs) << c.file << " as it is";
        ShowOutcome(session, ReadDat(session, Path("in.dat"), 1266));
        ExpectLoaded(c.file, WriteAndLoad(), c.points, c.trailingEdge);
    }
}

// A WNG file reads into a clockwise outline whose lower trailing-edge point is left out.
TEST_F(XfoilTest, WngProfiles) {
    struct Case {
        const char* file;
        int points;
    } cases[] = {{"NACA0012.WNG", 81}, {"HANDMADE.WNG", 38}};
    for (const Case& c : cases) {
        std::filesystem::copy_file(kAirfoils + c.file, Path("in.WNG"),
                                   std::filesystem::copy_options::overwrite_existing);
        ShowOutcome(session, ReadWng(session, Path("in.WNG"), 1266));
        ExpectLoads(c.file, c.points, "trailing edge");
    }
}

}  // namespace
}  // namespace vf
