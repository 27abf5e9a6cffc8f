/*
 * Checks the undo journal by editing points and looking at the snapshot files, the counter and the
 * drawing that comes back. A snapshot is written under the counter's number after an edit and the
 * counter then goes up; an undo lowers the counter and reads the file one below it. After three
 * clicks the counter is 3 and files 0 to 2 exist, so an undo sets it to 2 and reads file 1. The
 * counter moves even where no file is written or read, and the clean-up leaves it alone.
 */
#include "app/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/editing.h"
#include "app/file_readers.h"
#include "formats/dat.h"
#include "formats/file_fixture.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"

namespace vf {
namespace {

using Points = std::vector<ModelPoint>;
namespace fs = std::filesystem;

class JournalTest : public FileTest {
  protected:
    static bool SnapshotExists(int n) { return fs::exists(SnapshotPath(n)); }
    // The ECRAN1 points a snapshot holds.
    static int SnapshotPoints(int n) {
        // A file that is missing gives no line, so the count is 0.
        std::ifstream in(SnapshotPath(n));
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line.starts_with("ECRAN1 ");
        return count;
    }
    // Each click has a place of its own, (1000k, 500k), so the points that come back tell which
    // clicks they are from.
    static void Click(int k) { AddClickedPoint(1000 * k, 500 * k); }
};

TEST_F(JournalTest, ThreeClicksThenUndoThenClick) {
    Click(1);
    Click(2);
    // Set between the second click and the third, so snapshot 1 still holds the offset 10 and only
    // snapshot 2 has 44.
    View().offsetX = 44;
    Click(3);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(SnapshotPoints(n), n + 1) << n;
    EXPECT_EQ(SnapshotPath(2).substr(SnapshotPath(2).rfind('/')), "/TEMP0002.VFM");

    // Differs from the values in both snapshots, so the 10 expected below can only have been read
    // from a file.
    View().offsetX = 99;
    const int invalidations = scripted::Platform().invalidations;
    Undo();
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}, {2000, 1000}}));
    EXPECT_EQ(View().offsetX, 10) << "the offsets come back with the snapshot";
    EXPECT_EQ(Journal().counter, 2);
    EXPECT_GT(scripted::Platform().invalidations, invalidations);

    Click(7);  // overwrites TEMP0002.VFM
    EXPECT_EQ(Journal().counter, 3);
    EXPECT_EQ(SnapshotPoints(2), 3);
    // The counter goes from 3 to 2 and then to 1, and the second undo reads snapshot 0 with its
    // single point.
    Undo();
    Undo();
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    EXPECT_EQ(Journal().counter, 1);
}

TEST_F(JournalTest, UndoWithoutAnEarlierSnapshotChangesNothing) {
    Click(1);
    Undo();  // TEMP-001.VFM does not exist
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    // The counter goes down even though there was no file to read.
    EXPECT_EQ(Journal().counter, 0);
    Undo();
    EXPECT_EQ(Journal().counter, -1);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    // Below zero the history still runs straight: TEMP-001, TEMP0000, then back to TEMP-001.
    Click(2);
    // From -1, click 2 writes number -1 and click 3 number 0, which brings the counter to 1. The
    // undo sets it to 0 and reads number -1, which holds two points.
    Click(3);
    EXPECT_EQ(SnapshotPath(-1).substr(SnapshotPath(-1).rfind('/')), "/TEMP-001.VFM");
    Undo();
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}, {2000, 1000}}));
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(JournalTest, DeletingTheOnlyPointWritesNoSnapshotButCounts) {
    Click(1);
    DeletePoint(0);
    EXPECT_EQ(Journal().counter, 2);
    EXPECT_FALSE(SnapshotExists(1));
    // Sets the counter from 2 to 1 and reads snapshot 0, so the gap at number 1 does no harm.
    Undo();
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    EXPECT_EQ(Journal().counter, 1);
}

TEST_F(JournalTest, UndoAlsoUndoesWhatWasNotJournaled) {
    Click(1);
    Click(2);
    Write("foil.DAT", "1.0 0.0\n0.5 0.1\n0.0 0.0\n");
    ReadDat(Path("foil.DAT"), 800);  // opening a file takes no snapshot
    Click(3);
    // The third click was written as number 2, so the undo reads number 1, from before the file
    // was opened.
    Undo();
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}, {2000, 1000}}))
        << "the drawing from before the file";

    TranslateDrawing(10, 10);
    // Only this edit writes a snapshot. The one before it dates from ahead of the translation, so
    // a single undo takes back both.
    SetPoint(0, 5, 5);
    Undo();
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}, {2000, 1000}})) << "the translation is undone too";
}

