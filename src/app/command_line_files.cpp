/*
 * Does the command line's work on one input at a time by driving the program state that the window
 * commands use. A file's extension picks a row of the format table, and the steps call that row's
 * reader, writer and name rule through its pointers. ReadInput or TraceInput comes first: each
 * checks that the file opens, resets the state and leaves its points in the shared drawing store.
 * WriteOutput and DescribeDrawings work from that store, so they have to run before the next input
 * resets it. Readers and writers report mainly through message boxes, which the steps collect
 * around each action and turn into one error text.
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
#include "app/program_state.h"
#include "app/recognition_commands.h"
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

// Only the last path component counts, so a dot in a folder name is not taken for an extension:
// "a.b/wing" gives "wing".
std::string Name(const std::string& path) { return fs::path(path).filename().string(); }

// ---- Readers and writers of the table ---------------------------------------------------

int Width(const Options& o) { return o.window.clientWidth; }

// Both kinds of profile have the extension .dat, so the table cannot tell them apart and the
// option decides. The empty return does not mean success: ReadInput still judges the read by the
// boxes shown and by the points that arrived.
std::string ReadDatOrVisuaero(const std::string& path, const Options& o) {
    if (o.visuaero) {
        ReadPercentProfile(path, Width(o), "DAT");
    } else {
        ReadDat(path, Width(o));
    }
    return {};
}
std::string ReadKoo(const std::string& path, const Options& o) {
    ReadPercentProfile(path, Width(o), "KOO");
    return {};
}
std::string ReadVfm(const std::string& path, const Options&) {
    ReadProject(path);
    return {};
}
std::string ReadDxfFile(const std::string& path, const Options&) {
    ReadDxf(path);
    return {};
}
std::string ReadPlt(const std::string& path, const Options& o) {
    ReadHpgl(path, Width(o));
    return {};
}
std::string ReadWngFile(const std::string& path, const Options& o) {
    ReadWng(path, Width(o));
    return {};
}

// Checks in two passes: the first line alone settles whether the file is VRML 2 before the whole
// of it is scanned. Most failures here are boxes followed by an empty return, as for the other
// readers; only a wrong couple number comes back as text.
std::string ReadWrl(const std::string& path, const Options& o) {
    const FileRead<std::string> first = ReadVrmlFirstLine(path);
    if (!ReportOpen(first.status, path)) return {};
    if (!IsVrml2Header(first.content)) {
        ShowMessage(msg::kNotVrml, path);
        return {};
    }
    const FileRead<VrmlScan> read = ScanVrmlFile(path);
    if (!ReportOpen(read.status, path)) return {};
    const VrmlScan& scan = read.content;
    // Tested before the couples, so a model without a fuselage gets its own message, with the
    // number of other point lines as a hint of what the file did hold.
    if (!scan.fuselageFound) {
        ShowMessage(
            msg::kNoFuselage,
            FormatInCLocale(Tr("%d ligne(s) de point", "%d point line(s)"), scan.otherPoints));
        return {};
    }
    if (scan.couples.empty()) {
        ShowMessage(msg::kNoCouple);
        return {};
    }
    const int count = static_cast<int>(scan.couples.size());
    // Couples count from 1 but the vector from 0: with three couples, 1 to 3 are accepted and 3
    // takes index 2, while 0 and 4 end here. The index below relies on this check.
    if (o.couple < 1 || o.couple > count) {
        return FormatInCLocale(
            Tr("%s : pas de couple %d, le modèle en a %d", "%s: no couple %d, the model has %d"),
            path.c_str(), o.couple, count);
    }
    // The couple always becomes Drawing #1, as the dialog's "Generate .DAT" makes it.
    if (!TakeCouple(scan.couples[static_cast<std::size_t>(o.couple - 1)].outline)) return {};
    SetModified(true);
    // Comes after the couple is taken, so the drawing is filled even if the scan stopped early. A
    // box opened here, other than the point-limit notice, still makes ReadInput count the input as
    // failed.
    ReportReadStop(scan.stop);
    return {};
}

bool WriteDatFile(const std::string& path, const Options&) { return WriteDat(path); }
bool WriteVfm(const std::string& path, const Options&) {
    WriteProject(path);
    return true;  // its failures are its boxes
}
bool WriteDxfFile(const std::string& path, const Options&) { return WriteDxf(path); }
bool WriteWngFile(const std::string& path, const Options& o) { return WriteWng(path, Width(o)); }

// This and the three functions below must give the name that the matching writer arrives at by
// itself. WriteOutput hands the writer the chosen path, but checks and reports the path given
// here.
std::string DatWritten(const std::string& path) {
    return ReplaceExtensionFromFirstDot(path, ".DAT");
}
// Replacing three characters is enough, since FormatOf reaches this row only for a name ending in
// the three letters of "vfm".
std::string VfmWritten(const std::string& path) { return ReplaceLastChars(path, 3, "VFM"); }
std::string DxfWritten(const std::string& path) {
    return ReplaceExtensionFromFirstDot(path, ".DXF");
}
std::string WngWritten(const std::string& path) { return WngPath(path); }

// Extensions must be in lower case, because FormatOf lowers only the file's side before comparing.
// The writer and the name rule are null together: WriteOutput tests the writer alone and then
// calls the name rule. The row order is also the order of the lists in the messages, so the
// writable ones read "dat, vfm, dxf, wng".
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

// Splits the boxes of one action into the point-limit notice, the recognition's count and plain
// reports. Questions and the ordinary count box are dropped, as neither tells of a failure.
Boxes Sort(const std::vector<ShownBox>& shown) {
    Boxes boxes;
    char limit[64];
    // Compared below with the whole body of a box, so this wording must stay identical to the
    // notice that the readers show; otherwise the notice would land among the plain reports.
    std::snprintf(limit, sizeof limit, "Pas plus de %d points", kMaxPoints);
    for (const ShownBox& box : shown) {
        // The low four bits of a message box style choose its buttons, as in Win32; the mask
        // removes the icon and other flags so that a question is known whatever its icon.
        const unsigned buttons = box.style & 0xF;
        if (buttons == platform::kMbYesNo || buttons == platform::kMbYesNoCancel) continue;
        if (box.body == limit) {
            boxes.pointLimit = true;
        } else if (box.title == kOverLimitTitle) {
            // "Nombre de points : 7200" gives 7200. When no number can be read, the field keeps
            // its -1.
            std::sscanf(box.body.c_str(), "Nombre de points : %d", &boxes.overLimit);
        } else if (box.title != kCountTitle) {
            boxes.reported.push_back(box.body);
        }
    }
    return boxes;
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
std::string CannotOpen(const std::string& path) {
    std::error_code error;
    // The overload with an error code does not throw. A status that could not be obtained at all
    // fails the existence test below and is reported as a missing file.
    const fs::file_status status = fs::status(path, error);
    const char* reason = nullptr;
    if (!fs::exists(status)) {
        reason = Tr("fichier introuvable", "no such file");
    } else if (fs::is_directory(status)) {
        // Folders are sorted out before the trial opening, because on some systems fopen succeeds
        // on a folder in read mode.
        reason = Tr("c'est un dossier", "it is a folder");
    } else if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
    } else {
        reason = Tr("lecture refusée", "permission denied");
    }
    if (!reason) return {};
    return FormatInCLocale(Tr("%s : ouverture impossible (%s)", "%s: cannot open (%s)"),
                           path.c_str(), reason);
}

std::string PointLimitText(const std::string& path) {
    return FormatInCLocale(Tr("%s : plus de %d points, les %d premiers sont gardés",
                              "%s: over %d points, the first %d kept"),
                           path.c_str(), kMaxPoints, kMaxPoints);
}

// What the window does between the read and the next command: a repaint, whose first step
// makes the paint's changes to the model (thinning, origin, chord end).
void Repaint() { (void)PrepareForPaint(); }

// The full paint of the window surface, for the recognition that reads it.
void PaintSurface() {
    Surface& surface = WindowSurface();
    // The surface is shared by successive paints, so it is resized only when the frame's client
    // area differs from it.
    if (surface.width != Frame().clientWidth || surface.height != Frame().clientHeight) {
        Resize(surface, Frame().clientWidth, Frame().clientHeight);
    }
    // Clears what an earlier paint left, which the recognition could otherwise take for part of
    // the present picture.
    Fill(surface, kWhite);
    OnPaint(surface);
}

// The format of the given path decides which drawings count. With points in drawing 2 only and
// drawing 1 active, a .vfm path is not empty but a .dat path is.
bool Empty(const std::string& path) {
    const Format* format = FormatOf(path);
    const bool project = format && std::string(format->extension) == "vfm";
    return project ? DrawingNumber(1).count == 0 && DrawingNumber(2).count == 0
                   : ActiveDrawing().count == 0;
}

}  // namespace

std::span<const Format> Formats() { return kFormats; }

// The last dot starts the extension: "wing.old.DAT" gives "dat". A name without a dot gives null,
// and so does "wing.", whose empty extension matches no row.
const Format* FormatOf(const std::string& path) {
    const std::string name = Name(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return nullptr;
    std::string extension = name.substr(dot + 1);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // accented letters can have where char is signed.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Format& format : kFormats) {
        if (extension == format.extension) return &format;
    }
    return nullptr;
}

namespace {
std::string Extensions(bool writable) {
    std::string list;
    for (const Format& format : kFormats) {
        // Skips the rows whose pointer for the requested direction is null.
        if (writable ? !format.write : !format.read) continue;
        if (!list.empty()) list += ", ";
        list += format.extension;
    }
    return list;
}
}  // namespace

std::string ReadableExtensions() { return Extensions(false); }
std::string WritableExtensions() { return Extensions(true); }

// TraceInput compares only with "accurate" and runs the automatic recognition otherwise, so a new
// mode needs a branch there as well as its name here and in TraceModes.
bool IsTraceMode(const std::string& mode) { return mode == "chain" || mode == "accurate"; }
std::string TraceModes() { return "chain, accurate"; }

// The reset has to come first, since it would undo the settings that follow, and the repaint last,
// since it works with the finished view, client size and active drawing.
void StartFresh(const Options& o) {
    ResetProgramState();
    SetLanguage(o.french ? 1 : 2);
    SetLabel(1, o.french ? "Tracé #1" : "Drawing #1");
    SetLabel(2, o.french ? "Tracé #2" : "Drawing #2");
    SetClientSize(o.window.clientWidth, o.window.clientHeight);
    SetBarsCreated(true, true);
    SetToolbarShown(o.window.toolbarShown);
    SetStatusBarShown(o.window.statusBarShown);
    // The whole view is put back to its defaults before the offset is set; the other way round
    // would lose the offset.
    View() = ViewTransform{};
    View().offsetX = o.window.originOffsetX;
    Store().active = o.window.drawing;
    WriteSettingInt(settings::kArcPrecision, o.window.arcPrecision);
    // The window has been painted once before any command.
    Repaint();
}

namespace {

// What every input begins with: the file must open, then the program starts afresh and the
// message boxes of the input before are dropped. False, with the step failed, when it does
// not open.
bool StartInput(Step& step, const std::string& path, const Options& o,
                const TakeShownBoxes& takeBoxes) {
    // Checked before the reset, so an input that cannot be opened leaves the program state and the
    // waiting boxes untouched.
    step.error = CannotOpen(path);
    if (!step.error.empty()) {
        step.ok = false;
        return false;
    }
    StartFresh(o);
    // Called only to empty the list; the boxes it returns are discarded so that they are not
    // blamed on this input.
    takeBoxes();
    return true;
}

}  // namespace

// The first cause found becomes the error, in this order: the file type, the opening, the reader's
// own text, the boxes, an empty result, the point limit. Later tests run only while the error is
// still empty.
Step ReadInput(const std::string& path, const Options& o, const TakeShownBoxes& takeBoxes) {
    Step step;
    const Format* format = FormatOf(path);
    if (!format || !format->read) {
        step.ok = false;
        step.error = FormatInCLocale(
            Tr("%s : type de fichier non lu (lus : %s)", "%s: file type not read (read: %s)"),
            path.c_str(), ReadableExtensions().c_str());
        return step;
    }
    if (!StartInput(step, path, o, takeBoxes)) return step;
    step.error = format->read(path, o);
    const Boxes boxes = Sort(takeBoxes());
    if (step.error.empty() && !boxes.reported.empty()) step.error = Joined(boxes.reported);
    // Catches a reader that returned without a complaint but left no points.
    if (step.error.empty() && Empty(path)) {
        step.error = FormatInCLocale(Tr("%s : aucune donnée de profil", "%s: no profile data"),
                                     path.c_str());
    }
    // Kept as the window keeps it: what was read up to the limit is still written, and the
    // input counts as failed.
    if (step.error.empty() && boxes.pointLimit) {
        step.error = PointLimitText(path);
        step.usable = true;
    }
    // A clean read is both ok and usable, one cut at the point limit is usable but not ok, and
    // other failures are neither.
    step.ok = step.error.empty();
    if (step.ok) step.usable = true;
    SetActiveLabel(Name(path));
    // Follows the emptiness test, and may thin or move the points, so DescribeDrawings and
    // WriteOutput see the drawing as it stands after this step.
    Repaint();
    return step;
}

// The extension is not consulted here: whether a picture is present after loading decides if the
// file is one.
Step TraceInput(const std::string& path, const Options& o, const TakeShownBoxes& takeBoxes) {
    Step step;
    if (!StartInput(step, path, o, takeBoxes)) return step;
    // Command 103 once its dialog has given the file.
    ShowPicture(LoadPicture(path));
    if (!Doc().picture) {
        step.ok = false;
        step.error = FormatInCLocale(Tr("%s : pas une image (BMP, DIB, JPEG, GIF ou PNG)",
                                        "%s: not a picture (BMP, DIB, JPEG, GIF or PNG)"),
                                     path.c_str());
        return step;
    }
    // The old points and the picture's offset and flags are settled before the surface is painted,
    // because the recognition works from the painted pixels and not from the file.
    ClearDrawing();
    SetActiveLabel(Name(path));
    SetPictureOffset(0, 0);
    SetModified(true);
    SetPlainView(false);
    SetPictureLoaded(true);
    PaintSurface();

    // The accurate tracing tells by its result whether it found an outline. The automatic
    // recognition returns nothing, so its failures show only in the boxes and the point count
    // examined below.
    if (o.mode == "accurate") {
        if (!TraceShownPictureAccurately())
            step.error = FormatInCLocale(
                Tr("%s : aucun contour fermé", "%s: no closed outline found"), path.c_str());
    } else {
        AutomaticRecognitionCommand();
    }
    const Boxes boxes = Sort(takeBoxes());
    // Has to precede the test for an empty drawing: nothing is traced over the limit, and the
    // message would wrongly say that no black point was found.
    if (step.error.empty() && boxes.overLimit >= 0) {
        step.error = FormatInCLocale(Tr("%s : %d points trouvés, plus de %d : rien n'est tracé",
                                        "%s: %d points found, over %d: nothing traced"),
                                     path.c_str(), boxes.overLimit, kMaxPoints);
    }
    if (step.error.empty() && !boxes.reported.empty()) step.error = Joined(boxes.reported);
    if (step.error.empty() && ActiveDrawing().count == 0) {
        step.error = FormatInCLocale(Tr("%s : aucun point noir trouvé", "%s: no black point found"),
                                     path.c_str());
    }
    step.ok = step.error.empty();
    // Unlike a read, a trace has no partial result worth writing.
    step.usable = step.ok;
    PaintSurface();
    return step;
}

// Writes what the shared store holds; `input` serves only the overwrite check and the messages.
// *written is set before each return, first to the chosen path and then to the name rule's result,
// so it must not be null.
Step WriteOutput(const std::string& input, const std::string& path, const Options& o,
                 const TakeShownBoxes& takeBoxes, std::string* written) {
    Step step;
    const Format* format = FormatOf(path);
    *written = path;
    if (!format || !format->write) {
        step.ok = false;
        step.error = FormatInCLocale(Tr("%s : type de fichier non écrit (écrits : %s)",
                                        "%s: file type not written (written: %s)"),
                                     path.c_str(), WritableExtensions().c_str());
        return step;
    }
    *written = format->written(path);
    std::error_code error;
    // Compares the files themselves and not their spelling, so "./wing.dat" and "wing.dat" count
    // as the same. It tests the name really written, which can differ from the chosen path, and it
    // must come before the writer replaces the file.
    if (fs::exists(*written, error) && fs::equivalent(*written, input, error)) {
        step.ok = false;
        step.error = FormatInCLocale(
            Tr("%s : remplacerait le fichier lu %s", "%s: would replace its input %s"),
            written->c_str(), input.c_str());
        return step;
    }
    if (Empty(path)) {
        step.ok = false;
        step.error = FormatInCLocale(Tr("%s : rien à écrire, le tracé #%d est vide",
                                        "%s: nothing to write, drawing #%d is empty"),
                                     input.c_str(), ActiveDrawingNumber());
        return step;
    }
    // Drops boxes still waiting from earlier steps, so that only the writer's own are counted
    // below.
    takeBoxes();
    const bool done = format->write(path, o);
    const Boxes boxes = Sort(takeBoxes());
    // A box says why the writing failed, so it goes before the plain result. For a project it is
    // the only sign, as WriteVfm returns true in each case.
    if (!boxes.reported.empty()) {
        step.error = Joined(boxes.reported);
    } else if (!done) {
        step.error = FormatInCLocale(Tr("%s : non écrit", "%s: not written"), written->c_str());
    }
    step.ok = step.error.empty();
    return step;
}

std::vector<std::string> DescribeDrawings(const std::string& path, const Options&) {
    const Format* format = FormatOf(path);
    const bool project = format && std::string(format->extension) == "vfm";
    std::vector<int> numbers;
    if (project) {
        numbers = {1, 2};
    } else {
        numbers = {ActiveDrawingNumber()};
    }
    std::vector<std::string> lines;
    for (int number : numbers) {
        const Drawing& d = DrawingNumber(number);
        const char* label = Tr("tracé", "drawing");
        if (d.count == 0) {
            lines.push_back(FormatInCLocale(Tr("%s : %s #%d : 0 point", "%s: %s #%d: 0 points"),
                                            path.c_str(), label, number));
            continue;
        }
        // The extremes start from the first point, which exists because empty drawings were
        // skipped above. The 64-bit type keeps the width exact: from -2000000000 to 2000000000 it
        // is 4000000000, too large for 32 bits.
        std::int64_t xMin = d.points[0].x, xMax = xMin, yMin = d.points[0].y, yMax = yMin;
        int largest = 0;
        for (int i = 0; i < d.count; ++i) {
            const ModelPoint& p = d.points[static_cast<std::size_t>(i)];
            xMin = std::min<std::int64_t>(xMin, p.x);
            yMin = std::min<std::int64_t>(yMin, p.y);
            yMax = std::max<std::int64_t>(yMax, p.y);
            // The strict comparison keeps the first of equal points: for x values 0, 100, 100 the
            // index is 1, counted from 0 as the line prints it.
            if (p.x > xMax) xMax = p.x, largest = i;
        }
        const ModelPoint& last = d.points[static_cast<std::size_t>(d.count - 1)];
        // More than two points are required, since a single point always equals itself and two
        // equal points enclose nothing.
        const bool closed = d.count > 2 && last == d.points[0];
        // Chord fractions as the DAT writer gives them: x from the smallest x, both divided by
        // the chord.
        const double chord = static_cast<double>(xMax - xMin);
        // A chord of zero, when all points share one x, gives 0.0 instead of a division by zero.
        // With x from 50 to 250 and y from -10 to 30, the chord is 200 and y prints as -0.05000 ..
        // 0.15000; y is not shifted.
        const auto fraction = [chord](double value) { return chord > 0 ? value / chord : 0.0; };
        const ModelPoint& far = d.points[static_cast<std::size_t>(largest)];
        lines.push_back(FormatInCLocale(
            Tr("%s : %s #%d : %d points, %s ; x %lld .. %lld, y %lld .. %lld (unités du "
               "modèle) ; x %.5f .. %.5f, y %.5f .. %.5f (corde) ; plus grand x : point %d "
               "(%d, %d)",
               "%s: %s #%d: %d points, %s; x %lld .. %lld, y %lld .. %lld (model units); "
               "x %.5f .. %.5f, y %.5f .. %.5f (chord); largest x: point %d (%d, %d)"),
            path.c_str(), label, number, d.count,
            closed ? Tr("fermé", "closed") : Tr("ouvert", "open"), static_cast<long long>(xMin),
            static_cast<long long>(xMax), static_cast<long long>(yMin),
            static_cast<long long>(yMax), 0.0, fraction(static_cast<double>(xMax - xMin)),
            fraction(static_cast<double>(yMin)), fraction(static_cast<double>(yMax)), largest,
            far.x, far.y));
    }
    return lines;
}

}  // namespace vf::cli
