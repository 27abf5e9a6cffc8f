#include "app/command_line/command_line_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "app/commands/accurate_tracing_command.h"
#include "app/commands/airfoil_commands.h"
#include "app/commands/editing.h"
#include "app/commands/file_readers.h"
#include "app/commands/format_io.h"
#include "app/commands/picture_commands.h"
#include "app/commands/recognition_commands.h"
#include "app/dialogs/vrml_dialog.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "base/ascii.h"
#include "base/c_locale.h"
#include "formats/picture_file.h"
#include "formats/vrml.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf::cli {
namespace {

namespace fs = std::filesystem;

std::string Name(const std::string& path) { return fs::path(path).filename().string(); }

// ---- Readers ------------------------------------------------------------------------------

int Width(const Options& o) { return o.window.clientWidth; }

// A couple of the model, as the import dialog's "Generate .DAT" takes it; *error receives
// the command line's own complaint, a couple the model does not have.
Outcome ReadWrl(Session& s, const std::string& path, const Options& o, std::string* error) {
    const Outcome checked = CheckVrmlHeader(path);
    if (!checked.Done()) return checked;
    const FileRead<VrmlScan> read = ScanVrmlFile(path);
    if (auto refused = OpenOutcome(read.status, path)) return *refused;
    const VrmlScan& scan = read.content;
    if (!scan.fuselageFound) {
        return Failed(MessageNotice(
            msg::kNoFuselage,
            FormatInCLocale(Tr(s, "%d ligne(s) de point", "%d point line(s)"), scan.otherPoints)));
    }
    if (scan.couples.empty()) return Failed(MessageNotice(msg::kNoCouple));
    const int count = static_cast<int>(scan.couples.size());
    if (o.couple < 1 || o.couple > count) {
        *error = FormatInCLocale(
            Tr(s, "%s : pas de couple %d, le modèle en a %d", "%s: no couple %d, the model has %d"),
            path.c_str(), o.couple, count);
        return Failed();
    }
    // The couple always becomes Drawing #1, as the dialog's "Generate .DAT" makes it.
    const Outcome taken =
        TakeCouple(s, scan.couples[static_cast<std::size_t>(o.couple - 1)].outline);
    if (!taken.Done()) return taken;
    SetModified(s, true);
    return ReadOutcome(scan.stop);
}

// The reader of the input's format; a .dat is read as a Visuaero profile on request.
Outcome Read(Session& s, const FileFormat& format, const std::string& path, const Options& o,
             std::string* error) {
    if (format.id == FormatId::kVrml) return ReadWrl(s, path, o, error);
    const FormatId id = format.id == FormatId::kDat && o.visuaero ? FormatId::kVisuaero : format.id;
    // Asked for by name on the command line, a copy replaces what is there.
    return ReadFormat(s, id, path, Width(o), SideCopies{.write = o.sideCopies, .ask = AnswerYes});
}

// ---- Outcomes -----------------------------------------------------------------------------

// What the command line prints of an outcome: the messages as the boxes word them, and
// the two notices it words itself. The recognition's count of points found is not an error,
// nor are the lines a reader left out; a side copy not written leaves the read whole.
struct Told {
    std::vector<std::string> messages;
    std::vector<std::string> sideCopies;  // the side copies not written
    std::vector<std::string> notes;       // told, but no failure
    bool pointLimit = false;
    int overLimit = -1;  // the recognition's count over 6000, else -1
};

Told Sort(const Session& s, const Outcome& outcome) {
    Told told;
    for (const Notice& notice : outcome.notices) {
        switch (notice.kind) {
            case Notice::Kind::kMessage: {
                std::string text = MessageText(s, notice.number, notice.detail);
                if (notice.number == msg::kLinesSkipped) {
                    told.notes.push_back(std::move(text));
                } else if (notice.number == msg::kSideCopyNotWritten) {
                    told.sideCopies.push_back(std::move(text));
                } else {
                    told.messages.push_back(std::move(text));
                }
                break;
            }
            case Notice::Kind::kPointLimit: told.pointLimit = true; break;
            case Notice::Kind::kPointsOverLimit: told.overLimit = notice.count; break;
            case Notice::Kind::kPointCount: break;
        }
    }
    return told;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) joined += "; ";
        // The boxes' texts run over lines; one line per file on the terminal.
        for (char c : text) joined += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return joined;
}

