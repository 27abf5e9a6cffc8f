// Reading a picture file into the black-and-white bitmap shown behind the drawings.
#pragma once

#include <optional>
#include <string>

#include "recognition/picture.h"

namespace vf {

// None when the file cannot be read or decoded.
std::optional<MonoBitmap> LoadPicture(const std::string& path);

}  // namespace vf
