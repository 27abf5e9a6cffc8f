// The outline chaining: the cell-grid search against the plain buffer walk, on 6000 pixels
// of a scanned airfoil and on 6000 random pixels; and the whole command 114 on a
// 1920 x 1080 window (scan, marks, chaining).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/commands/recognition_commands.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/session.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/picture.h"
#include "model/view_transform.h"
#include "recognition/outline_recognition.h"
#include "recognition/pixel_sets.h"
#include "render/surface.h"
#include "run_times.h"
#include "support/scripted_platform.h"

namespace {

using pixelsets::Pixels;

// The airfoil as the scanner gives it: a 2-pixel line with jitter and burrs, on screen at
// zoom 1. This seed's chain runs round the whole outline (5846 points): on many others the
// chain wanders across the line's width and breaks off halfway.
const Pixels& AirfoilPixels() {
    static const Pixels pixels = pixelsets::AirfoilOfExactly(6000, 2, 5);
    return pixels;
}

// 6000 different pixels scattered over an 80 x 80 square: dense enough for a long chain
// (4504 points) and full of ties. Sparser clouds break off within a few hundred points.
const Pixels& RandomPixels() {
    static const Pixels pixels = [] {
        pixelsets::Rng rng{7};
        Pixels p;
        while (p.size() < 6000) {
            auto more = pixelsets::RandomCloud(static_cast<int>(6000 - p.size()), 80, 80, rng);
            p.insert(p.end(), more.begin(), more.end());
            pixelsets::ToScanOrder(p);
        }
        return p;
    }();
    return pixels;
}

std::vector<vf::ModelPoint> Buffer(const Pixels& pixels) {
    return pixelsets::ToModel(pixels, 1000);
}

template <auto Chain>
void Chaining(benchmark::State& state, const Pixels& (*input)()) {
    const auto buffer = Buffer(input());
    std::size_t length = 0;
    for (auto _ : state) {
        auto outline = Chain(buffer);
        length = outline.size();
        benchmark::DoNotOptimize(outline.data());
    }
    state.counters["points"] = static_cast<double>(length);
}

void FastAirfoil(benchmark::State& s) { Chaining<vf::ChainOutline>(s, AirfoilPixels); }
void ReferenceAirfoil(benchmark::State& s) {
    Chaining<vf::ChainOutlineReference>(s, AirfoilPixels);
}
void FastRandom(benchmark::State& s) { Chaining<vf::ChainOutline>(s, RandomPixels); }
void ReferenceRandom(benchmark::State& s) { Chaining<vf::ChainOutlineReference>(s, RandomPixels); }

BENCHMARK(FastAirfoil)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceAirfoil)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FastRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceRandom)->Unit(benchmark::kMillisecond)->Iterations(5);

// A 1920 x 1080 window showing the airfoil, as command 114 finds it.
vf::Surface AirfoilWindow() {
    vf::Surface s;
    vf::Resize(s, 1920, 1080);
    for (auto p : AirfoilPixels()) vf::SetPixel(s, p.x, p.y, vf::kBlack);
    return s;
}

void PrepareProgram(vf::Session& session) {
    scripted::Reset();
    vf::SetClientSize(session, 1920, 1080);
    vf::SetPictureLoaded(session, true);
    vf::ShowPicture(session, vf::MonoBitmap{1, 1, {0}});
    session.view.offsetX = 1;
    session.view.offsetY = 33;
}

void WholeCommand(benchmark::State& state) {
    const vf::Surface window = AirfoilWindow();
    vf::Session session;
    PrepareProgram(session);
    for (auto _ : state) {
        state.PauseTiming();
        session.surface = window;  // the command marks the pixels it finds
        scripted::Platform().messageBoxes.clear();
        scripted::Platform().beeps.clear();
        state.ResumeTiming();
        vf::AutomaticRecognitionCommand(session);
    }
    state.counters["points"] = vf::ActiveDrawing(session.store).count;
}

// The same work with the plain walk: scan, marks, conversion, chaining.
void WholeCommandReference(benchmark::State& state) {
    const vf::Surface window = AirfoilWindow();
    vf::Session session;
    PrepareProgram(session);
    for (auto _ : state) {
        state.PauseTiming();
        vf::Surface surface = window;
        state.ResumeTiming();
        const vf::BandScan scan = vf::ScanBand(surface, 1920, 1080);
        vf::MarkBand(surface, 1920, 1080);
        std::vector<vf::ModelPoint> buffer;
        for (auto p : scan.kept) buffer.push_back(vf::ModelFromWindow(session.view, p.x, p.y));
        benchmark::DoNotOptimize(vf::ChainOutlineReference(buffer).data());
    }
}

BENCHMARK(WholeCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeCommandReference)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    auto ratio = [&](const char* reference, const char* fast) {
        const double f = times[fast];
        return f > 0 ? times[reference] / f : 0.0;
    };
    std::printf("chaining airfoil ratio %.0f\n", ratio("ReferenceAirfoil", "FastAirfoil"));
    std::printf("chaining random ratio %.0f\n", ratio("ReferenceRandom", "FastRandom"));
    std::printf("recognition command 1920x1080 ratio %.0f\n",
                ratio("WholeCommandReference", "WholeCommand"));
    std::printf("recognition command 1920x1080 time %.2f ms\n", times["WholeCommand"]);
    return 0;
}
