// Pictures: the black-and-white bitmap shown from a picture file, with its grey levels.
#pragma once

#include <cstdint>
#include <vector>

namespace vf {

// One bit per pixel in spirit: each value of `black` is true for black. A loaded picture
// also keeps the grey level of each pixel for the tracing, so that it costs 2 bytes per
// pixel in all; the colours themselves are not kept.
struct MonoBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> black;  // row-major, 1 = black, 0 = white
    // Row-major luminance 0..255 (0 = black), rounded down, so that black is exactly grey
    // below 128. As many values as `black`, or none for a bitmap made without a file.
    std::vector<std::uint8_t> grey = {};
};

// A position in picture pixels: the centre of pixel (i, j) is (i, j); y grows downwards.
struct PicturePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

}  // namespace vf