// Why `path` cannot be read, or nothing when it can be opened for reading.
std::string CannotOpen(const Session& s, const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const char* reason = nullptr;
    if (!fs::exists(status)) {
        reason = Tr(s, "fichier introuvable", "no such file");
    } else if (fs::is_directory(status)) {
        reason = Tr(s, "c'est un dossier", "it is a folder");
    } else {
        // Without O_NONBLOCK a named pipe would hold the whole batch until a writer came.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat info;
        if (fd < 0) {
            reason = Tr(s, "lecture refusée", "permission denied");
        } else if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            reason = Tr(s, "pas un fichier ordinaire", "not a regular file");
        }
        if (fd >= 0) ::close(fd);
    }
    if (!reason) return {};
    return FormatInCLocale(Tr(s, "%s : ouverture impossible (%s)", "%s: cannot open (%s)"),
                           path.c_str(), reason);
}

// A message that does not name its file, on the line of the file it is about.
std::string AboutFile(const Session& s, const std::string& path, const std::string& text) {
    return FormatInCLocale(Tr(s, "%s : %s", "%s: %s"), path.c_str(), text.c_str());
}

std::string PointLimitText(const Session& s, const std::string& path) {
    return FormatInCLocale(Tr(s, "%s : plus de %d points, les %d premiers sont gardés",
                              "%s: over %d points, the first %d kept"),
                           path.c_str(), kMaxPoints, kMaxPoints);
}

// The window surface as the window shows it, for the recognition that reads it.
void PaintSurface(Session& s) {
    Surface& surface = s.surface;
    if (surface.width != s.frame.clientWidth || surface.height != s.frame.clientHeight) {
        Resize(surface, s.frame.clientWidth, s.frame.clientHeight);
    }
    SettleDisplay(s);
    EraseAndPaint(s, surface);
}

// Whether the name rule turns the output given into another file that exists (a.v2.dat
// written as a.DAT), which the window asks about first. A rule that changes only the letter
// case (out.dat written as out.DAT) writes the output named, so running a batch again
// replaces its own files.
bool ReplacesAnother(const std::string& given, const std::string& written) {
    if (EqualIgnoringAsciiCase(given, written)) return false;
    return !ConfirmReplacing([](const Notice&) { return false; }, given, written);
}

bool IsProject(const std::string& path) {
    const FileFormat* format = FormatOf(path);
    return format && format->id == FormatId::kProject;
}

bool Empty(const Session& s, const std::string& path) {
    const bool project = IsProject(path);
    return project ? DrawingNumber(s.store, 1).count == 0 && DrawingNumber(s.store, 2).count == 0
                   : ActiveDrawing(s.store).count == 0;
}

}  // namespace

bool ParseNumber(const std::string& text, int minimum, int maximum, int& value) {
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || stop != end || parsed < minimum || parsed > maximum) return false;
    value = parsed;
    return true;
}

bool CommandWords::Next(Word& word) {
    while (next_ < arguments_.size()) {
        std::string argument = arguments_[next_++];
        word = Word{};
        if (optionsEnded_ || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            word.file = true;
            word.text = std::move(argument);
            return true;
        }
        if (argument == "--") {
            optionsEnded_ = true;
            continue;
        }
        if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
            word.value = argument.substr(equals + 1);
            word.hasValue = true;
            argument.resize(equals);
        }
        word.text = std::move(argument);
        return true;
    }
    return false;
}

bool CommandWords::TakeValue(std::string& value) {
    if (next_ >= arguments_.size()) return false;
    value = arguments_[next_++];
    return true;
}

