/*
 * Converts between byte strings and QString, and strips access-key marks from labels. Bytes that
 * fail to decode as UTF-8 are decoded again from the start as Windows-1252. ToUtf8 writes only
 * UTF-8, so accented text that came in as Windows-1252 goes out as different bytes.
 */
#include "platform/qt/text.h"

#include <QStringDecoder>

namespace platform::qt {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused codes stay as they are.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString FromCp1252(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char c : text) {
        result.append(c >= 0x80 && c < 0xA0 ? QChar(kCp1252High[c - 0x80]) : QChar(c));
    }
    return result;
}

}  // namespace

QString ToQString(std::string_view text) {
    // Stateless makes a sequence cut off at the end an error: "caf" plus byte 0xE9 falls back and
    // gives "café".
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result =
        decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return decoder.hasError() ? FromCp1252(text) : result;
}

std::string ToUtf8(const QString& text) { return text.toStdString(); }

QString WithoutMnemonics(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after & is copied unexamined, so "&&" yields one &; a final lone & stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        result.append(text[i]);
    }
    return result;
}

}  // namespace platform::qt
