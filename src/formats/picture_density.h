// The resolution a picture file records about itself: PNG's pHYs chunk, the density of a
// JPEG's JFIF segment, a BMP's pixels per metre. Read from the file's bytes, because the
// decoder invents 72 dpi for a file that records nothing, and a made-up resolution would
// give a wrong real size.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace vf {

// Picture pixels a millimetre, across and down; both above 0.
struct PictureDensity {
    double xPerMm = 0;
    double yPerMm = 0;
    friend bool operator==(const PictureDensity&, const PictureDensity&) = default;
};

// The resolution of a PNG (pHYs in pixels a metre, unit 1; unit 0 gives only the pixels'
// aspect), a JPEG (the JFIF APP0 segment in dots an inch, unit 1, or a centimetre, unit 2;
// unit 0 gives only the aspect) or a BMP/DIB (a BITMAPINFOHEADER or later with both pixels a
// metre above 0). None when the bytes are of another kind, record none, are cut short before
// it, or record 0. Only the bytes up to the picture data are looked at.
std::optional<PictureDensity> ParsePictureDensity(std::span<const std::uint8_t> bytes);

// Dots an inch of `pixelsPerMm`.
double DotsPerInch(double pixelsPerMm);

}  // namespace vf
