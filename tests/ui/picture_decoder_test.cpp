// Picture decoding through Qt's image readers: every format the open dialog offers, and the
// files that must be refused without harm.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/process_memory.h"

namespace {

using vf::test::StatusKilobytes;

using Bytes = std::vector<unsigned char>;

// Pictures are encoded in memory or built byte by byte and handed to the platform's decoder, and
// what it delivers is collected by a recorder that first gets a size and then rows. The helpers
// make intact pictures, files that lie about their size or stop short, and a reference conversion
// to compare with. A recorder can refuse the size, which is how the tests see what happens before
// pixels are decoded. Colours are compared as 32-bit values with red in the low byte, then green,
// then blue.
constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

Bytes Encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, quality)) << format;
    return Bytes(data.begin(), data.end());
}

// 6 x 4: red left half, blue right half, a green top-right pixel.
QImage SmallPicture() {
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) image.setPixel(x, y, x < 3 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }
    image.setPixel(5, 0, qRgb(0, 255, 0));
    return image;
}

// 2 x 2, palette red, green, blue, white, pixels 0 1 / 2 3.
const Bytes kGif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0xF1,
                    0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF,
                    0xFF, 0xFF, 0xFF, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02,
                    0x00, 0x00, 0x02, 0x03, 0x44, 0x34, 0x05, 0x00, 0x3B};

// What the decoder handed out, checked against the row contract: one size, then its rows.
struct Decoded final : platform::PictureRows {
    int width = 0;
    int height = 0;
    int begins = 0;
    int rows = 0;
    // The answer Begin gives. Set to false before decoding, it plays a receiver that turns the
    // announced size down.
    bool accept = true;
    std::vector<std::uint32_t> pixels;

    bool Begin(int w, int h) override {
        ++begins;
        width = w;
        height = h;
        return accept;
    }
    // Takes the row's length from the width that Begin stored, so Begin must have run first; the
    // pixels are copied out of the decoder's row and appended in order of arrival.
    void Row(const std::uint32_t* row) override {
        ++rows;
        pixels.insert(pixels.end(), row, row + width);
    }
    // Rows lie end to end without padding: in a picture 6 wide, At(4, 3) reads pixel 3 * 6 + 4 =
    // 22. There is no bounds check, so the rows up to y must have arrived.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Decodes `bytes`; a decoded picture must have come as one size and exactly its rows.
bool Decode(const Bytes& bytes, Decoded& image) {
    // The row count is checked on success alone, because a refused picture may have stopped before
    // or after its size was told. The recorder must be fresh, since its counters are not reset
    // here.
    const bool decoded = platform::DecodePicture(bytes, image);
    if (decoded) {
        EXPECT_EQ(image.begins, 1);
        EXPECT_EQ(image.rows, image.height);
    }
    return decoded;
}

TEST(PictureDecoder, LosslessFormatsGiveTheExactPixelsRedInTheLowByte) {
    for (const char* format : {"BMP", "PNG"}) {
        SCOPED_TRACE(format);
        Decoded image;
        ASSERT_TRUE(Decode(Encode(SmallPicture(), format), image));
        ASSERT_EQ(image.width, 6);
        ASSERT_EQ(image.height, 4);
        ASSERT_EQ(image.pixels.size(), 24u);
        // qRgb puts red in bits 16 to 23, so pure red is 0xFF0000 to Qt while the decoder must
        // hand out 0x0000FF; the red and blue pixels would both show a missing swap.
        EXPECT_EQ(image.At(0, 0), kRed);
        EXPECT_EQ(image.At(4, 3), kBlue);
        EXPECT_EQ(image.At(5, 0), kGreen);
    }
}

TEST(PictureDecoder, JpegKeepsItsSizeAndColours) {
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    Decoded image;
    ASSERT_TRUE(Decode(Encode(picture, "JPEG", 95), image));
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 32);
    const std::uint32_t c = image.At(20, 10);
    EXPECT_GT(c & 0xFF, 240u);  // lossy, but red stays red
    EXPECT_LT(c >> 8 & 0xFF, 16u);
    EXPECT_LT(c >> 16 & 0xFF, 16u);
}

