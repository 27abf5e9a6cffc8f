// Decoding picture files with Qt's image readers.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <new>

#include "model/picture.h"
#include "platform/platform.h"

namespace platform {
namespace {

// Larger pictures are refused before they are decoded: a scanned drawing is far smaller,
// and the decoded copies of such a picture would not fit in memory.
constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 128LL * 1024 * 1024;
constexpr int kReaderLimitMegabytes = 4 * 128 + 64;

bool Acceptable(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide &&
           size.height() <= kMaxSide &&
           static_cast<long long>(size.width()) * size.height() <= kMaxPixels;
}

}  // namespace

bool DecodePicture(const std::vector<unsigned char>& bytes, vf::RgbImage& image) {
    if (bytes.empty()) return false;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kReaderLimitMegabytes);
    // The header tells the size; a reader that cannot tell it is held by the allocation limit.
    const QSize announced = reader.size();
    if (announced.isValid() && !Acceptable(announced)) return false;

    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull() || !Acceptable(decoded.size())) return false;
    if (decoded.hasAlphaChannel()) {
        // Transparent parts show the white of the window behind them.
        QImage flat(decoded.size(), QImage::Format_RGB32);
        if (flat.isNull()) return false;
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, decoded);
        decoded = flat;
    } else {
        decoded = decoded.convertToFormat(QImage::Format_RGB32);
    }
    if (decoded.isNull()) return false;

    try {
        image.width = decoded.width();
        image.height = decoded.height();
        image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    } catch (const std::bad_alloc&) {
        image = {};
        return false;
    }
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
        std::uint32_t* to = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            to[x] = static_cast<std::uint32_t>(qRed(row[x]) | qGreen(row[x]) << 8 |
                                               qBlue(row[x]) << 16);
        }
    }
    return true;
}

}  // namespace platform
