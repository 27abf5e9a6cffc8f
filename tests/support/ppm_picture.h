// Binary PPM (P6) pictures for the tests: a writer for fixtures and a decoder that stands in
// for the platform's picture decoding (scripted::Platform().decoder).
#pragma once

#include <string>
#include <vector>

#include "model/picture.h"

namespace scripted {

// "P6 <w> <h> 255" followed by the RGB bytes of `image` (pixels 0x00BBGGRR).
std::string PpmBytes(const vf::RgbImage& image);
// False for anything but a complete P6 picture of positive size with maximum value 255.
bool DecodePpm(const std::vector<unsigned char>& bytes, vf::RgbImage& image);
// An image of `width` x `height` in `colour`.
vf::RgbImage Plain(int width, int height, std::uint32_t colour);

}  // namespace scripted
