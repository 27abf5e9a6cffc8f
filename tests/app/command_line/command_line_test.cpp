// The command line against the window: the same files in, the same files out, and every
// failure reported with its file, its reason and its exit status.
#include "app/command_line/command_line.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line/command_line_fixture.h"
#include "app/commands/cad_files.h"
#include "app/commands/file_readers.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/shell_fixture.h"
#include "model/drawing_store.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "resources/vrml_dialog.h"
#include "support/ppm_picture.h"
#include "support/vrml_models.h"
#include "version.h"

namespace vf {
namespace {

// Does the same work twice, once through the window's commands on the scripted platform and once
// through RunCommandLine, and compares the files byte for byte. On the window's side the order
// matters: Restart for a fresh session, then the open command, then SaveInWindow, and only then
// the command line on the same input. The two can agree because Run passes the client size of the
// fixture's window. The other tests check the exit status, the exact text on both streams and what
// is left on disk, including files that must stay as they were.
const char* const kDat = "NACA TEST\n1.0 0.0\n0.5 0.06\n0.0 0.0\n0.5 -0.04\n1.0 0.0\n";
const char* const kPercent = "100 0\n50 6\n0 0\n50 -4\n100 0\n";

// A file that cannot be opened gives an empty string and no error, so a comparison of two results
// proves something only if the files are known to exist.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds the window's half of each comparison to the fixture: starting afresh, saving by extension,
// and making the input files that only the program itself can write.
class CommandLineTest : public CommandLineFixture {
  protected:
    // Start brings up a fresh platform, which loses the decoder that SetUp installed; without
    // setting it again the pictures of a later round would not be decoded as PPM.
    void Restart() {
        Start("English");
        p.decoder = scripted::DecodePpm;
    }

    // The window's writer of the output's extension: its save command, or the snapshot's
    // project writer (no command saves a project).
    void SaveInWindow(const std::string& path) {
        // The extension is compared in lower case as the tests give it, and whatever is not vfm,
        // dat or dxf goes to the WNG command.
        const std::string extension = path.substr(path.rfind('.') + 1);
        if (extension == "vfm") {
            ShowOutcome(session, WriteProject(session, path));
            return;
        }
        const int command = extension == "dat"   ? cmd::kGenerateDat
                            : extension == "dxf" ? cmd::kGenerateDxf
                                                 : cmd::kGenerateWng;
        // The answer must be queued before the command runs, since the command asks for its file
        // name while it is running.
        p.fileAnswers.push_back(path);
        OnCommand(session, command);
    }

    // Built from the source folder given at compile time, so the tests find their fixtures from
    // whatever folder they are run in.
    std::string Fixture(const std::string& name) const {
        return std::string(VOLIFORM_SOURCE_DIR) + "/tests/fixtures/peers/cad/" + name;
    }

