// The real size on the command line: a DXF in mm converted to a project and back stays in
// mm, `info` gives the size in mm, and a traced project keeps the scale it was traced at.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "command_line_fixture.h"
#include "formats/dxf.h"
#include "formats/project.h"
#include "formats/text_file.h"

namespace vf {
namespace {

using CommandLineRealSizeTest = CommandLineFixture;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::pair<float, float>> Ends(const std::string& dxf) {
    LineReader lines(dxf, 255);
    std::vector<std::pair<float, float>> ends;
    for (const DxfSegment& s : ParseDxfSegments(lines, 5).segments) {
        ends.push_back({s.x1, s.y1});
        ends.push_back({s.x2, s.y2});
    }
    return ends;
}

// A closed rib 200 mm long and 30 mm thick, from x 0 and centred on y: where the reader's
// centring leaves it.
std::string RibInMillimetres() {
    std::string text =
        "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n4\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n";
    const auto point = [](int k) {
        const double t = k * std::numbers::pi / 40;
        return std::pair{std::round(100000 * (1 + std::cos(t))) / 1000,
                         std::round(15000 * std::sin(t)) / 1000};
    };
    for (int k = 0; k < 80; ++k) {
        const auto [x1, y1] = point(k);
        const auto [x2, y2] = point(k + 1);
        std::ostringstream line;
        line << "  0\nLINE\n  8\n0\n 10\n"
             << x1 << "\n 20\n"
             << y1 << "\n 11\n"
             << x2 << "\n 21\n"
             << y2 << "\n";
        text += line.str();
    }
    return text + "  0\nENDSEC\n  0\nEOF\n";
}

TEST_F(CommandLineRealSizeTest, MillimetresGoThroughAProjectAndBack) {
    const std::string rib = Put("rib.dxf", RibInMillimetres());
    ASSERT_EQ(Run({"convert", rib, At("rib.vfm")}), kExitDone) << err_;
    EXPECT_NE(Contents(At("rib.VFM")).find("\nEchelle "), std::string::npos);

    ASSERT_EQ(Run({"info", At("rib.VFM")}), kExitDone) << err_;
    const std::string first = out_.substr(0, out_.find('\n'));
    EXPECT_TRUE(first.ends_with("; size 200.000 x 30.000 mm")) << first;
    p.systemLanguage = "French";
    ASSERT_EQ(Run({"info", At("rib.VFM")}), kExitDone) << err_;
    EXPECT_NE(out_.find(" ; taille 200.000 x 30.000 mm\n"), std::string::npos) << out_;
    // Drawing #2 of the project is empty: its line has no size.
    EXPECT_TRUE(out_.ends_with(": tracé #2 : 0 point\n")) << out_;

    ASSERT_EQ(Run({"convert", "--client", "1600x1200", At("rib.VFM"), At("back.dxf")}), kExitDone)
        << err_;
    const std::string back = Contents(At("back.DXF"));
    EXPECT_TRUE(back.starts_with("   0\nSECTION\n   2\nHEADER\n   9\n$INSUNITS\n  70\n     4\n"));
    const auto expected = Ends(RibInMillimetres());
    const auto got = Ends(back);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_NEAR(got[k].first, expected[k].first, 1e-3) << k;
        EXPECT_NEAR(got[k].second, expected[k].second, 1e-3) << k;
    }
}

// A DXF of no unit gives no scale: its info line and its output are as they always were.
TEST_F(CommandLineRealSizeTest, WithoutAUnitNothingIsInMillimetres) {
    std::string plain = RibInMillimetres();
    plain.erase(0, plain.find("  0\nSECTION\n  2\nENTITIES"));
    const std::string rib = Put("plain.dxf", plain);
    ASSERT_EQ(Run({"info", rib}), kExitDone) << err_;
    EXPECT_EQ(out_.find(" mm"), std::string::npos) << out_;
    ASSERT_EQ(Run({"convert", rib, At("plain.vfm")}), kExitDone) << err_;
    EXPECT_EQ(Contents(At("plain.VFM")).find("Echelle"), std::string::npos);
    ASSERT_EQ(Run({"convert", At("plain.VFM"), At("out.dxf")}), kExitDone) << err_;
    EXPECT_TRUE(Contents(At("out.DXF")).starts_with("   0\nSECTION\n   2\nENTITIES\n"));
}

TEST_F(CommandLineRealSizeTest, ATracedProjectKeepsItsScale) {
    const std::string ring = Put("ring.ppm", RingPicture());
    ASSERT_EQ(Run({"trace", "--scale", "4", ring, At("ring.vfm")}), kExitDone) << err_;
    // 4 picture pixels a mm, a picture pixel 1000 model units: 4000 of them a mm.
    const FileRead<ProjectContent> read = ReadProjectFile(At("ring.VFM"));
    ASSERT_TRUE(read.Opened());
    EXPECT_NEAR(MillimetresPerModelUnit(read.content.scale), 1.0 / 4000, 1e-12);
    ASSERT_EQ(Run({"info", At("ring.VFM")}), kExitDone) << err_;
    EXPECT_NE(out_.find("; size 2"), std::string::npos) << out_;
}

}  // namespace
}  // namespace vf
