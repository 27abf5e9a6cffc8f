#include "app/commands/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "app/commands/editing.h"
#include "app/commands/file_readers.h"
#include "app/commands/view_commands.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "app/window/main_window.h"
#include "formats/dat.h"
#include "formats/file_fixture.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;
namespace fs = std::filesystem;

class JournalTest : public FileTest {
  protected:
    bool SnapshotExists(int n) { return fs::exists(SnapshotPath(session, n)); }
    // The snapshot files of this instance's folder, and the one the marker names.
    std::vector<std::string> Snapshots() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(JournalFolder(session))) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("TEMP")) names.push_back(name);
        }
        return names;
    }
    static std::string SnapshotName(int n) {
        char name[32];
        std::snprintf(name, sizeof name, "TEMP%04d.VFM", n);
        return name;
    }
    std::string Marked() {
        std::error_code none;
        return fs::read_symlink(JournalFolder(session) + "/current", none).string();
    }
    // The ECRAN1 points a snapshot holds.
    int SnapshotPoints(int n) {
        std::ifstream in(SnapshotPath(session, n));
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line.starts_with("ECRAN1 ");
        return count;
    }
    void Click(int k) { ShowOutcome(session, AddClickedPoint(session, 1000 * k, 500 * k)); }
    int Count() const { return DrawingNumber(session.store, 1).count; }
    bool RedoGreyed() const { return scripted::Platform().menuItems[cmd::kRedo].greyed; }
};

// While it lives, writes beyond `bytes` in any file fail as on a full disk (EFBIG, the
// signal that would end the process ignored).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*signal_)(int) = SIG_DFL;
};

TEST_F(JournalTest, ThreeClicksThenUndoThenClick) {
    // On disk, only the state shown: each step's snapshot replaces the one before.
    for (int k = 1; k <= 3; ++k) {
        if (k == 3) session.view.offsetX = 44;
        Click(k);
        EXPECT_EQ(Snapshots(), std::vector<std::string>{SnapshotName(k - 1)}) << k;
        EXPECT_EQ(Marked(), SnapshotName(k - 1));
        EXPECT_EQ(SnapshotPoints(k - 1), k);
    }

    session.view.offsetX = 99;
    const int invalidations = scripted::Platform().invalidations;
    Undo(session);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}, {2000, 1000}}));
    EXPECT_EQ(session.view.offsetX, 10) << "the offsets come back with the snapshot";
    EXPECT_EQ(session.journal.counter, 2);
    EXPECT_GT(scripted::Platform().invalidations, invalidations);
    EXPECT_EQ(Snapshots(), std::vector<std::string>{"TEMP0001.VFM"}) << "the undone state goes";
    EXPECT_EQ(Marked(), "TEMP0001.VFM");

    Click(7);  // writes TEMP0002.VFM again
    EXPECT_EQ(session.journal.counter, 3);
    EXPECT_EQ(SnapshotPoints(2), 3);
    EXPECT_EQ(Snapshots(), std::vector<std::string>{"TEMP0002.VFM"});
    Undo(session);
    Undo(session);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    EXPECT_EQ(session.journal.counter, 1);
}

TEST_F(JournalTest, RedoWalksForwardThroughWhatWasUndoneUntilANewEdit) {
    Click(1);
    const int originX = session.view.offsetX;
    session.view.offsetX = 44;
    SetPictureOffset(session, 3, 4);
    for (int k = 2; k <= 4; ++k) Click(k);
    EXPECT_TRUE(RedoGreyed());
    for (int k = 0; k < 3; ++k) Undo(session);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(session.view.offsetX, originX);
    EXPECT_FALSE(RedoGreyed());

    const int invalidations = scripted::Platform().invalidations;
    OnCommand(session, cmd::kRedo);
    EXPECT_GT(scripted::Platform().invalidations, invalidations);
    Redo(session);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(session.view.offsetX, 44) << "the offsets come back with the step";
    EXPECT_EQ(session.doc.pictureOffsetY, 4);
    EXPECT_EQ(session.journal.counter, 3);
    Undo(session);
    EXPECT_EQ(Count(), 2);
    Redo(session);
    Redo(session);
    EXPECT_EQ(PointsOf(1).back(), (ModelPoint{4000, 2000}));
    EXPECT_TRUE(RedoGreyed());
    Redo(session);  // nothing more to redo
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(session.journal.counter, 4);

    // A new edit after undos: what was undone cannot come back.
    Undo(session);
    Undo(session);
    Click(9);
    EXPECT_TRUE(RedoGreyed());
    Redo(session);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}, {2000, 1000}, {9000, 4500}}));
    Undo(session);
    EXPECT_EQ(Count(), 2);
}

