// The airfoil command line as a user runs it: `voliform airfoil --repanel 160` on a NACA
// 2412 file of 201 points, a whole process, against XFOIL loading, panelling and saving the
// same file, a whole process too, in the same run; and the start-up of `voliform --version`
// alone, the part of the first that is no work on the airfoil.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_times.h"
#include "support/naca.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The program built beside this benchmark.
std::string Program() {
#ifdef VOLIFORM_PROGRAM
    return VOLIFORM_PROGRAM;
#else
    std::error_code error;
    return (fs::read_symlink("/proc/self/exe", error).parent_path() / "voliform").string();
#endif
}

bool XfoilInstalled() { return std::system("command -v xfoil >/dev/null 2>&1") == 0; }

// A short folder: XFOIL keeps file names in fixed-length strings.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/vf-bench-XXXXXX";
        if (!::mkdtemp(pattern.data())) return std::string("/tmp");
        std::ofstream(pattern + "/in.dat")
            << vf::test::DatText("NACA 2412", vf::test::NacaOutline({"2412", false}, 201));
        // The session as typed at XFOIL's prompts: its graphics off, the file loaded, paneled
        // with its defaults (160 nodes) and saved.
        std::ofstream(pattern + "/pane.xfoil")
            << "PLOP\nG\n\nLOAD " << pattern << "/in.dat\nPANE\nPSAV " << pattern
            << "/xfoil.dat\n\nQUIT\n";
        return pattern;
    }();
    return folder;
}

// The median wall time of spawning `words` (stdin from `input` when given) and waiting for
// it; `output` is removed before each run, so that no run finds the last one's file.
void Spawn(benchmark::State& state, std::vector<std::string> words, const std::string& input = "",
           const std::string& output = "") {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        if (!output.empty()) ::unlink(output.c_str());
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            (!output.empty() && !fs::exists(output))) {
            state.SkipWithError(("no output from " + words[0]).c_str());
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

void VoliformRepanel(benchmark::State& state) {
    Spawn(state,
          {Program(), "airfoil", "--repanel", "160", Folder() + "/in.dat", Folder() + "/vf.dat"},
          "", Folder() + "/vf.DAT");
}

void XfoilPane(benchmark::State& state) {
    if (!XfoilInstalled()) {
        state.SkipWithError("xfoil not installed");
        return;
    }
    Spawn(state, {"xfoil"}, Folder() + "/pane.xfoil", Folder() + "/xfoil.dat");
}

void VoliformVersion(benchmark::State& state) { Spawn(state, {Program(), "--version"}); }

BENCHMARK(VoliformRepanel)->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(10);
BENCHMARK(XfoilPane)->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(10);
BENCHMARK(VoliformVersion)->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    const double voliform = times["VoliformRepanel"], xfoil = times["XfoilPane"];
    if (xfoil > 0) {
        std::printf(
            "airfoil-cli ratio %.2f ('voliform airfoil --repanel 160' %.1f ms against xfoil "
            "LOAD, PANE, PSAV %.1f ms, each a whole process on a 201-point NACA 2412)\n",
            voliform / xfoil, voliform, xfoil);
    } else {
        std::printf("airfoil-cli ratio: not measured (xfoil not installed)\n");
    }
    std::printf("start-up of 'voliform --version': median %.1f ms\n", times["VoliformVersion"]);
    std::error_code ignored;
    if (Folder() != "/tmp") fs::remove_all(Folder(), ignored);
    return 0;
}
