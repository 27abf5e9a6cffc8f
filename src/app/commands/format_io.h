// The readers and writers of app/ by the format ids of formats/file_formats.h: what the
// window's file commands and the command line call for a file type.
#pragma once

#include <string>

#include "app/commands/file_readers.h"
#include "app/session/outcome.h"
#include "formats/file_formats.h"

namespace vf {

struct Session;

// Reads `path` with the reader of `format` (app/file_readers.h, app/cad_files.h); the
// readers that scale to the window take `clientWidth`, those that make a side copy
// `copies`. A VRML model has no reader of this kind (its couple is chosen first): failed,
// nothing changed.
Outcome ReadFormat(Session& s, FormatId format, const std::string& path, int clientWidth,
                   const SideCopies& copies);
// Writes the active drawing (both for a project) with the writer of `format`; `ask` puts
// the writer's questions. Failed, nothing written, for a format that is not written.
Outcome WriteFormat(Session& s, FormatId format, const std::string& path, int clientWidth,
                    const Ask& ask);

}  // namespace vf