bool ParseReal(const std::string& text, double& value) {
    double parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

const FileFormat* FormatOf(const std::string& path) { return FormatOfPath(Name(path)); }

std::string OutcomeMessages(const Session& s, const Outcome& outcome) {
    return Joined(Sort(s, outcome).messages);
}

namespace {
// The extensions of the registry's order, each once.
std::string Extensions(bool writable) {
    std::string list;
    for (const FileFormat& format : FileFormats()) {
        if (writable && !format.write) continue;
        // A second format of an extension is listed with the first.
        if (FormatByExtension(format.extension) != &format) continue;
        if (!list.empty()) list += ", ";
        list += format.extension;
    }
    return list;
}
}  // namespace

std::string ReadableExtensions() { return Extensions(false); }
std::string WritableExtensions() { return Extensions(true); }

bool IsTraceMode(const std::string& mode) { return mode == "chain" || mode == "accurate"; }
std::string TraceModes() { return "chain, accurate"; }

void StartFresh(Session& s, const Options& o) {
    SetLanguage(s, o.french ? Language::kFrench : Language::kEnglish);
    SetLabel(s, 1, o.french ? "Tracé #1" : "Drawing #1");
    SetLabel(s, 2, o.french ? "Tracé #2" : "Drawing #2");
    SetClientSize(s, o.window.clientWidth, o.window.clientHeight);
    SetBarsCreated(s, true, true);
    SetToolbarShown(s, o.window.toolbarShown);
    SetStatusBarShown(s, o.window.statusBarShown);
    s.view = ViewTransform{};
    s.view.offsetX = o.window.originOffsetX;
    s.store.active = DrawingIdOf(o.window.drawing);
    WriteSettingInt(settings::kArcPrecision, o.window.arcPrecision);
    // As the window's first display leaves it, before any command.
    SettleDisplayNow(s);
}

namespace {

// What every input begins with: the file must open, then the program starts afresh. False,
// with the step failed, when it does not open.
bool StartInput(Session& s, Step& step, const std::string& path, const Options& o) {
    step.error = CannotOpen(s, path);
    if (!step.error.empty()) {
        step.ok = false;
        return false;
    }
    StartFresh(s, o);
    return true;
}

}  // namespace

Step ReadInput(Session& s, const std::string& path, const Options& o) {
    Step step;
    const FileFormat* format = FormatOf(path);
    if (!format) {
        step.ok = false;
        step.error = FormatInCLocale(
            Tr(s, "%s : type de fichier non lu (lus : %s)", "%s: file type not read (read: %s)"),
            path.c_str(), ReadableExtensions().c_str());
        return step;
    }
    if (!StartInput(s, step, path, o)) return step;
    const Told told = Sort(s, Read(s, *format, path, o, &step.error));
    for (const std::string& note : told.notes) step.notes.push_back(AboutFile(s, path, note));
    if (step.error.empty() && !told.messages.empty()) step.error = Joined(told.messages);
    if (step.error.empty() && Empty(s, path)) {
        step.error = FormatInCLocale(Tr(s, "%s : aucune donnée de profil", "%s: no profile data"),
                                     path.c_str());
    }
    // Kept as the window keeps it: what was read up to the limit is still written, and the
    // input counts as failed.
    if (step.error.empty() && told.pointLimit) {
        step.error = PointLimitText(s, path);
        step.usable = true;
    }
    // The copies were asked for: the input fails, but what was read is still written.
    if (step.error.empty() && !told.sideCopies.empty()) {
        step.error = Joined(told.sideCopies);
        step.usable = true;
    }
    step.ok = step.error.empty();
    if (step.ok) step.usable = true;
    SetActiveLabel(s, Name(path));
    // What the window's display makes of the drawings read, before anything is written.
    SettleDisplayNow(s);
    return step;
}

Step TraceInput(Session& s, const std::string& path, const Options& o) {
    Step step;
    if (!StartInput(s, step, path, o)) return step;
    // Command 103 once its dialog has given the file.
    const Outcome shown = ShowPictureFile(s, path);
    if (!shown.Done()) {
        step.ok = false;
        // A picture too large says its size; any other failure is a file that is no picture.
        const bool tooLarge =
            !shown.notices.empty() && shown.notices.front().number == msg::kPictureTooLarge;
        step.error = tooLarge
                         ? path + ": " + Joined(Sort(s, shown).messages)
                         : FormatInCLocale(Tr(s, "%s : pas une image (BMP, DIB, JPEG, GIF ou PNG)",
                                              "%s: not a picture (BMP, DIB, JPEG, GIF or PNG)"),
                                           path.c_str());
        return step;
    }
    ClearDrawing(s);
    SetActiveLabel(s, Name(path));
    SetPictureOffset(s, 0, 0);
    SetModified(s, true);
    SetPlainView(s, false);
    SetPictureLoaded(s, true);
    if (const Step sized = SizeTracedPicture(s, path, o.picture); !sized.ok) return sized;
    // The chaining reads the window's pixels; the accurate tracing reads the picture.
    if (o.mode == "accurate") {
        SettleDisplay(s);
    } else {
        PaintSurface(s);
    }

    Told told;
    if (o.mode == "accurate") {
        if (!TraceShownPictureAccurately(s).Done())
            step.error = FormatInCLocale(
                Tr(s, "%s : aucun contour fermé", "%s: no closed outline found"), path.c_str());
    } else {
        told = Sort(s, AutomaticRecognition(s));
    }
    if (step.error.empty() && told.overLimit >= 0) {
        step.error = FormatInCLocale(Tr(s, "%s : %d points trouvés, plus de %d : rien n'est tracé",
                                        "%s: %d points found, over %d: nothing traced"),
                                     path.c_str(), told.overLimit, kMaxPoints);
    }
    if (step.error.empty() && !told.messages.empty()) step.error = Joined(told.messages);
    if (step.error.empty() && ActiveDrawing(s.store).count == 0) {
        step.error = FormatInCLocale(
            Tr(s, "%s : aucun point noir trouvé", "%s: no black point found"), path.c_str());
    }
    step.ok = step.error.empty();
    step.usable = step.ok;
    SettleDisplay(s);
    return step;
}

Step WriteOutput(Session& s, const std::string& input, const std::string& path, const Options& o,
                 std::string* written) {
    Step step;
    const FileFormat* format = FormatOf(path);
    *written = path;
    if (!format || !format->write) {
        step.ok = false;
        step.error = FormatInCLocale(Tr(s, "%s : type de fichier non écrit (écrits : %s)",
                                        "%s: file type not written (written: %s)"),
                                     path.c_str(), WritableExtensions().c_str());
        return step;
    }
    *written = FileToWrite(format->id, path);
    std::error_code error;
    if (fs::exists(*written, error) && fs::equivalent(*written, input, error)) {
        step.ok = false;
        step.error = FormatInCLocale(
            Tr(s, "%s : remplacerait le fichier lu %s", "%s: would replace its input %s"),
            written->c_str(), input.c_str());
        return step;
    }
    if (Empty(s, path)) {
        step.ok = false;
        step.error = FormatInCLocale(Tr(s, "%s : rien à écrire, le tracé #%d est vide",
                                        "%s: nothing to write, drawing #%d is empty"),
                                     input.c_str(), ActiveDrawingNumber(s.store));
        return step;
    }
    if (!o.force && ReplacesAnother(path, *written)) {
        step.ok = false;
        step.error = FormatInCLocale(
            Tr(s, "%s : serait écrit %s, qui existe déjà ; --force pour le remplacer",
               "%s: would be written as %s, which exists already; give --force to replace it"),
            path.c_str(), written->c_str());
        return step;
    }
    // Headless, the questions on the way are answered as a box's default button would: Yes.
    const Outcome outcome = WriteFormat(s, format->id, path, Width(o), AnswerYes);
    const Told told = Sort(s, outcome);
    // A drawing the format cannot hold is the input's fault, not the output's.
    if (outcome.status == OutcomeStatus::kRefused) {
        step.error = AboutFile(s, input, Joined(told.messages));
    } else if (!told.messages.empty()) {
        step.error = Joined(told.messages);
    } else if (!outcome.Done()) {
        step.error = FormatInCLocale(Tr(s, "%s : non écrit", "%s: not written"), written->c_str());
    }
    step.ok = step.error.empty();
    return step;
}

std::vector<std::string> DescribeDrawings(const Session& s, const std::string& path,
                                          const Options&) {
    std::vector<int> numbers;
    if (IsProject(path)) {
        numbers = {1, 2};
    } else {
        numbers = {ActiveDrawingNumber(s.store)};
    }
    std::vector<std::string> lines;
    for (int number : numbers) {
        const Drawing& d = DrawingNumber(s.store, number);
        const char* label = Tr(s, "tracé", "drawing");
        if (d.count == 0) {
            lines.push_back(FormatInCLocale(Tr(s, "%s : %s #%d : 0 point", "%s: %s #%d: 0 points"),
                                            path.c_str(), label, number));
            continue;
        }
        std::int64_t xMin = d.points[0].x, xMax = xMin, yMin = d.points[0].y, yMax = yMin;
        int largest = 0;
        for (int i = 0; i < d.count; ++i) {
            const ModelPoint& p = d.points[static_cast<std::size_t>(i)];
            xMin = std::min<std::int64_t>(xMin, p.x);
            yMin = std::min<std::int64_t>(yMin, p.y);
            yMax = std::max<std::int64_t>(yMax, p.y);
            if (p.x > xMax) xMax = p.x, largest = i;
        }
        const ModelPoint& last = d.points[static_cast<std::size_t>(d.count - 1)];
        const bool closed = d.count > 2 && last == d.points[0];
        // Chord fractions as the DAT writer gives them: x from the smallest x, both divided by
        // the chord.
        const double chord = static_cast<double>(xMax - xMin);
        const auto fraction = [chord](double value) { return chord > 0 ? value / chord : 0.0; };
        const ModelPoint& far = d.points[static_cast<std::size_t>(largest)];
        // With a known scale the line ends with the real size; without one it stays as it
        // was, for the scripts that read it.
        std::string size;
        if (IsKnown(s.doc.scale)) {
            size = FormatInCLocale(Tr(s, " ; taille %.3f x %.3f mm", "; size %.3f x %.3f mm"),
                                   MillimetresOf(s.doc.scale, static_cast<double>(xMax - xMin)),
                                   MillimetresOf(s.doc.scale, static_cast<double>(yMax - yMin)));
        }
        lines.push_back(FormatInCLocale(
            Tr(s,
               "%s : %s #%d : %d points, %s ; x %lld .. %lld, y %lld .. %lld (unités du "
               "modèle) ; x %.5f .. %.5f, y %.5f .. %.5f (corde) ; plus grand x : point %d "
               "(%d, %d)",
               "%s: %s #%d: %d points, %s; x %lld .. %lld, y %lld .. %lld (model units); "
               "x %.5f .. %.5f, y %.5f .. %.5f (chord); largest x: point %d (%d, %d)"),
            path.c_str(), label, number, d.count,
            closed ? Tr(s, "fermé", "closed") : Tr(s, "ouvert", "open"),
            static_cast<long long>(xMin), static_cast<long long>(xMax),
            static_cast<long long>(yMin), static_cast<long long>(yMax), 0.0,
            fraction(static_cast<double>(xMax - xMin)), fraction(static_cast<double>(yMin)),
            fraction(static_cast<double>(yMax)), largest, far.x, far.y));
        lines.back() += size;
        if (const std::optional<AirfoilProperties> airfoil = DrawingAirfoilProperties(s, number)) {
            lines.push_back(
                FormatInCLocale(Tr(s, "%s : %s #%d : %s", "%s: %s #%d: %s"), path.c_str(), label,
                                number, AirfoilPropertiesLine(*airfoil, s.prefs.language).c_str()));
        }
    }
    return lines;
}

}  // namespace vf::cli
