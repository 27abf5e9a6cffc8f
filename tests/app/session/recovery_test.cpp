// Work left in the journal folder of a run that ended without closing, offered at start.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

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
    int Questions() const {
        int count = 0;
        for (const scripted::MessageBoxCall& box : p.messageBoxes) {
            count += box.style == (platform::kMbYesNo | platform::kMbIconQuestion);
        }
        return count;
    }
};

// The snapshot written last is the state at the crash: after an undo the next edit rewrites
// a lower number, and higher numbers hold states that were undone.
TEST_F(RecoveryTest, YesRecoversTheSnapshotWrittenLastAsModifiedWork) {
    struct Case {
        int ages[3];  // seconds ago of TEMP0000 ... TEMP0002
        int recovered;
    };
    const Case cases[] = {{{30, 20, 10}, 3}, {{30, 10, 20}, 2}, {{10, 10, 10}, 3}};
    for (const Case& c : cases) {
        ResetProgram();
        WriteSetting("Tips", "0");
        const char* names[] = {"TEMP0000.VFM", "TEMP0001.VFM", "TEMP0002.VFM"};
        std::string ended;
        for (int n = 0; n < 3; ++n) ended = Snapshot("111111111", names[n], n + 1, c.ages[n]);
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

// One question, for the folder written last; the others go with it; a running instance's
// folder is never offered nor touched, however recent.
TEST_F(RecoveryTest, SeveralEndedFoldersGiveOneQuestionForTheLatest) {
    const std::string older = Snapshot("111111111", "TEMP0004.VFM", 4, 60);
    const std::string latest = Snapshot("222222222", "TEMP0000.VFM", 2, 30);
    const std::string running = Snapshot("333333333", "TEMP0000.VFM", 7, 0);
    const std::string empty = Root() + "/444444444";
    fs::create_directories(empty);
    std::ofstream(empty + "/instance.lock");
    const int held = ::open((running + "/instance.lock").c_str(), O_RDWR);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    Start();
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 2);
    EXPECT_FALSE(fs::exists(older));
    EXPECT_FALSE(fs::exists(latest));
    EXPECT_FALSE(fs::exists(empty));
    EXPECT_TRUE(fs::exists(running + "/TEMP0000.VFM"));
    ::close(held);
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
                ShowOutcome(run, AddClickedPoint(run, 1000, 500));
                ShowOutcome(run, AddClickedPoint(run, 2000, 1000));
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
