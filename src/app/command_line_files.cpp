/*
 * Runs the window's own readers, tracers and writers on a Session, one file at a time, and turns
 * the message boxes they show into one error text on a Step. The format table pairs an extension
 * with a reader, a writer and the name the written file gets, and FormatOf finds the entry for a
 * path. ReadInput and TraceInput both reset the session, drop the boxes left from before, do the
 * work and then sort the boxes shown since. WriteOutput and DescribeDrawings work on the drawings
 * the session holds at that moment, so they belong after one of those two.
 */
#include "app/command_line_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "app/accurate_tracing_command.h"
#include "app/cad_files.h"
#include "app/count_report.h"
#include "app/document.h"
#include "app/editing.h"
#include "app/file_readers.h"
#include "app/frame.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/paint.h"
#include "app/recognition_commands.h"
#include "app/session.h"
#include "app/view_toggles.h"
#include "app/vrml_dialog.h"
#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/dat.h"
#include "formats/picture_file.h"
#include "formats/text_file.h"
#include "formats/vrml.h"
#include "formats/wng.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf::cli {
namespace {

namespace fs = std::filesystem;

// Only the last component counts, so that a dot in a folder's name is not taken for the start of
// an extension: "a.b/wing" gives "wing", which has none.
std::string Name(const std::string& path) { return fs::path(path).filename().string(); }

// ---- Readers and writers of the table ---------------------------------------------------

int Width(const Options& o) { return o.window.clientWidth; }

// An empty return means only that there is no error text from here. What the reader says in boxes,
// and a drawing left without points, are picked up by ReadInput afterwards.
std::string ReadDatOrVisuaero(Session& s, const std::string& path, const Options& o) {
    if (o.visuaero) {
        // Both kinds of file arrive under the same extension, so the option decides which reader
        // runs, not the path.
        ReadPercentProfile(s, path, Width(o), "DAT");
    } else {
        ReadDat(s, path, Width(o));
    }
    return {};
}
std::string ReadKoo(Session& s, const std::string& path, const Options& o) {
    ReadPercentProfile(s, path, Width(o), "KOO");
    return {};
}
// The project reader needs no window width; the unnamed Options is there because the readers in
// the table share one signature.
std::string ReadVfm(Session& s, const std::string& path, const Options&) {
    ReadProject(s, path);
    return {};
}
std::string ReadDxfFile(Session& s, const std::string& path, const Options&) {
    ReadDxf(s, path);
    return {};
}
std::string ReadPlt(Session& s, const std::string& path, const Options& o) {
    ReadHpgl(s, path, Width(o));
    return {};
}
std::string ReadWngFile(Session& s, const std::string& path, const Options& o) {
    ReadWng(s, path, Width(o));
    return {};
}

// Fails in two ways: problems with the file are shown as boxes and return an empty string, while a
// couple number out of range is returned as text, since the number comes from the options.
std::string ReadWrl(Session& s, const std::string& path, const Options& o) {
    // The first line is read on its own, so that a file of another kind is turned down before the
    // whole of it is scanned.
    const FileRead<std::string> first = ReadVrmlFirstLine(path);
    if (!ReportOpen(s, first.status, path)) return {};
    if (!IsVrml2Header(first.content)) {
        ShowMessage(s, msg::kNotVrml, path);
        return {};
    }
    const FileRead<VrmlScan> read = ScanVrmlFile(path);
    if (!ReportOpen(s, read.status, path)) return {};
    const VrmlScan& scan = read.content;
    if (!scan.fuselageFound) {
        ShowMessage(
            s, msg::kNoFuselage,
            FormatInCLocale(Tr(s, "%d ligne(s) de point", "%d point line(s)"), scan.otherPoints));
        return {};
    }
    if (scan.couples.empty()) {
        ShowMessage(s, msg::kNoCouple);
        return {};
    }
    const int count = static_cast<int>(scan.couples.size());
    // Couples are numbered from 1: a model with 3 accepts 1 to 3, and 0 or 4 is answered with
    // text. The check also keeps the index couple - 1 below within the vector.
    if (o.couple < 1 || o.couple > count) {
        return FormatInCLocale(
            Tr(s, "%s : pas de couple %d, le modèle en a %d", "%s: no couple %d, the model has %d"),
            path.c_str(), o.couple, count);
    }
    // The couple always becomes Drawing #1, as the dialog's "Generate .DAT" makes it.
    if (!TakeCouple(s, scan.couples[static_cast<std::size_t>(o.couple - 1)].outline)) return {};
    SetModified(s, true);
    // Comes last, when the couple is already in the drawing, so that whatever it reports about the
    // scan does not stop the outline from being taken.
    ReportReadStop(s, scan.stop);
    return {};
}

bool WriteDatFile(Session& s, const std::string& path, const Options&) { return WriteDat(s, path); }
bool WriteVfm(Session& s, const std::string& path, const Options&) {
    WriteProject(s, path);
    return true;  // its failures are its boxes
}
bool WriteDxfFile(Session& s, const std::string& path, const Options&) { return WriteDxf(s, path); }
bool WriteWngFile(Session& s, const std::string& path, const Options& o) {
    return WriteWng(s, path, Width(o));
}

// The functions ending in Written give the name of the file a writer will produce, which can
// differ from the path asked for. WriteOutput needs it before anything is written, to compare it
// with the input.
std::string DatWritten(const std::string& path) {
    return ReplaceExtensionFromFirstDot(path, ".DAT");
}
// Cutting exactly three characters fits because only a path whose extension is "vfm", in any mix
// of case, leads to this entry: "part.vfm" becomes "part.VFM".
std::string VfmWritten(const std::string& path) { return ReplaceLastChars(path, 3, "VFM"); }
std::string DxfWritten(const std::string& path) {
    return ReplaceExtensionFromFirstDot(path, ".DXF");
}
std::string WngWritten(const std::string& path) { return WngPath(path); }

// Extensions are in lower case because FormatOf lowers the path's own before comparing. A null
// writer marks a format that can only be read; an entry with a writer must also have its name
// function, since WriteOutput tests the first and then calls the second. The order here is the
// order in which the extensions are listed to the user.
constexpr Format kFormats[] = {
    {"dat", ReadDatOrVisuaero, WriteDatFile, DatWritten},
    {"koo", ReadKoo, nullptr, nullptr},
    {"vfm", ReadVfm, WriteVfm, VfmWritten},
    {"dxf", ReadDxfFile, WriteDxfFile, DxfWritten},
    {"plt", ReadPlt, nullptr, nullptr},
    {"wng", ReadWngFile, WriteWngFile, WngWritten},
    {"wrl", ReadWrl, nullptr, nullptr},
};

// ---- Boxes --------------------------------------------------------------------------------

struct Boxes {
    bool pointLimit = false;            // the readers' point-limit notice
    int overLimit = -1;                 // the recognition's count over 6000, else -1
    std::vector<std::string> reported;  // every other box that is not a question
};

// Boxes are told apart by their text. The limit notice is known by its whole body, rebuilt here
// from kMaxPoints, so this wording has to match the reader's character for character; otherwise
// the notice lands among the reported boxes and the input loses its usable mark.
Boxes Sort(const std::vector<ShownBox>& shown) {
    Boxes boxes;
    char limit[64];
    std::snprintf(limit, sizeof limit, "Pas plus de %d points", kMaxPoints);
    for (const ShownBox& box : shown) {
        // The low four bits of a message box style hold its set of buttons. Icon and
        // default-button flags sit above them and would defeat the comparisons if they were left
        // in.
        const unsigned buttons = box.style & 0xF;
        if (buttons == platform::kMbYesNo || buttons == platform::kMbYesNoCancel) continue;
        if (box.body == limit) {
            boxes.pointLimit = true;
        } else if (box.title == kOverLimitTitle) {
            // If the body does not fit the pattern, nothing is stored and overLimit keeps its -1.
            std::sscanf(box.body.c_str(), "Nombre de points : %d", &boxes.overLimit);
        } else if (box.title != kCountTitle) {
            // A box titled kCountTitle matches no branch and is dropped: announcing a count is not
            // a failure.
            boxes.reported.push_back(box.body);
        }
    }
    return boxes;
}

// The texts "a\nb" and "c" give "a b; c". An empty list gives an empty string, which callers would
// take for no error, so they test the list first.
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
    // With an error code passed in, a failed lookup shows in the returned status instead of
    // throwing.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const char* reason = nullptr;
    if (!fs::exists(status)) {
        reason = Tr(s, "fichier introuvable", "no such file");
    } else if (fs::is_directory(status)) {
        // Folders are ruled out before the open below, because on some systems fopen succeeds on a
        // folder in read mode.
        reason = Tr(s, "c'est un dossier", "it is a folder");
    } else if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
    } else {
        reason = Tr(s, "lecture refusée", "permission denied");
    }
    if (!reason) return {};
    return FormatInCLocale(Tr(s, "%s : ouverture impossible (%s)", "%s: cannot open (%s)"),
                           path.c_str(), reason);
}

