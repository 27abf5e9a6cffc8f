#include "formats/picture_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "render/surface.h"
#include "support/ppm_picture.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

class PictureLoadingTest : public ProgramTest {
  protected:
    scripted::State& p = scripted::Platform();
    int decodes = 0;

    void SetUp() override {
        ProgramTest::SetUp();
        p.decoder = [this](const std::vector<unsigned char>& bytes, RgbImage& image) {
            ++decodes;
            return scripted::DecodePpm(bytes, image);
        };
    }
    std::string WriteFile(const std::string& name, const std::string& content) {
        const std::string path = p.dataFolder + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_F(PictureLoadingTest, DarkInkOfAnyHueIsBlackAndPaperWhite) {
    struct Case {
        Colour colour;
        bool dark;
    };
    const Case cases[] = {
        {Rgb(0, 0, 0), true},        {Rgb(255, 255, 255), false},
        {Rgb(127, 127, 127), true},  {Rgb(128, 128, 128), false},  // the middle grey
        {Rgb(0, 0, 255), true},      {Rgb(255, 0, 0), true},       // blue and red ink
        {Rgb(20, 60, 30), true},     {Rgb(255, 255, 200), false},  // dark green, cream paper
        {Rgb(170, 170, 170), false}, {Rgb(255, 255, 0), false},    // faint pencil, highlighter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDark(c.colour), c.dark) << std::hex << c.colour;
    }
}

TEST_F(PictureLoadingTest, ColourScanBecomesACleanBlackLineOnWhite) {
    // Cream paper and blue ink, both with the speckle of a JPEG scan.
    RgbImage scan = scripted::Plain(40, 30, 0);
    unsigned seed = 12345;
    const auto noise = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % range);
    };
    const auto onLine = [](int x, int y) { return y == x / 2 || y == x / 2 + 1; };
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            scan.pixels[y * 40 + x] = onLine(x, y)
                                          ? Rgb(noise(60), noise(60), 60 + noise(80))
                                          : Rgb(215 + noise(40), 205 + noise(40), 170 + noise(60));
        }
    }
    const std::optional<MonoBitmap> bitmap =
        LoadPicture(WriteFile("scan.jpg", scripted::PpmBytes(scan)));
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, 40);
    ASSERT_EQ(bitmap->height, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            EXPECT_EQ(bitmap->black[y * 40 + x], onLine(x, y) ? 1 : 0) << x << "," << y;
        }
    }
}

TEST_F(PictureLoadingTest, BlackAndWhitePictureIsKeptAsItIs) {
    RgbImage checks = scripted::Plain(7, 5, kWhite);
    for (int i = 0; i < 35; i += 2) checks.pixels[i] = kBlack;
    const std::optional<MonoBitmap> bitmap =
        LoadPicture(WriteFile("checks.bmp", scripted::PpmBytes(checks)));
    ASSERT_TRUE(bitmap);
    for (int i = 0; i < 35; ++i) EXPECT_EQ(bitmap->black[i], i % 2 == 0 ? 1 : 0) << i;
}

TEST_F(PictureLoadingTest, BadInputGivesNoPicture) {
    const std::string good = scripted::PpmBytes(scripted::Plain(10, 10, kBlack));
    struct Case {
        const char* what;
        std::function<std::string()> make;  // returns the path
        bool decoderAsked;
    };
    const Case cases[] = {
        {"missing file", [&] { return p.dataFolder + "/gone.png"; }, false},
        {"empty file", [&] { return WriteFile("empty.png", ""); }, false},
        {"text named .png", [&] { return WriteFile("notes.png", "just some text\n"); }, true},
        {"truncated picture", [&] { return WriteFile("cut.png", good.substr(0, good.size() / 2)); },
         true},
        {"folder", [&] { return p.dataFolder; }, false},
        {"named pipe",  // opening it for reading would block for ever
         [&] {
             const std::string path = p.dataFolder + "/pipe.bmp";
             mkfifo(path.c_str(), 0600);
             return path;
         },
         false},
        {"file above the size limit",
         [&] {
             const std::string path = WriteFile("huge.bmp", good);
             std::filesystem::resize_file(path, kMaxPictureFileBytes + 1);  // sparse
             return path;
         },
         false},
    };
    for (const Case& c : cases) {
        decodes = 0;
        EXPECT_FALSE(LoadPicture(c.make())) << c.what;
        EXPECT_EQ(decodes > 0, c.decoderAsked) << c.what;
    }
}

TEST_F(PictureLoadingTest, DecodedSizeMustMatchThePixelsDelivered) {
    const std::string path = WriteFile("any.png", "bytes");
    struct Case {
        int width, height;
        std::size_t pixels;
    };
    const Case cases[] = {{10, 10, 50}, {0, 0, 0}, {-4, -4, 16}, {70000, 70000, 0}};
    for (const Case& c : cases) {
        p.decoder = [&c](const std::vector<unsigned char>&, RgbImage& image) {
            image.width = c.width;
            image.height = c.height;
            image.pixels.assign(c.pixels, kBlack);
            return true;
        };
        EXPECT_FALSE(LoadPicture(path)) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace vf
