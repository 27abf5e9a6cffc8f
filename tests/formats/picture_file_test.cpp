/*
 * Checks how a picture file becomes a black and white bitmap with its grey levels, and when it is
 * refused. A decoder set in the scripted platform stands in for the real one: it announces a size
 * through Begin, then hands over rows, and the loader has to judge both. Some tests decode real
 * PPM bytes, others play a decoder that breaks the order or the counts. The size limits are
 * checked on PictureFits alone and through ReadPicture, which also reports the size it refused.
 */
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
        // Whatever the extension of a test file, its bytes are decoded as PPM. The count tells a
        // file turned away before decoding from one that the decoder refused.
        p.decoder = [this](const std::vector<unsigned char>& bytes, platform::PictureRows& rows) {
            ++decodes;
            return scripted::DecodePpm(bytes, rows);
        };
    }
    std::string WriteFile(const std::string& name, const std::string& content) {
        const std::string path = p.dataFolder + "/" + name;
        // The temporary stream is closed at the end of this statement, so the content is complete
        // on disk before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_F(PictureLoadingTest, DarkInkOfAnyHueIsBlackAndPaperWhite) {
    struct Case {
        Colour colour;
        bool dark;
        int grey;
    };
    // The grey level weighs red, green and blue by 0.299, 0.587 and 0.114 and drops the fraction.
    // Dark green 20, 60, 30 gives 5.98 + 35.22 + 3.42 = 44.62, so 44.
    const Case cases[] = {
        {Rgb(0, 0, 0), true, 0},          {Rgb(255, 255, 255), false, 255},
        {Rgb(127, 127, 127), true, 127},  {Rgb(128, 128, 128), false, 128},  // the middle grey
        {Rgb(128, 128, 124), true, 127},  // 127.544: rounded down, as it is black
        {Rgb(0, 0, 255), true, 29},       {Rgb(255, 0, 0), true, 76},        // blue and red ink
        {Rgb(20, 60, 30), true, 44},      {Rgb(255, 255, 200), false, 248},  // dark green, cream
        {Rgb(170, 170, 170), false, 170}, {Rgb(255, 255, 0), false, 225},    // pencil, highlighter
    };
    for (const Case& c : cases) {
        // 128 is the first level that counts as paper. Rounding 127.544 to the nearest would give
        // 128 and turn that black pixel white.
        EXPECT_EQ(GreyLevel(c.colour) < 128, c.dark) << std::hex << c.colour;
        EXPECT_EQ(GreyLevel(c.colour), c.grey) << std::hex << c.colour;
    }
}

TEST_F(PictureLoadingTest, ColourScanBecomesACleanBlackLineOnWhite) {
    // Cream paper and blue ink, both with the speckle of a JPEG scan.
    scripted::RgbImage scan = scripted::Plain(40, 30, 0);
    // A fixed seed gives the same sequence of noise on every run, so a failure can be repeated.
    unsigned seed = 12345;
    const auto noise = [&seed](int range) {
        // Unsigned arithmetic wraps round by definition, so the overflow here is intended. The
        // result below is taken from the upper bits, as the low bits of such a generator repeat
        // quickly, and lies between 0 and range - 1.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % range);
    };
    // A line two pixels thick that falls one row every two columns: at x = 10 it covers rows 5 and
    // 6.
    const auto onLine = [](int x, int y) { return y == x / 2 || y == x / 2 + 1; };
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The noise never reaches the threshold of 128: the lightest ink, 59, 59, 139, has a
            // grey level of 68, and the darkest paper, 215, 205, 170, one of about 204. The order
            // in which the three noise calls are evaluated therefore does not matter.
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
    // The grey levels are kept in the same places, for the tracing.
    ASSERT_EQ(bitmap->grey.size(), scan.pixels.size());
    for (std::size_t i = 0; i < scan.pixels.size(); ++i) {
        EXPECT_EQ(bitmap->grey[i], GreyLevel(scan.pixels[i])) << i;
    }
}

