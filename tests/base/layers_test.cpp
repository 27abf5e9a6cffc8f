// The folders of src/ are layers: each includes only the layers below it, and any layer may
// call the seam platform/platform.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSource = std::filesystem::path(VOLIFORM_SOURCE_DIR) / "src";

// Bottom to top. app/ is layered by role: the session and its parts, the commands on it, the
// dialogs (which run commands), the window procedure (which opens dialogs), the command line.
const std::vector<std::string> kLayers = {"base",
                                          "resources",
                                          "model",
                                          "formats",
                                          "render",
                                          "recognition",
                                          "geometry",
                                          "settings",
                                          "app/session",
                                          "app/commands",
                                          "app/dialogs",
                                          "app/window",
                                          "app/command_line",
                                          "platform/headless",
                                          "platform/qt"};

// The layer of a path relative to src/ ("app/session/paint.h"), or -1 for the seam and main.cpp.
int LayerOf(const std::string& relative) {
    if (relative == "platform/platform.h") return -1;
    if (relative == "version.h") return 0;  // generated from the project's version
    for (std::size_t k = kLayers.size(); k-- > 0;) {
        if (relative.rfind(kLayers[k] + "/", 0) == 0) return static_cast<int>(k);
    }
    return -2;
}

struct Include {
    std::string file;
    std::string included;
};

std::vector<Include> ProjectIncludes() {
    std::vector<Include> found;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        const std::string file = std::filesystem::relative(entry.path(), kSource).string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, include)) found.push_back({file, match[1]});
        }
    }
    return found;
}

TEST(LayersTest, EveryFolderIsALayer) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource)) {
        if (!entry.is_regular_file()) continue;
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        const std::string file = std::filesystem::relative(entry.path(), kSource).string();
        if (file == "main.cpp") continue;
        EXPECT_NE(LayerOf(file), -2) << file << " lies in no layer";
    }
}

TEST(LayersTest, NoIncludeRunsUpwards) {
    const std::vector<Include> includes = ProjectIncludes();
    ASSERT_GT(includes.size(), 100u) << "the scan found the sources";
    for (const Include& i : includes) {
        if (i.file == "main.cpp") continue;  // the program's entry sits on top of everything
        const int from = LayerOf(i.file);
        const int to = LayerOf(i.included);
        if (to == -1) continue;  // the seam, which every layer may call
        EXPECT_LE(to, from) << i.file << " includes " << i.included << ", a layer above it";
        EXPECT_NE(to, -2) << i.file << " includes " << i.included << ", which is in no layer";
    }
}

// The command-line program links no Qt, and none of the window's code either.
TEST(LayersTest, TheHeadlessPlatformIncludesNoQtNorTheWindow) {
    const std::regex system(R"(^\s*#\s*include\s*<(Q|q)[^>]*>)");
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(kSource / "platform" / "headless")) {
        const std::string file = std::filesystem::relative(entry.path(), kSource).string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            EXPECT_FALSE(std::regex_search(line, system)) << file << ": " << line;
        }
    }
    for (const Include& i : ProjectIncludes()) {
        if (i.file.rfind("platform/headless/", 0) != 0) continue;
        for (const char* banned : {"app/window/", "app/dialogs/", "platform/qt/"}) {
            EXPECT_NE(i.included.rfind(banned, 0), 0u) << i.file << " includes " << i.included;
        }
    }
}

TEST(LayersTest, TheScanSeesAnUpwardInclude) {
    EXPECT_GT(LayerOf("app/session/paint.h"), LayerOf("render/surface.h"));
    EXPECT_GT(LayerOf("app/dialogs/point_dialog.h"), LayerOf("app/commands/editing.h"));
    EXPECT_GT(LayerOf("platform/qt/icons.h"), LayerOf("app/window/main_window.h"));
    EXPECT_EQ(LayerOf("app/paint.h"), -2) << "every unit of app/ lies in a role folder";
    EXPECT_EQ(LayerOf("platform/platform.h"), -1);
}

}  // namespace
