#include "formats/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace vf {

namespace {

// The whole file, or none. Only regular files are read, and the open does not wait, so
// that a folder or a named pipe can neither fail oddly nor block.
std::optional<std::vector<unsigned char>> ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        static_cast<std::uintmax_t>(info.st_size) <= kMaxPictureFileBytes) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // A file that shrank meanwhile gives the decoder what is there, not a zero-filled tail.
        bytes.resize(got);
    }
    ::close(fd);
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
    explicit BitmapRows(std::int64_t maxPixels) : maxPixels_(maxPixels) {}

    bool Begin(int width, int height) override {
        // One size only: a second one spoils the picture.
        if (begun_) {
            faulty_ = true;
            return false;
        }
        begun_ = true;
        if (width <= 0 || height <= 0) return false;
        if (!PictureFits(width, height, maxPixels_)) {
            refusedWidth_ = width;
            refusedHeight_ = height;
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

    // 8 bytes a pixel, 16-bit RGBA, as many as the bound takes.
    std::int64_t MaxDecodedBytes() const override {
        return std::min(platform::kMaxDecodedPictureBytes / 8, maxPixels_) * 8;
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

    // The bitmap when every row of an accepted size came; the size refused, if it was.
    PictureRead Take() {
        PictureRead read;
        read.refusedWidth = refusedWidth_;
        read.refusedHeight = refusedHeight_;
        if (!faulty_ && bitmap_.height > 0 && rows_ == bitmap_.height) {
            read.bitmap = std::move(bitmap_);
        }
        return read;
    }

  private:
    std::int64_t maxPixels_;
    int refusedWidth_ = 0;
    int refusedHeight_ = 0;
    MonoBitmap bitmap_;
    int rows_ = 0;
    bool begun_ = false;
    bool faulty_ = false;
};

}  // namespace

std::uint8_t GreyLevel(std::uint32_t colour) {
    return static_cast<std::uint8_t>(Luminance1000(colour) / 1000);
}

bool PictureFits(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= maxPixels;
}

PictureRead ReadPicture(const std::string& path, std::int64_t maxPixels) {
    try {
        std::optional<std::vector<unsigned char>> bytes = ReadWholeFile(path);
        if (!bytes) return {};
        const std::optional<PictureDensity> density =
            ParsePictureDensity(std::span<const std::uint8_t>(bytes->data(), bytes->size()));
        BitmapRows rows(maxPixels);
        // A decoder that failed gives no bitmap, whatever rows it gave; a size refused
        // still tells why.
        const bool decoded = platform::DecodePicture(std::move(*bytes), rows);
        PictureRead read = rows.Take();
        read.density = density;
        if (!decoded) read.bitmap.reset();
        return read;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::optional<MonoBitmap> LoadPicture(const std::string& path) { return ReadPicture(path).bitmap; }

}  // namespace vf
