// Work left in the journal folder of a run that ended without closing, offered at start.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>

#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/session.h"
#include "app/window/main_window.h"
#include "formats/file_fixture.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

namespace fs = std::filesystem;
using Points = std::vector<ModelPoint>;

class RecoveryTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        WriteSetting("Tips", "0");
    }
    scripted::State& p = scripted::Platform();
    std::string Root() const { return p.dataFolder + "/journal"; }
    void Start() {
        StartUp(session);
        OnCreate(session);
    }
    // A snapshot of `points` points (k, 2k) in an ended instance's folder, written
    // `secondsAgo` before now.
    std::string Snapshot(const std::string& instance, const char* name, int points,
                         int secondsAgo) const {
        const std::string folder = Root() + "/" + instance;
        fs::create_directories(folder);
        std::ofstream(folder + "/instance.lock");
        std::ofstream out(folder + "/" + name);
        out << "OffsetZero 30 40 0\nOffsetImage 0 0\n";
        for (int k = 1; k <= points; ++k) out << "ECRAN1 " << k << " " << 2 * k << "\n";
        out.close();
        fs::last_write_time(folder + "/" + name,
                            fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
        return folder;
    }
    // The marker of an ended instance's folder, naming its current snapshot.
    static void Mark(const std::string& folder, const char* name) {
        fs::create_symlink(name, folder + "/current");
    }
    // "YYYY-MM-DD HH:MM" of when a file was written, in local time.
    static std::string LocalTime(const std::string& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        const std::time_t then = info.st_mtime;
        std::tm local{};
        localtime_r(&then, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
        return text;
    }
    // This run's journal folder left behind as a crash would leave it (a copy under the name
    // of an ended instance, unlocked), then a fresh start on the same data folder.
    void CrashAndStartAgain() {
        const std::string crashed = Root() + "/999999999";
        fs::copy(JournalFolder(session), crashed);
        session = Session{};  // this run ends normally: its own folder goes, the copy stays
        p.messageBoxes.clear();
        Start();
    }
    int Questions() const {
        int count = 0;
        for (const scripted::MessageBoxCall& box : p.messageBoxes) {
            count += box.style == (platform::kMbYesNo | platform::kMbIconQuestion);
        }
        return count;
    }
};

// The journal's own order picks the state: the snapshot the marker names, else (a folder of
// an older journal, every step kept) the highest number; never the time of the files.
TEST_F(RecoveryTest, YesRecoversTheCurrentSnapshotAsModifiedWork) {
    struct Case {
        int ages[3];         // seconds ago of TEMP0000 ... TEMP0002 (0: no such file)
        const char* marked;  // the marker's name, or none
        int recovered;
    };
    const Case cases[] = {
        {{30, 10, 20}, nullptr, 3},         // an older journal: the highest number
        {{0, 20, 10}, "TEMP0001.VFM", 2},   // an undo killed before it removed TEMP0002
        {{0, 10, 20}, "TEMP0002.VFM", 3},   // an undo killed before its marker
        {{30, 20, 10}, "TEMP0007.VFM", 3},  // a marker naming no file
    };
    for (const Case& c : cases) {
        ResetProgram();
        WriteSetting("Tips", "0");
        const char* names[] = {"TEMP0000.VFM", "TEMP0001.VFM", "TEMP0002.VFM"};
        std::string ended;
        for (int n = 0; n < 3; ++n) {
            if (c.ages[n] > 0) ended = Snapshot("111111111", names[n], n + 1, c.ages[n]);
        }
        if (c.marked) Mark(ended, c.marked);
        Start();
        ASSERT_EQ(p.messageBoxes.size(), 1u);
        EXPECT_TRUE(p.messageBoxes[0].body.starts_with("Unsaved work was found (20"))
            << p.messageBoxes[0].body;
        EXPECT_EQ(Questions(), 1);
        EXPECT_EQ(DrawingNumber(session.store, 1).count, c.recovered) << c.ages[1];
        EXPECT_EQ(session.view.offsetX, 30) << "the snapshot's offsets come back";
        EXPECT_TRUE(session.doc.modified);
        EXPECT_FALSE(fs::exists(ended));
    }
    // The recovered state is the first step of this run, in this instance's own folder: an
    // undo of the next edit comes back to it.
    EXPECT_TRUE(p.menuItems[cmd::kRedo].greyed);
    ShowOutcome(session, AddClickedPoint(session, 1000, 500));
    EXPECT_EQ(JournalFolder(session), Root() + "/" + std::to_string(::getpid()));
    Undo(session);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 3);
    EXPECT_FALSE(p.menuItems[cmd::kRedo].greyed);
}

