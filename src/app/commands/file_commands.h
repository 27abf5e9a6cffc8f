// The file commands of the main window: one table of file types read by every open and
// save command, the default folder of the file dialogs, and the save offered at closing.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "formats/file_formats.h"
#include "platform/platform.h"

namespace vf {

struct Session;

// The window's side of a file type: its command and dialog. The format (extension, names,
// reader and writer) is the registry's, formats/file_formats.h.
struct FileType {
    int command;
    enum Kind { Open, Save } kind;
    FormatId format;          // read (open) or written (save) with its reader or writer
    const char* titleFrench;  // dialog title
    const char* titleEnglish;
    const char* initialName;  // the dialog's initial file name text
    const char* filterDescription;
    const char* filterPattern;
    const char* defaultExtension;  // save dialogs only, else null
};
std::span<const FileType> FileTypes();
const FileType* FindFileType(int command);

// Open or save command `command` of the table: dialog, reader or writer, labels.
void FileCommand(Session& s, int command);
// The save dialog of the close question; writes the active drawing as a DAT file when a
// name is chosen. False when the file could not be written.
bool SaveDatBeforeClosing(Session& s);

// A file given to the program at start (a desktop's "open with"): a picture, or a file one
// of the open commands reads, chosen by its extension. Whether `argument` names one.
bool IsFileToOpen(const std::string& argument);
// Opens it as its command would once the file is chosen; false when no command reads it.
bool OpenGivenFile(Session& s, const std::string& path);

// The "REP_INSTALL" setting; the user's home folder when it is absent.
std::string DefaultFolder();
// `name` inside `folder`, joined with '/' (no doubled separator; `name` alone when the folder
// is empty).
std::string InFolder(std::string_view folder, std::string_view name);

}  // namespace vf
