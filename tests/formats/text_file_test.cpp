/*
 * Checks the layer under the format code: splitting text into lines, scanning and printing
 * numbers, choosing file names and replacing whole files. The pure functions run through tables of
 * cases or seeded random input, with printf or a second reader as the reference. Tests that need a
 * disk derive from FileTest, whose folder and helpers set up files and show what is left
 * afterwards. The writer tests hold one rule from several sides: the target has either its old
 * text or its new one, and a write that finishes or fails leaves no temporary beside it.
 */
#include "formats/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <random>

#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/file_fixture.h"

namespace vf {
namespace {

// Runs a LineReader over the text until Next reports the end, and keeps empty lines too. The limit
// is the number of characters one read may take; the expected lines below are worked out for 127.
std::vector<std::string> Lines(std::string_view text, std::size_t limit = 127) {
    LineReader reader(text, limit);
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) lines.push_back(line);
    return lines;
}

using Strings = std::vector<std::string>;

TEST(LineReaderTest, SplitsAsTheReadersSeeLines) {
    // CR LF counts as one character against the limit: 126 letters and the pair make 127 and fit
    // one read, while after 127 letters the pair is left for a second read, which gives an empty
    // line. Control characters just before the line end are dropped but a blank stays, and a NUL
    // ends the line while the rest up to the line feed is skipped.
    const std::string long127(127, 'a');
    struct Case {
        std::string text;
        Strings lines;
    } cases[] = {
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"last line without end", {"last line without end"}},
        {"a\n\n\nb", {"a", "", "", "b"}},
        {"tabs and blanks \t\x01\n", {"tabs and blanks "}},
        {"lone\rcr\n", {"lone\rcr"}},
        {"ends in e acute \xE9\n", {"ends in e acute \xE9"}},  // byte 233 is no control
        {std::string("before\0after\n", 13), {"before"}},
        // 127 characters fill one read; the line end left over is an empty line.
        {long127 + "\n", {long127, ""}},
        {long127 + "\r\n", {long127, ""}},
        {std::string(126, 'b') + "\r\n", {std::string(126, 'b')}},
        {std::string(300, 'c'),
         {std::string(127, 'c'), std::string(127, 'c'), std::string(46, 'c')}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.text;
}

class LineReaderFileTest : public FileTest {};

// The file reader refills its buffer across block boundaries: it must see the same lines as
// the reader over the whole text, for any mix of line ends, NULs and long lines.
TEST_F(LineReaderFileTest, FileAndTextGiveTheSameLines) {
    // A fixed seed gives the same text on repeated runs, so a failure can be reproduced.
    std::mt19937 random(7);
    const char alphabet[] = {'x', '1', ' ', '\r', '\n', '\0', '\t', '.'};
    std::string text;
    for (int k = 0; k < 400000; ++k) {
        // Of 64 values the first 8 index the alphabet and the other 56 become 'a'. A line feed
        // comes about once in 64 characters, so a good share of the lines pass 127, and CR
        // directly before LF comes about once in 4096, near a hundred times in the text.
        const int pick = static_cast<int>(random() % 64);
        text.push_back(pick < 8 ? alphabet[pick] : 'a');
    }
    Write("mixed.txt", text);
    InputFile in(Path("mixed.txt"));
    ASSERT_TRUE(in.IsOpen());
    LineReader reader(in.Descriptor());
    Strings fromFile;
    std::string line;
    while (reader.Next(line)) fromFile.push_back(line);
    // The file reader was given no limit, so this also fails if its default stops being 127: long
    // lines would then be cut at other places.
    EXPECT_EQ(fromFile, Lines(text));
}

TEST_F(LineReaderFileTest, OnlyRegularFilesOpen) {
    EXPECT_FALSE(InputFile(Path("missing.DAT")).IsOpen());
    EXPECT_FALSE(InputFile(folder_).IsOpen()) << "a folder";
    EXPECT_FALSE(InputFile("/dev/zero").IsOpen()) << "a device would never end";
    // Opening a pipe for reading normally waits for a writer, so a plain open would hang here. The
    // ASSERT makes sure the pipe exists; otherwise the refusal below could be that of a missing
    // file.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(InputFile(Path("pipe")).IsOpen()) << "a pipe must not block the open";
}

// Refused from the size alone: sparse files of the size cost nothing.
TEST_F(LineReaderFileTest, FilesOverTheLimitAreNotOpened) {
    // A file of exactly the limit must still open and one byte more must not.
    for (const long long size : {kMaxTextFileBytes, kMaxTextFileBytes + 1}) {
        const std::string name = "size" + std::to_string(size);
        Write(name, "");
        // truncate lengthens the empty file with a hole, so its size grows without that many bytes
        // being written.
        ASSERT_EQ(::truncate(Path(name).c_str(), size), 0);
        const InputFile in(Path(name));
        const bool fits = size <= kMaxTextFileBytes;
        EXPECT_EQ(in.IsOpen(), fits) << size;
        EXPECT_EQ(in.Status(), fits ? OpenStatus::kOpened : OpenStatus::kTooLarge) << size;
    }
    // A missing file or a folder reports kNotOpened, so a caller can tell it from a file refused
    // for its size.
    EXPECT_EQ(InputFile(Path("missing")).Status(), OpenStatus::kNotOpened);
    EXPECT_EQ(InputFile(folder_).Status(), OpenStatus::kNotOpened);
}

// The result counts the numbers read before the first mismatch: "1,5 2" gives 1, because the scan
// stops at the comma and no number starts there. A sign or a second point ends a number as a blank
// does, so "1.0-0.5" and ".5.5" hold two.
TEST(NumberScanTest, TwoFloatsAsTheCScanStoresThem) {
    struct Case {
        const char* text;
        int read;
        float a, b;
    } cases[] = {
        {"0.7 -0.7", 2, 0.7f, -0.7f},
        {"1.0 0.05 trailing text", 2, 1.0f, 0.05f},
        {"  61. \t61.", 2, 61.0f, 61.0f},
        {"1.0-0.5", 2, 1.0f, -0.5f},  // the blank of the format matches no blank too
        {".5.5", 2, 0.5f, 0.5f},
        {"0x1p-2 1", 2, 0.25f, 1.0f},
        {"1e-60 0", 2, 0.0f, 0.0f},
        {"1,5 2", 1, 1.0f, 0},
        {"1.5", 1, 1.5f, 0},
        {"NACA 2412", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        float a = 0, b = 0;
        EXPECT_EQ(ScanTwoFloats(c.text, a, b), c.read) << c.text;
        if (c.read >= 1) {
            EXPECT_EQ(a, c.a) << c.text;
        }
        if (c.read >= 2) {
            EXPECT_EQ(b, c.b) << c.text;
        }
    }
    // Beyond the float range the scan stores an infinity; "nan" is read as a number.
    float a = 0, b = 0;
    // 1e308 fits a double but not a float, hence the infinity. The ASSERT on the count keeps the
    // checks below from judging values that were not read.
    ASSERT_EQ(ScanTwoFloats("1e308 nan", a, b), 2);
    EXPECT_TRUE(std::isinf(a) && a > 0);
    EXPECT_TRUE(std::isnan(b));
}

TEST(NumberScanTest, ThePointWhateverTheLocale) {
    const char* comma[] = {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8"};
    const char* chosen = nullptr;
    for (const char* name : comma) {
        // setlocale returns null and changes nothing when a locale is not installed, so the loop
        // tries the spellings until one takes effect.
        if (std::setlocale(LC_NUMERIC, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
    float a = 0, b = 0;
    // With a decimal comma in force, strtod would read "0.5" as 0. Here the point must count and
    // the comma must end the number: a becomes 0.5, b becomes 0 from the digit before the comma,
    // and the count is 2.
    const int read = ScanTwoFloats("0.5 0,5", a, b);
    std::string text;
    AppendFixed(text, 0.5, 7, 5);
    // The locale belongs to the whole process. It goes back to "C" before the checks, so that
    // later tests, such as the comparison with snprintf, do not print a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(read, 2) << chosen;
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(text, "0.50000");
}

TEST(NumberScanTest, IntegersWordsAndModelRange) {
    // The scans move this pointer past what they read, so the calls walk through one text in
    // order: the word, three integers, then x, which is no integer.
    const char* text = "  ECRAN1 -12 +34 99999999999999999999999 x";
    std::string_view word;
    long long a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(ScanWord(text, word));
    EXPECT_EQ(word, "ECRAN1");
    ASSERT_TRUE(ScanInteger(text, a));
    ASSERT_TRUE(ScanInteger(text, b));
    ASSERT_TRUE(ScanInteger(text, c));
    EXPECT_FALSE(ScanInteger(text, d));
    EXPECT_EQ(a, -12);
    EXPECT_EQ(b, 34);
    // The overlong number must be consumed whole although its value is clamped: digits left behind
    // would have been read into d.
    EXPECT_EQ(c, std::numeric_limits<long long>::max()) << "clamped, never wrapped";
    const char* fraction = "5.5";
    ASSERT_TRUE(ScanInteger(fraction, a));
    EXPECT_EQ(a, 5);
    EXPECT_STREQ(fraction, ".5");

    // The range is judged after the fraction is cut off toward zero: 2147483647.9 becomes
    // 2147483647 and fits, 2147483648.0 does not. C++ leaves the conversion of an out-of-range
    // double to an integer undefined, so such values, infinities and NaN must come back as
    // nullopt.
    EXPECT_EQ(TruncChecked(-699999.9), -699999);
    EXPECT_EQ(TruncChecked(2147483647.9), 2147483647);
    EXPECT_EQ(TruncChecked(-2147483648.9), -2147483647 - 1);
    EXPECT_EQ(TruncChecked(2147483648.0), std::nullopt);
    EXPECT_EQ(TruncChecked(-INFINITY), std::nullopt);
    EXPECT_EQ(TruncChecked(NAN), std::nullopt);
}

TEST(NumberFormatTest, FixedMatchesPrintf) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-3.0f, 3.0f);
    // The fixed values are the awkward ones: -0.0 and -0.000004 keep their minus sign and print as
    // "-0.00000", 0.999995 lies where the fifth decimal rounds, and 1e30 is far wider than the
    // field.
    std::vector<float> values = {0.0f,       -0.0f,     1.0f,      -0.012f, 0.000005f,
                                 -0.000004f, 0.999995f, 123456.0f, 1e30f};
    for (int k = 0; k < 2000; ++k) values.push_back(spread(random));
    for (float v : values) {
        // The longest value, 1e30, takes 31 digits, the point and 5 decimals: 37 characters of the
        // 80.
        char expected[80];
        std::snprintf(expected, sizeof expected, "%7.5f", v);
        std::string out;
        AppendFixed(out, v, 7, 5);
        EXPECT_EQ(out, expected);
    }
    std::string out;
    // AppendInteger adds to the end of the string without a separator, so "-2147483648" and "0"
    // run together.
    AppendInteger(out, -2147483648LL);
    AppendInteger(out, 0);
    EXPECT_EQ(out, "-21474836480");
}

// Both rules touch just the name after the last slash, so the dot in profiles.old starts no
// extension. The first cuts at the name's first dot and adds ".DAT". The second drops three
// characters whatever they are, which turns "naca" into "n" and "DAT" and leaves nothing of "ab"
// but the new ending.
TEST(PathRulesTest, ExtensionRules) {
    struct Case {
        std::string path, firstDot, lastThree;
    } cases[] = {
        {"naca.dat", "naca.DAT", "naca.DAT"},
        {"naca", "naca.DAT", "nDAT"},
        {"naca.4412.dat", "naca.DAT", "naca.4412.DAT"},
        {"/home/u/profiles.old/naca.dat", "/home/u/profiles.old/naca.DAT",
         "/home/u/profiles.old/naca.DAT"},
        {"/home/u/profiles.old/naca", "/home/u/profiles.old/naca.DAT", "/home/u/profiles.old/nDAT"},
        {"ab", "ab.DAT", "DAT"},
        // A name shorter than the cut keeps its folder.
        {"/home/u/profiles/koo", "/home/u/profiles/koo.DAT", "/home/u/profiles/DAT"},
        {"/d/ab", "/d/ab.DAT", "/d/DAT"},
        {"/ab", "/ab.DAT", "/DAT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceExtensionFromFirstDot(c.path, ".DAT"), c.firstDot) << c.path;
        EXPECT_EQ(ReplaceLastChars(c.path, 3, "DAT"), c.lastThree) << c.path;
    }
}

class ExtensionCaseTest : public FileTest {};

// The lookup gives back the path asked for when nothing matches. The steps build on each other,
// since files written further down change what the same call finds, and they need a file system
// that tells upper case from lower.
TEST_F(ExtensionCaseTest, FindsTheFileWhoseExtensionDiffersInCase) {
    Write("naca.dat", "x");
    Write("Wing.Koo", "x");
    EXPECT_EQ(FindIgnoringExtensionCase(Path("naca.DAT")), Path("naca.dat"));
    EXPECT_EQ(FindIgnoringExtensionCase(Path("Wing.KOO")), Path("Wing.Koo"));
    // Only the extension may differ: another name stays unfound.
    EXPECT_EQ(FindIgnoringExtensionCase(Path("NACA.DAT")), Path("NACA.DAT"));
    // The exact name wins when it exists.
    Write("naca.DAT", "y");
    EXPECT_EQ(FindIgnoringExtensionCase(Path("naca.DAT")), Path("naca.DAT"));
    EXPECT_EQ(FindIgnoringExtensionCase(Path("gone/naca.DAT")), Path("gone/naca.DAT"));
    // Several spellings: the one the user picked wins over the first in name order.
    Write("Wing.kOO", "x");
    // There is no exact Wing.KOO, so the second argument decides between .Koo and .kOO. Other.koo
    // has another stem and is ignored; Wing.Koo then comes first, as 'K' sorts before 'k'.
    EXPECT_EQ(FindIgnoringExtensionCase(Path("Wing.KOO"), Path("Wing.kOO")), Path("Wing.kOO"));
    EXPECT_EQ(FindIgnoringExtensionCase(Path("Wing.KOO"), Path("Other.koo")), Path("Wing.Koo"));
    // The file picked is the file read, even when the reader's own spelling exists too.
    EXPECT_EQ(FindIgnoringExtensionCase(Path("naca.DAT"), Path("naca.dat")), Path("naca.dat"));
    EXPECT_EQ(FindIgnoringExtensionCase(Path("Wing.KOO"), Path("Wing.Koo")), Path("Wing.Koo"));
    MakeFolder("foil.dat");
    Write("foil.DAT", "x");
    EXPECT_EQ(FindIgnoringExtensionCase(Path("foil.DAT"), Path("foil.dat")), Path("foil.DAT"))
        << "a folder picked is no file to read";
}

class WriteWholeFileTest : public FileTest {};

TEST_F(WriteWholeFileTest, ReportsWhatFailed) {
    EXPECT_EQ(WriteWholeFile(Path("a.txt"), "abc\n"), WriteStatus::Written);
    EXPECT_EQ(Read("a.txt"), "abc\n");
    EXPECT_EQ(WriteWholeFile(Path("a.txt"), "d"), WriteStatus::Written);
    EXPECT_EQ(Read("a.txt"), "d") << "an existing file is replaced";
    EXPECT_EQ(WriteWholeFile(Path("a.txt"), "e", {.durable = false}), WriteStatus::Written);
    EXPECT_EQ(Read("a.txt"), "e");
    // NotCreated means that no file could be put at the name, here because its folder is missing
    // and then because a folder has that name. NotWritten, below, means that the text did not fit.
    EXPECT_EQ(WriteWholeFile(Path("no/such/folder.txt"), "x"), WriteStatus::NotCreated);
    MakeFolder("folder.txt");
    EXPECT_EQ(WriteWholeFile(Path("folder.txt"), "x"), WriteStatus::NotCreated);
    FillDisk();
    EXPECT_EQ(WriteWholeFile(Path("full.txt"), "x"), WriteStatus::NotWritten);
}

// A write that fails midway, at its first byte or within a longer text, leaves the previous
// file as it was and nothing beside it.
TEST_F(WriteWholeFileTest, AFailedWriteKeepsThePreviousFile) {
    const std::string text(100000, 'n');
    const rlim_t rooms[] = {0, 10, 70000};
    // The old files are written before the first FillDisk, since a room of 0 would not hold even
    // their nine bytes. The new text of 100000 bytes exceeds the largest room, 70000, so no round
    // can succeed.
    for (rlim_t room : rooms) Write("old" + std::to_string(room) + ".txt", "previous\n");
    for (rlim_t room : rooms) {
        const std::string name = "old" + std::to_string(room) + ".txt";
        FillDisk(room);
        EXPECT_EQ(WriteWholeFile(Path(name), text), WriteStatus::NotWritten) << room;
        EXPECT_EQ(Read(name), "previous\n") << room;
    }
    EXPECT_EQ(Names(), (Strings{"old0.txt", "old10.txt", "old70000.txt"})) << "no temporary left";
}

// Killed at any moment of a write, a program leaves the whole previous text or the whole
// new one: never an empty or cut file.
TEST_F(WriteWholeFileTest, AKilledWriterLeavesAWholeFile) {
    // Four megabytes make a write long enough for the kill to have a good chance of landing inside
    // one; the different delays vary the moment.
    const std::size_t size = 4 << 20;
    const std::string texts[] = {std::string(size, 'a'), std::string(size, 'b')};
    for (const int delayMs : {3, 7, 15, 30, 60}) {
        Write("kill.txt", texts[0]);
        const pid_t child = ::fork();
        // A failed fork gives -1, and kill(-1, SIGKILL) below would reach every process this user
        // may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child starts with texts[1], which differs from what the file holds, and
            // alternates from there. The loop has no exit but the signal: a child that left it
            // would go on running the tests as a second process.
            for (int k = 1;; ++k) WriteWholeFile(Path("kill.txt"), texts[k % 2]);
        }
        ::usleep(delayMs * 1000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // waitpid has returned, so the child is gone and cannot change the file during the read.
        // Comparing the full texts catches a mix of the two as well as a cut file.
        const std::string left = Read("kill.txt");
        EXPECT_TRUE(left == texts[0] || left == texts[1]) << delayMs << " ms: " << left.size();
    }
}

TEST_F(WriteWholeFileTest, PermissionsAsACreatedFileOrAsTheReplacedOne) {
    // A file created with mode 0666 under the mask 027 gets 0640. private.txt is set to 0600, so
    // finding 0600 after the write shows that the mode came from the replaced file and not from
    // the mask.
    const mode_t saved = ::umask(027);
    EXPECT_EQ(WriteWholeFile(Path("new.txt"), "x"), WriteStatus::Written);
    Write("private.txt", "secret");
    ::chmod(Path("private.txt").c_str(), 0600);
    EXPECT_EQ(WriteWholeFile(Path("private.txt"), "still secret"), WriteStatus::Written);
    ::umask(saved);
    struct stat info;
    ASSERT_EQ(::stat(Path("new.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(Path("private.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(Read("private.txt"), "still secret");

    // Saved by root, a user's file stays the user's.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file away needs root";
    // A new file made by root would belong to root. Both ids differ from root's, so the checks
    // below notice when the owner or the group is not carried over.
    ASSERT_EQ(::chown(Path("private.txt").c_str(), 1234, 4321), 0);
    EXPECT_EQ(WriteWholeFile(Path("private.txt"), "again"), WriteStatus::Written);
    ASSERT_EQ(::stat(Path("private.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 4321u);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// A link the user picked keeps linking: the file it names is replaced, in its own folder.
TEST_F(WriteWholeFileTest, LinksLeadToTheFileTheyName) {
    namespace fs = std::filesystem;
    MakeFolder("sub");
    Write("sub/real.txt", "old");
    // A relative link is resolved from the folder it lies in. chain.txt leads through link.txt to
    // sub/real.txt, and dangling.txt names a file that does not exist yet.
    fs::create_symlink("sub/real.txt", Path("link.txt"));
    fs::create_symlink(Path("link.txt"), Path("chain.txt"));
    fs::create_symlink("sub/made.txt", Path("dangling.txt"));
    EXPECT_EQ(WriteWholeFile(Path("chain.txt"), "new"), WriteStatus::Written);
    EXPECT_EQ(Read("sub/real.txt"), "new");
    // Renaming a temporary onto the link's own name would put a plain file in its place, so the
    // links are checked as well as the text behind them.
    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_TRUE(fs::is_symlink(Path("chain.txt")));
    EXPECT_EQ(WriteWholeFile(Path("dangling.txt"), "made"), WriteStatus::Written);
    EXPECT_EQ(Read("sub/made.txt"), "made");
    EXPECT_EQ(Names("sub"), (Strings{"made.txt", "real.txt"}));

    // A name the program makes itself is never followed.
    EXPECT_EQ(WriteWholeFile(Path("link.txt"), "x", {.followLinks = false}),
              WriteStatus::NotCreated);
    EXPECT_EQ(Read("sub/real.txt"), "new");

    // These two links name each other, so following them reaches no file: the writer has to give
    // up instead of going round for ever.
    fs::create_symlink("loop2", Path("loop1"));
    fs::create_symlink("loop1", Path("loop2"));
    EXPECT_EQ(WriteWholeFile(Path("loop1"), "x"), WriteStatus::NotCreated);
    // A pipe or device at the name would be removed by the replacement (or block the write).
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(WriteWholeFile(Path("pipe"), "x"), WriteStatus::NotCreated);
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    EXPECT_EQ(Names(),
              (Strings{"chain.txt", "dangling.txt", "link.txt", "loop1", "loop2", "pipe", "sub"}));
}

// Killed writes leave their temporaries: the next write of the same file removes those
// untouched for a minute, and nothing else (a write in progress, another file's, a name
// the writer never makes, a folder).
TEST_F(WriteWholeFileTest, RemovesTheTemporariesOfKilledWrites) {
    // Sets a file's access and modification times back by the given seconds, which spares the test
    // a real wait of a minute. A failed ASSERT ends just this lambda, not the test.
    const auto age = [&](const std::string& name, int seconds) {
        const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Path(name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    const std::string longName(255, 'w');
    // A file name may have 255 bytes. The dot in front and the ending of a dot and six characters
    // take 8, so 247 of the target's name remain.
    const std::string longTemporary = "." + longName.substr(0, 247) + ".Zz09aB";
    Write("wing.dat", "old");
    Write(longName, "old");
    const Strings stale = {".wing.dat.aB3xY9", ".wing.dat.Qq0000", longTemporary};
    // What protects these, in order: a fresh time, an ending of three characters, a dash in it,
    // seven characters, another file's name, and no dot in front.
    const Strings kept = {".wing.dat.fresh1",  ".wing.dat.abc",     ".wing.dat.ab-cd1",
                          ".wing.dat.abcdefg", ".other.dat.abcdef", "wing.dat.abcdef"};
    for (const std::string& name : stale) Write(name, "cut");
    for (const std::string& name : kept) Write(name, "cut");
    MakeFolder(".wing.dat.folder");
    age(stale[0], 3600);
    age(stale[1], 61);
    age(stale[2], 120);
    // Starts at 1 because kept[0] has the right form of name and is saved by its fresh time alone.
    // The others are made old, so their names must save them.
    for (std::size_t k = 1; k < kept.size(); ++k) age(kept[k], 3600);
    age(".wing.dat.folder", 3600);

    EXPECT_EQ(WriteWholeFile(Path("wing.dat"), "new"), WriteStatus::Written);
    // A write clears the temporaries of its own target: the long stale name goes with this call,
    // the two of wing.dat with the call before.
    EXPECT_EQ(WriteWholeFile(Path(longName), "new", {.durable = false}), WriteStatus::Written);
    EXPECT_EQ(Read("wing.dat"), "new");
    Strings expected = kept;
    expected.insert(expected.end(), {".wing.dat.folder", longName, "wing.dat"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

// The temporary's name is longer than the target's: the longest names must still be written.
TEST_F(WriteWholeFileTest, TheLongestNamesFit) {
    // 127 characters of two bytes and an "a" make 255 bytes. A plain cut at 247 bytes would fall
    // inside a character, since 123 of them take 246.
    std::string accents;
    while (accents.size() < 254) accents += "\xC3\xA9";  // 127 times e acute
    for (const std::string& name : {std::string(255, 'w'), accents + "a"}) {
        ASSERT_EQ(name.size(), 255u);
        EXPECT_EQ(WriteWholeFile(Path(name), "x"), WriteStatus::Written);
        EXPECT_EQ(Read(name), "x");
    }
    EXPECT_EQ(Names().size(), 2u);
}

}  // namespace
}  // namespace vf
