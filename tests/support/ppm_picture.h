// Binary PPM (P6) pictures for the tests: a writer for fixtures and a decoder that stands in
// for the platform's picture decoding (scripted::Platform().decoder).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace scripted {

// Picture pixels, 0x00BBGGRR, row-major.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// "P6 <w> <h> 255" followed by the RGB bytes of `image`.
std::string PpmBytes(const RgbImage& image);
// Hands out the rows of a complete P6 picture of positive size with maximum value 255;
// false for anything else, before Begin.
bool DecodePpm(const std::vector<unsigned char>& bytes, platform::PictureRows& rows);
// An image of `width` x `height` in `colour`.
RgbImage Plain(int width, int height, std::uint32_t colour);
// A decoder that gives a plain white picture of `width` x `height` whatever the file: for
// tests where only the file's header or name matters.
std::function<bool(const std::vector<unsigned char>&, platform::PictureRows&)> WhitePictureDecoder(
    int width, int height);

}  // namespace scripted
