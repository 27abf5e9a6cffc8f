/*
 * Opens and saves files by command or by path, from one constant table that ties a command to its
 * dialog texts and to the function that reads or writes the format. FileCommand finds the row,
 * fills the session's shared dialog request, runs the open or the save dialog and hands the chosen
 * path to the row's function. OpenGivenFile needs no dialog: the extension selects the picture
 * loader or an Open row, and IsFileToOpen makes the same choice beforehand. After a read through
 * the table, the active drawing's label, the window and the scroll ranges are brought up to date.
 */
#include "app/file_commands.h"

#include <filesystem>

#include "app/cad_files.h"
#include "app/document.h"
#include "app/file_readers.h"
#include "app/frame.h"
#include "app/language.h"
#include "app/picture_commands.h"
#include "app/session.h"
#include "app/view_scroll.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

// The readers that scale to the window take the client width as it was last reported.
void OpenDat(Session& s, const std::string& path) { ReadDat(s, path, s.frame.clientWidth); }
// The last argument is the kind ReadPercentProfile reads by, and it also goes into the name of the
// converted copy written there.
void OpenVisuaero(Session& s, const std::string& path) {
    ReadPercentProfile(s, path, s.frame.clientWidth, "DAT");
}
void OpenKoo(Session& s, const std::string& path) {
    ReadPercentProfile(s, path, s.frame.clientWidth, "KOO");
}
void OpenWng(Session& s, const std::string& path) { ReadWng(s, path, s.frame.clientWidth); }
void OpenHpgl(Session& s, const std::string& path) { ReadHpgl(s, path, s.frame.clientWidth); }
// The result must be passed on: FileCommand clears the modified mark only when it is true.
bool GenerateWng(Session& s, const std::string& path) {
    return WriteWng(s, path, s.frame.clientWidth);
}

using K = FileType::Kind;

// Open rows carry a reader and no default extension or writer; Save rows carry a default extension
// and a writer but no reader. Row order matters where two Open rows share a pattern, since
// OpenTypeFor takes the first match.
constexpr FileType kFileTypes[] = {
    {cmd::kOpenVfm, K::Open, "Ouvrir un .VFM", "Open a .VFM", "*.VFM", "VFM (*.VFM)", "*.vfm",
     nullptr, ReadProject, nullptr},
    {cmd::kOpenWng, K::Open, "Ouvrir un .WNG", "Open a .WNG", "*.WNG", "WNG (*.WNG)", "*.wng",
     nullptr, OpenWng, nullptr},
    {cmd::kOpenDxf, K::Open, "Ouvrir un .DXF", "Open a .DXF", "*.DXF", "DXF (*.DXF)", "*.dxf",
     nullptr, ReadDxf, nullptr},
    {cmd::kOpenHpgl, K::Open, "Ouvrir un HPGL", "Open a HPGL", "*.plt", "HPGL (*.PLT)", "*.plt",
     nullptr, OpenHpgl, nullptr},
    {cmd::kOpenVisuaero, K::Open, "Ouvrir un .DAT (Visuaero)", "Open a .DAT (Visuaero)", "*.DAT",
     "DAT (*.DAT)", "*.dat", nullptr, OpenVisuaero, nullptr},
    {cmd::kOpenKoo, K::Open, "Ouvrir un .KOO", "Open a .KOO", "*.KOO", "KOO (*.KOO)", "*.koo",
     nullptr, OpenKoo, nullptr},
    {cmd::kOpenDat, K::Open, "Ouvrir un .DAT", "Open a .DAT", "*.DAT", "DAT (*.DAT)", "*.dat",
     nullptr, OpenDat, nullptr},
    {cmd::kGenerateDat, K::Save, "Sauvegarder le .DAT", "Save the .DAT", "*.dat", "DAT (*.DAT)",
     "*.dat", "dat", nullptr, WriteDat},
    // A save dialog titled after the previous open dialog would mislead: these get their own.
    {cmd::kGenerateWng, K::Save, "Sauvegarder le .WNG", "Save the .WNG", "*.WNG", "WNG (*.WNG)",
     "*.wng", "wng", nullptr, GenerateWng},
    {cmd::kGenerateDxf, K::Save, "Sauvegarder le .DXF", "Save the .DXF", "*.DXF", "DXF (*.DXF)",
     "*.dxf", "dxf", nullptr, WriteDxf},
};

// The chosen file's name becomes the active drawing's label, in the title and part 0.
void LabelFromChosenFile(Session& s) {
    SetActiveLabel(s, s.fileDialog.fileTitle);
    ShowActiveLabel(s);
}

}  // namespace

std::span<const FileType> FileTypes() { return kFileTypes; }

