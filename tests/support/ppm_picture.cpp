/*
 * Writes pixel arrays as binary PPM bytes and reads such bytes back, handing them row by row to a
 * platform::PictureRows. Both directions keep red in a pixel's lowest byte, so colours survive the
 * round trip while the top byte is dropped.
 */
#include "support/ppm_picture.h"

#include <sstream>

namespace scripted {

std::string PpmBytes(const RgbImage& image) {
    std::string bytes =
        "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
    for (std::uint32_t pixel : image.pixels) {
        // Lowest byte first: 0x00332211 is written as 11 22 33.
        bytes += static_cast<char>(pixel & 0xFF);
        bytes += static_cast<char>((pixel >> 8) & 0xFF);
        bytes += static_cast<char>((pixel >> 16) & 0xFF);
    }
    return bytes;
}

bool DecodePpm(const std::vector<unsigned char>& bytes, platform::PictureRows& rows) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string magic;
    long long width = 0, height = 0, maximum = 0;
    if (!(in >> magic >> width >> height >> maximum) || magic != "P6" || maximum != 255) {
        return false;
    }
    // The upper bound also keeps width * height * 3 under 2^34, well within long long.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535) return false;
    // The header's size first, as the program's decoder gives it: a size refused there is
    // told apart from a file that holds too few pixels.
    if (!rows.Begin(static_cast<int>(width), static_cast<int>(height))) return false;
    in.get();  // the single blank after the header
    const auto start = static_cast<std::size_t>(in.tellg());
    if (bytes.size() - start < static_cast<std::size_t>(width * height * 3)) return false;
    // One buffer serves all rows, so a pointer kept from Row would later show another row's
    // pixels.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    const unsigned char* rgb = &bytes[start];
    for (long long y = 0; y < height; ++y) {
        for (std::uint32_t& pixel : row) {
            pixel = rgb[0] | (rgb[1] << 8) | (static_cast<std::uint32_t>(rgb[2]) << 16);
            rgb += 3;
        }
        rows.Row(row.data());
    }
    return true;
}

RgbImage Plain(int width, int height, std::uint32_t colour) {
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour)};
}

std::function<bool(const std::vector<unsigned char>&, platform::PictureRows&)> WhitePictureDecoder(
    int width, int height) {
    // DecodePpm's limits still apply: a zero side gives false.
    return [width, height](const std::vector<unsigned char>&, platform::PictureRows& rows) {
        const std::string ppm = PpmBytes(Plain(width, height, 0xFFFFFF));
        return DecodePpm({ppm.begin(), ppm.end()}, rows);
    };
}

}  // namespace scripted
