// Every input that a fuzz target found crashing, hanging or leaking, saved under
// tests/fixtures/fuzz/<target>/, replayed through that target's own entry point: once the
// fault is fixed the input stays here, so that it cannot come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/entry_points.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(VOLIFORM_SOURCE_DIR) / "tests/fixtures/fuzz";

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

class FuzzRegressions : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzRegressions, SavedInputsRunClean) {
    for (const fs::path& file : FilesOf(kFixtures / std::string(GetParam().name))) {
        // A fault aborts the program under the sanitizers: the last line names the input.
        std::fprintf(stderr, "replaying %s\n", file.c_str());
        GetParam().entry(Contents(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressions, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& instance) { return std::string(instance.param.name); });

// An input saved in a folder that names no target would never be replayed.
TEST(FuzzFixtures, EveryFolderNamesATarget) {
    if (!fs::is_directory(kFixtures)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(kFixtures)) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        bool known = false;
        for (const fuzz::Target& target : fuzz::Targets()) known = known || target.name == name;
        EXPECT_TRUE(known) << "tests/fixtures/fuzz/" << name << " is no fuzz target";
    }
}

}  // namespace