    // A WNG table and a project, as the window writes them from the DAT outline.
    void MakeWindowFiles() {
        // The order decides what each file holds: the WNG is written from the DAT outline alone,
        // then drawing 2 gets three points, then the project is written with both drawings. The
        // files end up as table.WNG and both.VFM, the spelling the reader cases use.
        const std::string dat = Put("source.dat", kDat);
        OpenInWindow(cmd::kOpenDat, dat);
        ASSERT_TRUE(ShowOutcome(session, WriteWng(session, folder_ + "/table.wng",
                                                  session.frame.clientWidth, WindowAsk(session))));
        // Three points unlike the outline of drawing 1, so that a conversion with `--drawing 2`
        // cannot pass by converting the wrong drawing.
        GivePoints(2, {{0, 0}, {5000, 3000}, {9000, -2000}});
        ShowOutcome(session, WriteProject(session, folder_ + "/both.vfm"));
        // The session that made the files still holds both drawings; starting again keeps them out
        // of the comparisons.
        Restart();
    }
};

// One way of reading a file, given for both sides: the command the window opens it with and the
// options the command line needs for the same result. A leading '@' in `file` takes it from the
// fixtures instead of the test's folder.
struct ReaderCase {
    const char* name;
    int command;       // the window's open command
    const char* file;  // in the test's folder, or a fixture of tests/fixtures/peers/cad
    std::vector<std::string> options;
};

// Nine readers by four writers, 36 conversions, each made by the window and by the command line
// from the same input and compared as whole files.
TEST_F(CommandLineTest, WritesWhatTheWindowWritesForEveryReaderAndWriter) {
    MakeWindowFiles();
    // The WNG table names its own file: both are written under the same name.
    std::filesystem::create_directory(folder_ + "/window");
    std::filesystem::create_directory(folder_ + "/cli");
    Put("profile.dat", kDat);
    Put("visuaero.dat", kPercent);
    Put("winfoil.koo", kPercent);
    const std::vector<ReaderCase> readers = {
        {"DAT", cmd::kOpenDat, "profile.dat", {}},
        {"Visuaero", cmd::kOpenVisuaero, "visuaero.dat", {"--visuaero"}},
        {"KOO", cmd::kOpenKoo, "winfoil.koo", {}},
        {"VFM", cmd::kOpenVfm, "both.VFM", {}},
        {"VFM drawing 2", cmd::kOpenVfm, "both.VFM", {"--drawing", "2"}},
        {"WNG", cmd::kOpenWng, "table.WNG", {}},
        {"DXF", cmd::kOpenDxf, "@r12.dxf", {}},
        {"DXF arcs", cmd::kOpenDxf, "@r2000.dxf", {"--arc-precision", "20"}},
        {"HPGL", cmd::kOpenHpgl, "@inkscape_rib_lines.plt", {}},
    };
    for (const ReaderCase& reader : readers) {
        for (const char* to : {"dat", "dxf", "wng", "vfm"}) {
            SCOPED_TRACE(std::string(reader.name) + " to " + to);
            // For example "@r12.dxf" becomes the fixture r12.dxf, while "profile.dat" is looked up
            // in the test's folder.
            const std::string input =
                reader.file[0] == '@' ? Fixture(reader.file + 1) : folder_ + "/" + reader.file;
            Restart();
            // The window has no options: what the command line is told by `--drawing 2` is done
            // here by choosing drawing 2, and the arc precision below by writing the setting. Both
            // must come before the file is opened, because they bear on how it is read.
            if (reader.options.size() == 2 && reader.options[0] == "--drawing") {
                OnCommand(session, cmd::kDrawing2);
            }
            if (reader.options.size() == 2 && reader.options[0] == "--arc-precision") {
                WriteSetting("VALEURPTS", reader.options[1]);
            }
            // The side copies of an earlier run would be asked about.
            for (const char* copy : {"visuaeroC.DAT", "winfoilC.DAT", "table.DAT"}) {
                std::filesystem::remove(folder_ + "/" + copy);
            }
            OpenInWindow(reader.command, input);
            // A box here means that the window refused the file or asked something, and its output
            // would then be no measure for the command line.
            ASSERT_TRUE(p.messageBoxes.empty()) << p.messageBoxes[0].body;
            SaveInWindow(folder_ + "/window/out." + to);
            // The writers spell the extension in capitals: out.dat is asked for and out.DAT is
            // written, so that is the name to read back on both sides.
            std::string upper = to;
            for (char& c : upper) c = static_cast<char>(std::toupper(c));
            const std::string window = ReadFile(folder_ + "/window/out." + upper);
            // ReadFile gives an empty string for a missing file; without this check two missing
            // outputs would compare as equal.
            ASSERT_FALSE(window.empty());

            std::vector<std::string> arguments = {"convert"};
            arguments.insert(arguments.end(), reader.options.begin(), reader.options.end());
            arguments.push_back(input);
            arguments.push_back(folder_ + "/cli/out." + to);
            ASSERT_EQ(Run(arguments), kExitDone) << err_;
            EXPECT_EQ(err_, "");
            EXPECT_EQ(ReadFile(folder_ + "/cli/out." + upper), window);
            // The line on standard output names the file as it was really written, with the
            // extension in capitals, not as it was asked for.
            EXPECT_NE(out_.find(" -> " + folder_ + "/cli/out." + upper), std::string::npos) << out_;
        }
    }
}

// Imports the same couple through the scripted dialog and through `--couple`, and compares the two
// DAT files. Couples 1 and 3 show that the number is followed and not just the first couple taken.
TEST_F(CommandLineTest, ACoupleOfAVrmlModelIsTheOneTheImportDialogGenerates) {
    vrml_models::Fuselage model;
    model.couples = 4;
    const std::string path = Put("plane.wrl", vrml_models::Text(model));
    for (int couple : {1, 3}) {
        Restart();
        p.fileAnswers.push_back(path);
        // The script is queued before the command, which opens the dialog and plays it. The list
        // counts from 0 and the option from 1: couple 3 is row 2.
        p.dialogScripts.push_back([couple](scripted::ScriptedDialog& d) {
            d.Select(res::kVrmlParts, 4);
            d.Select(res::kVrmlCouples, couple - 1);
            d.Click(res::kVrmlGenerate);
        });
        SettleDisplay(session);
        OnCommand(session, cmd::kOpenVrml);
        SettleDisplay(session);
        SaveInWindow(folder_ + "/window.dat");
        ASSERT_EQ(Run({"convert", "--couple", std::to_string(couple), path, folder_ + "/cli.dat"}),
                  kExitDone)
            << err_;
        EXPECT_EQ(ReadFile(folder_ + "/cli.DAT"), ReadFile(folder_ + "/window.DAT"))
            << "couple " << couple;
    }
    // A number past the last couple is a failure of the file and not a usage error, because only
    // the model tells how many couples there are.
    EXPECT_EQ(Run({"convert", "--couple", "5", path, folder_ + "/cli.dat"}), kExitSomeFailed);
    EXPECT_EQ(err_, "voliform: " + path + ": no couple 5, the model has 4\n");
}

// Each mode runs the window's own command on the picture opened as command 103 opens it.
TEST_F(CommandLineTest, TracesAsTheWindowsCommandsDo) {
    // The name says BMP but the bytes are a PPM: the scripted decoder is given the bytes alone.
    const std::string picture = Put("ring.bmp", RingPicture());
    struct Case {
        std::vector<std::string> mode;
        int command;
    };
    // The first two cases share a command: without `--mode` the tracing must be the accurate one,
    // the same as when it is asked for by name.
    for (const Case& c :
         {Case{{}, cmd::kAccurateTracing}, Case{{"--mode", "accurate"}, cmd::kAccurateTracing},
          Case{{"--mode", "chain"}, cmd::kAutomaticRecognition}}) {
        for (const char* to : {"dat", "vfm"}) {
            SCOPED_TRACE(std::to_string(c.command) + " " + to);
            Restart();
            SettleDisplay(session);
            p.fileAnswers.push_back(picture);
            OnCommand(session, cmd::kOpenPicture);
            Surface& surface = session.surface;
            // The size is the 1000 x 700 that Run passes as the client area, so that both sides
            // trace and save in a window of the same size.
            Resize(surface, 1000, 700);
            Fill(surface, kWhite);
            OnPaint(session, surface);
            OnCommand(session, c.command);
            // The window is painted again between tracing and saving, as it would be on screen, so
            // that the file is written from the state after the repaint.
            Fill(surface, kWhite);
            OnPaint(session, surface);
            // Guards the comparison below: two outlines that came out empty would agree without
            // anything having been traced.
            ASSERT_GT(ActiveDrawing(session.store).count, 100);
            SaveInWindow(folder_ + "/window." + std::string(to));

            std::vector<std::string> arguments{"trace"};
            arguments.insert(arguments.end(), c.mode.begin(), c.mode.end());
            arguments.push_back(picture);
            arguments.push_back(folder_ + "/cli." + std::string(to));
            ASSERT_EQ(Run(arguments), kExitDone) << err_;
            const std::string upper = std::string(to) == "dat" ? "DAT" : "VFM";
            EXPECT_EQ(ReadFile(folder_ + "/cli." + upper), ReadFile(folder_ + "/window." + upper));
        }
    }
}

// One command line that must give a known status and error text. A null message means that the
// text is the window's own and is compared after the loop.
struct FailureCase {
    const char* name;
    std::vector<std::string> arguments;  // "@" stands for the test's folder
    int status;
    const char* message;  // the whole standard error, "@" for the folder
};

// Status 1 goes with a file that could not be done, status 2 with arguments that cannot be used,
// and the single case of status 0 sets the limit of what `--client` accepts. The messages are
// compared whole, so an extra line on the error stream fails the test too.
TEST_F(CommandLineTest, ReportsEachFailureWithItsFileAndStatus) {
    Put("empty.dat", "COMMENT ONLY\n");
    Put("noprofile.koo", "10 0\n20 1\n");
    Put("good.dat", kDat);
    Put("notes.txt", "hello\n");
    Put("not-a-picture.png", "not a picture at all");
    // Only a header, with no pixels after it: the 400 million pixels it announces must be refused
    // on the size alone.
    Put("huge.png", "P6\n20000 20000\n255\n");
    std::filesystem::create_directory(folder_ + "/folder.dat");
    const std::string folder = folder_;
    // The expected text is taken from the window's own message table, so a change of its wording
    // there needs no change here. The second path ends in .DAT because the message names the file
    // as the writer spells it.
    const std::string noProfile = MessageText(session, 16, folder + "/noprofile.koo");
    const std::string notCreated = MessageText(session, 2, folder + "/missing/out.DAT");
    const std::vector<FailureCase> cases = {
        {"missing input",
         {"convert", "@/none.dat", "@/o.dat"},
         1,
         "voliform: @/none.dat: cannot open (no such file)\n"},
        {"folder input",
         {"info", "@/folder.dat"},
         1,
         "voliform: @/folder.dat: cannot open (it is a folder)\n"},
        {"type not read",
         {"convert", "@/notes.txt", "@/o.dat"},
         1,
         "voliform: @/notes.txt: file type not read (read: dat, koo, vfm, dxf, plt, wng, wrl)\n"},
        {"type not written",
         {"convert", "@/good.dat", "@/o.plt"},
         1,
         "voliform: @/o.plt: file type not written (written: dat, vfm, dxf, wng)\n"},
        {"no points",
         {"convert", "@/empty.dat", "@/o.dxf"},
         1,
         "voliform: @/empty.dat: no profile data\n"},
        {"no profile line", {"info", "@/noprofile.koo"}, 1, nullptr},
        {"not a picture",
         {"trace", "@/not-a-picture.png", "@/o.dat"},
         1,
         "voliform: @/not-a-picture.png: not a picture (BMP, DIB, JPEG, GIF or PNG)\n"},
        {"picture too large to trace",
         {"trace", "@/huge.png", "@/o.dat"},
         1,
         "voliform: @/huge.png: Picture too large (20000 x 20000)\n"},
        {"output folder missing", {"convert", "@/good.dat", "@/missing/out.dat"}, 1, nullptr},
        {"input replaced", {"convert", "--to", "dat", "@/good.DAT"}, 1, nullptr},
        {"no command",
         {"frobnicate", "@/good.dat"},
         2,
         "voliform: unknown command frobnicate (see --help)\n"},
        {"no file", {"info"}, 2, "voliform: no file given (see --help)\n"},
        {"one file for convert",
         {"convert", "@/good.dat"},
         2,
         "voliform: give one input and one output, or --to EXT and inputs (see --help)\n"},
        {"unknown option",
         {"info", "--fast", "@/good.dat"},
         2,
         "voliform: unknown option --fast (see --help)\n"},
        {"bad client",
         {"info", "--client", "800", "@/good.dat"},
         2,
         "voliform: bad value for --client: 800 (see --help)\n"},
        {"client wider than any window",
         {"info", "--client", "16385x700", "@/good.dat"},
         2,
         "voliform: --client 16385x700: larger than 16384x16384 (see --help)\n"},
        {"client taller than any window",
         {"trace", "--client=700x32767", "@/a.png", "@/o.dat"},
         2,
         "voliform: --client 700x32767: larger than 16384x16384 (see --help)\n"},
        {"client beyond 64 bits",
         {"info", "--client", "99999999999999999999999x1", "@/good.dat"},
         2,
         "voliform: --client 99999999999999999999999x1: larger than 16384x16384 (see --help)\n"},
        {"the largest client there is", {"info", "--client", "16384X16384", "@/good.dat"}, 0, ""},
        {"client of no pixel",
         {"info", "--client", "0x700", "@/good.dat"},
         2,
         "voliform: bad value for --client: 0x700 (see --help)\n"},
        {"origin beyond the client",
         {"convert", "--offset-x", "1266", "@/good.dat", "@/o.dat"},
         2,
         "voliform: --offset-x 1266: not inside the client area (width 1266) (see --help)\n"},
        {"side copies for info",
         {"info", "--side-copies", "@/good.dat"},
         2,
         "voliform: --side-copies is for convert only (see --help)\n"},
        {"drawing 3",
         {"info", "--drawing=3", "@/good.dat"},
         2,
         "voliform: bad value for --drawing: 3 (see --help)\n"},
        {"arc precision 0",
         {"info", "--arc-precision", "0", "@/good.dat"},
         2,
         "voliform: bad value for --arc-precision: 0 (see --help)\n"},
        {"unwritable --to",
         {"convert", "--to", "koo", "@/good.dat"},
         2,
         "voliform: bad value for --to: koo (see --help)\n"},
        {"unknown mode",
         {"trace", "--mode", "magic", "@/a.png", "@/o.dat"},
         2,
         "voliform: bad value for --mode: magic (see --help)\n"},
        {"value missing",
         {"info", "@/good.dat", "--couple"},
         2,
         "voliform: --couple needs a value (see --help)\n"},
    };
    // The input of the "input replaced" case: converting good.DAT to dat would write good.DAT, the
    // very file being read.
    Put("good.DAT", kDat);
    // Puts the test's folder in place of '@', in the arguments and in the expected messages alike.
    const auto expand = [&](std::string text) {
        for (std::size_t at; (at = text.find('@')) != std::string::npos;) {
            text.replace(at, 1, folder);
        }
        return text;
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments) arguments.push_back(expand(a));
        std::ostringstream out, err;
        // Called directly and not through Run, which would add its own `--client 1000x700`. The
        // `--offset-x 1266` case needs the default width of 1266, whose pixels run from 0 to 1265,
        // so that 1266 is the first value outside.
        EXPECT_EQ(RunCommandLine(arguments, out, err), c.status);
        if (c.message) {
            EXPECT_EQ(err.str(), expand(c.message));
        }
    }