// A file that does not read as a snapshot of work is skipped, and said; the next one in the
// journal's order is offered. A folder with nothing that reads is neither offered nor removed.
TEST_F(RecoveryTest, UnreadableSnapshotsAreSkippedAndSaid) {
    const char* unreadable[] = {
        "",  // empty
        "\x7f"
        "ELF\x02\x01 garbage\n",                  // not a project
        "OffsetZ",                                // cut in its first line
        "OffsetZero 30 40 0\n",                   // cut before its points
        "OffsetZero 30 40 0\nOffsetImage 0 0\n",  // a project, but no work in it
    };
    for (const char* bad : unreadable) {
        ResetProgram();
        WriteSetting("Tips", "0");
        const std::string good = Snapshot("111111111", "TEMP0000.VFM", 2, 60);
        std::ofstream(good + "/TEMP0001.VFM") << bad;  // newer, and higher
        const std::string nothing = Snapshot("222222222", "TEMP0005.VFM", 1, 0);
        std::ofstream(nothing + "/TEMP0005.VFM") << bad;
        Start();
        EXPECT_EQ(Questions(), 1) << bad;
        std::vector<std::string> said;
        for (const scripted::MessageBoxCall& box : p.messageBoxes) {
            if (box.body.starts_with("Unreadable")) said.push_back(box.body);
        }
        std::sort(said.begin(), said.end());
        EXPECT_EQ(said, (std::vector<std::string>{
                            "Unreadable snapshot, skipped: " + good + "/TEMP0001.VFM",
                            "Unreadable snapshot, skipped: " + nothing + "/TEMP0005.VFM"}))
            << bad;
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 2) << bad;
        EXPECT_FALSE(fs::exists(good)) << bad;
        EXPECT_TRUE(fs::exists(nothing + "/TEMP0005.VFM")) << "never offered, so kept";
    }
}

TEST_F(RecoveryTest, NoDeletesTheWorkAsBefore) {
    p.systemLanguage = "French";
    p.messageBoxAnswers = {platform::kIdNo};
    const std::string ended = Snapshot("111111111", "TEMP0000.VFM", 5, 0);
    Start();
    EXPECT_TRUE(
        scripted::LastMessageBox().body.starts_with("Un travail non sauvegardé a été trouvé ("))
        << scripted::LastMessageBox().body;
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 0);
    EXPECT_FALSE(session.doc.modified);
    EXPECT_FALSE(fs::exists(ended));
}

// One question for each ended folder, the newest first, naming the time of its snapshot.
// No removes that folder; after a Yes the drawings hold that work, and the folders not asked
// about stay for the next start; any other answer keeps that folder and the rest. A
// running instance's folder is never offered nor touched, however recent.
TEST_F(RecoveryTest, EachEndedFolderIsAskedAboutNewestFirst) {
    struct Case {
        std::deque<int> answers;
        int questions;
        int recovered;
        bool newestKept, middleKept;
    };
    const Case cases[] = {
        {{platform::kIdNo, platform::kIdYes}, 2, 4, false, false},
        {{platform::kIdNo, platform::kIdNo, platform::kIdNo}, 3, 0, false, false},
        {{platform::kIdYes}, 1, 2, false, true},
        {{platform::kIdCancel}, 1, 0, true, true},
    };
    for (const Case& c : cases) {
        ResetProgram();
        WriteSetting("Tips", "0");
        p.messageBoxAnswers = c.answers;
        const std::string oldest = Snapshot("111111111", "TEMP0004.VFM", 6, 3 * 3600);
        const std::string newest = Snapshot("222222222", "TEMP0000.VFM", 2, 3600);
        const std::string middle = Snapshot("555555555", "TEMP0009.VFM", 4, 2 * 3600);
        const std::string running = Snapshot("333333333", "TEMP0000.VFM", 7, 0);
        const std::string empty = Root() + "/444444444";
        fs::create_directories(empty);
        std::ofstream(empty + "/instance.lock");
        const int held = ::open((running + "/instance.lock").c_str(), O_RDWR);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

        const std::string times[] = {LocalTime(newest + "/TEMP0000.VFM"),
                                     LocalTime(middle + "/TEMP0009.VFM"),
                                     LocalTime(oldest + "/TEMP0004.VFM")};
        Start();
        ASSERT_EQ(Questions(), c.questions);
        for (int k = 0; k < c.questions; ++k) {
            EXPECT_EQ(p.messageBoxes[k].body,
                      "Unsaved work was found (" + times[k] + "). Recover it?");
        }
        EXPECT_EQ(DrawingNumber(session.store, 1).count, c.recovered);
        EXPECT_EQ(fs::exists(newest + "/TEMP0000.VFM"), c.newestKept);
        EXPECT_EQ(fs::exists(middle + "/TEMP0009.VFM"), c.middleKept);
        EXPECT_EQ(fs::exists(oldest + "/TEMP0004.VFM"), c.questions < 3) << "asked, or kept";
        EXPECT_FALSE(fs::exists(empty)) << "no work in it";
        EXPECT_TRUE(fs::exists(running + "/TEMP0000.VFM"));
        ::close(held);
    }
}