std::string PointLimitText(const Session& s, const std::string& path) {
    return FormatInCLocale(Tr(s, "%s : plus de %d points, les %d premiers sont gardés",
                              "%s: over %d points, the first %d kept"),
                           path.c_str(), kMaxPoints, kMaxPoints);
}

// What the window does between the read and the next command: a repaint, whose first step
// makes the paint's changes to the model (thinning, origin, chord end).
void Repaint(Session& s) { (void)PrepareForPaint(s); }

// The full paint of the window surface, for the recognition that reads it.
void PaintSurface(Session& s) {
    Surface& surface = s.surface;
    if (surface.width != s.frame.clientWidth || surface.height != s.frame.clientHeight) {
        Resize(surface, s.frame.clientWidth, s.frame.clientHeight);
    }
    // The surface is kept from one input to the next and resized only when the client size
    // differs, so without this fill the recognition could read pixels left by an earlier paint.
    Fill(surface, kWhite);
    OnPaint(s, surface);
}

// A project holds both drawings and is empty only when both are; the other formats concern the
// active one alone. With drawing 1 active and empty and 50 points in drawing 2, a .vfm path is not
// empty but a .dat path is.
bool Empty(const Session& s, const std::string& path) {
    const Format* format = FormatOf(path);
    const bool project = format && std::string(format->extension) == "vfm";
    return project ? DrawingNumber(s.store, 1).count == 0 && DrawingNumber(s.store, 2).count == 0
                   : ActiveDrawing(s.store).count == 0;
}

}  // namespace