    // The cases whose text is the window's own message, named by its path.
    std::ostringstream out, err;
    // The statuses of these three were checked in the loop; here only their text matters.
    RunCommandLine({"info", folder + "/noprofile.koo"}, out, err);
    EXPECT_EQ(err.str(), "voliform: " + noProfile + "\n");
    err.str("");
    RunCommandLine({"convert", folder + "/good.dat", folder + "/missing/out.dat"}, out, err);
    // The window's message runs over several lines in its box; on the error stream a failure takes
    // one line, with a space for each line break.
    std::string oneLine = notCreated;
    for (char& ch : oneLine) ch = ch == '\n' ? ' ' : ch;
    EXPECT_EQ(err.str(), "voliform: " + oneLine + "\n");
    err.str("");
    RunCommandLine({"convert", "--to", "dat", folder + "/good.DAT"}, out, err);
    EXPECT_EQ(err.str(), "voliform: " + folder + "/good.DAT: would replace its input " + folder +
                             "/good.DAT\n");
    // Every line above came from what the steps returned: no box was opened for it.
    EXPECT_TRUE(p.messageBoxes.empty()) << p.messageBoxes[0].body;
}

// The window asks before e387.v2.dat replaces e387.DAT; without a window, only --force
// says Yes. Also in a batch, where the name written comes from the input's.
TEST_F(CommandLineTest, ANameRuleReplacesAnotherFileOnlyWithForce) {
    // The writers drop what follows the first part of a dotted name: e387.v2.dat is written as
    // e387.DAT and wing.v2.dxf as wing.DXF. Both of those are put here with old content, so each
    // conversion meets a file that the user did not name.
    const std::string input = Put("good.dat", kDat);
    const std::string root = Put("e387.DAT", "OLD\n");
    const std::string wing = Put("wing.v2.dat", kDat);
    const std::string table = Put("wing.DXF", "OLD\n");
    const std::string plain = Put("plain.dat", kDat);
    const std::string given = folder_ + "/e387.v2.dat";
    // The message gives both names, the one that was asked for and the one that would really be
    // written.
    const auto refusal = [](const std::string& output, const std::string& other) {
        return "voliform: " + output + ": would be written as " + other +
               ", which exists already; give --force to replace it\n";
    };

    EXPECT_EQ(Run({"convert", input, given}), kExitSomeFailed);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_, refusal(given, root));
    // In the batch only the wing is refused: plain.dat is still converted and reported, and the
    // status says that not all went well.
    EXPECT_EQ(Run({"convert", "--to", "dxf", wing, plain}), kExitSomeFailed);
    EXPECT_EQ(out_, plain + " -> " + folder_ + "/plain.DXF (5 points)\n");
    EXPECT_EQ(err_, refusal(folder_ + "/wing.v2.dxf", table));
    // A refusal leaves nothing behind: the old files keep their content, and no file appears under
    // the dotted name either.
    EXPECT_EQ(ReadFile(root), "OLD\n");
    EXPECT_EQ(ReadFile(table), "OLD\n");
    EXPECT_FALSE(std::filesystem::exists(given));

