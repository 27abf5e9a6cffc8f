/*
 * Checks the reading of a picture's resolution, in pixels per millimetre, straight from the bytes
 * of PNG, JPEG and BMP files. Tables of small pictures built in memory go through Check, which
 * compares the parsed density with the expected one, or expects none. None is the answer when the
 * record is absent, cut short, zero, negative or gives only an aspect ratio. The last test goes
 * through ReadPicture, to show that the density comes along with an ordinary read of the file.
 */
#include "formats/picture_density.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

#include "formats/file_fixture.h"
#include "formats/picture_file.h"
#include "support/picture_headers.h"

namespace vf {
namespace {

using namespace scripted;

// The span only views the string, without a copy, which is enough for the length of the call.
std::optional<PictureDensity> Parse(const std::string& bytes) {
    return ParsePictureDensity(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

struct Case {
    const char* name;
    std::string bytes;
    // nullopt means that the picture must be reported as having no density.
    std::optional<PictureDensity> density;
};

void Check(const Case& c) {
    const std::optional<PictureDensity> d = Parse(c.bytes);
    // A failed ASSERT leaves only this function, so the caller's loop goes on with the next case.
    // Past it either both densities exist or neither does.
    ASSERT_EQ(d.has_value(), c.density.has_value()) << c.name;
    if (!d) return;
    EXPECT_DOUBLE_EQ(d->xPerMm, c.density->xPerMm) << c.name;
    EXPECT_DOUBLE_EQ(d->yPerMm, c.density->yPerMm) << c.name;
}

TEST(PictureDensityTest, PngPhysInPixelsAMetreBeforeThePixels) {
    // The length is given because the text holds a zero byte, where a plain literal would end: 7 +
    // 1 + 4 = 12.
    const std::string text = PngChunk("tEXt", std::string("Comment\0scan", 12));
    // PNG counts pixels per metre, so 7874 / 1000 = 7.874 per mm. The cut case keeps the 8 byte
    // signature, the 25 bytes of the IHDR chunk, the 8 of the pHYs length and type, and 5 of its 9
    // data bytes.
    const Case cases[] = {
        {"200 dpi as written", PngWithDensity(7874), PictureDensity{7.874, 7.874}},
        {"across and down apart", PngBytes(PngChunk("pHYs", PhysData(11811, 5906, 1))),
         PictureDensity{11.811, 5.906}},
        {"after other chunks", PngBytes(text + PngChunk("pHYs", PhysData(3780, 3780, 1))),
         PictureDensity{3.78, 3.78}},
        {"unit 0: the aspect only", PngBytes(PngChunk("pHYs", PhysData(1, 1, 0))), std::nullopt},
        {"no pHYs", PngBytes(text), std::nullopt},
        {"after the pixels", PngBytes("", PngChunk("pHYs", PhysData(7874, 7874, 1))), std::nullopt},
        {"0 pixels a metre", PngBytes(PngChunk("pHYs", PhysData(0, 7874, 1))), std::nullopt},
        {"pHYs cut short", PngWithDensity(7874).substr(0, 33 + 8 + 5), std::nullopt},
        {"chunk length past the end", std::string("\x89PNG\r\n\x1A\n\x7F\xFF\xFF\xFFtEXt", 16),
         std::nullopt},
    };
    for (const Case& c : cases) Check(c);
}

TEST(PictureDensityTest, JpegJfifInDotsAnInchOrACentimetre) {
    const std::string exif = JpegSegment(0xE1, std::string("Exif\0\0", 6) + std::string(20, 'x'));
    const std::string table = JpegSegment(0xDB, std::string(65, '\1'));
    // Unit 1 is dots per inch, divided by 25.4; unit 2 is dots per centimetre, so 118 gives 11.8.
    // The JFXX case has the same APP0 marker as JFIF, so the identifier has to be checked too.
    const Case cases[] = {
        {"300 dpi", JpegBytes(JpegSegment(0xE0, JfifData(1, 300, 300)) + table),
         PictureDensity{300 / 25.4, 300 / 25.4}},
        {"118 dots a cm", JpegBytes(JpegSegment(0xE0, JfifData(2, 118, 59))),
         PictureDensity{11.8, 5.9}},
        {"behind an Exif segment and fill bytes",
         JpegBytes(exif + "\xFF" + JpegSegment(0xE0, JfifData(1, 200, 200))),
         PictureDensity{200 / 25.4, 200 / 25.4}},
        {"unit 0: the aspect only", JpegBytes(JpegSegment(0xE0, JfifData(0, 1, 1))), std::nullopt},
        {"density 0", JpegBytes(JpegSegment(0xE0, JfifData(1, 0, 0))), std::nullopt},
        {"no JFIF segment", JpegBytes(exif + table), std::nullopt},
        {"an APP0 that is not JFIF",
         JpegBytes(JpegSegment(0xE0, std::string("JFXX\0\x10xxxxxx", 12))), std::nullopt},
        {"cut inside the segment",
         JpegBytes(JpegSegment(0xE0, JfifData(1, 300, 300))).substr(0, 12), std::nullopt},
        {"start of image alone", std::string("\xFF\xD8", 2), std::nullopt},
    };
    for (const Case& c : cases) Check(c);
}

TEST(PictureDensityTest, BmpPixelsAMetreFromTheInfoHeader) {
    // The cut at 40 bytes falls inside the horizontal resolution, which starts at byte 38: 14 of
    // file header and 24 of info header. One negative side is enough to drop both.
    const Case cases[] = {
        {"96 dpi", BmpBytes(3780, 3780), PictureDensity{3.78, 3.78}},
        {"a V5 header", BmpBytes(11811, 11811, 124), PictureDensity{11.811, 11.811}},
        {"0: none recorded", BmpBytes(0, 0), std::nullopt},
        {"negative", BmpBytes(-3780, 3780), std::nullopt},
        {"the core header has no resolution", BmpBytes(3780, 3780, 12), std::nullopt},
        {"cut before the resolution", BmpBytes(3780, 3780).substr(0, 40), std::nullopt},
    };
    for (const Case& c : cases) Check(c);
}

TEST(PictureDensityTest, OtherBytesRecordNone) {
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"GIF", "GIF89a\x01\x00\x01\x00", std::nullopt},
        {"PPM", "P6 1 1 255\n\0\0\0", std::nullopt},
        {"a PNG signature alone", std::string("\x89PNG\r\n\x1A\n", 8), std::nullopt},
    };
    for (const Case& c : cases) Check(c);
}

class PictureDensityFileTest : public FileTest {};

TEST_F(PictureDensityFileTest, ThePictureReaderTakesItFromTheBytesItReads) {
    Write("scan.png", PngWithDensity(7874));
    const std::optional<PictureDensity> d = ReadPicture(Path("scan.png")).density;
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->xPerMm, 7.874);
    // 7.874 x 25.4 is 199.9996, as whole pixels per metre cannot give 200 dpi exactly; hence the
    // tolerance.
    EXPECT_NEAR(DotsPerInch(d->xPerMm), 200, 0.001);
    // A pHYs behind a large text chunk.
    Write("notes.png", PngBytes(PngChunk("zTXt", std::string(1 << 20, 'n')) +
                                PngChunk("pHYs", PhysData(3780, 3780, 1))));
    EXPECT_TRUE(ReadPicture(Path("notes.png")).density);
    EXPECT_FALSE(ReadPicture(Path("missing.png")).density);
    EXPECT_FALSE(ReadPicture(folder_).density);
}

}  // namespace
}  // namespace vf