// The pointer leads into the constant table, so it stays valid and is not the caller's to free;
// null for a command without a row.
const FileType* FindFileType(int command) {
    for (const FileType& type : kFileTypes) {
        if (type.command == command) return &type;
    }
    return nullptr;
}

namespace {

// The text after the last dot of the file name, in lower case: "/a/wing.v2.DAT" gives "dat". A dot
// that belongs to a folder does not count, so "/a.b/wing" gives an empty string. Only A to Z are
// lowered, whatever the locale.
std::string LowerExtension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension;
}

// Compares exactly, so the extension must come from LowerExtension: "PNG" or ".png" would not
// match.
bool IsPictureExtension(const std::string& extension) {
    for (const char* known : {"bmp", "dib", "jpg", "jpeg", "gif", "png"}) {
        if (extension == known) return true;
    }
    return false;
}

// The open command for an extension; a .dat is an airfoil file before a Visuaero one.
const FileType* OpenTypeFor(const std::string& extension) {
    // Two Open rows have the pattern *.dat and the Visuaero one stands first in the table, so the
    // loop below would pick it.
    if (extension == "dat") return FindFileType(cmd::kOpenDat);
    for (const FileType& type : kFileTypes) {
        // The pattern goes through LowerExtension as a path would: "*.wng" gives "wng".
        if (type.kind == FileType::Open && type.read &&
            LowerExtension(type.filterPattern) == extension) {
            return &type;
        }
    }
    return nullptr;
}

// The extension stays in the title: "/a/wing.dat" gives "wing.dat".
std::string FileTitleOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool IsFileToOpen(const std::string& argument) {
    // A leading dash marks an option, not a file.
    if (argument.empty() || argument[0] == '-') return false;
    std::error_code error;
    // With the error code given, a path that cannot be examined yields false instead of throwing;
    // a folder is refused too.
    if (!std::filesystem::is_regular_file(argument, error)) return false;
    const std::string extension = LowerExtension(argument);
    return IsPictureExtension(extension) || OpenTypeFor(extension) != nullptr;
}

// True means that the extension was recognised, not that the read succeeded: the table's readers
// return nothing and report their own failures.
bool OpenGivenFile(Session& s, const std::string& path) {
    const std::string extension = LowerExtension(path);
    if (IsPictureExtension(extension)) {
        OpenPicture(s, path, FileTitleOf(path));
        return true;
    }
    const FileType* type = OpenTypeFor(extension);
    if (!type) return false;
    type->read(s, path);
    SetActiveLabel(s, FileTitleOf(path));
    ShowActiveLabel(s);
    platform::InvalidateClient();
    UpdateScrollRanges(s);
    return true;
}

std::string DefaultFolder() {
    return ReadSetting(settings::kDefaultFolder, platform::HomeFolder());
}

// One slash joins the two: "/a" and "/a/" with "b" both give "/a/b". An empty folder adds none,
// which would turn a relative name into one at the root.
std::string InFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

void FileCommand(Session& s, int command) {
    const FileType* type = FindFileType(command);
    if (!type || !(type->read || type->write)) return;
    platform::FileDialogRequest& dialog = s.fileDialog;
    dialog.title = Tr(s, type->titleFrench, type->titleEnglish);
    dialog.filters = {{type->filterDescription, type->filterPattern}};
    // The request outlives the command, so the name left by the previous dialog has to be replaced
    // here.
    dialog.fileName = type->initialName;
    dialog.initialFolder = DefaultFolder();
    if (type->kind == FileType::Open) {
        if (!platform::GetOpenFileName(dialog)) {
            UpdateScrollRanges(s);
            return;
        }
        type->read(s, dialog.fileName);
        LabelFromChosenFile(s);
        platform::InvalidateClient();
        UpdateScrollRanges(s);
    } else {
        dialog.defaultExtension = type->defaultExtension;
        // Cancelling leaves the modified mark and the label as they were.
        if (!platform::GetSaveFileName(dialog)) return;
        // A failed write keeps the drawing marked as unsaved, so closing still asks.
        if (type->write(s, dialog.fileName)) SetModified(s, false);
        LabelFromChosenFile(s);
    }
}

// False only when WriteDat fails or the user declines to replace an existing file; cancelling the
// dialog counts as true.
bool SaveDatBeforeClosing(Session& s) {
    // Starts from the last chosen path and folder; only the title and filter are the DAT's.
    platform::FileDialogRequest& dialog = s.fileDialog;
    // Dereferenced without a test because the table has a row for this command; that row must
    // stay.
    const FileType& dat = *FindFileType(cmd::kGenerateDat);
    dialog.title = Tr(s, dat.titleFrench, dat.titleEnglish);
    dialog.filters = {{dat.filterDescription, dat.filterPattern}};
    return !platform::GetSaveFileName(dialog) || WriteDat(s, dialog.fileName);
}

}  // namespace vf