// The last dot starts the extension and case is ignored, so "Wing.v2.DAT" finds the "dat" entry.
// No dot, nothing after it or an unknown extension gives null. The pointer leads into the static
// table, so it stays valid and is not to be freed.
const Format* FormatOf(const std::string& path) {
    const std::string name = Name(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return nullptr;
    std::string extension = name.substr(dot + 1);
    // The cast to unsigned char is required: tolower is undefined for the negative values that an
    // accented letter can have in a plain char.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Format& format : kFormats) {
        if (extension == format.extension) return &format;
    }
    return nullptr;
}

namespace {
// Skips the entries lacking the function asked about. As the table stands, reading gives "dat,
// koo, vfm, dxf, plt, wng, wrl" and writing gives "dat, vfm, dxf, wng".
std::string Extensions(bool writable) {
    std::string list;
    for (const Format& format : kFormats) {
        if (writable ? !format.write : !format.read) continue;
        if (!list.empty()) list += ", ";
        list += format.extension;
    }
    return list;
}
}  // namespace

std::string ReadableExtensions() { return Extensions(false); }
std::string WritableExtensions() { return Extensions(true); }

// TraceInput does not check the mode and sends whatever is not "accurate" to the automatic
// recognition, so a mode has to pass this test beforehand. A new mode goes here, in TraceModes and
// in TraceInput.
bool IsTraceMode(const std::string& mode) { return mode == "chain" || mode == "accurate"; }
std::string TraceModes() { return "chain, accurate"; }

void StartFresh(Session& s, const Options& o) {
    SetLanguage(s, o.french ? 1 : 2);
    SetLabel(s, 1, o.french ? "Tracé #1" : "Drawing #1");
    SetLabel(s, 2, o.french ? "Tracé #2" : "Drawing #2");
    SetClientSize(s, o.window.clientWidth, o.window.clientHeight);
    SetBarsCreated(s, true, true);
    SetToolbarShown(s, o.window.toolbarShown);
    SetStatusBarShown(s, o.window.statusBarShown);
    s.view = ViewTransform{};
    // Has to follow the reset of the view on the line before, which would wipe the offset.
    s.view.offsetX = o.window.originOffsetX;
    s.store.active = o.window.drawing;
    // The arc precision goes to the settings store, not into the session, so a new Session alone
    // would not bring it back to the value in the options.
    WriteSettingInt(settings::kArcPrecision, o.window.arcPrecision);
    // The window has been painted once before any command.
    Repaint(s);
}

namespace {

// What every input begins with: the file must open, then the program starts afresh and the
// message boxes of the input before are dropped. False, with the step failed, when it does
// not open.
bool StartInput(Session& s, Step& step, const std::string& path, const Options& o,
                const TakeShownBoxes& takeBoxes) {
    // Tested before StartFresh: when the file cannot be opened the session stays as it was, and
    // the message is in the language already set.
    step.error = CannotOpen(s, path);
    if (!step.error.empty()) {
        step.ok = false;
        return false;
    }
    StartFresh(s, o);
    // Taken after StartFresh, so that boxes its repaint might show are dropped too and are not
    // blamed on the input.
    takeBoxes();
    return true;
}

}  // namespace

