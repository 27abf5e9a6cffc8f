// Reading a picture file into the black-and-white bitmap shown behind the drawings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "formats/picture_density.h"
#include "model/picture.h"

namespace vf {

// Files above this size are refused before they are read.
constexpr std::uintmax_t kMaxPictureFileBytes = std::uintmax_t{512} << 20;

// The widest and tallest picture: the decoder's own bound.
constexpr int kMaxPictureSide = 16384;
// Pictures above this many pixels are refused from the size their header announces, before
// anything is decoded, so that loading and tracing one stays within 1 GB. Loading costs
// about 6 bytes a pixel at its peak (the decoder's 32-bit image and the bitmap's 2 bytes);
// the accurate tracing, 21 to 26.4 bytes a pixel measured on scans with and without a grid
// (the bitmap, two darkness maps of floats, masks, the labels' ints, the flood's stack),
// counted as 28 for the vectors' growth: 36 million pixels, 961 MiB. That keeps an A4 or US
// Letter page scanned at 600 dpi (34.8 and 33.7 million pixels), the largest scan a rib
// or a former needs.
constexpr std::int64_t kMaxPicturePixels = 36'000'000;

// Whether a picture of that size is loaded under that bound of pixels.
bool PictureFits(std::int64_t width, std::int64_t height,
                 std::int64_t maxPixels = kMaxPicturePixels);

struct PictureRead {
    std::optional<MonoBitmap> bitmap;
    // The size a picture was refused for, as its header announced it; 0 x 0 otherwise.
    int refusedWidth = 0;
    int refusedHeight = 0;
    // The resolution the file records, read from the same bytes (whether they decode or not).
    std::optional<PictureDensity> density;
    bool TooLarge() const { return refusedWidth > 0; }
};

// Reads and decodes a BMP, DIB, JPEG, GIF or PNG file into its black-and-white bitmap and
// grey levels, row by row. No bitmap when the file is missing, not a regular file, empty,
// above kMaxPictureFileBytes, not decodable, or when memory runs out; none either, and its
// size given, when the picture does not fit `maxPixels` (which the fuzzing sets low).
PictureRead ReadPicture(const std::string& path, std::int64_t maxPixels = kMaxPicturePixels);
// The bitmap of ReadPicture, for callers that tell no reason.
std::optional<MonoBitmap> LoadPicture(const std::string& path);

// The luminance 0.299 R + 0.587 G + 0.114 B of the colour (0x00BBGGRR), rounded down.
// The picture is black where this is below the middle grey 128, white elsewhere: dark ink of
// any hue becomes black, paper white.
std::uint8_t GreyLevel(std::uint32_t colour);

}  // namespace vf