TEST(PictureDecoder, GifUsesItsPalette) {
    Decoded image;
    ASSERT_TRUE(Decode(kGif, image));
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kWhite}));
}

TEST(PictureDecoder, TransparentPartsAreWhite) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 255));
    Decoded image;
    ASSERT_TRUE(Decode(Encode(picture, "PNG"), image));
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kWhite, 0}));
}

Bytes Text(const char* text) { return Bytes(text, text + std::strlen(text)); }

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The CRC that PNG chunks carry, worked out one bit at a time. The term 0 - (crc & 1) is all ones
// when the low bit is set and 0 otherwise, so the polynomial is applied or skipped without a
// branch.
std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Highest byte first, as PNG stores numbers: 20000, which is 0x4E20, goes in as 00 00 4E 20.
void PutBigEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// The length counts the data alone, while the checksum covers type and data but not the length;
// that is why the start is noted after the length has been written. The type must have four
// characters.
void PutChunk(Bytes& png, const char* type, const Bytes& data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian(png, Crc32(&png[start], png.size() - start));
}

// A well-formed PNG announcing `width` x `height` (colour type 2: RGB, 6: RGBA) whose pixel
// data is an empty stream.
Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height, int depth = 8, int colourType = 2) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {static_cast<unsigned char>(depth),
                                 static_cast<unsigned char>(colourType), 0, 0, 0});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    PutChunk(png, "IEND", {});
    return png;
}

// The tiny GIF above announcing `width` x `height` for its screen and its one image.
Bytes GifAnnouncing(int width, int height) {
    Bytes gif = kGif;
    // The screen size sits at offset 6 and the image's own size at 30, both as two 16-bit numbers
    // with the low byte first: 20000 becomes 20 4E. Both places are changed so that they agree,
    // and values above 65535 would lose their upper bits.
    for (int at : {6, 30}) {
        gif[at] = static_cast<unsigned char>(width);
        gif[at + 1] = static_cast<unsigned char>(width >> 8);
        gif[at + 2] = static_cast<unsigned char>(height);
        gif[at + 3] = static_cast<unsigned char>(height >> 8);
    }
    return gif;
}

// A Qt message handler is a plain function without captures, so the text it collects lives in this
// static list, shared by the tests that install it.
std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
}

void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    Messages().push_back(message.toStdString());
}

TEST(PictureDecoder, RefusesWhatIsNotAWholePictureOfTheProgramsFormats) {
    const Bytes png = Encode(SmallPicture(), "PNG");
    QImage large(256, 256, QImage::Format_RGB32);
    large.fill(Qt::gray);
    const Bytes jpeg = Encode(large, "JPEG");
    // 20000 pixels of one bit take 2500 bytes, so the file stays small while its height field is
    // then raised to claim 20000 rows.
    QImage wide(20000, 1, QImage::Format_Mono);
    wide.fill(1);
    Bytes hugeBmp = Encode(wide, "BMP");
    hugeBmp[22] = 0x20;  // the height field: 20000 x 20000 (0x4E20), more than the file holds
    hugeBmp[23] = 0x4E;
    QImage mono(8, 8, QImage::Format_Mono);
    mono.fill(0);

    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty file", {}},
        {"text file", Text("x y\n1.0 0.0\n0.5 0.1\n")},
        {"PNG cut in its pixel data", Cut(png, png.size() - 20)},
        {"PNG signature only", Cut(png, 8)},
        {"JPEG cut in its header", Cut(jpeg, 100)},
        // Pictures that Qt reads but the program does not take.
        {"XPM", Encode(SmallPicture(), "XPM")},
        {"XBM", Encode(mono, "XBM")},
        {"PBM", Encode(mono, "PBM")},
        {"PPM", Encode(SmallPicture(), "PPM")},
        {"ICO", Encode(SmallPicture(), "ICO")},
        {"BMP of 20000 x 20000 in 2.5 KB", hugeBmp},
        {"PNG after a stray byte",
         [&] {
             Bytes shifted = png;
             shifted.insert(shifted.begin(), ' ');
             return shifted;
         }()},
    };
    // Qt's warnings about the broken files go to the list instead of the test's output. The loop
    // uses EXPECT checks, which do not return early, so the previous handler is put back even
    // after a failure.
    const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded image;
        EXPECT_FALSE(Decode(c.bytes, image));
        EXPECT_LE(image.begins, 1) << "a cut picture may have told its size";
        EXPECT_TRUE(image.pixels.empty());
    }
    qInstallMessageHandler(previous);
}

