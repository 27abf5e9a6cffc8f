// Every fuzz target's inputs replayed through its own entry point: the inputs the fuzzers found
// (saved under tests/fixtures/fuzz/<target>/ once the fault is fixed, so that it cannot come
// back) and the seeds the fuzz runs start from (written into the build folder by
// scripts/make-fuzz-seeds). The entry point checks what the reader returned; a broken promise
// fails here in every build, where the sanitizer build adds memory errors and leaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/entry_points.h"

// Names a failing instance by its target rather than by its bytes.
namespace fuzz {
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

const fs::path kSource = VOLIFORM_SOURCE_DIR;
const fs::path kSaved = kSource / "tests/fixtures/fuzz";
const fs::path kSeeds = VOLIFORM_FUZZ_SEEDS;

std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Joined(const std::vector<std::string>& promises) {
    std::string text;
    for (const std::string& promise : promises) text += "\n  broken: " + promise;
    return text;
}

std::set<std::string> TargetNames() {
    std::set<std::string> names;
    for (const fuzz::Target& target : fuzz::Targets()) names.emplace(target.name);
    return names;
}

class FuzzRegressions : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzRegressions, EveryInputKeepsTheReadersPromises) {
    const std::string name(GetParam().name);
    // Every target is seeded: a fuzz run without seeds starts from nothing.
    ASSERT_TRUE(fs::is_directory(kSeeds / name))
        << "scripts/make-fuzz-seeds wrote no seeds for " << name << " in " << kSeeds;
    std::vector<fs::path> inputs = FilesOf(kSaved / name);
    const std::vector<fs::path> seeds = FilesOf(kSeeds / name);
    inputs.insert(inputs.end(), seeds.begin(), seeds.end());
    ASSERT_FALSE(inputs.empty()) << name << " has no input to replay";

    int read = 0;
    for (const fs::path& file : inputs) {
        // Under the sanitizers a memory error ends the program: the last line names the input.
        std::fprintf(stderr, "replaying %s\n", file.c_str());
        const fuzz::Verdict verdict = GetParam().entry(Contents(file));
        EXPECT_TRUE(verdict.Clean()) << file.string() << Joined(verdict.broken);
        read += verdict.read ? 1 : 0;
    }
    // Inputs the reader takes nothing from would leave its later steps unreplayed.
    EXPECT_GT(read, 0) << "no input of " << name << " gives the reader any content";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressions, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& instance) { return std::string(instance.param.name); });

std::string Repeated(std::string_view line, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += line;
    return text;
}

// Inputs over the readers' limits. The fuzz runs reach them only through an arc's steps: their
// inputs stay under 8 KB, where 6000 point lines do not fit. Without these no replayed input
// would stop at a limit, and the checks of a stop would hold on nothing.
TEST(FuzzLimits, InputsOverTheLimitsStopThereKeepingThePromises) {
    const struct {
        std::string_view target;
        std::string text;
    } inputs[] = {
        {"dat", "over the limit\n" + Repeated("0.5 0.01\n", 6001)},
        {"koo", "100,0\n" + Repeated("50,1\n", 6000)},
        {"visuaero", "100 0\n" + Repeated("50 1\n", 6000)},
        {"vfm", "OffsetZero 10 300 1000\n" + Repeated("ECRAN2 5 6\n", 6001)},
        {"hpgl", "PU0,0;\nPD1000,0;\n" + Repeated("PD500,5;\n", 5999)},
        {"wng", Repeated("50, 5, -3\n", 3001)},
        // A circle of radius 1000 is cut into 10000 steps, beyond the 3000 segments.
        {"dxf",
         "  0\nSECTION\n  2\nENTITIES\n  0\nCIRCLE\n 10\n0\n 20\n0\n 40\n1000\n  0\nENDSEC\n"},
        {"vrml", "#VRML V2.0 utf8\n# Fuselage\n" + Repeated("0 1 2\n", 6000)},
    };
    for (const auto& input : inputs) {
        const auto target =
            std::find_if(fuzz::Targets().begin(), fuzz::Targets().end(),
                         [&](const fuzz::Target& t) { return t.name == input.target; });
        ASSERT_NE(target, fuzz::Targets().end()) << input.target;
        const fuzz::Verdict verdict = target->entry(input.text);
        EXPECT_TRUE(verdict.stopped) << input.target << " did not stop at its limit";
        EXPECT_TRUE(verdict.Clean()) << input.target << Joined(verdict.broken);
    }
}

// A fuzz program whose inputs are never replayed, or inputs filed under a name that is no
// target, would pass here on nothing.
TEST(FuzzTargets, EveryProgramAndEveryInputFolderNamesATarget) {
    const std::set<std::string> targets = TargetNames();
    std::set<std::string> programs;
    for (const fs::path& file : FilesOf(kSource / "fuzz")) {
        const std::string stem = file.stem().string();
        const std::string suffix = "_fuzz";
        if (file.extension() != ".cpp" || !stem.ends_with(suffix)) continue;
        programs.insert(stem.substr(0, stem.size() - suffix.size()));
    }
    EXPECT_EQ(programs, targets) << "fuzz/<name>_fuzz.cpp and fuzz::Targets() differ";

    for (const fs::path& folder : {kSaved, kSeeds}) {
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (!entry.is_directory()) continue;
            EXPECT_TRUE(targets.contains(entry.path().filename().string()))
                << entry.path() << " is no fuzz target";
        }
    }
}

}  // namespace
