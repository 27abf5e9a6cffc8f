// The readers and writers of the file commands and the journal, as the user meets them:
// each calls the file shell of its format, applies what it read to the drawings, and
// reports through the message table.
//
// One rule for every reader: a file that cannot be opened changes nothing and says
// nothing; the points read replace the drawing's (AssignReadPoints); a read that stopped at
// the point limit shows the point-limit notice once the rest is applied (ReportReadStop).
// One rule for every writer: message 2 when the file cannot be created, 3 when it cannot be
// written, each followed by the path (ReportWrite).
#pragma once

#include <string>
#include <vector>

#include "formats/text_file.h"
#include "model/drawing_store.h"

namespace vf {

void AssignReadPoints(Drawing& drawing, const std::vector<ModelPoint>& points);
// Shows the point-limit notice for a read stopped at the limit; returns whether it did.
bool ReportReadStop(const ParseStop& stop);
// Returns whether the file was written.
bool ReportWrite(const WriteResult& result);

// Saves the active drawing, normalised to a chord of 1, as path with its extension (from
// the first dot of the file name) replaced by ".DAT"; only Drawing #1 carries the DAT
// comment. Rotates the stored drawing to start at its first point of largest x and closes
// it, unless closing would be its one corner sharper than 40 degrees (an open trailing
// edge, which XFOIL cannot load closed). An empty drawing writes nothing. False after a
// failure.
bool WriteDat(const std::string& path);
// Replaces the active drawing and the DAT comment from path with its last three characters
// replaced by "DAT", scaled to a chord of (clientWidth - origin offset X + 1) window pixels.
void ReadDat(const std::string& path, int clientWidth);
// kind: "KOO" or "DAT". Replaces the active drawing from a percent-of-chord file, writes the
// conversion file <name>C.DAT beside it and centres the drawing (not when the copy could
// not be created at all). A file with no profile (no pair at 100) shows message 16 with the
// path and changes nothing.
void ReadPercentProfile(const std::string& path, int clientWidth, const std::string& kind);

// Writes both drawings, the origin offsets and the picture offset pair to path with its
// last three characters replaced by "VFM". Nothing when both drawings are empty.
void WriteProject(const std::string& path);
// Replaces both drawings, and the offsets the file sets, from path with its last three
// characters replaced by "VFM".
void ReadProject(const std::string& path);

}  // namespace vf
