// Airfoil coordinate files (.DAT) and the percent-of-chord profiles of WinFoil (.KOO)
// and Visuaero (.DAT): pure parse and format steps, and the file shells around them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/read_context.h"
#include "formats/text_file.h"
#include "model/drawing_store.h"

namespace vf {

// ---- Pure steps ---------------------------------------------------------------------

struct NormalisedPair {
    float x = 0;
    float y = 0;
};

struct DatContent {
    std::vector<ModelPoint> points;  // at most kMaxPoints
    std::string comment;             // the first text line
    ParseStop stop;
};
// chordScale: window pixels per chord of 1. Point lines with a value above 2.0, and those
// whose model value is not finite or beyond 32 bits, are skipped; stop.nonFiniteLines counts
// the latter, and the former whose value is not finite or beyond kMaxFileMagnitude. A Lednicer file
// (a count line "NU NL" before the points, and NU + NL points) has its upper surface turned round,
// so that the outline runs from the upper trailing edge to the lower one.
DatContent ParseDat(LineReader& lines, double chordScale);

struct PercentContent {
    std::vector<ModelPoint> points;
    std::vector<NormalisedPair> pairs;  // the same points divided by 100
    ParseStop stop;
};
// Comma-separated or blank-separated percent pairs from the first pair whose x is 100; a pair
// whose model value is not finite or beyond 32 bits is skipped and counted in
// stop.nonFiniteLines.
PercentContent ParsePercentProfile(LineReader& lines, double chordScale);

// Puts `drawing` in the order of the file and returns the outline to write. An airfoil (by
// FindTrailingEdge, on the values as written) with an open trailing edge is put in Selig
// order, from its upper trailing-edge point to its lower one, with no closing point. Any
// other outline is rotated to start at its first point of largest x, a clockwise airfoil
// is turned round behind that point, and the outline is closed with a copy of its first
// point, unless the closing segment would be its only corner sharper than 40 degrees (an
// open end: XFOIL cannot load it closed so); closed even when the full drawing has no room
// left for the closing point.
std::vector<ModelPoint> PrepareDatOutline(Drawing& drawing);
// The DAT text of an outline: the comment line when `comment` is given, then one line per
// point normalised to the chord. An outline without a chord (every x equal) has no point
// lines.
std::string FormatDat(const std::vector<ModelPoint>& outline, const std::string* comment);
// "%7.5f %7.5f\n", also the line of the conversion files of other readers.
void AppendDatLine(std::string& out, float x, float y);
// The lines of a conversion file: one DAT line per pair.
std::string FormatDatPairs(const std::vector<NormalisedPair>& pairs);

// ---- Files --------------------------------------------------------------------------

// path with its last three characters replaced by "DAT" (any letter case on disk); a chord
// of 1 becomes ChordScale(context) * 1000 model units, truncated.
FileRead<DatContent> ReadDatFile(const std::string& path, const ReadContext& context);
// kind: "KOO" or "DAT"; path with its last three characters replaced by `kind`.
FileRead<PercentContent> ReadPercentFile(const std::string& path, const ReadContext& context,
                                         std::string_view kind);
// The conversion file <name>C.DAT of a percent profile read from `path` as `kind`, always in
// the folder of `path`.
std::string ConversionPath(const std::string& path, std::string_view kind);
// The DAT text of `outline` as path with its extension (from the first dot of the file
// name) replaced by ".DAT".
WriteResult WriteDatFile(const std::string& path, const std::vector<ModelPoint>& outline,
                         const std::string* comment);

}  // namespace vf
