#include "formats/picture_file.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <utility>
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

// A thousand times the luminance 0.299 R + 0.587 G + 0.114 B, in whole numbers so that the
// middle grey falls the same way on every machine.
std::uint32_t Luminance1000(std::uint32_t colour) {
    const std::uint32_t r = colour & 0xFF;
    const std::uint32_t g = (colour >> 8) & 0xFF;
    const std::uint32_t b = (colour >> 16) & 0xFF;
    return 299 * r + 587 * g + 114 * b;
}

// The bitmap that the decoder's rows are turned into as they come: no colour copy of the
// whole picture is ever made.
class BitmapRows final : public platform::PictureRows {
  public:
    bool Begin(int width, int height) override {
        // One size only: a second one spoils the picture.
        if (begun_) {
            faulty_ = true;
            return false;
        }
        begun_ = true;
        if (width <= 0 || height <= 0 || std::int64_t{width} * height > kMaxPicturePixels) {
            return false;
        }
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        try {
            bitmap_.black.resize(pixels);
            bitmap_.grey.resize(pixels);
        } catch (const std::bad_alloc&) {
            bitmap_ = {};
            return false;
        }
        bitmap_.width = width;
        bitmap_.height = height;
        return true;
    }

    void Row(const std::uint32_t* pixels) override {
        // Rows beyond the height, or without an accepted size, spoil the picture.
        if (rows_ >= bitmap_.height) {
            faulty_ = true;
            return;
        }
        const std::size_t start = static_cast<std::size_t>(rows_) * bitmap_.width;
        std::uint8_t* black = bitmap_.black.data() + start;
        std::uint8_t* grey = bitmap_.grey.data() + start;
        for (int x = 0; x < bitmap_.width; ++x) {
            const std::uint32_t luminance = Luminance1000(pixels[x]);
            grey[x] = static_cast<std::uint8_t>(luminance / 1000);
            black[x] = luminance < 128 * 1000 ? 1 : 0;
        }
        ++rows_;
    }

    // The bitmap when every row of an accepted size came, none otherwise.
    std::optional<MonoBitmap> Take() {
        if (faulty_ || bitmap_.height == 0 || rows_ != bitmap_.height) return std::nullopt;
        return std::move(bitmap_);
    }

  private:
    MonoBitmap bitmap_;
    int rows_ = 0;
    bool begun_ = false;
    bool faulty_ = false;
};

}  // namespace

std::uint8_t GreyLevel(std::uint32_t colour) {
    return static_cast<std::uint8_t>(Luminance1000(colour) / 1000);
}

std::optional<MonoBitmap> LoadPicture(const std::string& path) {
    try {
        std::optional<std::vector<unsigned char>> bytes = ReadWholeFile(path);
        if (!bytes) return std::nullopt;
        BitmapRows rows;
        if (!platform::DecodePicture(std::move(*bytes), rows)) return std::nullopt;
        return rows.Take();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace vf