// The first cause found is the one reported: the reader's own text, then its boxes, then an empty
// drawing, then the point limit. Each test runs only while the error is still empty, so a vague
// text never replaces a precise one.
Step ReadInput(Session& s, const std::string& path, const Options& o,
               const TakeShownBoxes& takeBoxes) {
    Step step;
    const Format* format = FormatOf(path);
    if (!format || !format->read) {
        step.ok = false;
        step.error = FormatInCLocale(
            Tr(s, "%s : type de fichier non lu (lus : %s)", "%s: file type not read (read: %s)"),
            path.c_str(), ReadableExtensions().c_str());
        return step;
    }
    if (!StartInput(s, step, path, o, takeBoxes)) return step;
    step.error = format->read(s, path, o);
    // Collected before the repaint at the end, so that only what was shown while reading decides
    // the result.
    const Boxes boxes = Sort(takeBoxes());
    if (step.error.empty() && !boxes.reported.empty()) step.error = Joined(boxes.reported);
    if (step.error.empty() && Empty(s, path)) {
        step.error = FormatInCLocale(Tr(s, "%s : aucune donnée de profil", "%s: no profile data"),
                                     path.c_str());
    }
    // Kept as the window keeps it: what was read up to the limit is still written, and the
    // input counts as failed.
    if (step.error.empty() && boxes.pointLimit) {
        step.error = PointLimitText(s, path);
        step.usable = true;
    }
    // An error always clears ok, but the point limit has set usable above: such a step ends with
    // ok false and usable true, and its caller can still write the points that were kept.
    step.ok = step.error.empty();
    if (step.ok) step.usable = true;
    SetActiveLabel(s, Name(path));
    // Done after the emptiness test and before the caller can write, so that the writers get the
    // points as the repaint leaves them.
    Repaint(s);
    return step;
}

// The extension is not looked at: whatever file opens is tried as a picture, and its content
// decides. As in ReadInput, the first cause found is the one reported.
Step TraceInput(Session& s, const std::string& path, const Options& o,
                const TakeShownBoxes& takeBoxes) {
    Step step;
    if (!StartInput(s, step, path, o, takeBoxes)) return step;
    // Command 103 once its dialog has given the file.
    ShowPicture(s, LoadPicture(path));
    if (!s.doc.picture) {
        step.ok = false;
        step.error = FormatInCLocale(Tr(s, "%s : pas une image (BMP, DIB, JPEG, GIF ou PNG)",
                                        "%s: not a picture (BMP, DIB, JPEG, GIF or PNG)"),
                                     path.c_str());
        return step;
    }
    // Cleared before tracing, so that points left from earlier cannot pass the test for a zero
    // count below.
    ClearDrawing(s);
    SetActiveLabel(s, Name(path));
    SetPictureOffset(s, 0, 0);
    SetModified(s, true);
    SetPlainView(s, false);
    SetPictureLoaded(s, true);
    // The automatic recognition reads this surface, so the paint must come after the picture, its
    // offset and the view flags are set, and before the tracing.
    PaintSurface(s);

    // The accurate tracing works on the picture's own grey levels, the other one on the painted
    // surface.
    if (o.mode == "accurate") {
        if (!TraceShownPictureAccurately(s))
            step.error = FormatInCLocale(
                Tr(s, "%s : aucun contour fermé", "%s: no closed outline found"), path.c_str());
    } else {
        AutomaticRecognitionCommand(s);
    }
    const Boxes boxes = Sort(takeBoxes());
    // Tested ahead of the zero count: nothing is traced over the limit, so the drawing is empty as
    // well, and "no black point found" would hide the real reason. A box reading "Nombre de points
    // : 7200" makes overLimit 7200, the first number in this text.
    if (step.error.empty() && boxes.overLimit >= 0) {
        step.error = FormatInCLocale(Tr(s, "%s : %d points trouvés, plus de %d : rien n'est tracé",
                                        "%s: %d points found, over %d: nothing traced"),
                                     path.c_str(), boxes.overLimit, kMaxPoints);
    }
    if (step.error.empty() && !boxes.reported.empty()) step.error = Joined(boxes.reported);
    if (step.error.empty() && ActiveDrawing(s.store).count == 0) {
        step.error = FormatInCLocale(
            Tr(s, "%s : aucun point noir trouvé", "%s: no black point found"), path.c_str());
    }
    step.ok = step.error.empty();
    // There is no partial result here as there is for a read: over the limit, no points are kept.
    step.usable = step.ok;
    PaintSurface(s);
    return step;
}