    p.systemLanguage = "French";
    EXPECT_EQ(Run({"convert", input, given}), kExitSomeFailed);
    EXPECT_EQ(err_, "voliform: " + given + " : serait écrit " + root +
                        ", qui existe déjà ; --force pour le remplacer\n");
    p.systemLanguage = "English";

    // With --force the output line names e387.DAT, the file that was replaced, and not the name
    // given.
    ASSERT_EQ(Run({"convert", "--force", input, given}), kExitDone) << err_;
    EXPECT_EQ(out_, input + " -> " + root + " (5 points)\n");
    // The ten characters are the comment line of kDat with its line break, which shows that the
    // new content came from the input.
    EXPECT_EQ(ReadFile(root).substr(0, 10), "NACA TEST\n");
    // The option is accepted after the files as well as before them, and `--to=dxf` means the same
    // as `--to dxf`.
    ASSERT_EQ(Run({"convert", "--to=dxf", wing, "--force"}), kExitDone) << err_;
    EXPECT_NE(ReadFile(table), "OLD\n");

    // A rule that gives the output's own name, or changes only its letter case, replaces
    // the output named: running the same command again needs no --force.
    Put("own.DAT", "OLD\n");
    Put("again.DAT", "OLD\n");
    EXPECT_EQ(Run({"convert", input, folder_ + "/own.DAT"}), kExitDone) << err_;
    // again.dat is written as again.DAT, a change of letter case only, so the old file is replaced
    // without --force.
    EXPECT_EQ(Run({"convert", input, folder_ + "/again.dat"}), kExitDone) << err_;
    EXPECT_EQ(ReadFile(folder_ + "/own.DAT").substr(0, 10), "NACA TEST\n");
    EXPECT_EQ(ReadFile(folder_ + "/again.DAT").substr(0, 10), "NACA TEST\n");
    EXPECT_TRUE(p.messageBoxes.empty());
}