// Recovered work is journaled at once in this run's folder before the crashed one goes: a
// second crash before any edit recovers it again. When it cannot be written, the crashed
// folder stays, the work's only copy on disk.
TEST_F(RecoveryTest, RecoveredWorkSurvivesASecondCrash) {
    const std::string first = Snapshot("111111111", "TEMP0002.VFM", 3, 0);
    Start();
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 3);
    EXPECT_FALSE(fs::exists(first));
    CrashAndStartAgain();
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 3);

    ResetProgram();
    WriteSetting("Tips", "0");
    const std::string kept = Snapshot("111111111", "TEMP0002.VFM", 3, 0);
    FillDisk();
    Start();
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 3);
    EXPECT_TRUE(fs::exists(kept + "/TEMP0002.VFM")) << "not written here: kept there";
}

// What is shown when the run ends is what comes back: after undos and redos too.
TEST_F(RecoveryTest, ACrashRecoversTheStateShownAfterUndoAndRedo) {
    struct Case {
        int undos, redos, recovered;
    };
    for (const Case& c : {Case{2, 0, 2}, Case{3, 1, 2}, Case{1, 1, 4}, Case{0, 0, 4}}) {
        ResetProgram();
        WriteSetting("Tips", "0");
        Start();
        for (int k = 1; k <= 4; ++k) ShowOutcome(session, AddClickedPoint(session, 1000 * k, 500));
        for (int k = 0; k < c.undos; ++k) Undo(session);
        for (int k = 0; k < c.redos; ++k) Redo(session);
        CrashAndStartAgain();
        EXPECT_EQ(Questions(), 1);
        EXPECT_EQ(DrawingNumber(session.store, 1).count, c.recovered) << c.undos << c.redos;
    }
}

TEST_F(RecoveryTest, NothingIsAskedWithoutSnapshotsNorBeforeTheWindowHasItsBars) {
    Snapshot("333333333", "TEMP0000.VFM", 7, 0);
    const int held = ::open((Root() + "/333333333/instance.lock").c_str(), O_RDWR);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    Start();
    EXPECT_TRUE(p.messageBoxes.empty()) << "only a running instance's snapshots";
    ::close(held);

    ResetProgram();
    p.failToolbar = true;
    const std::string ended = Snapshot("111111111", "TEMP0000.VFM", 3, 0);
    Start();
    EXPECT_EQ(Questions(), 0);
    EXPECT_TRUE(fs::exists(ended + "/TEMP0000.VFM")) << "kept for a start that gets further";
}

// An ended run that had this run's pid: its folder is offered, and this run takes another.
TEST_F(RecoveryTest, WorkLeftUnderOurOwnPidIsOfferedToo) {
    const std::string pid = std::to_string(::getpid());
    const std::string ended = Snapshot(pid, "TEMP0003.VFM", 3, 0);
    Start();
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 3);
    EXPECT_FALSE(fs::exists(ended + "/TEMP0003.VFM"));
    EXPECT_EQ(JournalFolder(session), Root() + "/" + pid + "-1");
}

// A run of its own in a child process: a normal end removes its folder, a crash leaves it
// for the next start to offer.
TEST_F(RecoveryTest, OnlyARunThatDidNotEndNormallyLeavesWorkBehind) {
    for (const bool crash : {false, true}) {
        ResetProgram();
        WriteSetting("Tips", "0");
        std::fflush(nullptr);  // nothing buffered is written twice
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                // The child's run ends normally when its session is destroyed: the session
                // takes its journal folder with it.
                Session run;
                for (int k = 1; k <= 4; ++k)
                    ShowOutcome(run, AddClickedPoint(run, 1000 * k, 500 * k));
                Undo(run);
                Undo(run);              // two points shown
                if (crash) ::_exit(0);  // no destructors run, as after a crash
            }
            std::exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string folder = Root() + "/" + std::to_string(child);
        EXPECT_EQ(fs::exists(folder), crash);

        Start();
        EXPECT_EQ(Questions(), crash ? 1 : 0);
        EXPECT_EQ(PointsOf(1), crash ? (Points{{1000, 500}, {2000, 1000}}) : Points{});
        EXPECT_FALSE(fs::exists(folder));
    }
}

}  // namespace
}  // namespace vf
