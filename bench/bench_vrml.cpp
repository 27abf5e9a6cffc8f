// The VRML import: the scan of a 20 MB model of 300 couples against reading its lines alone,
// and moving the couple selection (the preview of a 6000-point couple repainted) against one
// copy of the dialog surface.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/session/session.h"
#include "app/window/main_window.h"
#include "formats/text_file.h"
#include "formats/vrml.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "resources/vrml_dialog.h"
#include "run_times.h"
#include "support/scripted_platform.h"

namespace {

constexpr int kRepetitions = 5;
constexpr std::size_t kModelBytes = 20u << 20;
constexpr int kCouples = 300;
// The dialog's client area as the Qt engine makes it from the template's font.
constexpr int kDialogWidth = 414;
constexpr int kDialogHeight = 234;

// One point a line under a "# Fuselage" marker, as the import reads models.
std::string Model(int couples, int points) {
    std::string text =
        "#VRML V2.0 utf8\n# Fuselage\nShape { geometry IndexedLineSet {\n"
        "  coord Coordinate { point [\n";
    char line[96];
    for (int c = 0; c < couples; ++c) {
        for (int k = 0; k < points; ++k) {
            const double a = 6.283185307179586 * k / points;
            std::snprintf(line, sizeof line, "      %.3f %.6f %.6f,\n", 12.5 * c,
                          (40 + 0.1 * c) * std::cos(a), (30 + 0.1 * c) * std::sin(a));
            text += line;
        }
    }
    text += "  ] } } }\n";
    return text;
}

std::string WriteTemporary(const std::string& text) {
    // The import reads the name with its last three letters made "WRL".
    char name[] = "/tmp/bench-vrml-XXXXXX.wrl";
    const int fd = ::mkstemps(name, 4);
    if (fd < 0) std::abort();
    ::close(fd);
    std::ofstream(name, std::ios::binary) << text;
    return name;
}

const std::string& BigModel() {
    static const std::string path = [] {
        // About 30 bytes a line: as many points a couple as make 20 MB.
        const int points = static_cast<int>(kModelBytes / 30 / kCouples);
        return WriteTemporary(Model(kCouples, points));
    }();
    return path;
}

const std::string& PreviewModel() {
    static const std::string path = WriteTemporary(Model(2, vf::kMaxVrmlCouplePairs));
    return path;
}

void VrmlScan(benchmark::State& state) {
    const std::string& path = BigModel();
    for (auto _ : state) {
        const vf::FileRead<vf::VrmlScan> read = vf::ScanVrmlFile(path);
        if (read.content.couples.size() != kCouples) state.SkipWithError("couples missing");
        benchmark::DoNotOptimize(read.content.couples.data());
    }
}

void ReadLinesOnly(benchmark::State& state) {
    const std::string& path = BigModel();
    std::string line;
    for (auto _ : state) {
        vf::InputFile in(path);
        vf::LineReader lines(in.Descriptor(), vf::kVrmlLineLimit);
        std::size_t bytes = 0;
        while (lines.Next(line)) bytes += line.size();
        benchmark::DoNotOptimize(bytes);
    }
}

// The work of one key press in the couples list: the selection read, the preview invalidated
// and the dialog repainted (erased, then the couple drawn).
void PreviewRepaint(benchmark::State& state) {
    scripted::Reset();
    vf::Session session;
    scripted::Platform().fileAnswers.push_back(PreviewModel());
    scripted::Platform().dialogScripts.push_back([&](scripted::ScriptedDialog& d) {
        vf::Resize(d.surface, kDialogWidth, kDialogHeight);
        d.Select(res::kVrmlParts, 4);
        int couple = 0;
        for (auto _ : state) {
            couple = 1 - couple;
            d.Select(res::kVrmlCouples, couple);
            d.Paint();
            benchmark::DoNotOptimize(d.surface.pixels.data());
        }
        d.Close();
    });
    vf::OnCommand(session, cmd::kOpenVrml);
}

void DialogSurfaceCopy(benchmark::State& state) {
    vf::Surface s;
    vf::Resize(s, kDialogWidth, kDialogHeight);
    std::vector<vf::Colour> copy(s.pixels.size());
    for (auto _ : state) {
        std::copy(s.pixels.begin(), s.pixels.end(), copy.begin());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(VrmlScan)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(ReadLinesOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(PreviewRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(DialogSurfaceCopy)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    auto t = bench::RunAndCollectTimes(argc, argv);
    if (t["ReadLinesOnly"] > 0)
        std::printf("vrml-scan ratio %.1f\n", t["VrmlScan"] / t["ReadLinesOnly"]);
    if (t["DialogSurfaceCopy"] > 0) {
        std::printf("vrml-preview ratio %.1f\n", t["PreviewRepaint"] / t["DialogSurfaceCopy"]);
    }
    ::unlink(BigModel().c_str());
    ::unlink(PreviewModel().c_str());
    return 0;
}