TEST_F(JournalTest, CleanUpStopsAtTheFirstMissingNumber) {
    for (int k = 1; k <= 5; ++k) Click(k);
    DeleteSnapshots();
    for (int n = 0; n < 5; ++n) EXPECT_FALSE(SnapshotExists(n)) << n;
    EXPECT_EQ(Journal().counter, 5) << "the clean-up leaves the counter";
    Click(6);
    Click(7);
    EXPECT_TRUE(SnapshotExists(5));
    DeleteSnapshots();  // TEMP0000.VFM is gone, so nothing more is deleted
    EXPECT_TRUE(SnapshotExists(5));
    EXPECT_TRUE(SnapshotExists(6));
    // Reads number 5, which holds all six points: the clean-up removed files, not points.
    Undo();
    EXPECT_EQ(DrawingNumber(1).count, 6);
}

TEST_F(JournalTest, FiveDigitNumbers) {
    // Numbers are padded to four digits but not cut to them, so a fifth digit makes the name
    // longer.
    Journal().counter = 10000;
    Click(1);
    Click(2);
    EXPECT_EQ(SnapshotPath(10000).substr(SnapshotPath(10000).rfind('/')), "/TEMP10000.VFM");
    EXPECT_TRUE(SnapshotExists(10000));
    Undo();
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
    EXPECT_EQ(Journal().counter, 10001);
}

TEST_F(JournalTest, FailedSnapshotIsReportedAndTheDrawingStays) {
    // A folder that already has the snapshot's name keeps the file from being created.
    fs::create_directory(SnapshotPath(0));  // TEMP0000.VFM cannot be created
    Click(1);
    EXPECT_EQ(scripted::LastMessageBox().body, "Creation failed : " + SnapshotPath(0));
    // The failed snapshot uses up its number all the same.
    EXPECT_EQ(Journal().counter, 1);
    EXPECT_EQ(PointsOf(1), (Points{{1000, 500}}));
}

// Snapshots live in a locked folder of this instance inside the data folder; the clean-up
// at start removes only what ended instances of the journal wrote.
TEST_F(JournalTest, InstanceFoldersAreKeptApart) {
    const std::string data = scripted::Platform().dataFolder;
    const std::string root = data + "/journal";
    const std::string pid = std::to_string(::getpid());
    const auto make = [](const std::string& folder, std::initializer_list<const char*> files) {
        fs::create_directories(folder);
        for (const char* name : files) std::ofstream(folder + "/" + name) << "x";
    };
    make(data, {"TEMP0000.VFM"});  // the user's own file
    make(root + "/111111111", {"instance.lock", "TEMP0000.VFM", "TEMP0001.VFM"});  // ended
    make(root + "/222222222", {"instance.lock", "TEMP0000.VFM", "notes.txt"});  // ended, not empty
    make(root + "/333333333", {"instance.lock", "TEMP0000.VFM"});               // running
    // With the folder of our own process number held, the journal has to move on to a name with
    // "-1" added.
    make(root + "/" + pid, {"instance.lock", "TEMP0000.VFM"});  // our pid, held elsewhere
    const auto hold = [](const std::string& lock) {
        // flock() locks belong to the open file, not to the process, so this test can stand in for
        // another instance. The descriptor is handed back open, because closing it would release
        // the lock.
        const int fd = ::open(lock.c_str(), O_RDWR);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        return fd;
    };
    const int running = hold(root + "/333333333/instance.lock");
    const int samePid = hold(root + "/" + pid + "/instance.lock");

    DeleteSnapshots();  // as at start
    EXPECT_EQ(JournalFolder(), root + "/" + pid + "-1");
    EXPECT_TRUE(fs::exists(data + "/TEMP0000.VFM"));
    // Held nothing but the lock file and snapshots, so the folder goes as well; a file of another
    // kind, as in the next one, keeps its folder.
    EXPECT_FALSE(fs::exists(root + "/111111111"));
    EXPECT_FALSE(fs::exists(root + "/222222222/TEMP0000.VFM"));
    EXPECT_TRUE(fs::exists(root + "/222222222/notes.txt"));
    EXPECT_TRUE(fs::exists(root + "/333333333/TEMP0000.VFM"));
    EXPECT_TRUE(fs::exists(root + "/" + pid + "/TEMP0000.VFM"));

    Click(1);
    EXPECT_TRUE(SnapshotExists(0));
    EXPECT_EQ(SnapshotPoints(0), 1);
    // Our folder is locked against another instance's clean-up.
    const int probe = ::open((JournalFolder() + "/instance.lock").c_str(), O_RDWR);
    // Opened a second time, the lock file counts as another holder, so the attempt has to fail
    // even within the same process.
    EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
    ::close(probe);
    ::close(running);
    ::close(samePid);
}

}  // namespace
}  // namespace vf