// The size that the header announces is offered before anything is decoded, refused or not:
// refused, nothing more is done; taken, the decoder's own bound (16384 a side, 256 MB
// decoded) or the missing pixels still refuse it, before the readers' allocation limit is
// reached.
TEST(PictureDecoder, SizesComeFromTheHeaderBeforeAnythingIsDecoded) {
    QImage wide(20000, 1, QImage::Format_Mono);
    wide.fill(1);
    const Bytes bmp = Encode(wide, "BMP");
    QImage narrow(4, 1, QImage::Format_RGB888);
    narrow.fill(Qt::white);
    Bytes topDown = Encode(narrow, "BMP");
    // A BMP height is a signed 32-bit number, low byte first: -20000 is 0xFFFFB1E0, stored as E0
    // B1 FF FF.
    topDown[22] = 0xE0;  // the height field: -20000, rows from the top
    topDown[23] = 0xB1;
    topDown[24] = topDown[25] = 0xFF;
    // The last three stay within 16384 a side and are too large in bytes: 16384 x 8192 x 4 is 512
    // MB, 8193 x 8192 x 4 is 32 KB over 256 MB, and 6000 x 6000 at 8 bytes a pixel is 288,000,000
    // against 268,435,456, though at 4 bytes it would fit.
    const struct {
        const char* name;
        Bytes bytes;
        int width, height;
    } cases[] = {
        {"PNG of 20000 x 20000", PngHeaderOnly(20000, 20000), 20000, 20000},
        {"GIF of 20000 x 20000", GifAnnouncing(20000, 20000), 20000, 20000},
        {"BMP 20000 pixels wide", bmp, 20000, 1},
        {"top-down BMP of 4 x 20000", topDown, 4, 20000},
        {"GIF of 16384 x 8192", GifAnnouncing(16384, 8192), 16384, 8192},
        {"PNG of 8193 x 8192", PngHeaderOnly(8193, 8192), 8193, 8192},
        {"16-bit RGBA PNG of 6000 x 6000", PngHeaderOnly(6000, 6000, 16, 6), 6000, 6000},
    };
    const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);
    for (const auto& c : cases) {
        for (const bool accept : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (accept ? ", size taken" : ", size refused"));
            Messages().clear();
            Decoded image;
            image.accept = accept;
            EXPECT_FALSE(Decode(c.bytes, image));
            EXPECT_EQ(image.begins, 1);
            EXPECT_EQ(image.width, c.width);
            EXPECT_EQ(image.height, c.height);
            EXPECT_EQ(image.rows, 0);
            for (const std::string& message : Messages()) {
                EXPECT_EQ(message.find("allocation limit"), std::string::npos) << message;
            }
        }
    }
    qInstallMessageHandler(previous);
}

// A 42-byte GIF announcing 8192 x 8192 (256 MB decoded, within the decoder's own bound) and
// refused at Begin costs nothing: no image is made for it.
TEST(PictureDecoder, ARefusedSizeAllocatesNoPixels) {
    const Bytes gif = GifAnnouncing(8192, 8192);
    // On Linux, writing 5 here resets the peak resident size to the current one. The temporary
    // stream is closed when the condition ends, so the reset is in place before the sizes are
    // read.
    if (!(std::ofstream("/proc/self/clear_refs") << "5")) GTEST_SKIP() << "no peak to reset";
    const long long before = StatusKilobytes("VmRSS:");
    Decoded image;
    image.accept = false;
    EXPECT_FALSE(Decode(gif, image));
    const long long peak = StatusKilobytes("VmHWM:");
    ASSERT_GT(before, 0);
    EXPECT_EQ(image.begins, 1);
    EXPECT_EQ(image.width, 8192);
    // The limit is 16384 KB; an image of 8192 x 8192 at 4 bytes a pixel would add 262144 KB once
    // its pixels were written, far past it.
    EXPECT_LT(peak - before, 16 << 10) << "kilobytes above the resident size before";
}

