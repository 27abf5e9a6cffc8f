// The airfoil tools: repanelling a 6000-point traced outline (a NACA 2412 traced from a
// scan, dense and noisy) to 160 nodes, against reading that DAT file into a drawing and
// writing it back, the work around every tool's run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/dat.h"
#include "geometry/airfoil_naca.h"
#include "geometry/airfoil_repanel.h"
#include "model/drawing_store.h"
#include "run_times.h"
#include "support/naca.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTracedPoints = vf::kMaxPoints;

// The traced section as the tests trace it (noise of 5e-5 chord, tilted 1.7 degrees as on a
// skewed scan), written with the chord at about 1 as a traced DAT comes out.
std::string Folder() {
    static const std::string folder = [] {
        std::string pattern =
            (fs::temp_directory_path() / "voliform-bench-airfoil-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return std::string("/tmp");
        const std::vector<vf::PlanePoint> traced = vf::naca::TracedOutline(
            {"2412", false}, kTracedPoints, 5e-5, {-1.7, 1, {0.002, 0.01}, false});
        std::ofstream(pattern + "/traced.dat") << vf::test::DatText("TRACED 2412", traced);
        return pattern;
    }();
    return folder;
}

vf::ReadContext Window() {
    vf::ReadContext context;
    context.clientWidth = 800;
    context.clientHeight = 600;
    return context;
}

// The reference: the file read into a drawing, prepared and written, as Open and Save do.
void ReadAndWriteDat(benchmark::State& state) {
    const std::string in = Folder() + "/traced.dat", out = Folder() + "/written.dat";
    for (auto _ : state) {
        const auto read = vf::ReadDatFile(in, Window());
        if (read.content.points.size() != kTracedPoints) {
            state.SkipWithError("the traced file did not read whole");
            break;
        }
        vf::Drawing drawing;
        drawing.count = static_cast<int>(read.content.points.size());
        std::copy(read.content.points.begin(), read.content.points.end(), drawing.points.begin());
        const std::vector<vf::ModelPoint> outline = vf::PrepareDatOutline(drawing);
        benchmark::DoNotOptimize(vf::WriteDatFile(out, outline, &read.content.comment));
    }
}

// The drawing's points, as the tool takes them, to 160 nodes.
void RepanelTraced(benchmark::State& state) {
    const auto read = vf::ReadDatFile(Folder() + "/traced.dat", Window());
    std::vector<vf::PlanePoint> points;
    for (const vf::ModelPoint& p : read.content.points) {
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    for (auto _ : state) {
        const auto nodes = vf::Repanel(points);
        if (!nodes || nodes->size() != 160) {
            state.SkipWithError("the traced outline did not repanel");
            break;
        }
        benchmark::DoNotOptimize(nodes->data());
    }
}

BENCHMARK(ReadAndWriteDat)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(RepanelTraced)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    auto get = [&](const char* name) { return times[name]; };
    std::printf(
        "repanel ratio %.2f (a %d-point traced outline to 160 nodes, against reading and "
        "writing its DAT file)\n",
        get("RepanelTraced") / get("ReadAndWriteDat"), kTracedPoints);
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    return 0;
}
