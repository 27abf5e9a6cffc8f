// The undo journal: one snapshot of two drawings of 6000 points against writing the same
// bytes with one write call, and 6000 journaled appends in a row (what the half couples do).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/editing.h"
#include "app/journal.h"
#include "app/session.h"
#include "formats/project.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "run_times.h"
#include "support/scripted_platform.h"

namespace {

// Coordinates of the width a digitised picture gives: six and seven digits, some negative.
void FillBothDrawings(vf::Session& session) {
    for (int number = 1; number <= 2; ++number) {
        vf::Drawing& d = vf::DrawingNumber(session.store, number);
        d.count = vf::kMaxPoints;
        for (int k = 0; k < d.count; ++k)
            d.points[k] = {k * 1317 - 200000 * number, (k % 613) * -2711};
    }
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Snapshot(benchmark::State& state) {
    scripted::Reset();
    vf::Session session;
    FillBothDrawings(session);
    for (auto _ : state) {
        session.journal.counter = 0;  // the same file each time, as the reference rewrites its own
        vf::TakeSnapshot(session);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(
                                                     ReadAll(vf::SnapshotPath(session, 0)).size()));
}

void OneWriteOfTheSameBytes(benchmark::State& state) {
    scripted::Reset();
    vf::Session session;
    FillBothDrawings(session);
    vf::TakeSnapshot(session);
    const std::string bytes = ReadAll(vf::SnapshotPath(session, 0));
    const std::string path = vf::JournalFolder(session) + "/reference.bin";
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::close(fd);
    }
    ::unlink(path.c_str());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The formatting part of a snapshot alone, to tell it from the file system's part.
void FormatOnly(benchmark::State& state) {
    scripted::Reset();
    vf::Session session;
    FillBothDrawings(session);
    std::string text;
    for (auto _ : state) {
        vf::FormatProject({10, 300, 0, 0}, vf::DrawingNumber(session.store, 1),
                          vf::DrawingNumber(session.store, 2), text);
        benchmark::DoNotOptimize(text.data());
    }
}

std::int64_t appendBytes = 0;

void JournaledAppends(benchmark::State& state) {
    vf::Session session;
    for (auto _ : state) {
        state.PauseTiming();
        scripted::Reset();
        session = vf::Session{};
        state.ResumeTiming();
        for (int k = 0; k < vf::kMaxPoints; ++k)
            vf::AppendPoint(session, k * 1317, (k % 613) * -2711);
        state.PauseTiming();
        appendBytes = 0;
        for (int n = 0; n < vf::kMaxPoints; ++n) {
            struct stat info;
            if (::stat(vf::SnapshotPath(session, n).c_str(), &info) == 0)
                appendBytes += info.st_size;
        }
        vf::DeleteSnapshots(session);
        state.ResumeTiming();
    }
}

BENCHMARK(Snapshot);
BENCHMARK(OneWriteOfTheSameBytes);
BENCHMARK(FormatOnly);
BENCHMARK(JournaledAppends)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    auto get = [&](const char* name) { return times[name]; };
    std::printf("snapshot ratio %.2f\n", get("Snapshot") / get("OneWriteOfTheSameBytes"));
    std::printf("journaled appends %d: total %.0f ms, %.1f MB written\n", vf::kMaxPoints,
                get("JournaledAppends"), appendBytes / 1e6);
    scripted::Reset();  // removes the last data folder's files
    return 0;
}