// Fills *written on every way out, first with the path as asked and then with the writer's own
// name for it, so written must not be null.
Step WriteOutput(Session& s, const std::string& input, const std::string& path, const Options& o,
                 const TakeShownBoxes& takeBoxes, std::string* written) {
    Step step;
    const Format* format = FormatOf(path);
    *written = path;
    if (!format || !format->write) {
        step.ok = false;
        step.error = FormatInCLocale(Tr(s, "%s : type de fichier non écrit (écrits : %s)",
                                        "%s: file type not written (written: %s)"),
                                     path.c_str(), WritableExtensions().c_str());
        return step;
    }
    *written = format->written(path);
    std::error_code error;
    // Compares the files themselves, not the spelling of their paths, so links and relative paths
    // are seen through. Reading wing.dat and writing wing.DAT clash only where the file system
    // ignores case. The existence test comes first because a new output has nothing to compare.
    if (fs::exists(*written, error) && fs::equivalent(*written, input, error)) {
        step.ok = false;
        step.error = FormatInCLocale(
            Tr(s, "%s : remplacerait le fichier lu %s", "%s: would replace its input %s"),
            written->c_str(), input.c_str());
        return step;
    }
    // The output's extension decides which drawings count, so an input that was read well can
    // still have nothing for this format.
    if (Empty(s, path)) {
        step.ok = false;
        step.error = FormatInCLocale(Tr(s, "%s : rien à écrire, le tracé #%d est vide",
                                        "%s: nothing to write, drawing #%d is empty"),
                                     input.c_str(), ActiveDrawingNumber(s.store));
        return step;
    }
    takeBoxes();
    // The writer gets the path as asked and works out the file's name itself, so the entry's name
    // function must follow the same rule as its writer.
    const bool done = format->write(s, path, o);
    const Boxes boxes = Sort(takeBoxes());
    // The boxes say why a write failed, so they win over the plain "not written", which serves a
    // writer that returns false without showing one. A reported box fails the step even when the
    // writer returns true.
    if (!boxes.reported.empty()) {
        step.error = Joined(boxes.reported);
    } else if (!done) {
        step.error = FormatInCLocale(Tr(s, "%s : non écrit", "%s: not written"), written->c_str());
    }
    step.ok = step.error.empty();
    return step;
}

// Gives one line for each drawing the format concerns: both for a project, even when one is empty,
// otherwise the active one.
std::vector<std::string> DescribeDrawings(const Session& s, const std::string& path,
                                          const Options&) {
    const Format* format = FormatOf(path);
    const bool project = format && std::string(format->extension) == "vfm";
    std::vector<int> numbers;
    if (project) {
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
        // Kept in 64 bits because the width can exceed 32: from -2000000000 to 2000000000 is
        // 4000000000.
        std::int64_t xMin = d.points[0].x, xMax = xMin, yMin = d.points[0].y, yMax = yMin;
        int largest = 0;
        for (int i = 0; i < d.count; ++i) {
            const ModelPoint& p = d.points[static_cast<std::size_t>(i)];
            xMin = std::min<std::int64_t>(xMin, p.x);
            yMin = std::min<std::int64_t>(yMin, p.y);
            yMax = std::max<std::int64_t>(yMax, p.y);
            // The comma makes both assignments depend on the test. Being strict, it keeps the
            // first of equal points: for x of 100, 50, 100 the index stays 0. The index printed
            // counts from 0.
            if (p.x > xMax) xMax = p.x, largest = i;
        }
        const ModelPoint& last = d.points[static_cast<std::size_t>(d.count - 1)];
        // Two equal points enclose nothing, so at least three are asked for. Coordinates are whole
        // numbers, so the exact comparison is sound.
        const bool closed = d.count > 2 && last == d.points[0];
        // Chord fractions as the DAT writer gives them: x from the smallest x, both divided by
        // the chord.
        const double chord = static_cast<double>(xMax - xMin);
        // When all points share one x the chord is 0, and the fractions read 0 instead of dividing
        // by it. Otherwise x 200 .. 1200 and y -50 .. 80 give a chord of 1000 and print x 0.00000
        // .. 1.00000, y -0.05000 .. 0.08000: y is scaled but not shifted.
        const auto fraction = [chord](double value) { return chord > 0 ? value / chord : 0.0; };
        const ModelPoint& far = d.points[static_cast<std::size_t>(largest)];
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
    }
    return lines;
}

}  // namespace vf::cli