// A number without a step (both drawings were empty) is passed over by redo as by undo:
// one move that changes nothing.
TEST_F(JournalTest, RedoPassesNumbersWithoutAStepAsUndoDoes) {
    Click(1);
    ShowOutcome(session, DeletePoint(session, 0));
    Click(2);
    Undo(session);
    EXPECT_EQ(PointsOf(1), (Points{{2000, 1000}}));
    Undo(session);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    Redo(session);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    EXPECT_TRUE(CanRedo(session));
    Redo(session);
    EXPECT_EQ(PointsOf(1), (Points{{2000, 1000}}));
    EXPECT_FALSE(CanRedo(session));
}

TEST_F(JournalTest, ResetCoordinatesForgetsUndoAndRedo) {
    Click(1);
    Click(2);
    Click(3);
    Undo(session);
    ResetCoordinatesCommand(session);
    EXPECT_TRUE(RedoGreyed());
    EXPECT_FALSE(SnapshotExists(0));
    Redo(session);
    Undo(session);
    EXPECT_EQ(Count(), 0) << "nothing from before the reset comes back";
    Click(4);
    Click(5);
    Undo(session);
    EXPECT_EQ(PointsOf(1), (Points{{4000, 2000}}));
}

TEST_F(JournalTest, UndoWithoutAnEarlierSnapshotChangesNothing) {
    Click(1);
    Undo(session);  // TEMP-001.VFM does not exist
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    EXPECT_EQ(session.journal.counter, 0);
    Undo(session);
    EXPECT_EQ(session.journal.counter, -1);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    // Below zero the history still runs straight: TEMP-001, TEMP0000, then back to TEMP-001.
    Click(2);
    Click(3);
    EXPECT_EQ(SnapshotPath(session, -1).substr(SnapshotPath(session, -1).rfind('/')),
              "/TEMP-001.VFM");
    Undo(session);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}, {2000, 1000}}));
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(JournalTest, DeletingTheOnlyPointWritesNoSnapshotButCounts) {
    Click(1);
    ShowOutcome(session, DeletePoint(session, 0));
    EXPECT_EQ(session.journal.counter, 2);
    EXPECT_FALSE(SnapshotExists(1));
    Undo(session);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    EXPECT_EQ(session.journal.counter, 1);
}

// Opening a file is a step of its own; what is not journaled (a translation) goes with the
// next step.
TEST_F(JournalTest, UndoAfterAFileBringsBackTheFileAndUndoesWhatWasNotJournaled) {
    SetClientSize(session, 800, 600);
    Click(1);
    Click(2);
    Write("foil.DAT", "1.0 0.0\n0.5 0.1\n0.0 0.0\n");
    scripted::Platform().fileAnswers.push_back(Path("foil.DAT"));
    OnCommand(session, cmd::kOpenDat);
    const Points file = PointsOf(1);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(session.journal.counter, 3);
    Click(3);
    Undo(session);
    EXPECT_EQ(PointsOf(1), file) << "the file's drawing, not the one from before it";
    Undo(session);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}, {2000, 1000}})) << "then the one before it";

    Redo(session);
    TranslateDrawing(session, 10, 10);
    ShowOutcome(session, SetPoint(session, 0, 5, 5));
    Undo(session);
    EXPECT_EQ(PointsOf(1), file) << "the translation is undone too";
}

// A file that could not be read changed nothing: no step, and what could be redone stays.
TEST_F(JournalTest, AFileThatCannotBeReadTakesNoStep) {
    Click(1);
    Click(2);
    Undo(session);
    for (const char* name : {"missing.DAT", "folder.DAT"}) {
        if (name[0] == 'f') MakeFolder(name);
        scripted::Platform().fileAnswers.push_back(Path(name));
        OnCommand(session, cmd::kOpenDat);
        EXPECT_EQ(session.journal.counter, 1) << name;
        EXPECT_TRUE(CanRedo(session)) << name;
    }
    // An empty window and nothing held: no step either.
    ResetProgram();
    scripted::Platform().fileAnswers.push_back(Path("missing.DAT"));
    OnCommand(session, cmd::kOpenDat);
    EXPECT_EQ(session.journal.counter, 0);
}

