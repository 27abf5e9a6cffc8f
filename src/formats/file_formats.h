// The file types of the program, one entry each: extension, the names their readers and
// writers use, whether they are written, and the messages of their failures. The window's
// file commands and the command line both read this table; the readers and writers of app/
// are found by the entry's id.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/text_file.h"

namespace vf {

enum class FormatId { kDat, kVisuaero, kKoo, kProject, kDxf, kHpgl, kWng, kVrml };

// How a reader or a writer names the file of the path chosen by the user.
struct NameRule {
    enum Kind {
        kLastThree,    // the last three characters replaced by `text` ("DAT")
        kFromFirstDot  // the extension from the first dot of the file name replaced (".DAT")
    };
    Kind kind = kLastThree;
    const char* text = "";
};
std::string ApplyNameRule(const NameRule& rule, const std::string& chosen);

struct FileFormat {
    FormatId id;
    const char* extension;          // lower case, without the dot
    NameRule read;                  // the file read for a chosen path (any letter case on disk)
    std::optional<NameRule> write;  // the file written; none: the type is not written
    // The message of a file that gives no point at all, followed by its path; 0: such a file
    // reads as an empty drawing without a word.
    int noPointsMessage;
};

// In the order the command line lists them; a .dat is an airfoil file before a Visuaero
// profile.
std::span<const FileFormat> FileFormats();
const FileFormat& FormatById(FormatId id);
// The first format of `extension` (lower case, without the dot); null when none.
const FileFormat* FormatByExtension(std::string_view extension);
// The extension of the file name of `path` after its last dot, lower case; empty without one.
std::string LowerExtension(std::string_view path);
// The format of `path`'s extension, in any letter case; null when none.
const FileFormat* FormatOfPath(std::string_view path);
// The pictures opened as tracing backdrops (lower case, without the dot).
bool IsPictureExtension(std::string_view extension);

// The file a reader of `id` opens for `chosen`: its read rule, found in any letter case of
// the extension (FindIgnoringExtensionCase).
std::string FileToRead(FormatId id, const std::string& chosen);
// The file the writer of `id` writes for `chosen`; `chosen` itself for a type not written.
std::string FileToWrite(FormatId id, const std::string& chosen);

// The message every reader gives for a file that did not open as `status` says; 0: none
// (a file that cannot be opened changes nothing and says nothing).
int OpenFailureMessage(OpenStatus status);
// The message every writer gives, followed by the path, for a write that ended as `status`;
// 0 once written.
int WriteFailureMessage(WriteStatus status);

}  // namespace vf
