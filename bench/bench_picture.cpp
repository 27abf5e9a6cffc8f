// Opening a 6000 x 5000 PNG scan through the real loading path (file, Qt decoder, rows,
// black-and-white bitmap and grey levels), against the way that converted the whole image,
// copied it to 32-bit pixels and only then made it black and white. Memory is the peak
// resident size above the one before the loading (Linux: VmHWM, reset through clear_refs),
// per pixel of the picture. Also the peaks of loading and tracing that scan, which the
// picture bound holds under 1 GB, and of a 41-byte GIF announcing 8192 x 8192, refused from
// its header.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "formats/picture_file.h"
#include "recognition/accurate_tracing.h"
#include "run_times.h"
#include "support/process_memory.h"

namespace {

using vf::test::StatusKilobytes;

// 30 million pixels: near the bound of 2^25.
constexpr int kWidth = 6000;
constexpr int kHeight = 5000;
constexpr double kPixels = double{kWidth} * kHeight;
// Half the ink's width, in pixels, where the ellipses cross the vertical axis.
constexpr double kLine = 2.5;

std::string TemporaryPath(const char* extension) {
    return (std::filesystem::temp_directory_path() /
            ("voliform_bench_picture_" + std::to_string(::getpid()) + extension))
        .string();
}

const std::string& PicturePath() {
    static const std::string path = TemporaryPath(".png");
    return path;
}

// A whole GIF: its screen and its one image announce 8192 x 8192 (256 MB decoded), and
// its pixels are a single code.
const std::string& BombPath() {
    static const std::string path = TemporaryPath(".gif");
    return path;
}

bool WriteBomb() {
    const unsigned char gif[] = {'G',  'I',  'F',  '8',  '9',  'a',  0x00, 0x20, 0x00, 0x20, 0xF1,
                                 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF,
                                 0xFF, 0xFF, 0xFF, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00,
                                 0x20, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    std::ofstream out(BombPath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(gif), sizeof gif);
    return static_cast<bool>(out);
}

// A scanned drawing: cream paper shading off, a faint blue grid, dark ink ellipses.
bool WritePicture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    if (image.isNull()) return false;
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int shade = (x + y) / 700;
            QRgb colour = qRgb(250 - shade, 244 - shade, 228 - shade);
            if (x % 250 < 2 || y % 250 < 2) colour = qRgb(180, 200, 235);
            for (const double scale : {0.9, 0.6, 0.3}) {
                const double u = (x - kWidth / 2.0) / (scale * kWidth / 2);
                const double v = (y - kHeight / 2.0) / (scale * kHeight / 4);
                if (std::abs(std::sqrt(u * u + v * v) - 1.0) < kLine / (scale * kHeight / 4)) {
                    colour = qRgb(30, 30, 70);
                }
            }
            line[x] = colour;
        }
    }
    return image.save(QString::fromStdString(PicturePath()), "PNG", 80);
}

// Peak resident bytes above the start while `work` runs; negative when the system cannot
// tell.
double PeakBytes(const std::function<void()>& work) {
    // "5" brings the peak back down to the resident size now.
    if (!(std::ofstream("/proc/self/clear_refs") << "5")) return -1;
    const long long start = StatusKilobytes("VmRSS:");
    work();
    const long long peak = StatusKilobytes("VmHWM:");
    return start < 0 || peak < 0 ? -1 : (peak - start) * 1024.0;
}

std::size_t BlackPixels(const std::vector<std::uint8_t>& black) {
    std::size_t count = 0;
    for (std::uint8_t b : black) count += b;
    return count;
}

std::size_t LoadPicture() {
    const std::optional<vf::MonoBitmap> bitmap = vf::LoadPicture(PicturePath());
    return bitmap ? BlackPixels(bitmap->black) : 0;
}

