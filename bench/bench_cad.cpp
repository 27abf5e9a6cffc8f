// The CAD files: reading a DXF of 3000 LINE entities among 20 000 other lines against
// reading the same file's lines alone, and writing a WNG table of 6000 points against
// writing the same drawing as a DAT file (whole files, then the formatting alone).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/dat.h"
#include "formats/dxf.h"
#include "formats/wng.h"
#include "model/drawing_store.h"
#include "run_times.h"

namespace {

// A header section of 10 000 lines, then 3000 LINE entities between TEXT entities and
// others that the reader passes over line by line (another 10 000 lines).
const std::string& DxfText() {
    // The text is built once, on the first call, and static storage keeps it alive for every
    // reader made over it.
    static const std::string text = [] {
        std::string t = "  0\nSECTION\n  2\nHEADER\n";
        // Two lines for each variable: 4998 pairs make 9996 lines, and the four opening lines
        // bring the section so far to 10 000.
        for (int k = 0; k < 4998; ++k) t += "  9\n$VAR" + std::to_string(k) + "\n";
        t += "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
        char line[256];
        for (int k = 0; k < 3000; ++k) {
            // Each entity ends where the next one begins, so the 3000 lines form one sine curve.
            // For k = 0 the handle is 64 (100 in hex) and the line runs from (0, 0) to (0.0100,
            // 0.0100).
            std::snprintf(
                line, sizeof line,
                "  0\nLINE\n  5\n%X\n  8\n0\n 10\n%.4f\n 20\n%.4f\n 11\n%.4f\n 21\n%.4f\n", k + 100,
                k * 0.01, std::sin(k * 0.01), (k + 1) * 0.01, std::sin((k + 1) * 0.01));
            t += line;
            // Every third pass (k = 0, 3, 6...) adds a TEXT, 1000 in all. It carries codes 8, 10
            // and 20 just as a LINE does, so the code alone does not tell whose coordinates they
            // are.
            if (k % 3 == 0) t += "  0\nTEXT\n  8\n0\n 10\n1.0\n 20\n2.0\n 40\n2.5\n  1\nRib\n";
        }
        t += "  0\nENDSEC\n  0\nEOF\n";
        return t;
    }();
    return text;
}

void DxfRead(benchmark::State& state) {
    vf::ReadContext context;
    context.clientWidth = 800;
    context.clientHeight = 600;
    for (auto _ : state) {
        // A new reader for each pass, since one pass uses up the text. DxfLinesAlone gives the
        // same second argument, which keeps the two times comparable.
        vf::LineReader lines(DxfText(), 255);
        const vf::DxfContent content = vf::ParseDxf(lines, context);
        benchmark::DoNotOptimize(content.points.data());
    }
}

void DxfLinesAlone(benchmark::State& state) {
    // Declared outside the loop so that its storage can be reused from one pass to the next.
    std::string line;
    for (auto _ : state) {
        vf::LineReader lines(DxfText(), 255);
        while (lines.Next(line)) benchmark::DoNotOptimize(line.data());
    }
}

// A profile of 6000 points from the trailing edge round, whose two surfaces share their x.
vf::Drawing& Profile() {
    static vf::Drawing drawing = [] {
        vf::Drawing d;
        d.count = vf::kMaxPoints;
        for (int k = 0; k < d.count; ++k) {
            // Dividing by count - 1 closes the outline: the first and the last point are both
            // (800000, 0). Points k and count - 1 - k have angles t and 2π - t, hence the same x
            // and opposite y.
            const double t = 2 * 3.1415926535 * k / (d.count - 1);
            d.points[k] = {static_cast<std::int32_t>(std::lround(400000 * (1 + std::cos(t)))),
                           static_cast<std::int32_t>(std::lround(50000 * std::sin(t)))};
        }
        return d;
    }();
    return drawing;
}

std::string Folder() {
    // Created on first use and then remembered, so the writers and the clean-up in main agree on
    // one path.
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "voliform-bench-cad";
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

vf::ReadContext Window() {
    vf::ReadContext context;
    context.clientWidth = 800;
    return context;
}

void WngWrite(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(vf::WriteWngFile(Folder() + "/wing.wng", Profile(), Window()));
    }
}

void DatWrite(benchmark::State& state) {
    // A copy, so that whatever the preparation does to its argument, the shared profile stays as
    // the other benchmarks expect it.
    vf::Drawing copy = Profile();
    // Prepared before the loop: only the writing is timed, whereas WriteWngFile is handed the
    // drawing itself.
    const std::vector<vf::ModelPoint> outline = vf::PrepareDatOutline(copy);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vf::WriteDatFile(Folder() + "/wing.dat", outline, nullptr));
    }
}

void WngFormat(benchmark::State& state) {
    const vf::Drawing& d = Profile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vf::FormatWng(d.points.data(), d.count, 7910, "wing.WNG"));
    }
}

void DatFormat(benchmark::State& state) {
    vf::Drawing copy = Profile();
    const std::vector<vf::ModelPoint> outline = vf::PrepareDatOutline(copy);
    for (auto _ : state) benchmark::DoNotOptimize(vf::FormatDat(outline, nullptr));
}

// The table's own sort, n squared, against the one the writer uses.
void SelectionSort(benchmark::State& state) {
    const vf::Drawing& d = Profile();
    const std::vector<vf::WngStation> stations = vf::StationsOf(d.points.data(), d.count);
    for (auto _ : state) {
        // The sort works in place, so each pass needs a fresh unsorted copy. FastSort pays for the
        // same copy, which leaves the sorts as the only difference.
        std::vector<vf::WngStation> sorted = stations;
        vf::SortStations(sorted);
        benchmark::DoNotOptimize(sorted.data());
    }
}

void FastSort(benchmark::State& state) {
    const vf::Drawing& d = Profile();
    const std::vector<vf::WngStation> stations = vf::StationsOf(d.points.data(), d.count);
    for (auto _ : state) {
        std::vector<vf::WngStation> sorted = stations;
        vf::SortStationsFast(sorted);
        benchmark::DoNotOptimize(sorted.data());
    }
}

// The function names registered here are the strings main looks up, so renaming one means changing
// both places.
BENCHMARK(DxfRead)->Unit(benchmark::kMillisecond);
BENCHMARK(DxfLinesAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(WngWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(DatWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(WngFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(DatFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectionSort)->Unit(benchmark::kMillisecond);
BENCHMARK(FastSort)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    auto get = [&](const char* name) { return times[name]; };
    std::printf("dxf-read ratio %.2f\n", get("DxfRead") / get("DxfLinesAlone"));
    std::printf("wng-write ratio %.2f\n", get("WngWrite") / get("DatWrite"));
    std::printf("wng-format ratio %.2f (formatting alone, against FormatDat)\n",
                get("WngFormat") / get("DatFormat"));
    std::printf("station sort: selection %.2f ms, the writer's %.2f ms\n", get("SelectionSort"),
                get("FastSort"));
    // With an error code, a failed removal does not throw and the results already printed stand.
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}