// The clean-up removes the state on disk whatever its number; the counter and the steps in
// memory stay.
TEST_F(JournalTest, CleanUpRemovesTheSnapshotOnDisk) {
    for (int k = 1; k <= 5; ++k) Click(k);
    DeleteSnapshots(session);
    EXPECT_TRUE(Snapshots().empty());
    EXPECT_FALSE(fs::exists(JournalFolder(session) + "/current"));
    EXPECT_EQ(session.journal.counter, 5) << "the clean-up leaves the counter";
    Click(6);
    Click(7);
    EXPECT_EQ(Snapshots(), std::vector<std::string>{"TEMP0006.VFM"});
    DeleteSnapshots(session);
    EXPECT_TRUE(Snapshots().empty()) << "not only from TEMP0000.VFM up";
    Undo(session);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 6);
    EXPECT_EQ(SnapshotPoints(5), 6) << "the undo puts the state shown on disk again";
}

// Whatever moves the state (steps, undos, redos, a step to an empty state), the folder holds
// the state shown and nothing else: one snapshot however many steps, none when empty.
TEST_F(JournalTest, TheDiskHoldsOnlyTheStateShown) {
    const auto check = [this](const char* after) {
        const std::vector<std::string> files = Snapshots();
        if (Count() == 0) {
            EXPECT_TRUE(files.empty()) << after;
            EXPECT_FALSE(fs::exists(JournalFolder(session) + "/current")) << after;
            return;
        }
        ASSERT_EQ(files.size(), 1u) << after;
        EXPECT_EQ(Marked(), files[0]) << after;
        EXPECT_EQ(SnapshotPoints(session.journal.counter - 1), Count()) << after;
    };
    for (int k = 1; k <= 100; ++k) Click(k);
    check("100 steps");
    Undo(session);
    check("an undo");
    Undo(session);
    Redo(session);
    check("a redo");
    ResetProgram();
    Click(1);
    ShowOutcome(session, DeletePoint(session, 0));
    check("the only point deleted");
    Undo(session);
    check("an undo back to one point");
    Redo(session);
    check("a redo to the empty state");
}

TEST_F(JournalTest, FiveDigitNumbers) {
    session.journal.counter = 10000;
    Click(1);
    Click(2);
    EXPECT_EQ(SnapshotPath(session, 10000).substr(SnapshotPath(session, 10000).rfind('/')),
              "/TEMP10000.VFM");
    EXPECT_TRUE(SnapshotExists(10001));
    Undo(session);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    EXPECT_EQ(session.journal.counter, 10001);
    EXPECT_EQ(Snapshots(), std::vector<std::string>{"TEMP10000.VFM"});
}

TEST_F(JournalTest, FailedSnapshotIsReportedAndTheDrawingStays) {
    fs::create_directory(SnapshotPath(session, 0));  // TEMP0000.VFM cannot be created
    Click(1);
    EXPECT_EQ(
        scripted::LastMessageBox().body,
        "Crash recovery is unavailable: cannot write in the folder " + JournalFolder(session));
    EXPECT_EQ(session.journal.counter, 1);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
}

// A snapshot cut short must never be recovered, nor an older snapshot of the same number
// that an undo had left behind; the step itself is kept in memory.
TEST_F(JournalTest, SnapshotThatCouldNotBeWrittenWholeLeavesNoFileButKeepsItsStep) {
    for (const int undos : {0, 2}) {
        ResetProgram();
        Click(1);
        Click(2);
        Click(3);
        for (int k = 0; k < undos; ++k) Undo(session);
        const int number = session.journal.counter;  // 3 is new, 1 holds two points
        Points many(300);
        for (int k = 0; k < 300; ++k) many[k] = {10 * k, 7 * k};
        Load(1, many);
        {
            // Said once: the later clicks on the full disk keep their steps silently.
            const FileSizeLimit fullDisk(1000);  // of some 4 kB
            Click(4);
            Click(6);
            Click(7);
        }
        ASSERT_EQ(scripted::Platform().messageBoxes.size(), 1u) << undos;
        EXPECT_EQ(
            scripted::LastMessageBox().body,
            "Crash recovery is unavailable: cannot write in the folder " + JournalFolder(session));
        for (int n = number; n < number + 3; ++n) EXPECT_FALSE(SnapshotExists(n)) << undos;
        EXPECT_EQ(Snapshots(), std::vector<std::string>{SnapshotName(number - 1)})
            << "the disk keeps the state before";

        Click(5);
        EXPECT_TRUE(SnapshotExists(number + 3)) << "room again on the disk";
        Undo(session);
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 303) << undos;
        Undo(session);
        Undo(session);
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 301) << undos;
        EXPECT_EQ(scripted::Platform().messageBoxes.size(), 1u);
    }
}

