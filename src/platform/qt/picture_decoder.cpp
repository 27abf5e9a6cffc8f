// Decoding picture files with Qt's image readers.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/platform.h"

namespace platform {
namespace {

// A scanned drawing is far smaller; QImage itself stops at 2^31 bytes.
constexpr int kMaxSide = 16384;
// The colour rows are made a strip at a time, so that only a strip is ever copied.
constexpr int kStripRows = 64;

// The reader for the picture formats of the program, told apart by their first bytes; none
// for anything else, whatever other readers Qt may have (XPM, ICO, plug-ins...).
const char* FormatOf(const std::vector<unsigned char>& bytes) {
    const auto startsWith = [&bytes](const char* magic, std::size_t size) {
        return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
    };
    if (startsWith("BM", 2)) return "bmp";
    if (startsWith("\xFF\xD8\xFF", 3)) return "jpeg";
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6)) return "gif";
    if (startsWith("\x89PNG\r\n\x1A\n", 8)) return "png";
    return nullptr;
}

// The bytes of a QImage of that size and format. A reader that does not tell its format
// (GIF) is counted at 32 bits per pixel, what it decodes to.
std::int64_t DecodedBytes(QSize size, QImage::Format format) {
    const std::int64_t depth =
        format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const std::int64_t line = (size.width() * depth + 31) / 32 * 4;
    return line * size.height();
}

bool Fits(QSize size, QImage::Format format, std::int64_t maxBytes) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide &&
           size.height() <= kMaxSide && DecodedBytes(size, format) <= maxBytes;
}

// The size the header announces, none when it tells none (Qt's -1 x -1). A top-down BMP
// tells a negative height.
QSize Announced(QImageReader& reader) {
    const QSize size = reader.size();
    if (size.width() <= 0 || size.height() == 0 || size.height() == INT_MIN) return {};
    return {size.width(), std::abs(size.height())};
}

// The pixel format the header announces. A spoiled JPEG header can make Qt's reader tell a
// number that is no format at all: taken as a number at once, and held to the enum.
QImage::Format AnnouncedFormat(const QImageReader& reader) {
    const int number = static_cast<int>(reader.imageFormat());
    if (number <= QImage::Format_Invalid || number >= QImage::NImageFormats) {
        return QImage::Format_Invalid;
    }
    return static_cast<QImage::Format>(number);
}

// The picture, once `rows` has taken its size. The size that the header announces goes to
// Begin before a pixel is decoded, so that a picture too large for the program is refused
// while it is still a few bytes; a header that tells none has its size given once decoded.
QImage Decode(const std::vector<unsigned char>& bytes, PictureRows& rows) {
    const char* format = FormatOf(bytes);
    if (!format) return {};
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // The readers' own guard, for a picture whose header tells less than it holds: whole
    // megabytes, at least one (none would lift the limit).
    const std::int64_t maxBytes = std::min(rows.MaxDecodedBytes(), kMaxDecodedPictureBytes);
    QImageReader::setAllocationLimit(static_cast<int>(std::max<std::int64_t>(1, maxBytes >> 20)));
    const QSize announced = Announced(reader);
    const bool told = announced.width() > 0 && announced.height() > 0;
    if (told && (!rows.Begin(announced.width(), announced.height()) ||
                 !Fits(announced, AnnouncedFormat(reader), maxBytes))) {
        return {};
    }
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull() ||
        !Fits(decoded.size(), decoded.format(), maxBytes)) {
        return {};
    }
    // A picture of another size than its header's would spoil the rows of the one taken.
    if (told ? decoded.size() != announced : !rows.Begin(decoded.width(), decoded.height())) {
        return {};
    }
    return decoded;
}

// Rows [top, top + count) in RGB32, transparent parts on the white of the window behind them.
QImage Flattened(const QImage& decoded, int top, int count) {
    if (decoded.hasAlphaChannel()) {
        QImage flat(decoded.width(), count, QImage::Format_RGB32);
        if (flat.isNull()) return flat;
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(QPoint(0, 0), decoded, QRect(0, top, decoded.width(), count));
        return flat;
    }
    return decoded.copy(0, top, decoded.width(), count).convertToFormat(QImage::Format_RGB32);
}

// The rows of a picture whose size `rows` has taken.
bool HandOut(const QImage& decoded, PictureRows& rows) {
    const int width = decoded.width();
    const int height = decoded.height();
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    // Opaque colour pictures (most PNG and BMP files, colour JPEG) are read as they are.
    const bool direct = decoded.format() == QImage::Format_RGB32;
    for (int top = 0; top < height; top += kStripRows) {
        const int count = std::min(kStripRows, height - top);
        QImage strip;
        if (!direct) {
            strip = Flattened(decoded, top, count);
            if (strip.isNull()) return false;
        }
        for (int y = 0; y < count; ++y) {
            const uchar* line = direct ? decoded.constScanLine(top + y) : strip.constScanLine(y);
            const auto* from = reinterpret_cast<const QRgb*>(line);
            for (int x = 0; x < width; ++x) {
                row[x] = static_cast<std::uint32_t>(qRed(from[x]) | qGreen(from[x]) << 8 |
                                                    qBlue(from[x]) << 16);
            }
            rows.Row(row.data());
        }
    }
    return true;
}

}  // namespace

bool DecodePicture(std::vector<unsigned char> bytes, PictureRows& rows) {
    try {
        const QImage decoded = Decode(bytes, rows);
        // The file's bytes are done with: they go before the rows are made.
        bytes = std::vector<unsigned char>();
        return !decoded.isNull() && HandOut(decoded, rows);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace platform
