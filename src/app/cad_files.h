// The DXF, HPGL and WNG readers and writers as the user meets them: each calls the file
// shell of its format, applies what it read to the active drawing and reports through the
// message table, with the rules of app/file_readers.h.
//
// A file that gives no point at all (no entity, no point line, no station) shows message
// 42 (16 for WNG, as for the other profile tables) with the path and changes nothing,
// rather than leave the user with an empty drawing.
#pragma once

#include <string>

namespace vf {

struct Session;

// Replaces the active drawing from path with its last three characters replaced by "DXF",
// fitted to the window (arc precision "VALEURPTS") and centred.
void ReadDxf(Session& s, const std::string& path);
// Writes the active drawing as one LINE entity a pair of consecutive points, as path with
// its extension (from the first dot of the file name) replaced by ".DXF". An empty drawing
// writes nothing. False after a failure, or when the user would not replace the file of
// that other name.
bool WriteDxf(Session& s, const std::string& path);

// Replaces the active drawing from path with its last three characters replaced by "PLT",
// scaled to (clientWidth - origin offset X - 150) pixels wide from the origin; not centred.
// A plot under 1000 plotter units wide shows message 40, one that would not fit the model
// once scaled message 41: nothing changes then.
void ReadHpgl(Session& s, const std::string& path, int clientWidth);

// Writes the active drawing as a station table in percent of the chord scale, as path with
// its last three characters replaced by "WNG". False after a failure.
bool WriteWng(Session& s, const std::string& path, int clientWidth);
// Replaces the active drawing from the table at path with its last three characters
// replaced by "WNG", writes its DAT copy (last three characters "DAT", beside it) and
// centres the drawing once the copy is written.
void ReadWng(Session& s, const std::string& path, int clientWidth);

}  // namespace vf