TEST_F(PictureLoadingTest, BlackAndWhitePictureIsKeptAsItIs) {
    scripted::RgbImage checks = scripted::Plain(7, 5, kWhite);
    // Every second pixel is black; as the width of 7 is odd, each row starts with the other colour
    // and a chequerboard results.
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
        // Called in the loop, so each file is made only when its case runs.
        std::function<std::string()> make;  // returns the path
        // Tells whether the bytes get as far as the decoder. Text named .png does, so the
        // extension alone does not decide.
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
             // One byte over the limit, the smallest size that has to be refused.
             std::filesystem::resize_file(path, kMaxPictureFileBytes + 1);  // sparse
             return path;
         },
         false},
    };
    for (const Case& c : cases) {
        // The count is of this case alone.
        decodes = 0;
        EXPECT_FALSE(LoadPicture(c.make())) << c.what;
        EXPECT_EQ(decodes > 0, c.decoderAsked) << c.what;
    }
}

TEST_F(PictureLoadingTest, OnlyTheRowsOfTheAcceptedSizeMakeAPicture) {
    // The content is never decoded, as the decoders below ignore it, but an empty file would not
    // reach them.
    const std::string path = WriteFile("any.png", "bytes");
    struct Case {
        const char* what;
        int width, height;
        int begins;  // how often the decoder calls Begin
        int rows;    // rows it hands out, whatever Begin said
        bool result;
        // Holds the answer to the last Begin: with two sizes the first is taken and the second
        // refused, which costs the whole picture.
        bool accepted;  // what Begin answered
        bool picture;
    };
    // A picture needs one accepted size, exactly as many rows as it announced and a decoder that
    // reports success. 70000 x 70000 is 4.9e9, more than 32 bits hold, and must be refused rather
    // than wrap round to a smaller number.
    const Case cases[] = {
        {"every row", 3, 4, 1, 4, true, true, true},
        {"rows without a size", 3, 4, 0, 4, true, false, false},
        {"a row missing", 3, 4, 1, 3, true, true, false},
        {"a row too many", 3, 4, 1, 5, true, true, false},
        {"two sizes", 3, 4, 2, 4, true, false, false},
        {"decoder failing after its rows", 3, 4, 1, 4, false, true, false},
        {"no pixels", 0, 0, 1, 0, true, false, false},
        {"negative size", -4, -4, 1, 1, true, false, false},
        {"above the side limit", 16385, 16384, 1, 0, true, false, false},
        {"sides whose product overflows", 70000, 70000, 1, 0, true, false, false},
        {"above the pixel bound", 6001, 6000, 1, 0, true, false, false},
    };
    for (const Case& c : cases) {
        bool accepted = false;
        // It refers to variables of this pass of the loop, so it may be called only by the
        // LoadPicture of the same pass.
        p.decoder = [&c, &accepted](const std::vector<unsigned char>&,
                                    platform::PictureRows& rows) {
            for (int k = 0; k < c.begins; ++k) accepted = rows.Begin(c.width, c.height);
            // Three pixels are enough, since the sizes that Begin accepts here are 3 wide. Rows
            // handed over after a refusal must be ignored.
            const std::vector<std::uint32_t> row(3, kBlack);
            for (int k = 0; k < c.rows; ++k) rows.Row(row.data());
            return c.result;
        };
        const std::optional<MonoBitmap> bitmap = LoadPicture(path);
        EXPECT_EQ(accepted, c.accepted) << c.what;
        ASSERT_EQ(bitmap.has_value(), c.picture) << c.what;
        if (bitmap) {
            // 3 x 4 = 12 black pixels, each with a grey level of 0.
            EXPECT_EQ(bitmap->black, std::vector<std::uint8_t>(12, 1));
            EXPECT_EQ(bitmap->grey, std::vector<std::uint8_t>(12, 0));
        }
    }
}