TEST(PictureDecoder, NoRowComesWhenTheSizeIsRefused) {
    Decoded image;
    image.accept = false;
    EXPECT_FALSE(platform::DecodePicture(Encode(SmallPicture(), "PNG"), image));
    EXPECT_EQ(image.begins, 1);
    EXPECT_EQ(image.rows, 0);
}

// 150 x 130, three strips of rows: a colour ramp whose alpha, where there is one, goes from
// clear to opaque.
QImage Ramp(QImage::Format format) {
    QImage image(150, 130, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The divisors are the last index of each range, so the far corner (149, 129) gets red
            // 255, green 255 and alpha 278 * 255 / 278 = 255, and the near corner is fully clear.
            image.setPixel(
                x, y,
                qRgba(x * 255 / 149, y * 255 / 129, (x * 7 + y * 13) % 256, (x + y) * 255 / 278));
        }
    }
    return image.convertToFormat(format);
}

QImage WithPalette() {
    QImage image(150, 130, QImage::Format_Indexed8);
    image.setColorTable({qRgba(0, 0, 0, 0), qRgba(200, 30, 30, 128), qRgb(0, 0, 255),
                         qRgb(250, 240, 220), qRgba(20, 200, 20, 60)});
    for (int y = 0; y < image.height(); ++y) {
        // Bands 3 wide and 5 high walk through the five entries, and the remainder keeps the index
        // within the table: (149, 129) gives 49 + 25 = 74, entry 4.
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, (x / 3 + y / 5) % 5);
    }
    return image;
}

// The pixels as the program showed them when it converted the whole image at once.
std::vector<std::uint32_t> WholeImageOnWhite(const Bytes& bytes) {
    QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so painting on flat is
        // finished before flat is assigned below.
        QPainter(&flat).drawImage(0, 0, image);
        image = flat;
    } else {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            pixels.push_back(static_cast<std::uint32_t>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16));
        }
    }
    return pixels;
}

TEST(PictureDecoder, RowsByStripsShowTheSamePixelsAsTheWholeImageConverted) {
    QImage mono = Ramp(QImage::Format_Grayscale8).convertToFormat(QImage::Format_Mono);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"PNG with graded transparency", Encode(Ramp(QImage::Format_ARGB32), "PNG")},
        {"16-bit PNG with transparency", Encode(Ramp(QImage::Format_RGBA64), "PNG")},
        {"grey PNG", Encode(Ramp(QImage::Format_Grayscale8), "PNG")},
        {"PNG palette, partly transparent", Encode(WithPalette(), "PNG")},
        {"24-bit BMP", Encode(Ramp(QImage::Format_RGB888), "BMP")},
        {"8-bit BMP", Encode(WithPalette()
                                 .convertToFormat(QImage::Format_RGB32)
                                 .convertToFormat(QImage::Format_Indexed8),
                             "BMP")},
        {"1-bit BMP", Encode(mono, "BMP")},
        {"colour JPEG", Encode(Ramp(QImage::Format_RGB32), "JPEG")},
        {"grey JPEG", Encode(Ramp(QImage::Format_Grayscale8), "JPEG")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded image;
        ASSERT_TRUE(Decode(c.bytes, image));
        EXPECT_EQ(image.width, 150);
        EXPECT_EQ(image.height, 130);
        EXPECT_EQ(image.pixels, WholeImageOnWhite(c.bytes));
    }
}

TEST(PictureDecoder, JpegCutInItsScanDataShowsWhatWasRead) {
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const Bytes jpeg = Encode(picture, "JPEG");
    Decoded image;
    // Nine tenths of the file keeps the header and part of the scan, so decoding counts as a
    // success, and Decode still demands all 256 rows.
    ASSERT_TRUE(Decode(Cut(jpeg, jpeg.size() * 9 / 10), image));
    EXPECT_EQ(image.width, 256);
    EXPECT_EQ(image.height, 256);
    EXPECT_LT(image.At(0, 0) & 0xFF, 16u);  // the first rows were read
}

}  // namespace
