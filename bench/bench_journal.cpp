// The undo journal: one snapshot of two drawings of 6000 points against writing the same
// bytes with one write call; 6000 journaled appends in a row (what the half couples do) and
// what they leave on disk; an undo and a redo (each puts the state shown on disk) against a
// full repaint; a click with its repaint and its journal write against the same click and
// repaint without the journal.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "formats/project.h"
#include "model/drawing_store.h"
#include "model/picture.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "repaint_scene.h"
#include "resources/command_ids.h"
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
        // A point of each drawing changes, so that the journal formats both of them again.
        vf::DrawingNumber(session.store, 1).points[0].y ^= 1;
        vf::DrawingNumber(session.store, 2).points[0].y ^= 1;
        session.journal.counter = 0;  // the same file each time, as the reference rewrites its own
        vf::ShowOutcome(session, vf::TakeSnapshot(session));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(
                                                     ReadAll(vf::SnapshotPath(session, 0)).size()));
}

void OneWriteOfTheSameBytes(benchmark::State& state) {
    scripted::Reset();
    vf::Session session;
    FillBothDrawings(session);
    vf::ShowOutcome(session, vf::TakeSnapshot(session));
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
            vf::ShowOutcome(session, vf::AppendPoint(session, k * 1317, (k % 613) * -2711));
        state.PauseTiming();
        // What the journal keeps on disk after them: the state shown, not every step.
        appendBytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(vf::JournalFolder(session))) {
            if (entry.is_regular_file())
                appendBytes += static_cast<std::int64_t>(entry.file_size());
        }
        vf::DeleteSnapshots(session);
        state.ResumeTiming();
    }
}

// ---- A window of 1920 x 1080 over a picture, as the repaint benchmark draws it ----------

using bench::kHeight;
using bench::kWidth;

// The 20-step and radial grids, the reticule, a 1800 x 1000 picture and both drawings, once
// displayed. Without `journal` the session has no journal folder: nothing is kept nor written.
void SetUpWindow(vf::Session& session, bool journal = true) {
    bench::SetUpRepaintScene(session, [journal] {
        if (journal) return;
        // No folder can be made under a regular file: the journal is off for this session.
        const std::string file = scripted::Platform().dataFolder + "/file";
        std::ofstream(file) << "not a folder";
        scripted::Platform().dataFolder = file + "/data";
    });
    vf::OnPaint(session, session.surface);
}

void FullRepaint(benchmark::State& state) {
    vf::Session session;
    SetUpWindow(session);
    for (auto _ : state) {
        vf::EraseAndPaint(session, session.surface);
        benchmark::DoNotOptimize(session.surface.pixels.data());
    }
}

// One-point edits of the full drawings journaled, then the last one undone and redone: the
// state changes alone, without the repaint they ask for.
void UndoThenRedo(benchmark::State& state) {
    vf::Session session;
    SetUpWindow(session);
    for (int k = 1; k <= 20; ++k) {
        const vf::ModelPoint p = vf::ActiveDrawing(session.store).points[100 * k];
        vf::ShowOutcome(session, vf::SetPoint(session, 100 * k, p.x + 1000, p.y));
    }
    for (auto _ : state) {
        vf::Undo(session);
        vf::Redo(session);
        benchmark::DoNotOptimize(vf::ActiveDrawing(session.store).points.data());
    }
}

// A press and a release that move point 1500 of Drawing #1 by one pixel, back and forth, and
// the repaint they ask for.
void ClickAndRepaint(benchmark::State& state, bool journal) {
    vf::Session session;
    SetUpWindow(session, journal);
    const std::string fresh = scripted::Platform().dataFolder;
    const vf::ModelPoint p = vf::ActiveDrawing(session.store).points[1500];
    const vf::WindowPoint at = vf::WindowFromModel(session.view, p.x, p.y);
    int x = at.x;
    for (auto _ : state) {
        const int to = x == at.x ? at.x + 1 : at.x;
        vf::OnLeftDown(session, x, at.y, false, false);
        vf::OnLeftUp(session, to, at.y, false, false);
        vf::OnPaint(session, session.surface);
        benchmark::DoNotOptimize(session.surface.pixels.data());
        x = to;
    }
    if (vf::DrawingNumber(session.store, 1).count != vf::kMaxPoints) {
        state.SkipWithError("the click added a point instead of moving one");
    }
    if (!journal) scripted::Platform().dataFolder = fresh;
}
void ClickWithJournal(benchmark::State& state) { ClickAndRepaint(state, true); }
void ClickWithoutJournal(benchmark::State& state) { ClickAndRepaint(state, false); }

BENCHMARK(Snapshot);
BENCHMARK(OneWriteOfTheSameBytes);
BENCHMARK(FormatOnly);
BENCHMARK(JournaledAppends)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoThenRedo)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClickWithJournal)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClickWithoutJournal)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    auto get = [&](const char* name) { return times[name]; };
    std::printf("snapshot ratio %.2f\n", get("Snapshot") / get("OneWriteOfTheSameBytes"));
    std::printf("journaled appends %d: total %.0f ms, %.2f MB left in the journal folder\n",
                vf::kMaxPoints, get("JournaledAppends"), appendBytes / 1e6);
    std::printf("undo-step ratio %.2f\n", get("UndoThenRedo") / get("FullRepaint"));
    std::printf("edit-journal ratio %.2f\n", get("ClickWithJournal") / get("ClickWithoutJournal"));
    scripted::Reset();  // removes the last data folder's files
    return 0;
}
