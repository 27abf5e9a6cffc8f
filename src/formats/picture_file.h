// Reading a picture file into the black-and-white bitmap shown behind the drawings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/picture.h"

namespace vf {

// Files above this size are refused before they are read.
constexpr std::uintmax_t kMaxPictureFileBytes = std::uintmax_t{512} << 20;
// Decoded pictures above this many pixels are refused (16384 x 16384); a decoder may refuse
// them before it allocates their pixels.
constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 28;

// Reads and decodes a BMP, DIB, JPEG, GIF or PNG file into its black-and-white bitmap and
// grey levels, row by row. None when the file is missing, not a regular file, empty, above
// kMaxPictureFileBytes, not decodable, above kMaxPicturePixels, or when memory runs out.
std::optional<MonoBitmap> LoadPicture(const std::string& path);

// The luminance 0.299 R + 0.587 G + 0.114 B of the colour (0x00BBGGRR), rounded down.
// The picture is black where this is below the middle grey 128, white elsewhere: dark ink of
// any hue becomes black, paper white.
std::uint8_t GreyLevel(std::uint32_t colour);

}  // namespace vf
