/*
 * Finds a picture's recorded resolution by walking its raw bytes, without decoding any pixels. The
 * leading signature picks the PNG, JPEG or BMP parser; each one checks that the bytes it needs are
 * there before reading them, converts its unit to pixels a millimetre, and passes both values
 * through one check that turns zero or negative ones into no result.
 */
#include "formats/picture_density.h"

#include <algorithm>
#include <cstring>

namespace vf {
namespace {

constexpr double kMmPerInch = 25.4;

// Each byte is widened before its shift: as a plain int, a first byte of 0x80 or more would run
// into the sign bit. The caller makes sure that four bytes are there.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}
std::uint32_t BigEndian16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }
// Signed, as BMP stores these fields: FF FF FF FF gives -1, which Density then refuses.
std::int32_t LittleEndian32(const std::uint8_t* p) {
    const std::uint32_t u = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                            (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
    return static_cast<std::int32_t>(u);
}

std::optional<PictureDensity> Density(double xPerMm, double yPerMm) {
    if (!(xPerMm > 0) || !(yPerMm > 0)) return std::nullopt;
    return PictureDensity{xPerMm, yPerMm};
}

bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic, std::size_t size) {
    return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
}

std::optional<PictureDensity> PngDensity(std::span<const std::uint8_t> bytes) {
    std::size_t at = 8;  // past the signature
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = BigEndian32(&bytes[at]);
        const std::uint8_t* type = &bytes[at + 4];
        // The resolution comes before the pixels; a length beyond 2^31 is a broken file.
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0 ||
            length > 0x7FFFFFFFu) {
            return std::nullopt;
        }
        const std::size_t data = at + 8;
        if (std::memcmp(type, "pHYs", 4) == 0) {
            // Nine bytes are read: two 4-byte densities and the unit.
            if (length < 9 || data + 9 > bytes.size()) return std::nullopt;
            if (bytes[data + 8] != 1) return std::nullopt;  // 0: the aspect only
            // 2835 pixels a metre give 2.835 a millimetre, about 72 dots an inch.
            return Density(BigEndian32(&bytes[data]) / 1000.0,
                           BigEndian32(&bytes[data + 4]) / 1000.0);
        }
        // The length counts the data alone: a 13-byte chunk at 8 has its data at 16 and the next
        // chunk at 33.
        at = data + length + 4;  // the data and its CRC
    }
    return std::nullopt;
}

std::optional<PictureDensity> JfifDensity(std::span<const std::uint8_t> segment) {
    // "JFIF\0", version (2 bytes), unit, x density, y density (2 bytes each).
    if (segment.size() < 12 || std::memcmp(segment.data(), "JFIF\0", 5) != 0) return std::nullopt;
    // 300 dots an inch give about 11.81 a millimetre; 118 a centimetre give 11.8.
    const double x = BigEndian16(&segment[8]);
    const double y = BigEndian16(&segment[10]);
    switch (segment[7]) {
        case 1: return Density(x / kMmPerInch, y / kMmPerInch);
        case 2: return Density(x / 10.0, y / 10.0);
        default: return std::nullopt;  // 0: the aspect only
    }
}

std::optional<PictureDensity> JpegDensity(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;  // past the start of image
    while (at + 2 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte before a marker
            // One byte only, so that the next 0xFF can still open the marker.
            ++at;
            continue;
        }
        // Markers without a length: TEM and the restarts.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // The scan's data or the end: no JFIF segment before it.
        if (marker == 0xDA || marker == 0xD9 || at + 4 > bytes.size()) return std::nullopt;
        const std::size_t length = BigEndian16(&bytes[at + 2]);
        // The length includes its own two bytes. A smaller one would put the segment's end before
        // its data, and the subtraction below would wrap.
        if (length < 2) return std::nullopt;
        if (marker == 0xE0) {
            const std::size_t data = at + 4;
            const std::size_t end = std::min(bytes.size(), at + 2 + length);
            // An APP0 segment that gives no density does not end the search; the next segment is
            // tried.
            if (const auto density = JfifDensity(bytes.subspan(data, end - data))) return density;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureDensity> BmpDensity(std::span<const std::uint8_t> bytes) {
    // Size of the file header. The densities lie 24 and 28 bytes into the header after it, so the
    // last one ends at byte 46, the least size accepted below.
    constexpr std::size_t kInfoHeader = 14;
    // The 12-byte core header of OS/2 bitmaps records no resolution.
    if (bytes.size() < kInfoHeader + 32 || LittleEndian32(&bytes[kInfoHeader]) < 40) {
        return std::nullopt;
    }
    return Density(LittleEndian32(&bytes[kInfoHeader + 24]) / 1000.0,
                   LittleEndian32(&bytes[kInfoHeader + 28]) / 1000.0);
}

}  // namespace

std::optional<PictureDensity> ParsePictureDensity(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n", 8)) return PngDensity(bytes);
    if (StartsWith(bytes, "\xFF\xD8", 2)) return JpegDensity(bytes);
    if (StartsWith(bytes, "BM", 2)) return BmpDensity(bytes);
    return std::nullopt;
}

double DotsPerInch(double pixelsPerMm) { return pixelsPerMm * kMmPerInch; }

}  // namespace vf
