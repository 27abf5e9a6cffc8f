// trace --corners --size: the photo straightened and scaled as the window does, then traced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/command_line/command_line_fixture.h"
#include "base/c_locale.h"
#include "support/synthetic_photo.h"

namespace vf {
namespace {

// Runs trace on a synthetic photo whose frame corners and former size are known, and compares the
// extent of the written outline with that size. Corners turns the known frame into the --corners
// argument, Run executes the command, and Read and LineEnds bring the DXF back as points. A second
// test gives corners that make no quadrilateral and checks the status, the message and that no
// file appears.
class StraightenCommandLineTest : public CommandLineFixture {
  protected:
    // The argument takes the corners in the order 1, 3, 0, 2 of the array, so the indexes must not
    // be sorted. The C locale keeps the decimal point a point, since commas separate the numbers.
    std::string Corners(const PictureCorners& c) const {
        return FormatInCLocale("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", c[1].x, c[1].y, c[3].x,
                               c[3].y, c[0].x, c[0].y, c[2].x, c[2].y);
    }
    // A file that cannot be opened reads as an empty string, which then gives no points.
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// The ends of the LINE entities of a DXF file, as written: group codes 10, 20, 11, 21.
outlines::Curve LineEnds(const std::string& dxf) {
    std::istringstream in(dxf);
    std::string code, value;
    outlines::Curve ends;
    double x = 0;
    // A DXF file alternates a line with a group code and a line with its value; reading them in
    // pairs keeps the two in step.
    while (std::getline(in, code) && std::getline(in, value)) {
        const int group = std::atoi(code.c_str());
        if (group == 10 || group == 11) x = std::atof(value.c_str());
        // The x of group 10 or 11 waits until its y arrives. A line gives two points, so 100 ends
        // are 50 lines.
        if (group == 20 || group == 21) ends.push_back({x, std::atof(value.c_str())});
    }
    return ends;
}

TEST_F(StraightenCommandLineTest, ThePhotoIsStraightenedThenTracedInMillimetres) {
    photos::Shot shot;
    shot.tiltDegrees = 35;
    const photos::Photo photo = photos::TakePhoto(shot);
    const std::string picture =
        Put("photo.ppm", scripted::PpmBytes(photos::ImageOf(photo.picture)));
    ASSERT_EQ(Run({"trace", "--corners", Corners(photo.frame), "--size", "200x150", picture,
                   At("former.dxf")}),
              0)
        << err_;
    // Without a click the largest closed line inside the frame is traced: the former.
    const outlines::Curve ends = LineEnds(Read(At("former.DXF")));
    ASSERT_GE(ends.size(), 100u);
    // The starting values lie beyond any coordinate, so the first point replaces all four.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const PicturePoint& q : ends) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    const photos::Sheet& sheet = photo.sheet;
    std::printf("command line, tilt 35: former %.3f x %.3f mm\n", maxX - minX, maxY - minY);
    // Only the extent is compared, within 0.3 % of the true size, so where the outline lies in the
    // DXF does not matter.
    EXPECT_NEAR(maxX - minX, sheet.formerWidthMm, 0.003 * sheet.formerWidthMm);
    EXPECT_NEAR(maxY - minY, sheet.formerHeightMm, 0.003 * sheet.formerHeightMm);
}

TEST_F(StraightenCommandLineTest, CornersOnALineAreRefusedNamingTheFileAndNothingIsWritten) {
    photos::Shot shot;
    shot.jpegQuality = 0;
    const std::string picture =
        Put("photo.ppm", scripted::PpmBytes(photos::ImageOf(photos::TakePhoto(shot).picture)));
    // The first three corners lie at y = 10 and the fourth only half a pixel lower, so they
    // enclose no convex quadrilateral.
    EXPECT_EQ(Run({"trace", "--corners", "10,10,100,10,200,10,300,10.5", "--size", "200x150",
                   picture, At("out.dxf")}),
              1);
    EXPECT_NE(err_.find(picture + ": The four corners do not make a convex quadrilateral"),
              std::string::npos)
        << err_;
    EXPECT_NE(err_.find("nothing written"), std::string::npos) << err_;
    // The writer puts the extension in capitals, so the name is looked for both that way and as it
    // was given.
    EXPECT_FALSE(std::filesystem::exists(At("out.DXF")));
    EXPECT_FALSE(std::filesystem::exists(At("out.dxf")));
}

}  // namespace
}  // namespace vf
