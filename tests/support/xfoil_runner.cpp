#include "support/xfoil_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/c_locale.h"

namespace vf::test {
namespace {

namespace fs = std::filesystem;

bool OnPath(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

fs::path MakeTemporaryFolder(const char* prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// A private Xvfb for XFOIL's plots. XFOIL asks for the font "6x12", which the server's
// built-in fonts lack: a font folder of our own aliases it to the built-in "fixed" face, so
// no font package is needed. The server picks a free display itself (-displayfd) and dies
// with the test binary even when the binary is killed (PR_SET_PDEATHSIG).
class PrivateDisplay {
  public:
    PrivateDisplay() {
        if (!OnPath("Xvfb")) return;
        fonts_ = MakeTemporaryFolder("xvfb-fonts");
        if (fonts_.empty()) return;
        Write(fonts_ / "fonts.dir", "0\n");
        Write(fonts_ / "fonts.alias",
              "6x12 -misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso8859-1\n");
        int ready[2];
        if (::pipe(ready) != 0) return;
        const std::string fontPath = "built-ins," + fonts_.string();
        const std::string fd = std::to_string(ready[1]);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::close(ready[0]);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
                     "-fp", fontPath.c_str(), "-screen", "0", "800x600x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        if (pid_ < 0) {
            ::close(ready[0]);
            return;
        }
        // The server writes its display number once it accepts clients.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        while (::poll(&wait, 1, 10000) > 0) {
            char c = 0;
            if (::read(ready[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(ready[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~PrivateDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        std::error_code ignored;
        if (!fonts_.empty()) fs::remove_all(fonts_, ignored);
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& Name() const { return display_; }  // empty when none started

  private:
    pid_t pid_ = -1;
    fs::path fonts_;
    std::string display_;
};

const std::string& DisplayName() {
    static PrivateDisplay display;
    return display.Name();
}

std::string Number(double value) { return FormatInCLocale("%.9g", value); }

// XFOIL asks a plain file's name after LOAD, which would swallow the script's next line:
// every input gets a name line.
std::string Labelled(const std::string& dat) {
    std::istringstream in(dat);
    std::string first;
    std::getline(in, first);
    double x = 0, y = 0;
    return ScanInCLocale(first.c_str(), "%lf %lf", &x, &y) == 2 ? "AIRFOIL\n" + dat : dat;
}

XfoilOutline Outline(XfoilRun run, const std::string& name = "out.dat") {
    XfoilOutline outline;
    if (!run.Crashed() && run.saved.count(name) != 0) {
        outline.points = ReadCoordinates(run.saved.at(name));
    }
    outline.run = std::move(run);
    return outline;
}

// LOAD, then GDES with `commands`, EXEC (GDES edits the buffer airfoil: without it PSAV
// saves the unchanged current one), out of GDES, PSAV.
XfoilOutline GdesEdit(const std::string& dat, const std::string& commands) {
    return Outline(RunXfoil("LOAD in.dat\nGDES\n" + commands + "EXEC\n\nPSAV out.dat\n\nQUIT\n",
                            {{"in.dat", Labelled(dat)}}, true));
}

}  // namespace

bool XfoilInstalled() { return OnPath("xfoil"); }
bool XvfbInstalled() { return OnPath("Xvfb"); }

bool XfoilRun::Crashed() const {
    return exit != 0 || dialogue.find("Floating-point exception") != std::string::npos;
}

XfoilRun RunXfoil(const std::string& script, const std::vector<XfoilInput>& inputs, bool graphics,
                  int timeoutSeconds) {
    XfoilRun run;
    std::string environment = "env -u DISPLAY";
    if (graphics) {
        const std::string& display = DisplayName();
        if (display.empty()) {
            run.dialogue = "no private Xvfb could be started";
            return run;
        }
        environment = "env DISPLAY=" + display;
    }
    const fs::path folder = MakeTemporaryFolder("xfoil-run");
    if (folder.empty()) return run;
    for (const XfoilInput& input : inputs) Write(folder / input.name, input.text);
    Write(folder / "script.txt", (graphics ? "" : "PLOP\nG\n\n") + script);
    const std::string command = "cd '" + folder.string() + "' && " + environment +
                                " timeout -k 2 " + std::to_string(timeoutSeconds) +
                                " xfoil < script.txt > dialogue.txt 2>&1";
    const int status = std::system(command.c_str());
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.dialogue = ReadWhole(folder / "dialogue.txt");
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        bool ours = name == "script.txt" || name == "dialogue.txt";
        for (const XfoilInput& input : inputs) ours = ours || input.name == name;
        if (!ours) run.saved[name] = ReadWhole(entry.path());
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return run;
}

AirfoilPoints ReadCoordinates(const std::string& text) {
    AirfoilPoints points;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        PlanePoint p;
        // XFOIL writes "0.1260000E-02": %lf reads the exponent.
        if (ScanInCLocale(line.c_str(), "%lf %lf", &p.x, &p.y) == 2) points.push_back(p);
    }
    return points;
}

XfoilOutline Pane(const std::string& dat, const Paneling& paneling) {
    const std::vector<XfoilInput> inputs = {{"in.dat", Labelled(dat)}};
    // PANE needs no graphics, PPAR does: the defaults go through PANE alone.
    if (paneling.IsDefault() && paneling.nodes == 160) {
        return Outline(RunXfoil("LOAD in.dat\nPANE\nPSAV out.dat\n\nQUIT\n", inputs));
    }
    // PPAR repanels on leaving its menu (the first empty line), the second leaves it.
    return Outline(RunXfoil("LOAD in.dat\nPPAR\nN\n" + std::to_string(paneling.nodes) + "\nP\n" +
                                Number(paneling.bunching) + "\nT\n" + Number(paneling.teLeRatio) +
                                "\n\n\nPSAV out.dat\n\nQUIT\n",
                            inputs, true));
}

XfoilOutline SetThicknessCamber(const std::string& dat, std::optional<double> thickness,
                                std::optional<double> camber) {
    // An empty answer keeps the figure. A thickness of 1 or more is not read as a percentage.
    return GdesEdit(dat, "TSET\n" + (thickness ? Number(*thickness) : "") + "\n" +
                             (camber ? Number(*camber) : "") + "\n");
}

XfoilOutline MoveHighPoints(const std::string& dat, double thicknessX, double camberX) {
    return GdesEdit(dat, "HIGH\n" + Number(thicknessX) + "\n" + Number(camberX) + "\n");
}

XfoilOutline SetTrailingEdgeGap(const std::string& dat, double gap, double blend) {
    return GdesEdit(dat, "TGAP\n" + Number(gap) + "\n" + Number(blend) + "\n");
}

XfoilOutline Interpolate(const std::string& dat0, const std::string& dat1, double fraction) {
    // INTE leaves its result in the buffer airfoil; PCOP makes it the current one unpaneled.
    return Outline(RunXfoil(
        "INTE\nF\na.dat\nF\nb.dat\n" + Number(fraction) + "\nBLEND\nPCOP\nPSAV out.dat\n\nQUIT\n",
        {{"a.dat", Labelled(dat0)}, {"b.dat", Labelled(dat1)}}));
}

std::optional<ThicknessCamber> ReportedFigures(const std::string& dialogue,
                                               const std::string& after) {
    const std::size_t start = dialogue.find(after);
    if (start == std::string::npos) return std::nullopt;
    static const std::regex figures(
        "Max thickness =\\s+(\\S+)\\s+at x =\\s+(\\S+)\\s+Max camber\\s+=\\s+(\\S+)\\s+at x "
        "=\\s+(\\S+)");
    std::smatch match;
    const std::string rest = dialogue.substr(start);
    if (!std::regex_search(rest, match, figures)) return std::nullopt;
    ThicknessCamber f;
    const std::string all =
        match[1].str() + " " + match[2].str() + " " + match[3].str() + " " + match[4].str();
    if (ScanInCLocale(all.c_str(), "%lf %lf %lf %lf", &f.thickness, &f.thicknessX, &f.camber,
                      &f.camberX) != 4) {
        return std::nullopt;
    }
    return f;
}

XfoilFigures ReportThicknessCamber(const std::string& dat) {
    XfoilFigures figures;
    // TSET shows GDES's figures before asking; empty answers change nothing.
    figures.run =
        RunXfoil("LOAD in.dat\nGDES\nTSET\n\n\n\nQUIT\n", {{"in.dat", Labelled(dat)}}, true);
    if (figures.run.Crashed()) return figures;
    figures.load = ReportedFigures(figures.run.dialogue, "Number of input coordinate points");
    figures.gdes = ReportedFigures(figures.run.dialogue, "Enabling camber,thickness plotting");
    return figures;
}

std::map<std::string, std::string> ReadReferenceBlocks(const std::string& path) {
    std::map<std::string, std::string> blocks;
    std::ifstream in(path);
    std::string name;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# ", 0) == 0) {
            name = line.substr(2);
            blocks[name];
        } else if (!name.empty()) {
            blocks[name] += line + "\n";
        }
    }
    return blocks;
}

}  // namespace vf::test