// The two kinds of input treat the limit differently: a profile keeps its first 6000 points and is
// still written, a picture is refused and leaves no file. Both count as failed.
TEST_F(CommandLineTest, OverThePointLimitWritesTheFirst6000AndFails) {
    std::string many = "MANY\n";
    for (int k = 0; k < 6100; ++k) {
        many += std::to_string(1.0 - k / 6100.0) + " " + std::to_string((k % 7) / 100.0) + "\n";
    }
    const std::string input = Put("many.dat", many);
    EXPECT_EQ(Run({"convert", input, folder_ + "/many.vfm"}), kExitSomeFailed);
    EXPECT_EQ(err_, "voliform: " + input + ": over 6000 points, the first 6000 kept\n");
    // Written as the window would save it after its repaint, which thins what was kept.
    EXPECT_NE(out_.find(" -> " + folder_ + "/many.VFM ("), std::string::npos) << out_;

    // Traced: over 6000 black pixels are refused whole, as the window refuses them.
    const std::string black = Put("black.bmp", scripted::PpmBytes(scripted::Plain(300, 300, 0)));
    // 300 x 300 black pixels are 90000, far over the limit. The checks below take the message in
    // two parts, which leaves out the number of points found.
    EXPECT_EQ(Run({"trace", "--mode", "chain", black, folder_ + "/black.dat"}), kExitSomeFailed);
    EXPECT_NE(err_.find(black + ": "), std::string::npos);
    EXPECT_NE(err_.find(" points found, over 6000: nothing traced\n"), std::string::npos) << err_;
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/black.DAT"));
    EXPECT_TRUE(p.messageBoxes.empty()) << p.messageBoxes[0].body;
}

