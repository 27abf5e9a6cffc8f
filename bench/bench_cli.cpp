// The command line: one `convert --to dxf` of 1000 small DAT files against 1000 calls of the
// DXF writer alone on the same outline, and the start-up of the built program running
// `info` on one file against /bin/true.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line/command_line.h"
#include "app/command_line/command_line_files.h"
#include "app/commands/cad_files.h"
#include "app/commands/file_readers.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "model/drawing_store.h"
#include "run_times.h"
#include "support/scripted_platform.h"

// POSIX leaves the declaration of this variable to the program. Spawn hands it on, so the programs
// it starts get the benchmark's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Both sides of the batch ratio use this count, one as input files and the other as writer calls,
// so that they stay comparable when it changes.
constexpr int kFiles = 1000;
// A small airfoil: 21 points with its comment.
const char* const kDat =
    "BENCH\n1.0 0.0\n0.9 0.014\n0.8 0.026\n0.7 0.036\n0.6 0.044\n0.5 0.05\n0.4 0.054\n"
    "0.3 0.055\n0.2 0.05\n0.1 0.038\n0.0 0.0\n0.1 -0.02\n0.2 -0.026\n0.3 -0.028\n"
    "0.4 -0.027\n0.5 -0.024\n0.6 -0.02\n0.7 -0.015\n0.8 -0.01\n0.9 -0.005\n1.0 0.0\n";

// The static is filled on the first call, which also writes p0.dat to p999.dat; later calls only
// return the path.
std::string Folder() {
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "voliform-bench-cli-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return std::string("/tmp");
        for (int k = 0; k < kFiles; ++k) {
            std::ofstream(pattern + "/p" + std::to_string(k) + ".dat") << kDat;
        }
        return pattern;
    }();
    return folder;
}

// These names must match the ones Folder writes.
std::vector<std::string> Inputs() {
    std::vector<std::string> inputs;
    for (int k = 0; k < kFiles; ++k) inputs.push_back(Folder() + "/p" + std::to_string(k) + ".dat");
    return inputs;
}

void ConvertBatch(benchmark::State& state) {
    std::vector<std::string> arguments = {"convert", "--to", "dxf"};
    // The list is complete before the loop, 3 words and 1000 paths, so that building it is not
    // timed.
    for (const std::string& input : Inputs()) arguments.push_back(input);
    std::ostringstream out, err;
    for (auto _ : state) {
        // Emptied so that the messages of one iteration do not pile up in the next.
        out.str("");
        const int status = vf::RunCommandLine(arguments, out, err);
        if (status != vf::kExitDone) state.SkipWithError(err.str().c_str());
    }
}

// The reference: the in-process writer alone, 1000 times, on the outline the batch reads.
void WriterAlone(benchmark::State& state) {
    vf::Session session;
    // Read once, outside the loop: parsing is thus a cost of the batch and not of the reference.
    // Every input holds the same text, so the first stands for all.
    vf::cli::ReadInput(session, Inputs()[0], vf::cli::Options{});  // the same drawing
    std::vector<std::string> outputs;
    for (int k = 0; k < kFiles; ++k)
        outputs.push_back(Folder() + "/w" + std::to_string(k) + ".dxf");
    for (auto _ : state) {
        for (const std::string& output : outputs)
            benchmark::DoNotOptimize(vf::WriteDxf(session, output, vf::AnswerYes));
    }
}

// The median wall time of spawning `argv` and waiting for it.
void Spawn(benchmark::State& state, std::vector<std::string> words) {
    // posix_spawn takes an array of writable strings ended by a null pointer. The pointers lead
    // into `words`, which must stay unchanged until the last start.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 1 is redirected, which keeps the child's output out of the benchmark's
    // report; its errors still show.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        // No search along PATH is made here, so the first word must be a path. The result is an
        // error number, with 0 for success.
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        // Waiting inside the loop makes the time run to the child's end, and reaps it before the
        // next start.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

// Inputs() runs before Spawn is entered, so the files exist by then and making them is not timed.
void ProgramInfo(benchmark::State& state) { Spawn(state, {VOLIFORM_PROGRAM, "info", Inputs()[0]}); }
void BinTrue(benchmark::State& state) { Spawn(state, {"/bin/true"}); }

BENCHMARK(ConvertBatch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(WriterAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
// Nine repetitions of three starts make 27 processes, and an odd number of repetitions has a true
// middle value.
BENCHMARK(ProgramInfo)->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(3);
BENCHMARK(BinTrue)->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    auto get = [&](const char* name) { return times[name]; };
    std::printf(
        "cli-batch ratio %.2f (%d DAT files to DXF in one call, against the DXF writer "
        "alone %d times)\n",
        get("ConvertBatch") / get("WriterAlone"), kFiles, kFiles);
    std::printf("start-up of 'voliform info' on one file: median %.1f ms, /bin/true %.1f ms\n",
                get("ProgramInfo"), get("BinTrue"));
    // With an error code given, a failed removal does not throw after the results are printed.
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    scripted::Reset();
    return 0;
}
