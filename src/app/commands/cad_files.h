// The DXF, HPGL and WNG readers and writers as the user meets them: each calls the file
// shell of its format, applies what it read to the active drawing and returns the outcome,
// with the rules of app/file_readers.h.
//
// A file that gives no point at all (no entity, no point line, no station) fails with the
// message of its format (42, or 16 for WNG as for the other profile tables) and the path,
// and changes nothing, rather than leave the user with an empty drawing.
#pragma once

#include <string>

#include "app/commands/file_readers.h"
#include "app/session/outcome.h"

namespace vf {

struct Session;

// Replaces the active drawing from path with its last three characters replaced by "DXF",
// fitted to the window (arc precision "VALEURPTS") and centred. A file whose header gives
// millimetres or inches sets the scale from the fit.
Outcome ReadDxf(Session& s, const std::string& path);
// Writes the active drawing as one LINE entity a pair of consecutive points, as path with
// its extension (from the first dot of the file name) replaced by ".DXF"; in millimetres
// when the scale is known. An empty drawing writes nothing and is done. Declined when the
// user would not replace the file of that other name.
Outcome WriteDxf(Session& s, const std::string& path, const Ask& ask);

// Replaces the active drawing from path with its last three characters replaced by "PLT",
// scaled to (clientWidth - origin offset X - 150) pixels wide from the origin; not centred.
// A plot under 1000 plotter units wide shows message 40, one that would not fit the model
// once scaled message 41: nothing changes then.
Outcome ReadHpgl(Session& s, const std::string& path, int clientWidth);

// Writes the active drawing as a station table in percent of the chord scale, as path with
// its last three characters replaced by "WNG". Declined when the user would not replace the
// file of that other name.
Outcome WriteWng(Session& s, const std::string& path, int clientWidth, const Ask& ask);
// Replaces the active drawing from the table at path with its last three characters
// replaced by "WNG", writes its DAT copy (last three characters "DAT", beside it) as
// `copies` has it (app/file_readers.h, WriteSideCopy) and centres the drawing, copy or not.
Outcome ReadWng(Session& s, const std::string& path, int clientWidth,
                const SideCopies& copies = {});

}  // namespace vf
