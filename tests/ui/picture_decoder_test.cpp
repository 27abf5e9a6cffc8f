// Picture decoding through Qt's image readers: every format the open dialog offers, and the
// files that must be refused without harm.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/picture.h"
#include "platform/platform.h"

namespace {

using Bytes = std::vector<unsigned char>;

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

std::uint32_t At(const vf::RgbImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

TEST(PictureDecoder, LosslessFormatsGiveTheExactPixelsRedInTheLowByte) {
    for (const char* format : {"BMP", "PNG"}) {
        SCOPED_TRACE(format);
        vf::RgbImage image;
        ASSERT_TRUE(platform::DecodePicture(Encode(SmallPicture(), format), image));
        ASSERT_EQ(image.width, 6);
        ASSERT_EQ(image.height, 4);
        ASSERT_EQ(image.pixels.size(), 24u);
        EXPECT_EQ(At(image, 0, 0), kRed);
        EXPECT_EQ(At(image, 4, 3), kBlue);
        EXPECT_EQ(At(image, 5, 0), kGreen);
    }
}

TEST(PictureDecoder, JpegKeepsItsSizeAndColours) {
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    vf::RgbImage image;
    ASSERT_TRUE(platform::DecodePicture(Encode(picture, "JPEG", 95), image));
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 32);
    const std::uint32_t c = At(image, 20, 10);
    EXPECT_GT(c & 0xFF, 240u);  // lossy, but red stays red
    EXPECT_LT(c >> 8 & 0xFF, 16u);
    EXPECT_LT(c >> 16 & 0xFF, 16u);
}

TEST(PictureDecoder, GifUsesItsPalette) {
    // 2 x 2, palette red, green, blue, white, pixels 0 1 / 2 3.
    const Bytes gif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0xF1,
                       0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF,
                       0xFF, 0xFF, 0xFF, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02,
                       0x00, 0x00, 0x02, 0x03, 0x44, 0x34, 0x05, 0x00, 0x3B};
    vf::RgbImage image;
    ASSERT_TRUE(platform::DecodePicture(gif, image));
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kWhite}));
}

TEST(PictureDecoder, TransparentPartsAreWhite) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 255));
    vf::RgbImage image;
    ASSERT_TRUE(platform::DecodePicture(Encode(picture, "PNG"), image));
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kWhite, 0}));
}

Bytes Text(const char* text) { return Bytes(text, text + std::strlen(text)); }

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// A PNG that announces `width` x `height` and holds no pixel data at all.
Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    Bytes png = Encode(tiny, "PNG");
    // IHDR data follows the 8-byte signature, the chunk length and "IHDR".
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PictureDecoder, RefusesWhatIsNotAWholePicture) {
    const Bytes png = Encode(SmallPicture(), "PNG");
    QImage large(256, 256, QImage::Format_RGB32);
    large.fill(Qt::gray);
    const Bytes jpeg = Encode(large, "JPEG");
    QImage wide(20000, 1, QImage::Format_Mono);
    wide.fill(1);
    const Bytes bmp = Encode(wide, "BMP");
    Bytes hugeBmp = bmp;
    hugeBmp[22] = 0x20;  // the height field: 20000 x 20000 (0x4E20) announced
    hugeBmp[23] = 0x4E;

    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty file", {}},
        {"text file", Text("x y\n1.0 0.0\n0.5 0.1\n")},
        {"PNG cut in its pixel data", Cut(png, png.size() - 20)},
        {"PNG signature only", Cut(png, 8)},
        {"JPEG cut in its header", Cut(jpeg, 100)},
        {"PNG of 20000 x 20000", PngHeaderOnly(20000, 20000)},
        {"BMP 20000 pixels wide", bmp},
        {"BMP of 20000 x 20000", hugeBmp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vf::RgbImage image;
        EXPECT_FALSE(platform::DecodePicture(c.bytes, image));
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST(PictureDecoder, JpegCutInItsScanDataShowsWhatWasRead) {
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const Bytes jpeg = Encode(picture, "JPEG");
    vf::RgbImage image;
    ASSERT_TRUE(platform::DecodePicture(Cut(jpeg, jpeg.size() * 9 / 10), image));
    EXPECT_EQ(image.width, 256);
    EXPECT_EQ(image.height, 256);
    EXPECT_LT(At(image, 0, 0) & 0xFF, 16u);  // the first rows were read
}

}  // namespace
