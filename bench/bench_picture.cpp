// Opening an 8000 x 6000 PNG scan through the real loading path (file, Qt decoder, rows,
// black-and-white bitmap and grey levels), against the way that converted the whole image,
// copied it to 32-bit pixels and only then made it black and white. Memory is the peak
// resident size above the one before the loading (Linux: VmHWM, reset through clear_refs),
// per pixel of the picture.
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
#include "run_times.h"

namespace {

constexpr int kWidth = 8000;
constexpr int kHeight = 6000;
constexpr double kPixels = double{kWidth} * kHeight;

const std::string& PicturePath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() /
         ("voliform_bench_picture_" + std::to_string(::getpid()) + ".png"))
            .string();
    return path;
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
                if (std::abs(std::sqrt(u * u + v * v) - 1.0) < 0.003 / scale) {
                    colour = qRgb(30, 30, 70);
                }
            }
            line[x] = colour;
        }
    }
    return image.save(QString::fromStdString(PicturePath()), "PNG", 80);
}

long long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long long value = 0;
    while (status >> name) {
        if (name == field && status >> value) return value;
        status.ignore(1 << 10, '\n');
    }
    return -1;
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
    if (!WritePicture()) {
        std::fprintf(stderr, "cannot write %s\n", PicturePath().c_str());
        return 1;
    }
    std::size_t black = 0, referenceBlack = 0;
    const double peak = PeakBytes([&] { black = LoadPicture(); });
    const double referencePeak = PeakBytes([&] { referenceBlack = WholeImageCopies(); });
    // Both ways must show the very same picture for the comparison to mean anything.
    if (black == 0 || black != referenceBlack) {
        std::fprintf(stderr, "black pixels: %zu loaded, %zu by the reference\n", black,
                     referenceBlack);
        std::filesystem::remove(PicturePath());
        return 1;
    }
    auto t = bench::RunAndCollectTimes(argc, argv);
    std::filesystem::remove(PicturePath());
    if (peak >= 0 && referencePeak > 0) {
        std::printf("picture-peak ratio %.2f\n", peak / kPixels);
        std::printf("picture-peak whole-image-copies ratio %.2f\n", referencePeak / kPixels);
        std::printf("picture-peak to-whole-image-copies ratio %.2f\n", peak / referencePeak);
    }
    if (t["WholeImage"] > 0)
        std::printf("picture-load ratio %.2f\n", t["RowByRow"] / t["WholeImage"]);
    return 0;
}
