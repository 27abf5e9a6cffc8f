// The command-line target: one input is one run of `voliform info|convert|trace`, its files
// written into a private folder, and what the run left there checked against what the
// command line promises (exit status, only the files it names, nothing of a failure, files
// that read back). The run has no display: the platform calls it reaches are answered here
// as the headless program answers them.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line/command_line.h"
#include "base/ascii.h"
#include "formats/dat.h"
#include "formats/file_formats.h"
#include "formats/text_file.h"
#include "fuzz/entry_points.h"
#include "platform/platform.h"
#include "render/surface.h"

namespace {

namespace fs = std::filesystem;

bool g_french = false;  // the environment's language, chosen by the input

// The folder of the runs: made once, emptied after each run, removed at exit.
struct Workspace {
    std::string path;
    Workspace() {
        // In memory where the system has it: every write is made durable (fsync), which on
        // a disk costs more than the rest of the run.
        struct stat shm;
        const bool inMemory = ::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) &&
                              ::access("/dev/shm", W_OK) == 0;
        std::string pattern =
            std::string(inMemory ? "/dev/shm" : "/tmp") + "/voliform-fuzz-cli-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern;
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const std::string& Folder() {
    static const Workspace workspace;
    return workspace.path;
}

}  // namespace

// ---- The platform of a run without a display -----------------------------------------------
// Boxes answer as their default button, choosers are cancelled, the window calls do nothing:
// as platform/qt/headless.h has it. The settings backend and the decoder are entry_points'.

namespace platform {

void SetWindowTitle(std::string_view) {}
void InvalidateClient() {}
void PresentSurface() {}
void PostCloseRequest() {}
void DestroyMainWindow() {}
bool SetMenuItemText(const MenuRef&, std::string_view) { return true; }
bool CheckMenuItem(int, bool) { return false; }
void EnableMenuItem(int, bool) {}
bool CreateToolbar() { return true; }
bool CreateStatusBar() { return true; }
void SetToolbarState(int, ToolState) {}
void ShowToolbar(bool) {}
void ShowStatusBar(bool) {}
void SetStatusParts(const std::vector<int>&) {}
void SetStatusText(int, std::string_view, bool) {}
void SetStatusTipText(int, std::string_view) {}
void SetScrollRange(ScrollBarId, int, int, bool) {}
void SetScrollPos(ScrollBarId, int, bool) {}
std::pair<int, int> GetScrollRange(ScrollBarId) { return {0, 0}; }
int GetScrollPos(ScrollBarId) { return 0; }
int MessageBox(std::string_view, std::string_view, unsigned style) {
    const unsigned buttons = style & 0xF;
    return buttons == kMbYesNo || buttons == kMbYesNoCancel ? kIdYes : kIdOk;
}
void MessageBeep(unsigned) {}
bool GetOpenFileName(FileDialogRequest&) { return false; }
bool GetSaveFileName(FileDialogRequest&) { return false; }
bool ChooseColour(std::uint32_t&) { return false; }
bool BrowseForFolder(std::string&) { return false; }
int RunModalDialog(const DialogTemplate&, const DialogProcedure&) { return 0; }
void EndDialog(DialogHandle, int) {}
void SetDialogTitle(DialogHandle, std::string_view) {}
void SetDlgItemText(DialogHandle, int, std::string_view) {}
std::string GetDlgItemText(DialogHandle, int) { return {}; }
void SetDlgItemInt(DialogHandle, int, int) {}
int GetDlgItemInt(DialogHandle, int, bool* ok) {
    if (ok) *ok = false;
    return 0;
}
void CheckDlgButton(DialogHandle, int, bool) {}
bool IsDlgButtonChecked(DialogHandle, int) { return false; }
void CheckRadioButton(DialogHandle, int, int, int) {}
void SetDlgItemFocus(DialogHandle, int) {}
void ListBoxReset(DialogHandle, int) {}
int ListBoxAddString(DialogHandle, int, std::string_view) { return -1; }
int ListBoxAddStrings(DialogHandle, int, const std::vector<std::string>&) { return -1; }
int ListBoxGetSelection(DialogHandle, int) { return -1; }
void ListBoxSetSelection(DialogHandle, int, int) {}
void SetDlgScrollRange(DialogHandle, int, int, int) {}
void SetDlgScrollPos(DialogHandle, int, int) {}
vf::Surface& DialogSurface(DialogHandle) {
    static vf::Surface surface;
    return surface;
}
void InvalidateDialog(DialogHandle) {}
void MoveDialog(DialogHandle, int, int) {}
ScreenRect DialogScreenRect(DialogHandle) { return {}; }
ScreenRect ClientScreenRect() { return {}; }
void SetCursor(int) {}
Point GetPointerPos() { return {}; }
void SetPointerPos(int, int) {}
bool IsShiftDown() { return false; }
bool IsCtrlDown() { return false; }
int TrackPopupMenu(const std::vector<PopupItem>&) { return 0; }
std::string SystemLanguageName() { return g_french ? "French" : "English"; }
// Inside the run's folder: anything the command line put there would be a file it was not
// asked for, and is found as one.
std::string UserDataFolder() { return Folder() + "/.data"; }
std::string HomeFolder() { return Folder() + "/.home"; }

}  // namespace platform

namespace fuzz {
namespace {

// The formats an input is given as: its extension, and whether it takes --visuaero.
struct InputKind {
    const char* extension;
    bool visuaero;
};
constexpr std::array<InputKind, 9> kInputKinds = {{{"dat", false},
                                                   {"dat", true},
                                                   {"koo", false},
                                                   {"wng", false},
                                                   {"dxf", false},
                                                   {"plt", false},
                                                   {"vfm", false},
                                                   {"wrl", false},
                                                   {"png", false}}};
constexpr std::array<const char*, 6> kPictureExtensions = {"bmp",  "dib", "jpg",
                                                           "jpeg", "gif", "png"};
constexpr std::array<const char*, 4> kOutputExtensions = {"dat", "vfm", "dxf", "wng"};
// Window states within the options' bounds; tracing by chaining paints a surface of the
// client's size, so the large ones are thin.
constexpr std::array<const char*, 6> kClients = {nullptr, "1000x700", "1x1",
                                                 "64x48", "16384x16", "3x16384"};
constexpr std::array<const char*, 6> kOffsets = {nullptr, "0", "-32768", "32767", "1266", "-5"};
constexpr std::array<const char*, 3> kArcPrecisions = {nullptr, "1", "100"};
constexpr std::array<const char*, 3> kCouples = {nullptr, "2", "1000000"};

// What separates the first input's content from the second's.
constexpr std::string_view kNextInput = "%%next%%";

// Whether a picture is small as its header gives its size, for the formats whose header
// says it plainly. Larger ones are the picture target's: tracing takes some milliseconds
// for each thousand pixels here, where every other run takes one or two.
constexpr std::int64_t kMaxSide = 256;
constexpr std::int64_t kMaxPixels = 64 * 64;

std::uint32_t Le(std::string_view s, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int k = bytes - 1; k >= 0; --k) value = value << 8 | static_cast<unsigned char>(s[at + k]);
    return value;
}
std::uint32_t Be(std::string_view s, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int k = 0; k < bytes; ++k) value = value << 8 | static_cast<unsigned char>(s[at + k]);
    return value;
}

bool SmallPicture(std::string_view s) {
    const auto fits = [](std::int64_t w, std::int64_t h) {
        return std::abs(w) <= kMaxSide && std::abs(h) <= kMaxSide &&
               std::abs(w) * std::abs(h) <= kMaxPixels;
    };
    if (s.size() >= 26 && s.substr(0, 2) == "BM") {
        return fits(static_cast<std::int32_t>(Le(s, 18, 4)),
                    static_cast<std::int32_t>(Le(s, 22, 4)));
    }
    if (s.size() >= 24 && s.substr(1, 3) == "PNG") return fits(Be(s, 16, 4), Be(s, 20, 4));
    if (s.size() >= 10 && s.substr(0, 3) == "GIF") {
        if (!fits(Le(s, 6, 2), Le(s, 8, 2))) return false;
        // Each image of the file has its own size, which the decoder may take instead.
        for (std::size_t at = 10; (at = s.find('\x2c', at)) != std::string_view::npos; ++at) {
            if (at + 9 <= s.size() && !fits(Le(s, at + 5, 2), Le(s, at + 7, 2))) return false;
        }
        return true;
    }
    if (s.size() >= 2 && s.substr(0, 2) == "\xFF\xD8") {
        // Every frame header (SOF0..SOF15 but DHT, JPG and DAC) gives the size.
        for (std::size_t at = 2; at + 9 <= s.size(); ++at) {
            const auto marker = static_cast<unsigned char>(s[at + 1]);
            if (static_cast<unsigned char>(s[at]) == 0xFF && marker >= 0xC0 && marker <= 0xCF &&
                marker != 0xC4 && marker != 0xC8 && marker != 0xCC &&
                !fits(Be(s, at + 7, 2), Be(s, at + 5, 2))) {
                return false;
            }
        }
        return true;
    }
    // Anything else is no picture the decoder knows by its content, or one too short to
    // announce much.
    return s.size() < 64 || s.find("\xFF\xD8") == std::string_view::npos;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::string& path, std::string_view content) {
    std::ofstream(path, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
}

// The names in the folder, hidden ones too, with their contents.
std::map<std::string, std::string> Listing(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        files[name] =
            entry.is_regular_file(error) ? Contents(entry.path().string()) : "<not a file>";
    }
    return files;
}

void Empty(const std::string& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        fs::remove_all(entry.path(), error);
    }
}