// The bound is of pixels, each side held to 16384 besides: 36 million pixels in any shape.
TEST(PictureBound, HoldsPixelsAndSides) {
    const struct {
        std::int64_t width, height;
        bool fits;
    } cases[] = {
        {6000, 6000, true},   {6001, 6000, false},   {16384, 2197, true},
        {16384, 2198, false}, {2197, 16384, true},   {16385, 1, false},
        {1, 16385, false},    {1, 1, true},          {0, 10, false},
        {10, -1, false},      {70000, 70000, false}, {4961, 7016, true},  // an A4 page at 600 dpi
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureFits(c.width, c.height), c.fits) << c.width << " x " << c.height;
    }
    EXPECT_EQ(kMaxPicturePixels, 36'000'000);
    // The third argument replaces the usual pixel bound: 12 pixels fit in 12, 15 do not.
    EXPECT_TRUE(PictureFits(3, 4, 12));
    EXPECT_FALSE(PictureFits(3, 5, 12));
}

// A size above the bound, as the header announces it, is told apart from a file that is not
// a picture; one at the bound itself loads.
TEST_F(PictureLoadingTest, APictureAboveTheBoundIsRefusedWithItsSize) {
    const std::string path = WriteFile("scan.gif", "bytes");
    // Counts the rows handed over, to show that a refused size costs no pixels.
    int rowsGiven = 0;
    auto announcing = [&rowsGiven](int width, int height) {
        // The size is copied into the returned decoder, because the parameters are gone once
        // announcing returns; the counter is shared by reference and outlives it.
        return [&rowsGiven, width, height](const std::vector<unsigned char>&,
                                           platform::PictureRows& rows) {
            // As the Qt decoder does: the header's size first, the pixels only if it is taken.
            if (!rows.Begin(width, height)) return false;
            const std::vector<std::uint32_t> row(static_cast<std::size_t>(width), kBlack);
            for (int y = 0; y < height; ++y, ++rowsGiven) rows.Row(row.data());
            return true;
        };
    };
    // 8192 x 8192 keeps both sides within 16384 but has 67 million pixels; 16385 x 1 is the
    // opposite case.
    const struct {
        const char* what;
        int width, height;
    } refused[] = {{"20000 x 20000", 20000, 20000},
                   {"one row over the bound", 16384, 2198},
                   {"8192 x 8192", 8192, 8192},
                   {"a side over 16384", 16385, 1}};
    for (const auto& c : refused) {
        p.decoder = announcing(c.width, c.height);
        const PictureRead read = ReadPicture(path);
        EXPECT_FALSE(read.bitmap) << c.what;
        EXPECT_TRUE(read.TooLarge()) << c.what;
        EXPECT_EQ(read.refusedWidth, c.width) << c.what;
        EXPECT_EQ(read.refusedHeight, c.height) << c.what;
    }
    EXPECT_EQ(rowsGiven, 0);

    // The last row under the bound: 69 MB of bitmap and grey levels.
    p.decoder = announcing(16384, 2197);
    const PictureRead atBound = ReadPicture(path);
    ASSERT_TRUE(atBound.bitmap);
    EXPECT_FALSE(atBound.TooLarge());
    EXPECT_EQ(atBound.bitmap->width, 16384);
    EXPECT_EQ(atBound.bitmap->height, 2197);
    EXPECT_EQ(atBound.bitmap->black.size(), std::size_t{16384} * 2197);

    // The bound given, as the fuzzing gives a low one.
    p.decoder = announcing(3, 4);
    // 3 x 4 is exactly 12 pixels, so a bound of 12 takes it and 11 refuses it.
    EXPECT_TRUE(ReadPicture(path, 12).bitmap);
    const PictureRead over = ReadPicture(path, 11);
    EXPECT_FALSE(over.bitmap);
    EXPECT_EQ(over.refusedWidth, 3);

    // Not a picture, or no file: no size to tell.
    p.decoder = [](const std::vector<unsigned char>&, platform::PictureRows&) { return false; };
    // This decoder fails without calling Begin, so no size was ever announced.
    EXPECT_FALSE(ReadPicture(path).TooLarge());
    EXPECT_FALSE(ReadPicture(p.dataFolder + "/missing.gif").TooLarge());
    // Nor a size refused for having no pixels.
    p.decoder = announcing(0, 5);
    EXPECT_FALSE(ReadPicture(path).TooLarge());
}

}  // namespace
}  // namespace vf