// The reference: the file's bytes, the whole image in RGB32, its copy as 32-bit pixels,
// then the black-and-white bitmap, each at once.
std::size_t WholeImageCopies() {
    std::vector<unsigned char> bytes(std::filesystem::file_size(PicturePath()));
    std::FILE* file = std::fopen(PicturePath().c_str(), "rb");
    if (!file) return 0;
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    std::vector<std::uint32_t> pixels;
    {
        QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        QImage decoded;
        if (!reader.read(&decoded)) return 0;
        decoded = decoded.convertToFormat(QImage::Format_RGB32);
        pixels.resize(static_cast<std::size_t>(decoded.width()) * decoded.height());
        for (int y = 0; y < decoded.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
            std::uint32_t* to = pixels.data() + static_cast<std::size_t>(y) * decoded.width();
            for (int x = 0; x < decoded.width(); ++x) {
                to[x] = static_cast<std::uint32_t>(qRed(row[x]) | qGreen(row[x]) << 8 |
                                                   qBlue(row[x]) << 16);
            }
        }
    }
    std::vector<std::uint8_t> black(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        black[i] = vf::GreyLevel(pixels[i]) < 128 ? 1 : 0;
    return BlackPixels(black);
}

// The picture loaded, then traced as the command does, the bitmap kept throughout: a click
// on the rightmost point of the outer ellipse. Whether an outline is found: every stage
// has run when it is.
bool LoadAndTrace() {
    const vf::PictureRead read = vf::ReadPicture(PicturePath());
    if (!read.bitmap) return false;
    const vf::GreyView grey{read.bitmap->width, read.bitmap->height, read.bitmap->grey};
    vf::TraceOptions options;
    options.click = vf::PicturePoint{kWidth / 2.0 + 0.9 * kWidth / 2, kHeight / 2.0};
    return vf::TraceCentreline(grey, options).status == vf::TraceStatus::kTraced;
}

void RowByRow(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadPicture());
}

void WholeImage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WholeImageCopies());
}

BENCHMARK(RowByRow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WholeImage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (!WritePicture() || !WriteBomb()) {
        std::fprintf(stderr, "cannot write %s or %s\n", PicturePath().c_str(), BombPath().c_str());
        return 1;
    }
    const auto removeFiles = [] {
        std::filesystem::remove(PicturePath());
        std::filesystem::remove(BombPath());
    };
    std::size_t black = 0, referenceBlack = 0;
    const double peak = PeakBytes([&] { black = LoadPicture(); });
    const double referencePeak = PeakBytes([&] { referenceBlack = WholeImageCopies(); });
    // Both ways must show the very same picture for the comparison to mean anything.
    if (black == 0 || black != referenceBlack) {
        std::fprintf(stderr, "black pixels: %zu loaded, %zu by the reference\n", black,
                     referenceBlack);
        removeFiles();
        return 1;
    }
    bool traced = false;
    const double tracePeak = PeakBytes([&] { traced = LoadAndTrace(); });
    vf::PictureRead bomb;
    const double bombPeak = PeakBytes([&] { bomb = vf::ReadPicture(BombPath()); });
    if (!traced || !bomb.TooLarge() || bomb.refusedWidth != 8192) {
        std::fprintf(stderr, "the scan was %straced, the GIF %srefused\n", traced ? "" : "not ",
                     bomb.TooLarge() ? "" : "not ");
        removeFiles();
        return 1;
    }
    auto t = bench::RunAndCollectTimes(argc, argv);
    removeFiles();
    if (peak >= 0 && referencePeak > 0) {
        constexpr double kMegabyte = 1 << 20;
        std::printf("picture-peak ratio %.2f\n", peak / kPixels);
        std::printf("picture-peak whole-image-copies ratio %.2f\n", referencePeak / kPixels);
        std::printf("picture-peak to-whole-image-copies ratio %.2f\n", peak / referencePeak);
        std::printf("picture-peak load-and-trace %dx%d MB %.0f (%.2f a pixel, bound 1024)\n",
                    kWidth, kHeight, tracePeak / kMegabyte, tracePeak / kPixels);
        std::printf("picture-peak refused-gif 8192x8192 MB %.2f\n", bombPeak / kMegabyte);
    }
    if (t["WholeImage"] > 0)
        std::printf("picture-load ratio %.2f\n", t["RowByRow"] / t["WholeImage"]);
    return 0;
}
