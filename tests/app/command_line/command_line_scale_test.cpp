// `trace --scale PX_PER_MM` and `trace --dpi N|file`: the real size of the traced picture.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line/command_line_files.h"
#include "app/picture_measure.h"
#include "app/session/document.h"
#include "app/session/paint.h"
#include "command_line_fixture.h"
#include "recognition/accurate_tracing.h"
#include "support/picture_headers.h"

namespace vf {
namespace {

// Checks that the scale options of `trace` give a traced picture its real size in millimetres. One
// test calls the tracing step itself through Trace, which keeps the session long enough to read
// the scale and to measure 100 picture pixels; the other goes through Run, to see the exit status,
// the error text and the files left behind. Both rely on the decoder set in SetUp, which turns
// bytes that are not a PPM into the ring, so that a PNG needs no real image data to be traced.
class CommandLineScaleTest : public CommandLineFixture {
  protected:
    void SetUp() override {
        CommandLineFixture::SetUp();
        p.decoder = [](const std::vector<unsigned char>& bytes, platform::PictureRows& rows) {
            if (bytes.size() > 2 && bytes[0] == 'P' && bytes[1] == '6') {
                return scripted::DecodePpm(bytes, rows);
            }
            const std::string ring = RingPicture();
            return scripted::DecodePpm({ring.begin(), ring.end()}, rows);
        };
    }
    // Traces `picture` with the options as `trace` does, in a fresh session; the scale set.
    std::optional<DrawingScale> Trace(const std::string& picture, const cli::PictureOptions& o,
                                      std::string* error = nullptr) {
        // The client area is the one that Run passes, 1000 x 700.
        Session fresh;
        cli::Options options;
        options.window.clientWidth = 1000;
        options.window.clientHeight = 700;
        options.picture = o;
        const cli::Step step = cli::TraceInput(fresh, picture, options);
        // Copied before the check below, so that a failed step still hands its reason to the
        // caller.
        if (error) *error = step.error;
        if (!step.ok) return std::nullopt;
        // Measured here because `fresh` ends with this call; a failed step leaves the earlier
        // value standing.
        hundredPixelsMm_ = MillimetresAcrossPicture(fresh, 100);
        return fresh.doc.scale;
    }
    double hundredPixelsMm_ = 0;
};

TEST_F(CommandLineScaleTest, ScaleAndDpiGiveTheTracedPictureItsRealSize) {
    const std::string ring = Put("ring.ppm", RingPicture());
    const std::string scan = Put("scan.png", scripted::PngWithDensity(7874));
    struct Case {
        const char* what;
        std::string picture;
        cli::PictureOptions options;
        double hundredPixelsMm;  // 0: no scale
    };
    // An inch is 25.4 mm, so 101.6 dpi is 101.6 / 25.4 = 4 pixels a mm and the first two cases
    // agree: 100 pixels are 100 / 4 = 25 mm. The PNG's 7874 pixels a metre are 7.874 a mm, about
    // 200 dpi, which makes 100 pixels about 12.7 mm.
    cli::PictureOptions none, scale, dpi, file;
    scale.pixelsPerMm = 4;
    dpi.dpi = 101.6;
    file.dpiFromFile = true;
    const Case cases[] = {
        {"--scale 4", ring, scale, 25},
        {"--dpi 101.6", ring, dpi, 25},
        {"--dpi file: 200 dpi recorded", scan, file, 100 / 7.874},
        // Never used unasked.
        {"no option", scan, none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<DrawingScale> set = Trace(c.picture, c.options, &error);
        // An empty optional means that the tracing failed; a picture traced without a scale still
        // returns one, for which IsKnown is false.
        ASSERT_TRUE(set) << error;
        EXPECT_EQ(IsKnown(*set), c.hundredPixelsMm > 0);
        if (c.hundredPixelsMm > 0) {
            EXPECT_NEAR(hundredPixelsMm_, c.hundredPixelsMm, 1e-5);
        }
    }
}

TEST_F(CommandLineScaleTest, DpiFileOnAPictureThatRecordsNoneFailsNamingItAndWritesNothing) {
    const std::string plain = Put("plain.png", scripted::PngBytes(""));
    const std::string ring = Put("ring.ppm", RingPicture());
    EXPECT_EQ(Run({"trace", "--dpi", "file", plain, At("out.dat")}), kExitSomeFailed);
    EXPECT_EQ(err_, "voliform: " + plain +
                        ": the picture records no resolution: --dpi file cannot be used, "
                        "nothing written\n");
    EXPECT_FALSE(std::filesystem::exists(At("out.DAT")));
    p.systemLanguage = "French";
    EXPECT_EQ(Run({"trace", "--dpi", "file", ring, At("out.dat")}), kExitSomeFailed);
    p.systemLanguage = "English";
    EXPECT_EQ(err_, "voliform: " + ring +
                        " : l'image n'indique pas sa résolution : --dpi file impossible, rien "
                        "n'est écrit\n");
    // With a resolution, the same command traces and writes.
    const std::string scan = Put("scan.png", scripted::PngWithDensity(7874));
    EXPECT_EQ(Run({"trace", "--dpi", "file", scan, At("out.dat")}), kExitDone) << err_;
    EXPECT_TRUE(std::filesystem::exists(At("out.DAT")));
}

}  // namespace
}  // namespace vf
