// The pictures the Qt build compiles in: every toolbar button, the program icon and the
// pointer shapes must exist as PNGs of the right size and be listed in the resource file.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resources/toolbar.h"

namespace {

const std::filesystem::path kResources =
    std::filesystem::path(VOLIFORM_SOURCE_DIR) / "src/resources";
const std::filesystem::path kIcons = kResources / "icons";

struct PngHeader {
    bool valid = false;  // PNG signature followed by an IHDR chunk
    uint32_t width = 0, height = 0;
    int colourType = -1;
};

uint32_t BigEndian(const unsigned char* b) {
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

PngHeader ReadPngHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 26> b{};
    if (!in.read(reinterpret_cast<char*>(b.data()), b.size())) return {};
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) return {};
    if (BigEndian(&b[8]) != 13 || std::string(&b[12], &b[16]) != "IHDR") return {};
    return {true, BigEndian(&b[16]), BigEndian(&b[20]), b[25]};
}

// Checks one picture file; the alpha channel is what makes the background transparent.
void ExpectPicture(const std::string& file, uint32_t side) {
    SCOPED_TRACE(file);
    const PngHeader h = ReadPngHeader(kIcons / file);
    ASSERT_TRUE(h.valid) << "missing or not a PNG";
    EXPECT_EQ(h.width, side);
    EXPECT_EQ(h.height, side);
    EXPECT_TRUE(h.colourType == 4 || h.colourType == 6) << "no alpha channel";
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* const kCursors[] = {"cursor_crosshair", "cursor_recognition", "cursor_magnifier"};

// Every file the program expects to find in the resources, with its side in pixels.
std::vector<std::pair<std::string, uint32_t>> ExpectedFiles() {
    std::vector<std::pair<std::string, uint32_t>> files;
    for (const res::ToolbarEntry& e : res::ToolbarButtons()) {
        if (e.style == res::ToolbarEntry::Separator) continue;
        files.push_back({std::string(e.iconName) + ".png", 20});
        files.push_back({std::string(e.iconName) + "@2x.png", 40});
    }
    for (const char* c : kCursors) {
        files.push_back({std::string(c) + ".png", 32});
        files.push_back({std::string(c) + "@2x.png", 64});
    }
    files.push_back({"voliform.png", 64});
    files.push_back({"voliform_32.png", 32});
    return files;
}

TEST(Icons, EveryToolbarButtonHasItsPictureAtBothDensities) {
    int buttons = 0;
    for (const res::ToolbarEntry& e : res::ToolbarButtons()) {
        if (e.style == res::ToolbarEntry::Separator) continue;
        ++buttons;
        ASSERT_STRNE(e.iconName, "") << "button for command " << e.command << " has no picture";
    }
    EXPECT_EQ(buttons, 30);
    for (const auto& [file, side] : ExpectedFiles()) ExpectPicture(file, side);
}

TEST(Icons, ResourceFileListsEveryPictureUnderItsOwnName) {
    const std::string qrc = ReadText(kResources / "icons.qrc");
    ASSERT_FALSE(qrc.empty());
    EXPECT_NE(qrc.find("prefix=\"/icons\""), std::string::npos);
    for (const auto& [file, side] : ExpectedFiles()) {
        // The alias makes the path ":/icons/<file>", where Qt also finds the "@2x" twin.
        const std::string entry = "alias=\"" + file + "\">icons/" + file + "</file>";
        EXPECT_NE(qrc.find(entry), std::string::npos) << file << " not listed";
    }
    // A listed file that is missing would break the resource compiler.
    for (size_t at = qrc.find(">icons/"); at != std::string::npos;
         at = qrc.find(">icons/", at + 1)) {
        const size_t end = qrc.find('<', at);
        const std::string file = qrc.substr(at + 7, end - at - 7);
        EXPECT_TRUE(std::filesystem::is_regular_file(kIcons / file))
            << file << " listed but missing";
    }
}

TEST(Icons, EveryCursorHasOneHotSpotInsideItsPicture) {
    std::istringstream lines(ReadText(kIcons / "HOTSPOTS.txt"));
    std::set<std::string> seen;
    std::string name;
    int x = -1, y = -1;
    while (lines >> name >> x >> y) {
        EXPECT_TRUE(seen.insert(name).second) << name << " given twice";
        EXPECT_TRUE(x >= 0 && x < 32 && y >= 0 && y < 32) << name << " " << x << " " << y;
    }
    EXPECT_TRUE(lines.eof()) << "unreadable line after " << name;
    for (const char* c : kCursors) EXPECT_TRUE(seen.count(c)) << c << " has no hot spot";
    EXPECT_EQ(seen.size(), std::size(kCursors));
}

}  // namespace