// The missing file stands between two good ones, so the second output line can only appear if the
// batch goes on after a failure. Results go to one stream and failures to the other, each in the
// order of the inputs.
TEST_F(CommandLineTest, OneBadFileInABatchDoesNotStopTheOthers) {
    const std::string a = Put("a.dat", kDat);
    const std::string b = folder_ + "/b.dat";
    const std::string c = Put("c.koo", kPercent);
    EXPECT_EQ(Run({"convert", "--to", "dxf", a, b, c}), kExitSomeFailed);
    EXPECT_EQ(out_, a + " -> " + folder_ + "/a.DXF (5 points)\n" + c + " -> " + folder_ +
                        "/c.DXF (5 points)\n");
    EXPECT_EQ(err_, "voliform: " + b + ": cannot open (no such file)\n");
    // The same batch without the missing file ends in success. It replaces the a.DXF and c.DXF of
    // the first run without --force, since they differ from the names asked for only in letter
    // case.
    EXPECT_EQ(Run({"convert", "--to", "dxf", a, c}), kExitDone);
}

// Opening a named pipe for reading waits for a writer: each command must refuse it at once
// and go on with the rest of its batch.
TEST_F(CommandLineTest, ANamedPipeIsRefusedAtOnce) {
    const std::string pipe = folder_ + "/pipe.dat";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string good = Put("good.dat", kDat);
    // Makes the good file for the batch below. It has to be a DXF, as the batch converts to dat
    // and good.DAT must be a new file.
    ASSERT_EQ(Run({"convert", good, folder_ + "/good.dxf"}), kExitDone) << err_;
    const std::string dxf = folder_ + "/good.DXF";  // as the writer spells it
    ASSERT_TRUE(std::filesystem::exists(dxf)) << out_;
    const std::string refused = "voliform: " + pipe + ": cannot open (not a regular file)\n";
    // A hang kills the test run rather than holding it for ever.
    ::alarm(20);
    EXPECT_EQ(Run({"info", pipe}), kExitSomeFailed);
    EXPECT_EQ(err_, refused);
    EXPECT_EQ(Run({"trace", pipe, folder_ + "/o.dat"}), kExitSomeFailed);
    EXPECT_EQ(err_, refused);
    // The pipe comes first, so the DXF is reached only if the refusal neither waits nor ends the
    // batch.
    EXPECT_EQ(Run({"convert", "--to", "dat", pipe, dxf}), kExitSomeFailed);
    EXPECT_EQ(err_, refused);
    ::alarm(0);
    // Run keeps the output of the last command alone, so this line comes from the batch.
    EXPECT_NE(out_.find(dxf + " -> "), std::string::npos) << out_;
    EXPECT_NE(ReadFile(folder_ + "/good.DAT").find("1.0"), std::string::npos);
}

// A reader's side copy is a file the user never named: info writes none, convert only on
// request, and one that cannot be written fails the input without losing its output.
TEST_F(CommandLineTest, SideCopiesAreWrittenOnlyWhenAsked) {
    // Each reader has its own rule for the name of the copy: wing.WNG gives wing.DAT, while
    // e387.koo and v.dat, read as Visuaero, give e387C.DAT and vC.DAT. The file of the user's own
    // is put exactly where the copy of the table would go.
    const std::string table = Put("wing.WNG", "0,0,0\n50,5,-3\n100,0,0\n");
    const std::string users = Put("wing.DAT", "the user's own wing\n");
    const std::string koo = Put("e387.koo", kPercent);
    const std::string visuaero = Put("v.dat", kPercent);
    const std::vector<std::string> copies = {folder_ + "/e387C.DAT", folder_ + "/vC.DAT"};
    // Every input goes through info and through a plain convert; what must not have been written
    // is checked after the loop, once for all six commands.
    for (const std::string& input : {table, koo, visuaero}) {
        SCOPED_TRACE(input);
        const std::vector<std::string> visuaeroOption =
            input == visuaero ? std::vector<std::string>{"--visuaero"} : std::vector<std::string>{};
        std::vector<std::string> info = {"info"};
        info.insert(info.end(), visuaeroOption.begin(), visuaeroOption.end());
        info.push_back(input);
        EXPECT_EQ(Run(info), kExitDone) << err_;
        std::vector<std::string> convert = {"convert"};
        convert.insert(convert.end(), visuaeroOption.begin(), visuaeroOption.end());
        convert.insert(convert.end(), {input, folder_ + "/out.dxf"});
        EXPECT_EQ(Run(convert), kExitDone) << err_;
        EXPECT_EQ(err_, "");
    }
    EXPECT_EQ(ReadFile(users), "the user's own wing\n");
    for (const std::string& copy : copies) EXPECT_FALSE(std::filesystem::exists(copy)) << copy;

    // Here the user's wing.DAT is replaced without --force: asking for the side copies is enough.
    ASSERT_EQ(Run({"convert", "--side-copies", "--to", "dxf", table, koo}), kExitDone) << err_;
    EXPECT_EQ(ReadFile(users).substr(0, 16), "0.00000 0.00000\n") << "asked for: replaced";
    // The first point of the KOO file, 100 0 in percent, is written as 1.00000 0.00000 in parts of
    // the chord.
    EXPECT_EQ(ReadFile(copies[0]).substr(0, 16), "1.00000 0.00000\n");
    ASSERT_EQ(Run({"convert", "--side-copies", "--visuaero", visuaero, folder_ + "/v.dxf"}),
              kExitDone)
        << err_;
    EXPECT_TRUE(std::filesystem::exists(copies[1]));

    // A copy that cannot be written: the conversion is still written, the input fails.
    std::filesystem::remove(copies[0]);
    // A folder under the name of the copy makes its writing fail while the rest of the test's
    // folder stays writable, so the DXF itself can still be written.
    std::filesystem::create_directory(copies[0]);
    std::filesystem::remove(folder_ + "/e387.DXF");
    EXPECT_EQ(Run({"convert", "--side-copies", koo, folder_ + "/e387.dxf"}), kExitSomeFailed);
    EXPECT_EQ(err_, "voliform: The copy " + copies[0] + " could not be written\n");
    // The output line is there although the command failed: the status speaks of the copy, and the
    // DXF is kept.
    EXPECT_EQ(out_, koo + " -> " + folder_ + "/e387.DXF (5 points)\n");
    EXPECT_TRUE(p.messageBoxes.empty());
}