// Root is not stopped by permission bits: a data folder under a regular file cannot be
// made by anyone. Undo lives in memory: only the crash recovery is lost.
TEST_F(JournalTest, UnwritableDataFolderIsToldOnceAndUndoStays) {
    const std::string fresh = scripted::Platform().dataFolder;
    Write("file", "a file, not a folder");
    for (const int language : {2, 1}) {
        ResetProgram();
        const std::string data = Path("file/" + std::to_string(language));
        scripted::Platform().dataFolder = data;
        SetLanguage(session, LanguageOfSetting(language));
        DeleteSnapshots(session);  // as at start: nothing said yet
        EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
        Click(1);
        Click(2);
        Click(3);
        ASSERT_EQ(scripted::Platform().messageBoxes.size(), 1u);
        EXPECT_EQ(scripted::LastMessageBox().body,
                  (language == 2 ? "Crash recovery is unavailable: cannot write in the folder "
                                 : "Récupération après incident impossible : écriture "
                                   "impossible dans le dossier ") +
                      data);
        Undo(session);
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 2);
        Redo(session);
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 3);
        DeleteSnapshots(session);
        EXPECT_EQ(scripted::Platform().messageBoxes.size(), 1u);
        EXPECT_EQ(SnapshotPath(session, 0), "");
    }
    scripted::Platform().dataFolder = fresh;  // for the clean-up
}

// Snapshots live in a locked folder of this instance inside the data folder; the clean-up
// at start removes only what ended instances of the journal wrote.
TEST_F(JournalTest, InstanceFoldersAreKeptApart) {
    const std::string data = scripted::Platform().dataFolder;
    const std::string root = data + "/journal";
    const std::string pid = std::to_string(::getpid());
    const auto make = [](const std::string& folder, std::initializer_list<const char*> files) {
        fs::create_directories(folder);
        for (const char* name : files) {
            std::ofstream(folder + "/" + name) << "OffsetZero 0 0 0\nOffsetImage 0 0\nECRAN1 1 2\n";
        }
    };
    make(data, {"TEMP0000.VFM"});  // the user's own file
    make(root + "/111111111", {"instance.lock", "TEMP0000.VFM", "TEMP0001.VFM"});  // ended
    make(root + "/222222222", {"instance.lock", "TEMP0000.VFM", "notes.txt"});  // ended, not empty
    make(root + "/333333333", {"instance.lock", "TEMP0000.VFM"});               // running
    make(root + "/" + pid, {"instance.lock", "TEMP0000.VFM"});  // our pid, held elsewhere
    const auto hold = [](const std::string& lock) {
        const int fd = ::open(lock.c_str(), O_RDWR);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        return fd;
    };
    const int running = hold(root + "/333333333/instance.lock");
    const int samePid = hold(root + "/" + pid + "/instance.lock");

    scripted::Platform().messageBoxAnswers = {platform::kIdNo, platform::kIdNo};
    RecoverUnsavedWork(session);  // as at start, the recovery declined
    EXPECT_EQ(scripted::Platform().messageBoxes.size(), 2u) << "one question for each ended";
    EXPECT_EQ(JournalFolder(session), root + "/" + pid + "-1");
    EXPECT_TRUE(fs::exists(data + "/TEMP0000.VFM"));
    EXPECT_FALSE(fs::exists(root + "/111111111"));
    EXPECT_FALSE(fs::exists(root + "/222222222/TEMP0000.VFM"));
    EXPECT_TRUE(fs::exists(root + "/222222222/notes.txt"));
    EXPECT_TRUE(fs::exists(root + "/333333333/TEMP0000.VFM"));
    EXPECT_TRUE(fs::exists(root + "/" + pid + "/TEMP0000.VFM"));

    Click(1);
    EXPECT_TRUE(SnapshotExists(0));
    EXPECT_EQ(SnapshotPoints(0), 1);
    // Our folder is locked against another instance's clean-up.
    const int probe = ::open((JournalFolder(session) + "/instance.lock").c_str(), O_RDWR);
    EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
    ::close(probe);
    ::close(running);
    ::close(samePid);
}

}  // namespace
}  // namespace vf
