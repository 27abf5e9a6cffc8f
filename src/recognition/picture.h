// The displayed picture: a black-and-white bitmap and the decoded colour image it comes from.
#pragma once

#include <cstdint>
#include <optional>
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

struct PictureState {
    std::optional<MonoBitmap> displayed;  // none: no picture shown
};
PictureState& Picture();

}  // namespace vf
