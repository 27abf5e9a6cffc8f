#include "formats/picture_file.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <vector>

#include "platform/platform.h"

namespace vf {

namespace {

// The whole file, or none. Only regular files are opened, so that a folder or a named pipe
// can neither fail oddly nor block.
std::optional<std::vector<unsigned char>> ReadWholeFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > kMaxPictureFileBytes) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    // A file that shrank meanwhile gives the decoder what is there, not a zero-filled tail.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

}  // namespace

bool IsDark(std::uint32_t colour) {
    const std::uint32_t r = colour & 0xFF;
    const std::uint32_t g = (colour >> 8) & 0xFF;
    const std::uint32_t b = (colour >> 16) & 0xFF;
    return 299 * r + 587 * g + 114 * b < 128 * 1000;
}

MonoBitmap BlackAndWhite(const RgbImage& image) {
    MonoBitmap bitmap;
    bitmap.width = image.width;
    bitmap.height = image.height;
    bitmap.black.resize(image.pixels.size());
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        bitmap.black[i] = IsDark(image.pixels[i]) ? 1 : 0;
    }
    return bitmap;
}

std::optional<MonoBitmap> LoadPicture(const std::string& path) {
    try {
        const std::optional<std::vector<unsigned char>> bytes = ReadWholeFile(path);
        if (!bytes) return std::nullopt;
        RgbImage image;
        if (!platform::DecodePicture(*bytes, image)) return std::nullopt;
        // Never trust the decoded size further than the pixels delivered.
        if (image.width <= 0 || image.height <= 0) return std::nullopt;
        const std::int64_t pixels = std::int64_t{image.width} * image.height;
        if (pixels > kMaxPicturePixels) return std::nullopt;
        if (image.pixels.size() != static_cast<std::size_t>(pixels)) return std::nullopt;
        return BlackAndWhite(image);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace vf
