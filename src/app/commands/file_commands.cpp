#include "app/commands/file_commands.h"

#include <filesystem>

#include "app/commands/format_io.h"
#include "app/commands/journal.h"
#include "app/commands/picture_commands.h"
#include "app/commands/view_scroll.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "formats/file_formats.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using K = FileType::Kind;
using F = FormatId;

constexpr FileType kFileTypes[] = {
    {cmd::kOpenVfm, K::Open, F::kProject, "Ouvrir un .VFM", "Open a .VFM", "*.VFM", "VFM (*.VFM)",
     "*.vfm", nullptr},
    {cmd::kOpenWng, K::Open, F::kWng, "Ouvrir un .WNG", "Open a .WNG", "*.WNG", "WNG (*.WNG)",
     "*.wng", nullptr},
    {cmd::kOpenDxf, K::Open, F::kDxf, "Ouvrir un .DXF", "Open a .DXF", "*.DXF", "DXF (*.DXF)",
     "*.dxf", nullptr},
    {cmd::kOpenHpgl, K::Open, F::kHpgl, "Ouvrir un HPGL", "Open a HPGL", "*.plt", "HPGL (*.PLT)",
     "*.plt", nullptr},
    {cmd::kOpenVisuaero, K::Open, F::kVisuaero, "Ouvrir un .DAT (Visuaero)",
     "Open a .DAT (Visuaero)", "*.DAT", "DAT (*.DAT)", "*.dat", nullptr},
    {cmd::kOpenKoo, K::Open, F::kKoo, "Ouvrir un .KOO", "Open a .KOO", "*.KOO", "KOO (*.KOO)",
     "*.koo", nullptr},
    {cmd::kOpenDat, K::Open, F::kDat, "Ouvrir un .DAT", "Open a .DAT", "*.DAT", "DAT (*.DAT)",
     "*.dat", nullptr},
    {cmd::kGenerateDat, K::Save, F::kDat, "Sauvegarder le .DAT", "Save the .DAT", "*.dat",
     "DAT (*.DAT)", "*.dat", "dat"},
    // A save dialog titled after the previous open dialog would mislead: these get their own.
    {cmd::kGenerateWng, K::Save, F::kWng, "Sauvegarder le .WNG", "Save the .WNG", "*.WNG",
     "WNG (*.WNG)", "*.wng", "wng"},
    {cmd::kGenerateDxf, K::Save, F::kDxf, "Sauvegarder le .DXF", "Save the .DXF", "*.DXF",
     "DXF (*.DXF)", "*.dxf", "dxf"},
    {cmd::kSaveProject, K::Save, F::kProject, "Enregistrer le projet", "Save project", "*.vfm",
     "VFM (*.VFM)", "*.vfm", "vfm"},
};

// The readers that scale to the window take the client width as it was last reported; their
// side copies are written, a box asking before one replaces a file this run did not write.
void Read(Session& s, const FileType& type, const std::string& path) {
    const SideCopies copies{.write = true, .ask = WindowAsk(s)};
    ShowOutcome(s, ReadFormat(s, type.format, path, s.frame.clientWidth, copies));
}
Outcome Write(Session& s, const FileType& type, const std::string& path) {
    SettleDisplay(s);  // the file holds what the window shows
    Outcome outcome = WriteFormat(s, type.format, path, s.frame.clientWidth, WindowAsk(s));
    ShowOutcome(s, outcome);
    return outcome;
}

// A save refused before any file was touched: a No to replacing another file, or a drawing
// the format cannot hold (a DAT without a chord, a DXF without a line).
bool RefusedBeforeWriting(const Outcome& outcome) {
    return outcome.status == OutcomeStatus::kDeclined || outcome.status == OutcomeStatus::kRefused;
}

// The chosen file's name becomes the active drawing's label, in the title and part 0.
void LabelFromChosenFile(Session& s) {
    SetActiveLabel(s, s.fileDialog.fileTitle);
    ShowActiveLabel(s);
}

}  // namespace

std::span<const FileType> FileTypes() { return kFileTypes; }

const FileType* FindFileType(int command) {
    for (const FileType& type : kFileTypes) {
        if (type.command == command) return &type;
    }
    return nullptr;
}

namespace {

// The open command of the format of a path's extension (formats/file_formats.h: a .dat is an
// airfoil file before a Visuaero one).
const FileType* OpenTypeFor(const std::string& path) {
    const FileFormat* format = FormatOfPath(path);
    if (!format) return nullptr;
    for (const FileType& type : kFileTypes) {
        if (type.kind == FileType::Open && type.format == format->id) return &type;
    }
    return nullptr;
}

std::string FileTitleOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool IsFileToOpen(const std::string& argument) {
    if (argument.empty() || argument[0] == '-') return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(argument, error)) return false;
    return IsPictureExtension(LowerExtension(argument)) || OpenTypeFor(argument) != nullptr;
}

bool OpenGivenFile(Session& s, const std::string& path) {
    if (IsPictureExtension(LowerExtension(path))) {
        ShowOutcome(s, OpenPicture(s, path, FileTitleOf(path)));
        return true;
    }
    const FileType* type = OpenTypeFor(path);
    if (!type) return false;
    Read(s, *type, path);
    ShowOutcome(s, TakeSnapshotIfChanged(s));
    SetActiveLabel(s, FileTitleOf(path));
    ShowActiveLabel(s);
    RequestRepaint(s);
    UpdateScrollRanges(s);
    return true;
}

std::string DefaultFolder() {
    return ReadSetting(settings::kDefaultFolder, platform::HomeFolder());
}

std::string InFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

void FileCommand(Session& s, int command) {
    const FileType* type = FindFileType(command);
    if (!type) return;
    platform::FileDialogRequest& dialog = s.fileDialog;
    dialog.title = Tr(s, type->titleFrench, type->titleEnglish);
    dialog.filters = {{type->filterDescription, type->filterPattern}};
    dialog.fileName = type->initialName;
    dialog.initialFolder = DefaultFolder();
    if (type->kind == FileType::Open) {
        if (!platform::GetOpenFileName(dialog)) {
            UpdateScrollRanges(s);
            return;
        }
        Read(s, *type, dialog.fileName);
        ShowOutcome(s, TakeSnapshotIfChanged(s));
        LabelFromChosenFile(s);
        RequestRepaint(s);
        UpdateScrollRanges(s);
    } else {
        dialog.defaultExtension = type->defaultExtension;
        if (!platform::GetSaveFileName(dialog)) return;
        const Outcome written = Write(s, *type, dialog.fileName);
        // A failed write keeps the drawing marked as unsaved, so closing still asks.
        if (written.Done()) SetModified(s, false);
        // The drawing keeps the name of the file it came from when nothing was saved.
        if (!RefusedBeforeWriting(written)) LabelFromChosenFile(s);
    }
}

bool SaveDatBeforeClosing(Session& s) {
    // Starts from the last chosen path and folder; only the title and filter are the DAT's.
    platform::FileDialogRequest& dialog = s.fileDialog;
    const FileType& dat = *FindFileType(cmd::kGenerateDat);
    dialog.title = Tr(s, dat.titleFrench, dat.titleEnglish);
    dialog.filters = {{dat.filterDescription, dat.filterPattern}};
    return !platform::GetSaveFileName(dialog) || Write(s, dat, dialog.fileName).Done();
}

}  // namespace vf
