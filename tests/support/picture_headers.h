// The first bytes of PNG, JPEG and BMP files that record a resolution (or none), for the
// reader of a picture's own resolution. Only the headers are real: the scripted decoder
// stands in for the pixels. Checksums are left at 0, which the resolution reader ignores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace scripted {

inline void PutBig32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}
inline void PutLittle32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift <= 24; shift += 8) out.push_back(static_cast<char>(v >> shift));
}

inline std::string PngChunk(const char* type, const std::string& data) {
    std::string chunk;
    PutBig32(chunk, static_cast<std::uint32_t>(data.size()));
    chunk += type;
    chunk += data;
    PutBig32(chunk, 0);
    return chunk;
}

// pHYs data: pixels a unit across and down, and the unit (1: the metre, 0: none).
inline std::string PhysData(std::uint32_t x, std::uint32_t y, int unit) {
    std::string data;
    PutBig32(data, x);
    PutBig32(data, y);
    data.push_back(static_cast<char>(unit));
    return data;
}

// A PNG of 1 x 1 pixel, with `beforePixels` chunks before IDAT and `afterPixels` after it.
inline std::string PngBytes(const std::string& beforePixels, const std::string& afterPixels = {}) {
    std::string ihdr;
    PutBig32(ihdr, 1);
    PutBig32(ihdr, 1);
    ihdr += std::string("\x08\x00\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", ihdr) + beforePixels +
           PngChunk("IDAT", std::string(12, '\0')) + afterPixels + PngChunk("IEND", "");
}

inline std::string PngWithDensity(std::uint32_t pixelsPerMetre) {
    return PngBytes(PngChunk("pHYs", PhysData(pixelsPerMetre, pixelsPerMetre, 1)));
}

// A JPEG segment: marker, length, data.
inline std::string JpegSegment(int marker, const std::string& data) {
    const std::size_t length = data.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           data;
}

// The JFIF APP0 segment's data: version 1.1, unit (0 aspect, 1 dpi, 2 dots/cm), densities.
inline std::string JfifData(int unit, int x, int y) {
    return std::string("JFIF\0\x01\x01", 7) + static_cast<char>(unit) + static_cast<char>(x >> 8) +
           static_cast<char>(x & 0xFF) + static_cast<char>(y >> 8) + static_cast<char>(y & 0xFF) +
           std::string(2, '\0');
}

// Start of image, the segments, then a start of scan with a few bytes of data.
inline std::string JpegBytes(const std::string& segments) {
    return std::string("\xFF\xD8", 2) + segments + JpegSegment(0xDA, std::string(10, '\0')) +
           std::string("\x12\x34\xFF\xD9", 4);
}

// A BMP of 1 x 1 pixel with a BITMAPINFOHEADER (`headerSize` 40, or 12 for the old core
// header, which has no resolution fields).
inline std::string BmpBytes(std::int32_t xPerMetre, std::int32_t yPerMetre,
                            std::uint32_t headerSize = 40) {
    std::string out = "BM";
    PutLittle32(out, 14 + headerSize + 4);
    PutLittle32(out, 0);
    PutLittle32(out, 14 + headerSize);
    PutLittle32(out, headerSize);
    if (headerSize == 12) return out + std::string(8 + 4, '\0');
    PutLittle32(out, 1);           // width
    PutLittle32(out, 1);           // height
    PutLittle32(out, 0x00180001);  // planes 1, 24 bits
    PutLittle32(out, 0);           // no compression
    PutLittle32(out, 4);           // image size
    PutLittle32(out, static_cast<std::uint32_t>(xPerMetre));
    PutLittle32(out, static_cast<std::uint32_t>(yPerMetre));
    PutLittle32(out, 0);
    PutLittle32(out, 0);
    return out + std::string(4, '\0');
}

}  // namespace scripted
