// Straightening a 4000 x 3000 photo through the projective map of four corners, against one
// bilinear resampling pass of the same photo to the same number of pixels through an affine
// map: what the perspective costs above plain resampling (a division a pixel and the
// rectangle's bounds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "geometry/homography.h"
#include "run_times.h"

namespace {

constexpr int kPhotoWidth = 4000, kPhotoHeight = 3000;
constexpr double kWidthMm = 280, kHeightMm = 200;
// Clockwise from the top left, with y pointing down. The top edge spans 3400 pixels across and the
// bottom one 3600, so the map is no mere affine one.
const vf::PictureCorners kCorners = {{{300, 200}, {3700, 350}, {3800, 2850}, {200, 2700}}};

// Built on the first call and shared by every later one, so both benchmarks read the same pixels.
const vf::MonoBitmap& Photo() {
    static const vf::MonoBitmap photo = [] {
        vf::MonoBitmap p;
        p.width = kPhotoWidth;
        p.height = kPhotoHeight;
        p.grey.resize(static_cast<std::size_t>(kPhotoWidth) * kPhotoHeight);
        for (int y = 0; y < kPhotoHeight; ++y)
            for (int x = 0; x < kPhotoWidth; ++x)
                p.grey[static_cast<std::size_t>(y) * kPhotoWidth + x] =
                    static_cast<std::uint8_t>((x * 7 + y * 13 + (x * y) % 101) & 255);
        p.black.resize(p.grey.size());
        // Black is 1 below grey 128: at x = 10, y = 20 the sum 70 + 260 + 99 = 429 wraps to grey
        // 173, so black is 0.
        for (std::size_t k = 0; k < p.grey.size(); ++k) p.black[k] = p.grey[k] < 128 ? 1 : 0;
        return p;
    }();
    return photo;
}

void Straighten(benchmark::State& state) {
    for (auto _ : state) {
        auto result = vf::StraightenPicture(Photo(), kCorners, kWidthMm, kHeightMm);
        if (!result) state.SkipWithError("refused");
        benchmark::DoNotOptimize(result);
    }
}

// The reference: the same output size, each pixel a bilinear sample of the photo through a
// slight rotation inside it, grey and black as the straightening writes them.
void AffineResample(benchmark::State& state) {
    // Run outside the timed loop, just to learn how many pixels the reference must write.
    const auto probe = vf::StraightenPicture(Photo(), kCorners, kWidthMm, kHeightMm);
    if (!probe) {
        state.SkipWithError("refused");
        return;
    }
    const int w = probe->bitmap.width, h = probe->bitmap.height;
    const vf::MonoBitmap& photo = Photo();
    const int pw = photo.width, ph = photo.height;
    // The factor 0.9 leaves a margin for the rotation. With output sides in the ratio 280:200, the
    // sampled area reaches about 1825 pixels from the photo's centre across, out of 2000, and
    // about 1322 down, out of 1500.
    const double angle = 0.02,
                 scale = 0.9 * std::min(static_cast<double>(pw) / w, static_cast<double>(ph) / h);
    const double a = scale * std::cos(angle), b = -scale * std::sin(angle);
    const double c = scale * std::sin(angle), d = scale * std::cos(angle);
    // Chosen so that the output's centre (w/2, h/2) lands on the photo's centre.
    const double ox = 0.5 * (pw - a * w - b * h), oy = 0.5 * (ph - c * w - d * h);
    for (auto _ : state) {
        vf::MonoBitmap out;
        out.width = w;
        out.height = h;
        out.grey.resize(static_cast<std::size_t>(w) * h);
        out.black.resize(out.grey.size());
        for (int j = 0; j < h; ++j) {
            std::uint8_t* row = out.grey.data() + static_cast<std::size_t>(j) * w;
            for (int i = 0; i < w; ++i) {
                // Adding 0.5 maps the pixel's centre, and taking 0.5 off returns to sample
                // indices: with no rotation, scale 1 and zero offset, i = 7 gives exactly 7.
                const double fx = ox + a * (i + 0.5) + b * (j + 0.5) - 0.5;
                const double fy = oy + c * (i + 0.5) + d * (j + 0.5) - 0.5;
                const double x0 = std::floor(fx), y0 = std::floor(fy);
                const double tx = fx - x0, ty = fy - y0;
                double value = 255;
                // The right and lower neighbours must exist too, so x0 goes up to 3998 at most.
                // Anything outside stays white.
                if (x0 >= 0 && y0 >= 0 && x0 + 1 < pw && y0 + 1 < ph) {
                    const std::uint8_t* p = photo.grey.data() + static_cast<std::size_t>(y0) * pw +
                                            static_cast<std::size_t>(x0);
                    // Blend across on two rows, then down: 100 and 200 at tx = 0.25 give 125; with
                    // 145 below and ty = 0.5 the value is 135.
                    const double top = p[0] + tx * (p[1] - p[0]);
                    const double bottom = p[pw] + tx * (p[pw + 1] - p[pw]);
                    value = top + ty * (bottom - top);
                }
                // Adding 0.5 makes the cast round to nearest; 255.5 still truncates to 255.
                row[i] = static_cast<std::uint8_t>(value + 0.5);
            }
        }
        for (std::size_t k = 0; k < out.grey.size(); ++k) out.black[k] = out.grey[k] < 128;
        benchmark::DoNotOptimize(out);
    }
}

BENCHMARK(Straighten)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(AffineResample)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    // Straightened once more after the timing, only for the size and scale to print; a refusal
    // prints zeros.
    const auto probe = vf::StraightenPicture(Photo(), kCorners, kWidthMm, kHeightMm);
    std::printf(
        "straighten ratio %.2f (a %d x %d photo to %d x %d pixels at %.2f px/mm, against one "
        "affine bilinear pass to as many pixels)\n",
        times["Straighten"] / times["AffineResample"], kPhotoWidth, kPhotoHeight,
        probe ? probe->bitmap.width : 0, probe ? probe->bitmap.height : 0,
        probe ? probe->pixelsPerMm : 0.0);
    return 0;
}