// Every x equal leaves no chord to normalise by: such a DAT would hold its comment alone.
TEST_F(CommandLineTest, AnOutlineWithoutAChordWritesNoDat) {
    // A DAT needs points that differ in x, a DXF only two points that differ at all. The vertical
    // line therefore fails the first and passes the second, and the two others fail both.
    const struct {
        const char* what;
        const char* text;
        bool hasLine;  // for the DXF writer
    } cases[] = {
        {"a vertical line", "VERTICAL\n0.5 0.0\n0.5 0.1\n0.5 -0.1\n", true},
        {"one point", "ONE\n0.5 0.0\n", false},
        {"one point twice", "SAME\n0.5 0.1\n0.5 0.1\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same name is used in each round, so flat.dat holds the text of the current case
        // only.
        const std::string input = Put("flat.dat", c.text);
        EXPECT_EQ(Run({"convert", input, folder_ + "/out.dat"}), kExitSomeFailed);
        EXPECT_EQ(out_, "");
        EXPECT_EQ(err_, "voliform: " + input + ": Zero chord: no file written\n");
        EXPECT_FALSE(std::filesystem::exists(folder_ + "/out.DAT"));
        // A DXF needs no chord, but a line: one that reads back as no drawing is refused too.
        if (c.hasLine) {
            EXPECT_EQ(Run({"convert", input, folder_ + "/out.dxf"}), kExitDone) << err_;
        } else {
            // Written under another name than above, because out.DXF is still there from the
            // vertical line and would spoil the check that no file was written.
            EXPECT_EQ(Run({"convert", input, folder_ + "/none.dxf"}), kExitSomeFailed);
            EXPECT_EQ(err_, "voliform: " + input +
                                ": No line to write (the points lie on one another): no file "
                                "written\n");
            EXPECT_FALSE(std::filesystem::exists(folder_ + "/none.DXF"));
        }
    }
    p.systemLanguage = "French";
    // The loop left the last case in flat.dat; the vertical line is put back for the French text.
    const std::string input = Put("flat.dat", cases[0].text);
    EXPECT_EQ(Run({"convert", "--to", "dat", input}), kExitSomeFailed);
    EXPECT_EQ(err_, "voliform: " + input + " : Corde nulle : aucun fichier écrit\n");
}

// The lines a reader left out for a number that is not finite are told, file by file; the
// input is done all the same.
TEST_F(CommandLineTest, LinesOfNoFiniteNumberAreCountedOnTheErrorStream) {
    // One added line has its bad number in x and the other in y: both are left out and counted,
    // and the 5 points of kDat remain.
    const std::string text = std::string(kDat) + "nan 0.0\n0.5 inf\n";
    const std::string input = Put("nan.dat", text);
    const std::string told = input + ": 2 line(s) skipped (not a finite number)\n";
    // The command still ends in success, and the text lacks the "voliform: " that opens a failure:
    // it is a remark about the input, not an error.
    ASSERT_EQ(Run({"info", input}), kExitDone);
    EXPECT_EQ(err_, told);
    ASSERT_EQ(Run({"convert", input, folder_ + "/out.dxf"}), kExitDone);
    EXPECT_EQ(err_, told);
    EXPECT_EQ(out_, input + " -> " + folder_ + "/out.DXF (5 points)\n");
    const std::string good = Put("good.dat", kDat);
    // The good file comes first and adds nothing to the error stream; the count belongs to the
    // file that had the lines.
    EXPECT_EQ(Run({"convert", "--to", "dxf", good, input}), kExitDone);
    EXPECT_EQ(err_, told) << "only the file that had such lines";
    p.systemLanguage = "French";
    ASSERT_EQ(Run({"info", input}), kExitDone);
    EXPECT_EQ(err_, input + " : 2 ligne(s) ignorée(s) (nombre non fini)\n");
}

// Compares whole lines, so a change of order, wording or number of decimals in info shows up here.
TEST_F(CommandLineTest, InfoGivesBoundsClosureAndLargestX) {
    const std::string dat = Put("profile.dat", kDat);
    // Run has already put `--client 1000x700` before these arguments; the later `--client 999x700`
    // is the one that counts. The y bounds are expected as -39999 and 59999, one unit nearer to
    // zero than the exact products, and still print as -0.04000 and 0.06000 when divided by
    // 1000000 and rounded to five decimals.
    ASSERT_EQ(Run({"info", "--offset-x", "0", "--client", "999x700", dat}), kExitDone) << err_;
    // Chord scale 999 - 0 + 1 = 1000 pixels: a chord of 1 is 1000000 model units.
    EXPECT_EQ(out_, dat +
                        ": drawing #1: 5 points, closed; x 0 .. 1000000, y -39999 .. 59999 "
                        "(model units); x 0.00000 .. 1.00000, y -0.04000 .. 0.06000 (chord); "
                        "largest x: point 0 (1000000, 0)\n");
    // Drawing 1 ends away from its start and is open; drawing 2 repeats its first point and is
    // closed. The chord figures divide by the width in x: 2000 / 4000 = 0.5 for the first, 1000 /
    // (3000 - 1000) = 0.5 for the second.
    GivePoints(1, {{0, 0}, {4000, 2000}});
    GivePoints(2, {{1000, 0}, {3000, 1000}, {2000, -1000}, {1000, 0}});
    ShowOutcome(session, WriteProject(session, folder_ + "/two.vfm"));
    const std::string vfm = folder_ + "/two.VFM";
    // A project with two drawings gives one line for each, and each line begins with the path, so
    // it can be read alone.
    ASSERT_EQ(Run({"info", vfm}), kExitDone) << err_;
    EXPECT_EQ(out_, vfm +
                        ": drawing #1: 2 points, open; x 0 .. 4000, y 0 .. 2000 (model units); "
                        "x 0.00000 .. 1.00000, y 0.00000 .. 0.50000 (chord); largest x: point 1 "
                        "(4000, 2000)\n" +
                        vfm +
                        ": drawing #2: 4 points, closed; x 1000 .. 3000, y -1000 .. 1000 (model "
                        "units); x 0.00000 .. 1.00000, y -0.50000 .. 0.50000 (chord); largest x: "
                        "point 1 (3000, 1000)\n");
}

TEST_F(CommandLineTest, SpeaksTheLanguageOfTheEnvironment) {
    p.systemLanguage = "French";
    const std::string missing = folder_ + "/absent.dat";
    EXPECT_EQ(Run({"info", missing}), kExitSomeFailed);
    EXPECT_EQ(err_, "voliform: " + missing + " : ouverture impossible (fichier introuvable)\n");
    // The file is absent here too, yet only the option is reported: bad arguments end the command
    // before a file is looked at.
    EXPECT_EQ(Run({"info", "--vite", missing}), kExitUsage);
    EXPECT_EQ(err_, "voliform: option inconnue --vite (voir --help)\n");
    std::ostringstream out, err;
    // Called directly, since Run would add a `--client` to the arguments.
    EXPECT_EQ(RunCommandLine({"--help"}, out, err), kExitDone);
    EXPECT_NE(out.str().find("--client LxH        zone client en pixels (défaut 1266x990)"),
              std::string::npos)
        << out.str();
}

// Looks for single lines of the help, so that others can be added without touching the test, but
// compares the version output whole.
TEST_F(CommandLineTest, HelpStatesTheDefaultsAndVersionTheVersion) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"--help"}, out, err), kExitDone);
    for (const char* line :
         {"--client WxH        client area in pixels (default 1266x990)",
          "--offset-x N        origin offset X in pixels (default 10)",
          "--arc-precision N   DXF arc precision, 1 to 100 (default 5)",
          "Read: dat, koo, vfm, dxf, plt, wng, wrl", "Written: dat, vfm, dxf, wng",
          "--mode M            tracing mode: chain, accurate",
          "--force             replace the existing a.DAT that a.v2.dat is written as",
          "--side-copies       convert: also write the side copies that the window writes"}) {
        EXPECT_NE(out.str().find(line), std::string::npos) << line;
    }
    // A stream of its own, since the comparison would fail with the help text still in it; `err`
    // is shared by both commands and must be empty after them.
    std::ostringstream version;
    EXPECT_EQ(RunCommandLine({"--version"}, version, err), kExitDone);
    EXPECT_EQ(version.str(), std::string("voliform ") + kProgramVersion + "\n");
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace vf