// The names a relative path would have made in the working folder.
std::set<std::string> StrayCandidates() {
    std::set<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(".", error)) {
        const std::string name = entry.path().filename().string();
        for (const char* stem : {"in", "two", "out", "OUT"}) {
            if (name.starts_with(stem) || name.starts_with(std::string(".") + stem)) {
                names.insert(name);
            }
        }
    }
    return names;
}

struct Run {
    int status = 0;
    std::string out, err;
};

Run RunIt(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    Run run;
    run.status = vf::RunCommandLine(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    // To read what a saved input does: FUZZ_VERBOSE=1 build-fuzz/command_line_fuzz FILE.
    if (std::getenv("FUZZ_VERBOSE")) {
        for (const std::string& argument : arguments) std::fprintf(stderr, "%s ", argument.c_str());
        std::fprintf(stderr, "\n  status %d\n  out: %s\n  err: %s\n", run.status, run.out.c_str(),
                     run.err.c_str());
    }
    return run;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

// The input file `path` with its extension replaced, as a --to batch names its output.
std::string Beside(const std::string& path, const std::string& extension) {
    return path.substr(0, path.rfind('.')) + "." + extension;
}

// The copies a reader may write beside `input` when --side-copies asks for them.
std::set<std::string> SideCopies(const std::string& input, bool visuaero) {
    const vf::FileFormat* format = vf::FormatOfPath(input);
    if (!format) return {};
    if (format->id == vf::FormatId::kKoo) return {NameOf(vf::ConversionPath(input, "KOO"))};
    if (format->id == vf::FormatId::kDat && visuaero) {
        return {NameOf(vf::ConversionPath(input, "DAT"))};
    }
    if (format->id == vf::FormatId::kWng) {
        return {NameOf(vf::ReplaceLastChars(vf::FileToWrite(vf::FormatId::kWng, input), 3, "DAT"))};
    }
    return {};
}

// The numbers of a written file, a token at a time; a DAT file's first line is its comment.
std::vector<double> NumbersOf(const std::string& text, bool skipFirstLine) {
    std::vector<double> numbers;
    std::size_t at = skipFirstLine ? text.find('\n') : 0;
    while (at != std::string::npos && at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n,", at);
        if (start == std::string::npos) break;
        at = text.find_first_of(" \t\r\n,", start);
        const std::string token = text.substr(start, at == std::string::npos ? at : at - start);
        char* end = nullptr;
        const double value = std::strtod(token.c_str(), &end);
        if (end != token.c_str() && *end == '\0') numbers.push_back(value);
    }
    return numbers;
}

// The ways a written file is known not to read back, each from the format's own rules: a
// drawing far taller than its chord, whose values scaled to the chord are DAT count lines
// (beyond 2) or beyond the window's range when read back (said as lines skipped).
bool ReadBackIsKnownLoss(const vf::FileFormat& format, const std::string& text,
                         const std::vector<double>& numbers, const Run& reread) {
    if (reread.err.find("skipped") != std::string::npos ||
        reread.err.find("ignorée") != std::string::npos) {
        return true;
    }
    if (format.id == vf::FormatId::kDat) {
        return std::any_of(numbers.begin(), numbers.end(),
                           [](double x) { return std::abs(x) > 2.0; });
    }
    if (format.id == vf::FormatId::kWng) {
        // In percent of the chord, on the station lines (those with commas).
        for (const std::string& line : LinesOf(text)) {
            if (line.find(',') == std::string::npos) continue;
            for (const double x : NumbersOf(line, false)) {
                if (std::abs(x) > 200.0) return true;
            }
        }
        return false;
    }
    return false;
}

}  // namespace

// The first five bytes choose the run; the rest is the content of the input (of two inputs,
// split at kNextInput):
//   0: the command (info; convert IN OUT; convert --to; trace IN OUT; trace --to), then the
//      output's format and its name (out.EXT, out.v2.EXT, OUT.EXT, the input's own stem)
//   1: the input's format, and its name (in.EXT, in.v2.EXT; a picture's extension)
//   2: French, --force, --side-copies, two inputs, --no-toolbar, --no-statusbar,
//      --drawing 2, --mode chain
//   3: --client and --offset-x
//   4: a file already at the name the output is written as, --arc-precision, --couple,
//      the second input's format
Verdict CommandLine(std::string_view input) {
    Verdict v;
    if (input.size() < 5) return v;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(input[k]); };
    const int command = byte(0) % 5;
    const std::string outExtension = kOutputExtensions[byte(0) / 5 % 4];
    const int outName = byte(0) / 20 % 4;
    const unsigned flags = byte(2);
    const bool french = flags & 1, force = flags & 2, sideCopies = flags & 4, two = flags & 8;
    const bool info = command == 0, trace = command >= 3;
    const bool batch = command == 2 || command == 4;
    const std::string_view content = input.substr(5);

    std::vector<std::string> contents;
    if (const std::size_t cut = content.find(kNextInput); two && cut != std::string_view::npos) {
        contents = {std::string(content.substr(0, cut)),
                    std::string(content.substr(cut + kNextInput.size()))};
    } else {
        contents = {std::string(content)};
    }
    const std::string& folder = Folder();
    Empty(folder);
    g_french = french;

    std::vector<std::string> arguments = {info ? "info" : trace ? "trace" : "convert"};
    std::vector<std::string> inputs;
    bool visuaero = false;
    for (std::size_t k = 0; k < contents.size(); ++k) {
        const std::size_t kind = (byte(1) + (k == 0 ? 0 : byte(4) >> 5)) % kInputKinds.size();
        std::string extension = kInputKinds[kind].extension;
        if (trace || kind == kInputKinds.size() - 1) {
            extension = kPictureExtensions[byte(1) / 9 % kPictureExtensions.size()];
            // Pictures too large to trace quickly are the picture target's.
            if (trace && !SmallPicture(contents[k])) return v;
        }
        visuaero = visuaero || kInputKinds[kind].visuaero;
        if (byte(1) / 54 % 2 != 0) {
            for (char& c : extension) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
        }
        const std::string stem = k == 0 ? (byte(1) / 108 % 2 ? "in.v2" : "in") : "two";
        inputs.push_back(folder + "/" + stem + "." + extension);
        Put(inputs.back(), contents[k]);
    }

    std::vector<std::string> window;
    const auto option = [&](const char* name, const char* value) {
        if (value) window.insert(window.end(), {name, value});
    };
    option("--client", kClients[byte(3) % kClients.size()]);
    option("--offset-x", kOffsets[byte(3) / 6 % kOffsets.size()]);
    if (flags & 16) window.push_back("--no-toolbar");
    if (flags & 32) window.push_back("--no-statusbar");
    if (flags & 64) option("--drawing", "2");
    option("--arc-precision", kArcPrecisions[byte(4) / 2 % kArcPrecisions.size()]);
    arguments.insert(arguments.end(), window.begin(), window.end());
    if (const char* couple = kCouples[byte(4) / 6 % kCouples.size()]) {
        arguments.insert(arguments.end(), {"--couple", couple});
    }
    if (flags & 128) arguments.insert(arguments.end(), {"--mode", "chain"});
    if (visuaero) arguments.push_back("--visuaero");
    if (force) arguments.push_back("--force");
    if (sideCopies) arguments.push_back("--side-copies");
    if (batch) arguments.insert(arguments.end(), {"--to", outExtension});
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());

    // The output, and the file its writer's name rule makes of it; a file already there when
    // the input asks, which only --force or a change of letter case alone may replace.
    std::string output;
    if (!info && !batch) {
        // The last is the input's own stem: its own format would write over it.
        const char* const stems[] = {"out", "out.v2", "OUT", "in"};
        output = folder + "/" + stems[outName] + "." + outExtension;
        arguments.push_back(output);
    }
    const std::string given = info ? "" : batch ? Beside(inputs[0], outExtension) : output;
    std::string decoy;
    if (!info && (byte(4) & 1)) {
        const vf::FileFormat* format = vf::FormatOfPath(given);
        decoy = vf::FileToWrite(format->id, given);
        if (std::find(inputs.begin(), inputs.end(), decoy) != inputs.end()) {
            decoy.clear();
        } else {
            Put(decoy, "a file of the user's\n");
        }
    }

    const std::map<std::string, std::string> before = Listing(folder);
    static const std::set<std::string> strays = StrayCandidates();
    const Run run = RunIt(arguments);
    const std::map<std::string, std::string> after = Listing(folder);

    v.Check(run.status == vf::kExitDone || run.status == vf::kExitSomeFailed ||
                run.status == vf::kExitUsage,
            "the exit status is 0, 1 or 2");
    v.Check(run.status != vf::kExitSomeFailed || !run.err.empty(),
            "a failed input is said on the error stream");
    v.Check(StrayCandidates() == strays, "nothing is written in the working folder");

    // The files each input gave, from the lines of the output stream.
    std::set<std::string> written;
    std::set<std::string> done;
    for (const std::string& line : LinesOf(run.out)) {
        // "FILE: ..." or, in French, "FILE : ..."; "FILE -> WRITTEN (N points)".
        const auto from = std::find_if(inputs.begin(), inputs.end(), [&](const std::string& in) {
            return info ? line.starts_with(in + ": ") || line.starts_with(in + " : ")
                        : line.starts_with(in + " -> ");
        });
        if (!v.Check(from != inputs.end(), "each line of the output names its input")) continue;
        done.insert(*from);
        if (info) continue;
        const std::size_t start = from->size() + 4, end = line.rfind(" (");
        if (!v.Check(end != std::string::npos && end > start, "a conversion names its file")) {
            continue;
        }
        written.insert(line.substr(start, end - start));
    }
    v.read = !done.empty();
    if (run.status == vf::kExitDone) {
        v.Check(done.size() == inputs.size(), "a run that is done did every input");
    }
    if (run.status == vf::kExitUsage) {
        v.Check(run.out.empty() && after == before, "a usage error reads and writes nothing");
    }

    // Nothing in the folder but the inputs, the file that was there, what the output names,
    // and the copies asked for.
    std::set<std::string> copies;
    if (sideCopies && !info) {
        for (const std::string& in : inputs) copies.merge(SideCopies(in, visuaero));
    }
    std::set<std::string> allowed = copies;
    for (const auto& [name, text] : before) allowed.insert(name);
    for (const std::string& file : written) allowed.insert(NameOf(file));
    for (const auto& [name, text] : after) {
        v.Check(allowed.contains(name), "a run writes no file but its outputs, no temporary");
    }
    for (const std::string& in : inputs) {
        v.Check(after.contains(NameOf(in)) && after.at(NameOf(in)) == before.at(NameOf(in)),
                "an input is never changed");
    }
    if (!decoy.empty()) {
        const bool replaced = written.contains(decoy);
        // A side copy asked for is written over the file of its name, as the window's
        // Yes to its question would.
        const bool copied = copies.contains(NameOf(decoy));
        const auto left = after.find(NameOf(decoy));
        v.Check(
            replaced || copied || (left != after.end() && left->second == before.at(NameOf(decoy))),
            "a file not written by the run is left as it was");
        v.Check(!replaced || force || vf::EqualIgnoringAsciiCase(given, decoy),
                "a name rule replaces another file only with --force");
    }
    for (const std::string& file : written) {
        const bool anInput = std::find(inputs.begin(), inputs.end(), file) != inputs.end();
        if (!v.Check(!anInput && fs::path(file).parent_path() == folder,
                     "a conversion writes a new file beside its input")) {
            continue;
        }
        v.Check(after.contains(NameOf(file)), "the file a conversion names exists");
    }

    // What was written reads back through its reader, writing nothing.
    for (const std::string& file : written) {
        if (!after.contains(NameOf(file))) continue;
        const std::string& text = after.at(NameOf(file));
        const vf::FileFormat* format = vf::FormatOfPath(file);
        if (!v.Check(format && format->write, "a conversion writes a format it writes")) continue;
        const std::vector<double> numbers = NumbersOf(text, format->id == vf::FormatId::kDat);
        v.Check(
            std::all_of(numbers.begin(), numbers.end(), [](double x) { return std::isfinite(x); }),
            "a file written holds only finite numbers");
        std::vector<std::string> again = {"info"};
        again.insert(again.end(), window.begin(), window.end());
        again.push_back(file);
        if (std::getenv("FUZZ_VERBOSE")) {
            std::fprintf(stderr, "%s:\n%s\n", file.c_str(), text.c_str());
        }
        const Run reread = RunIt(again);
        v.Check(
            reread.status == vf::kExitDone || ReadBackIsKnownLoss(*format, text, numbers, reread),
            "a file written reads back");
        v.Check(Listing(folder) == after, "info writes nothing");
    }
    Empty(folder);
    return v;
}

}  // namespace fuzz
