// Pictures: the decoded colour image of a file and the black-and-white bitmap shown from it.
#pragma once

#include <cstdint>
#include <vector>

namespace vf {

// Decoded picture pixels, 0x00BBGGRR, row-major.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// One bit per pixel in spirit: each value is true for black.
struct MonoBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> black;  // row-major, 1 = black, 0 = white
};

}  // namespace vf
