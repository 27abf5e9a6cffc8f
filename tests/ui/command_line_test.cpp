// The built program on the command line, as a user runs it: no display at all, nothing left
// in the user's settings or data folders, and a traced airfoil that XFOIL loads.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program is built beside the test programs.
std::string Program() { return (fs::read_symlink("/proc/self/exe").parent_path() / "voliform"); }

struct ShellRun {
    std::string output;  // standard output and error
    int status = -1;
};

ShellRun Shell(const std::string& command) {
    ShellRun run;
    FILE* pipe = ::popen((command + " 2>&1; echo \"exit $?\"").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    ::pclose(pipe);
    std::smatch match;
    if (std::regex_search(run.output, match, std::regex("exit (\\d+)\\s*$"))) {
        run.status = std::stoi(match[1]);
    }
    return run;
}

// A NACA 0012 outline in black ink on white, `chord` pixels long: a scan.
void DrawAirfoil(const QString& path, int chord = 600, int ink = 2, const char* format = "PNG") {
    QImage image(chord + 100, chord / 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainterPath outline;
    const auto half = [](double x) {
        return 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                      0.1036 * x * x * x * x);
    };
    const int steps = 200;
    for (int k = 0; k <= 2 * steps; ++k) {
        // Upper surface from the trailing edge to the nose, then the lower one back.
        const double t = k <= steps ? 1.0 - double(k) / steps : double(k - steps) / steps;
        const double x = (1 - std::cos(t * 3.141592653589793)) / 2;
        const double y = (k <= steps ? 1 : -1) * half(x);
        const QPointF point(50 + chord * x, chord / 6.0 - chord * y);
        if (k == 0) {
            outline.moveTo(point);
        } else {
            outline.lineTo(point);
        }
    }
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, ink));
    painter.drawPath(outline);
    painter.end();
    image.save(path, format, 75);
}

class CommandLineProgramTest : public ::testing::Test {
  protected:
    QTemporaryDir folder_;
    std::string Path(const char* name) const { return (folder_.path() + "/" + name).toStdString(); }
    // No display, no platform choice, and the user's folders in the test's own folder.
    std::string Headless() const {
        const std::string home = Path("home");
        fs::create_directories(home);
        return "cd '" + folder_.path().toStdString() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
               "-u QT_QPA_PLATFORM HOME='" + home + "' XDG_CONFIG_HOME='" + home +
               "/.config' XDG_DATA_HOME='" + home + "/.local/share' LANG=C '" + Program() + "' ";
    }
};

TEST_F(CommandLineProgramTest, RunsWithoutADisplayAndLeavesTheUsersFoldersAlone) {
    DrawAirfoil(QString::fromStdString(Path("naca.png")));
    const ShellRun trace = Shell(Headless() + "trace naca.png naca.dat");
    EXPECT_EQ(trace.status, 0) << trace.output;
    EXPECT_TRUE(fs::exists(Path("naca.DAT"))) << trace.output;
    const ShellRun info = Shell(Headless() + "info naca.DAT nothing.dat");
    EXPECT_EQ(info.status, 1) << info.output;
    EXPECT_NE(info.output.find("naca.DAT: drawing #1: "), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("voliform: nothing.dat: cannot open (no such file)"),
              std::string::npos)
        << info.output;
    const ShellRun usage = Shell(Headless() + "convert naca.DAT");
    EXPECT_EQ(usage.status, 2) << usage.output;
    // No settings file, no journal: the home folder is as the test made it.
    EXPECT_TRUE(fs::is_empty(Path("home"))) << "something was written in the home folder";
}

TEST_F(CommandLineProgramTest, XfoilLoadsATracedAirfoil) {
    if (std::system("command -v xfoil >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xfoil";
    // The default trace places its 160 points on a scan of any size; the chain keeps every
    // black pixel, over XFOIL's 1480 points for a scan of this size.
    struct Case {
        const char* options;
        const char* picture;
        const char* format;
        int chord, ink;
    };
    for (const Case& c : {Case{"", "naca.jpg", "JPEG", 900, 4},
                          Case{"--mode accurate ", "naca.png", "PNG", 600, 3}}) {
        SCOPED_TRACE(c.picture);
        DrawAirfoil(QString::fromStdString(Path(c.picture)), c.chord, c.ink, c.format);
        const ShellRun trace = Shell(Headless() + "trace " + c.options + c.picture + " naca.dat");
        ASSERT_EQ(trace.status, 0) << trace.output;
        const ShellRun xfoil = Shell("cd '" + folder_.path().toStdString() +
                                     "' && printf 'PLOP\\nG\\n\\nLOAD naca.DAT\\n\\nPANE\\n\\n"
                                     "QUIT\\n' | timeout 20 xfoil");
        EXPECT_EQ(xfoil.status, 0) << xfoil.output;
        EXPECT_TRUE(std::regex_search(xfoil.output, std::regex("Number of panel nodes\\s+\\d+")))
            << trace.output << xfoil.output;
        EXPECT_EQ(xfoil.output.find("Floating-point exception"), std::string::npos) << xfoil.output;
    }
}

}  // namespace
